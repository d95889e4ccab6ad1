// Vehicles of the side view. Each is drawn in its own frame, nose to the right, the middle of its
// body at x = 0 and the road at y = 0 (up is negative), then placed on the ground: turned with the
// slope and mirrored when it faces left. Measures are drawn pixels.
#include "SideBlocks.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace side {
namespace {

// Colours reused by the drawing helpers below.
const QColor Tyre(35, 35, 35);
const QColor Glass(200, 225, 240);
const QColor Steel(120, 120, 128);
const QColor Cardboard(196, 150, 95);
const QColor StrapYellow(240, 190, 20);
const QColor PlateRed(205, 30, 35);

// A kind's outline in the frame. Length and Height belong to the body, LampY and HitchY are
// heights (negative is up), and wheel centres are x positions along the body, each wheel resting
// on the road at y = -radius.
struct Shape {
    double Length, Height;
    double LampY, HitchY;
    std::vector<double> Wheels;  // wheel centres along the body
    double WheelRadius;
};

Shape ShapeOf(VehicleKind kind)
{
    switch (kind) {
    case VehicleKind::Car:
        // A car is 136 long and 54 high, with its lamp 26 and its hitch 10 above the road, and
        // wheels 38 either side of the middle with radius 8.6.
        return {136, 54, -26, -10, {-38, 38}, 8.6};
    case VehicleKind::Van:
        return {150, 72, -30, -12, {-48, 48}, 13};
    case VehicleKind::Lorry:
        return {200, 86, -34, -20, {-60, 70}, 16};
    case VehicleKind::Tractor:
        return {120, 92, -48, -20, {-32, 38}, 17};
    case VehicleKind::Motorcycle:
        return {92, 58, -40, -18, {-32, 32}, 17};
    }
    // Reached only for a value outside the listed kinds; every measure is then zero and Wheels is
    // empty.
    return {};
}

QString KindName(VehicleKind kind)
{
    // Indexed by the enum's value, so the list's order must follow VehicleKind's values.
    static const QStringList names = {u"car"_s, u"van"_s, u"lorry"_s, u"tractor"_s, u"motorcycle"_s};
    return names[static_cast<int>(kind)];
}

// How far a jack or axle stands raise the body. FrameBody, Light and LiftGear all rely on it.
constexpr double LiftHeight = 22;

// The trailer behind the vehicle: its front and rear ends and its platform's top, in the frame.
struct TrailerShape {
    double Front, Rear, Top;
    std::vector<double> Wheels;
    double WheelRadius;
};

TrailerShape TrailerOf(const Vehicle& vehicle)
{
    // A lorry's trailer starts 22 behind the lorry's rear: front -122, rear -272, bed top -40,
    // wheels at -237 and -157. A car's starts 26 behind: from -94 to -206, top -34, with one wheel
    // at -150.
    const Shape shape = ShapeOf(vehicle.Kind);
    if (vehicle.Kind == VehicleKind::Lorry) {
        const double front = -shape.Length / 2 - 22;
        return {front, front - 150, -40, {front - 115, front - 35}, 16};
    }
    const double front = -shape.Length / 2 - 26;
    return {front, front - 112, -34, {front - 56}, 13};
}

// Where a load lies: from the rear end to the front end of the bed, and the bed's top.
struct Carrier {
    double Rear, Front, Top;
};

std::optional<Carrier> CarrierOf(const Vehicle& vehicle)
{
    // A trailer, when present, carries the load, even on a lorry. Its bed is kept 6 in from each
    // end post.
    if (vehicle.Trailer) {
        const TrailerShape trailer = TrailerOf(vehicle);
        return Carrier{trailer.Rear + 6, trailer.Front - 6, trailer.Top};
    }
    // A lorry's own bed matches the plank Body draws from -100 to 34, with its top at -40.
    if (vehicle.Kind == VehicleKind::Lorry)
        return Carrier{-96, 30, -40};
    // With no carrier, VehicleRefuses turns down boxes and overhangs.
    return std::nullopt;
}

double BoxHeight(const Carrier& carrier)
{
    // The higher beds at -40 (a lorry's own bed and a lorry's trailer) take 40-high boxes; the
    // trailer at -34 takes 34-high ones.
    return carrier.Top < -36 ? 40 : 34;
}

// The boxes of the load, the first at the front of the bed.
std::vector<QRectF> Boxes(const Vehicle& vehicle)
{
    std::vector<QRectF> boxes;
    const std::optional<Carrier> carrier = CarrierOf(vehicle);
    if (!carrier)
        return boxes;
    // Three boxes with 6-pixel gaps span the bed. On a car's trailer (-200 to -100) each box is
    // about 27.3 wide: box 0 ends at -100, box 1 at about -133.3 and box 2 at about -166.7, with
    // its left edge near -194.
    const double width = (carrier->Front - carrier->Rear) / 3 - 6;
    const double height = BoxHeight(*carrier);
    for (int i = 0; i < vehicle.Load; ++i) {
        const double right = carrier->Front - i * (width + 6);
        // Each box stands on the bed's top.
        boxes.emplace_back(right - width, carrier->Top - height, width, height);
    }
    return boxes;
}

// The far end of an overhanging load, behind the bed.
double OverhangEnd(const Carrier& carrier)
{
    // The load reaches 45% of the bed's length beyond its rear; on a car's trailer that is -200 -
    // 45 = -245.
    return carrier.Rear - (carrier.Front - carrier.Rear) * 0.45;
}

QRectF GarageBox(const Shape& shape)
{
    // The room runs from 46 behind the rear to 44 past the nose, and from the road up to 84 above
    // the roof. For a car it spans -114 to 112 and reaches up to -138.
    return {-shape.Length / 2 - 46, -(shape.Height + 84), shape.Length + 90, shape.Height + 84};
}

double Lifted(const Vehicle& vehicle)
{
    return vehicle.Lifted == Lift::None ? 0 : LiftHeight;
}

// The body and what it carries, without the garage, the arrow and the light.
QRectF FrameBody(const Vehicle& vehicle)
{
    const Shape shape = ShapeOf(vehicle.Kind);
    // Although raised by the lift, the box still reaches down to the road, so the gear below is
    // counted.
    QRectF box(-shape.Length / 2, -shape.Height - Lifted(vehicle), shape.Length, shape.Height + Lifted(vehicle));
    if (vehicle.RoofBox)
        box = box.united(QRectF(-shape.Length * 0.2, box.top() - 30, shape.Length * 0.5, 30));
    if (vehicle.Trailer) {
        const TrailerShape trailer = TrailerOf(vehicle);
        // From the trailer's rear to its front, and from the top of its 16-high end posts down to
        // the road.
        box = box.united(QRectF(trailer.Rear, trailer.Top - 16, trailer.Front - trailer.Rear, -trailer.Top + 16));
    }
    for (const QRectF& crate : Boxes(vehicle))
        box = box.united(crate.adjusted(0, -4, 0, 0));
    if (const std::optional<Carrier> carrier = CarrierOf(vehicle); carrier && vehicle.Overhang)
        box = box.united(
            QRectF(OverhangEnd(*carrier) - 2, carrier->Top - 20, carrier->Front - OverhangEnd(*carrier), 56));
    return box;
}

QRectF FrameAll(const Vehicle& vehicle)
{
    QRectF box = FrameBody(vehicle);
    // Grown by 3 on the sides and top to cover half of the shell's 6-pixel pen.
    if (vehicle.Garage)
        box = box.united(GarageBox(ShapeOf(vehicle.Kind)).adjusted(-3, -3, 3, 0));
    if (vehicle.Moving)
        box = box.united(QRectF(-ShapeOf(vehicle.Kind).Length * 0.4, FrameBody(vehicle).top() - 16,
                                ShapeOf(vehicle.Kind).Length * 0.8, 16));
    return box;
}

QTransform Place(const Vehicle& vehicle, const Ground& ground)
{
    // Qt applies the last call first: a frame point is scaled (mirrored in x when facing left),
    // then turned by the slope, then moved to the road point under X.
    QTransform place;
    place.translate(vehicle.X, ground.YAt(vehicle.X));
    place.rotate(ground.Degrees());
    place.scale(vehicle.FacingLeft ? -vehicle.Scale : vehicle.Scale, vehicle.Scale);
    return place;
}

void Wheel(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Tyre);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(175, 175, 180));
    painter.drawEllipse(centre, radius * 0.45, radius * 0.45);
}

void Body(QPainter& painter, const Vehicle& vehicle, const Shape& shape)
{
    const double half = shape.Length / 2;
    const QPen outline(Qt::black, 1.8);
    painter.setPen(outline);
    switch (vehicle.Kind) {
    case VehicleKind::Car:
        // Returns before the wheel loop, so no wheels from Shape are drawn here for a car.
        paint::CarFromSide(painter, QRectF(-half, -shape.Height, shape.Length, shape.Height), vehicle.Colour);
        return;
    case VehicleKind::Van: {
        painter.setBrush(vehicle.Colour);
        painter.drawPolygon(QPolygonF{{-half, -10}, {-half, -72}, {40, -72}, {62, -40}, {half, -34}, {half, -10}});
        painter.setBrush(Glass);
        painter.drawPolygon(QPolygonF{{40, -66}, {56, -42}, {40, -42}});
        painter.drawRect(QRectF(12, -66, 22, 24));
        break;
    }
    case VehicleKind::Lorry: {
        painter.setBrush(QColor(80, 80, 85));
        // Draws the chassis, then the bed plank whose top at -40 is where CarrierOf puts a lorry's
        // load, then the cab at the nose.
        painter.drawRect(QRectF(-100, -30, 196, 8));
        painter.setBrush(QColor(150, 120, 80));
        painter.drawRect(QRectF(-100, -40, 134, 10));
        painter.setBrush(vehicle.Colour);
        painter.drawPolygon(QPolygonF{{36, -18}, {36, -86}, {80, -86}, {98, -56}, {100, -18}});
        painter.setBrush(Glass);
        painter.drawPolygon(QPolygonF{{62, -80}, {79, -80}, {93, -58}, {62, -58}});
        break;
    }
    case VehicleKind::Tractor: {
        painter.setBrush(QColor(70, 70, 75));
        painter.drawRect(QRectF(-40, -34, 100, 10));
        painter.setBrush(vehicle.Colour);
        painter.drawRect(QRectF(-10, -58, 70, 28));
        // The cab frame uses a thick, darker pen. The outline pen is restored afterwards so the
        // wheels are drawn with it.
        painter.setPen(QPen(vehicle.Colour.darker(130), 4));
        painter.setBrush(Glass);
        painter.drawRect(QRectF(-56, -90, 46, 40));
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(24, -58), QPointF(24, -80));
        painter.setPen(outline);
        break;
    }
    case VehicleKind::Motorcycle: {
        painter.setPen(QPen(QColor(60, 60, 65), 4, Qt::SolidLine, Qt::RoundCap));
        // The frame tubes meet the wheel centres at ±32 and 17 up, which equals the wheel radius.
        painter.drawLine(QPointF(-32, -17), QPointF(0, -34));
        painter.drawLine(QPointF(0, -34), QPointF(32, -17));
        painter.drawLine(QPointF(26, -50), QPointF(32, -17));
        painter.setPen(outline);
        painter.setBrush(vehicle.Colour);
        painter.drawEllipse(QRectF(-8, -50, 34, 18));
        painter.setBrush(QColor(40, 40, 40));
        painter.drawRoundedRect(QRectF(-36, -44, 32, 9), 4, 4);
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(26, -50), QPointF(18, -58));
        painter.setPen(outline);
        break;
    }
    }
    for (double x : shape.Wheels) {
        // A tractor's rear wheel (x below 0) is a large one of radius 30, still standing on the
        // road.
        const double radius = vehicle.Kind == VehicleKind::Tractor && x < 0 ? 30 : shape.WheelRadius;
        Wheel(painter, QPointF(x, -radius), radius);
    }
}

void TrailerBody(QPainter& painter, const Vehicle& vehicle, const Shape& shape)
{
    const TrailerShape trailer = TrailerOf(vehicle);
    painter.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    // The drawbar runs from the body's rear at hitch height to the trailer's front, 8 below the
    // bed top.
    painter.drawLine(QPointF(-shape.Length / 2, shape.HitchY), QPointF(trailer.Front, trailer.Top + 8));
    painter.setPen(QPen(Qt::black, 1.8));
    painter.setBrush(QColor(165, 165, 170));
    painter.drawRect(QRectF(trailer.Rear, trailer.Top, trailer.Front - trailer.Rear, 10));
    // End posts are 5 wide and 16 high, within FrameBody's 16 allowance.
    for (double x : {trailer.Rear, trailer.Front - 5})
        painter.drawRect(QRectF(x, trailer.Top - 16, 5, 16));
    for (double x : trailer.Wheels)
        Wheel(painter, QPointF(x, -trailer.WheelRadius), trailer.WheelRadius);
}

void RoofBox(QPainter& painter, const Shape& shape)
{
    const double top = -shape.Height;
    painter.setPen(QPen(Qt::black, 3));
    // Two 6-high struts carry the box, whose top at 30 above the body matches FrameBody.
    painter.drawLine(QPointF(-shape.Length * 0.12, top), QPointF(-shape.Length * 0.12, top - 6));
    painter.drawLine(QPointF(shape.Length * 0.22, top), QPointF(shape.Length * 0.22, top - 6));
    painter.setPen(QPen(Qt::black, 1.8));
    painter.setBrush(QColor(70, 70, 75));
    painter.drawRoundedRect(QRectF(-shape.Length * 0.2, top - 30, shape.Length * 0.5, 24), 11, 11);
}

void Load(QPainter& painter, const Vehicle& vehicle)
{
    // An overhang reaches here only with a carrier, since VehicleRefuses demands one. Without a
    // carrier, Boxes is empty.
    const std::optional<Carrier> carrier = CarrierOf(vehicle);
    for (const QRectF& box : Boxes(vehicle)) {
        painter.setPen(QPen(QColor(90, 60, 30), 1.8));
        painter.setBrush(Cardboard);
        painter.drawRect(box);
        painter.setPen(QPen(QColor(150, 110, 60), 1.5));
        painter.drawLine(QPointF(box.left() + 4, box.center().y()), QPointF(box.right() - 4, box.center().y()));
        if (!vehicle.Straps)
            continue;
        painter.setPen(QPen(StrapYellow.darker(130), 1));
        painter.setBrush(StrapYellow);
        // The upright strap runs from 3 above the box to 13 below the bed top, wrapping round the
        // bed. A dark ratchet sits near the box's foot.
        painter.drawRect(QRectF(box.center().x() - 4, box.top() - 3, 8, carrier->Top - box.top() + 13));
        painter.drawRect(QRectF(box.left() - 2, box.top() - 3, box.width() + 4, 6));
        painter.setBrush(QColor(60, 60, 60));
        painter.drawRect(QRectF(box.center().x() - 6, box.bottom() - 20, 12, 13));
    }
    if (!vehicle.Overhang)
        return;
    // Three 7-high bars lie on the bed, from the far end forward.
    const double end = OverhangEnd(*carrier);
    painter.setPen(QPen(QColor(70, 70, 70), 1.2));
    painter.setBrush(QColor(175, 180, 185));
    for (int i = 0; i < 3; ++i)
        painter.drawRect(QRectF(end, carrier->Top - 7 * (i + 1), carrier->Front - end, 7));
    // The red and white board hangs from the ends.
    const QRectF board(end - 2, carrier->Top + 4, 32, 32);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.drawLine(QPointF(board.center().x(), carrier->Top), QPointF(board.center().x(), board.top()));
    painter.save();
    painter.setClipRect(board);
    painter.fillRect(board, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PlateRed);
    // Each stripe is a quarter of the 32-wide board. For i = -4, -2, 0 and 2, the parallelograms
    // start at -32, -16, 0 and 16 from the left edge, each leaning one board width to the right at
    // the top. Under the clip they become red diagonal bands alternating with white.
    const double stripe = board.width() / 4;
    for (int i = -4; i < 4; i += 2) {
        const double x = board.left() + i * stripe;
        painter.drawPolygon(QPolygonF{{x, board.bottom()},
                                      {x + stripe, board.bottom()},
                                      {x + stripe + board.width(), board.top()},
                                      {x + board.width(), board.top()}});
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    // Drawn after the restore so the clip does not cut the border's pen in half.
    painter.drawRect(board);
}

void LiftGear(QPainter& painter, const Vehicle& vehicle, const Shape& shape)
{
    // -32 is the underside at -10, raised by 22.
    const double sill = -10 - LiftHeight;  // the body's underside, lifted
    const QColor dark(60, 60, 60);
    if (vehicle.Lifted == Lift::Jack) {
        painter.setPen(QPen(dark, 2));
        painter.setBrush(QColor(90, 90, 95));
        painter.drawRect(QRectF(-24, -6, 48, 6));
        painter.drawRect(QRectF(-12, sill, 24, 6));
        // Equals sill / 2, which is -16: midway between the pad's bottom at -26 and the base's top
        // at -6.
        const double middle = (sill + 6 - 6) / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(dark, 4.5));
        painter.drawPolygon(QPolygonF{{0, sill + 6}, {20, middle}, {0, -6}, {-20, middle}});
        painter.setPen(QPen(dark, 3));
        painter.drawLine(QPointF(-30, middle), QPointF(40, middle));
        return;
    }
    // Axle stands sit at 26% of the length either side of the middle (±35.36 for a car), each
    // rising from the road to a pad at the sill.
    for (double x : {-shape.Length * 0.26, shape.Length * 0.26}) {
        painter.setPen(QPen(QColor(110, 20, 20), 1.8));
        painter.setBrush(QColor(205, 50, 40));
        painter.drawPolygon(QPolygonF{{x - 14, 0}, {x - 4, sill + 9}, {x + 4, sill + 9}, {x + 14, 0}});
        painter.setBrush(QColor(150, 150, 155));
        painter.drawRect(QRectF(x - 3, sill + 2, 6, 9));
        painter.drawRect(QRectF(x - 8, sill, 16, 3));
    }
}

void Light(QPainter& painter, const Vehicle& vehicle, const Shape& shape)
{
    // The lamp sits near the nose at the lamp's height, raised with the body.
    const QPointF lamp(shape.Length / 2 - 2, shape.LampY - Lifted(vehicle));
    const bool high = vehicle.Lamps == Beam::High;
    const double reach = high ? 360 : 200;
    // A high beam's top edge rises 34 above the lamp. A low beam's top edge drops to 35% of the
    // lamp's height, so for a car's lamp at -26 it is at -9.1 at x 200.
    const QPointF top(reach, high ? lamp.y() - 34 : lamp.y() * 0.35);
    QLinearGradient fade(lamp, QPointF(reach, lamp.y()));
    fade.setColorAt(0, QColor(255, 240, 150, 235));
    fade.setColorAt(1, QColor(255, 240, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    // The lower edge meets the road 150 (high beam) or 90 (low beam) past the nose, then runs
    // along the road to the reach. The gradient fades alpha from 235 to 0 across that reach.
    painter.drawPolygon(QPolygonF{lamp + QPointF(0, -5), top, QPointF(reach, 0),
                                  QPointF(shape.Length / 2 + (high ? 150 : 90), 0), lamp + QPointF(0, 5)});
}

void Skids(QPainter& painter, const Shape& shape)
{
    painter.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::FlatCap));
    for (double x : shape.Wheels)
        painter.drawLine(QPointF(x - 50, -2), QPointF(x, -2));
}

void Gas(QPainter& painter, const Shape& shape, bool garage)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRect(QRectF(-shape.Length / 2 - 8, -9, 10, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 110, 115, 140));
    const double rear = -shape.Length / 2;
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QPointF(rear - 16 - 4 * i, -14 - 13 * i), 9 + 2 * i, 9 + 2 * i);
    if (!garage)
        return;
    // Shut in, the gas spreads under the roof over the whole room.
    const QRectF room = GarageBox(shape);
    for (int i = 0; i < 9; ++i) {
        // Nine puffs spread evenly from 30 inside each wall, every other one 12 lower, and each
        // sinks further the farther it is from the middle. In a car's garage x steps by 20.75,
        // from -84 to 82.
        const double x = room.left() + 30 + i * (room.width() - 60) / 8;
        const double y = room.top() + 42 + (i % 2) * 12 + std::abs(x) * 0.12;
        painter.drawEllipse(QPointF(x, y), 18, 15);
    }
}

// Water thrown up behind the wheels of a vehicle running through a water film.
void Spray(QPainter& painter, const Shape& shape)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 145, 230, 200));
    for (double x : shape.Wheels)
        for (int k = 0; k < 6; ++k)
            for (int fan = 0; fan < 3; ++fan)
                painter.drawEllipse(
                    QPointF(x - shape.WheelRadius - 5 - 8 * k, -3 - (2.5 + 2.5 * fan) * k + 0.4 * k * k), 4.5 - 0.4 * k,
                    4.5 - 0.4 * k);
}

void GarageShell(QPainter& painter, const Shape& shape)
{
    const QRectF box = GarageBox(shape);
    QPainterPath shell;
    // Draws the walls from the road up to the eaves, 34 below the top, with a gable peaking at the
    // centre. The path is left open along the road, and its fill closes it there.
    shell.moveTo(box.left(), 0);
    shell.lineTo(box.left(), box.top() + 34);
    shell.lineTo(box.center().x(), box.top());
    shell.lineTo(box.right(), box.top() + 34);
    shell.lineTo(box.right(), 0);
    painter.setPen(QPen(QColor(120, 80, 60), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(236, 232, 224));
    painter.drawPath(shell);
}

}  // namespace

double Ground::YAt(double x) const
{
    // A slope turns around the panel's right end when it rises, its left end when it falls, so
    // the road stays low and leaves room above it.
    const double pivot = Slope > 0 ? Left : Right;
    // Slope is the rise per 100 pixels, and the low end of the road sits at GroundLevel. With
    // Slope 10 and Left 0, x 300 gives GroundLevel - 30, which is higher on screen.
    return GroundLevel - (x - pivot) * Slope / 100.0;
}

double Ground::Degrees() const
{
    // Negated because screen y grows downward and Qt turns clockwise for positive angles; Slope
    // 100 gives -45.
    return -std::atan(Slope / 100.0) * 180 / std::numbers::pi;
}

QString VehicleRefuses(const Vehicle& vehicle)
{
    const QString kind = KindName(vehicle.Kind);
    const bool carOrVan = vehicle.Kind == VehicleKind::Car || vehicle.Kind == VehicleKind::Van;
    if (vehicle.RoofBox && !carOrVan)
        return u"a %1 cannot carry a roof box"_s.arg(kind);
    if (vehicle.Trailer && vehicle.Kind == VehicleKind::Motorcycle)
        return u"a motorcycle cannot pull a trailer"_s;
    // CarrierOf finds either a trailer or a lorry's own bed.
    if ((vehicle.Load > 0 || vehicle.Overhang) && !CarrierOf(vehicle))
        return u"a %1 carries a load only on a trailer"_s.arg(kind);
    if (vehicle.Load > 0 && vehicle.Overhang)
        return u"boxes and an overhanging load do not fit on one bed"_s;
    if ((vehicle.Straps || vehicle.Sliding) && vehicle.Load == 0)
        return u"straps and a sliding load need boxes (\"load N\")"_s;
    if (vehicle.Lifted != Lift::None && !carOrVan)
        return u"only a car or a van stands on a jack or axle stands"_s;
    if (vehicle.Lifted != Lift::None && (vehicle.Moving || vehicle.Braking || vehicle.Towing != Tow::None))
        return u"a lifted %1 does not move"_s.arg(kind);
    if (vehicle.Garage && (vehicle.Trailer || vehicle.Kind == VehicleKind::Lorry))
        return u"a garage holds a car, a van, a tractor or a motorcycle alone"_s;
    if (vehicle.Garage && vehicle.Lamps != Beam::None)
        return u"a light in a garage shows nothing"_s;
    if (vehicle.Flag && vehicle.Towing != Tow::Rope)
        return u"a flag hangs on a tow rope"_s;
    return {};
}

namespace {

// Where the label of the arrow of travel stands: above the arrow, not turned nor scaled.
QPointF MovingLabelCentre(const Vehicle& vehicle, const QTransform& place)
{
    // The arrow's height is first mapped into canvas pixels, then raised by 4 plus 0.6 of the text
    // size. The offset is therefore neither turned by the slope nor mirrored.
    return place.map(QPointF(0, FrameBody(vehicle).top() - 11)) - QPointF(0, 4 + TextPixels * 0.6);
}

}  // namespace

QRectF VehicleBounds(const Vehicle& vehicle, const Ground& ground)
{
    const QTransform place = Place(vehicle, ground);
    // mapRect takes the axis-aligned bounds of the turned frame box, so a slope widens it.
    QRectF box = place.mapRect(FrameAll(vehicle));
    if (vehicle.Moving && !vehicle.MovingLabel.isEmpty()) {
        const double width = TextWidth(vehicle.MovingLabel, TextPixels);
        const QPointF centre = MovingLabelCentre(vehicle, place);
        // Adds a box centred on the label, 1.2 times TextPixels tall.
        box = box.united(QRectF(centre.x() - width / 2, centre.y() - TextPixels * 0.6, width, TextPixels * 1.2));
    }
    return box;
}

QPointF VehicleRear(const Vehicle& vehicle, const Ground& ground)
{
    const Shape shape = ShapeOf(vehicle.Kind);
    // The tow is hooked at the trailer's rear when there is a trailer.
    const double rear = vehicle.Trailer ? TrailerOf(vehicle).Rear : -shape.Length / 2;
    return Place(vehicle, ground).map(QPointF(rear, shape.HitchY));
}

QPointF VehicleFront(const Vehicle& vehicle, const Ground& ground)
{
    const Shape shape = ShapeOf(vehicle.Kind);
    // The nose at hitch height, where the tow line from the vehicle ahead ends.
    return Place(vehicle, ground).map(QPointF(shape.Length / 2, shape.HitchY));
}

void DrawVehicle(QPainter& painter, const Vehicle& vehicle, const Ground& ground)
{
    const Shape shape = ShapeOf(vehicle.Kind);
    const QTransform place = Place(vehicle, ground);
    painter.save();
    // Combined with the painter's existing transform, so frame units apply from here until the
    // restore.
    painter.setTransform(place, true);
    // The order decides what covers what: the shell, skids, light and spray lie under the trailer,
    // the lift gear and the body.
    if (vehicle.Garage)
        GarageShell(painter, shape);
    if (vehicle.Braking)
        Skids(painter, shape);
    if (vehicle.Lamps != Beam::None)
        Light(painter, vehicle, shape);
    if (ground.Water && vehicle.Moving)
        Spray(painter, shape);
    if (vehicle.Trailer)
        TrailerBody(painter, vehicle, shape);
    if (vehicle.Lifted != Lift::None)
        LiftGear(painter, vehicle, shape);
    painter.save();
    // Only the body and roof box are raised. The lift gear stays on the road, and the load stays
    // on its unlifted bed.
    painter.translate(0, -Lifted(vehicle));
    Body(painter, vehicle, shape);
    if (vehicle.RoofBox)
        RoofBox(painter, shape);
    painter.restore();
    Load(painter, vehicle);
    // Drawn after the body so the puffs cover it.
    if (vehicle.Exhaust)
        Gas(painter, shape, vehicle.Garage);
    painter.restore();

    // Arrows are drawn in canvas pixels with mapped end points, so their width and heads are
    // neither scaled nor mirrored.
    const QRectF body = FrameBody(vehicle);
    const QColor ink = ground.Night ? Qt::white : Ink;
    if (vehicle.Sliding) {
        // Sliding is accepted only with boxes, so a front box exists. The arrow starts 12 above it
        // and points 56 toward the nose.
        const QRectF front = Boxes(vehicle).front();
        const QPointF from(front.center().x(), front.top() - 12);
        paint::Arrow(painter, place.map(from), place.map(from + QPointF(56, 0)), 4, PlateRed);
    }
    if (vehicle.Moving) {
        const double y = body.top() - 11;
        const QPointF from = place.map(QPointF(-shape.Length * 0.38, y));
        const QPointF to = place.map(QPointF(shape.Length * 0.38, y));
        paint::Arrow(painter, from, to, 4, ink);
        if (!vehicle.MovingLabel.isEmpty())
            Label(painter, MovingLabelCentre(vehicle, place), vehicle.MovingLabel, TextPixels, ink);
    }
}

void DrawTowLine(QPainter& painter, QPointF from, QPointF to, Tow tow, bool flag)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A quadratic curve passes half its control offset below the chord's midpoint. With the rope's
    // control at 16, the flag's point at 8 therefore sits on the rope.
    const QPointF middle = (from + to) / 2 + QPointF(0, tow == Tow::Rope ? 8 : 0);
    if (tow == Tow::Bar) {
        painter.setPen(QPen(QColor(70, 70, 70), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
    } else {
        // Any tow other than a bar is drawn as a sagging rope.
        painter.setPen(QPen(QColor(60, 60, 60), 3));
        QPainterPath rope;
        rope.moveTo(from);
        rope.quadTo((from + to) / 2 + QPointF(0, 16), to);
        painter.drawPath(rope);
    }
    if (flag) {
        painter.setPen(QPen(Qt::black, 1.2));
        painter.setBrush(PlateRed);
        // The flag is 30 wide and hangs from 14 above that point to 8 below it.
        painter.drawRect(QRectF(middle.x() - 15, middle.y() - 14, 30, 22));
    }
    painter.restore();
}

}  // namespace side

// The objects of side-view diagrams: gauges, a tyre, a battery, an extinguisher, the fire
// triangle, protective gear, the hazard plate, a gear lever pattern, a warning triangle and an
// obstacle. Each is measured at scale 1 in drawn pixels and drawn around its centre.
#include "SideBlocks.h"

#include "Paint.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace side {
namespace {

const QColor Red(205, 30, 40);
const QColor Water(70, 145, 230);

// Angles are in degrees on the canvas, whose y runs down: 0 points right, 90 straight down and -90
// straight up, so angles grow clockwise.
QPointF Polar(QPointF centre, double r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(r * std::cos(a), r * std::sin(a));
}

// A gauge's scale spreads over 270 degrees, open at the bottom.
double DialAngle(const Object& gauge, double value)
{
    // Zero sits at 135 degrees (lower left) and Maximum at 405, that is 45 (lower right). With
    // Maximum 4, a value of 2 lands at 270, straight up.
    return 135 + value / gauge.Maximum * 270;
}
double GaugeRadius(const Object& gauge)
{
    // Half the gauge's 128-pixel size in ObjectSize.
    return 64 * gauge.Scale;
}
double TyreRadius(const Object& tyre)
{
    // Half of the dry tyre's 112-pixel size.
    return 56 * tyre.Scale;
}

QPolygonF Arc(QPointF centre, double r, double from, double to)
{
    QPolygonF points;
    // 48 steps give 49 points, both ends included.
    const int steps = 48;
    for (int i = 0; i <= steps; ++i)
        points << Polar(centre, r, from + (to - from) * i / steps);
    return points;
}

void Gauge(QPainter& painter, const Object& gauge)
{
    const QPointF c = gauge.Centre;
    const double r = GaugeRadius(gauge);
    painter.setPen(QPen(Ink, 3.5));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(c, r, r);
    painter.setBrush(Qt::NoBrush);
    for (const Zone& zone : gauge.Zones) {
        // Each zone is a band 0.15 r thick along the inner side of the rim, drawn before the ticks
        // so the ticks stay on top.
        painter.setPen(QPen(zone.Colour, r * 0.15, Qt::SolidLine, Qt::FlatCap));
        painter.drawPolyline(Arc(c, r - r * 0.13, DialAngle(gauge, zone.From), DialAngle(gauge, zone.To)));
    }
    // One tick per Step from zero to Maximum: Maximum 4 and Step 0.5 give 8 steps and 9 ticks,
    // labelled 0, 0.5 … 4. A Maximum that is not a whole number of steps is rounded.
    const int steps = static_cast<int>(std::round(gauge.Maximum / gauge.Step));
    // At scale 1 the radius 64 would give 19.2-pixel numbers, so the 20-pixel floor applies.
    const double numberSize = std::max(20.0, r * 0.3);
    for (int i = 0; i <= steps; ++i) {
        const double value = i * gauge.Step;
        const double a = DialAngle(gauge, value);
        painter.setPen(QPen(Ink, 2.5));
        painter.drawLine(Polar(c, r - 3, a), Polar(c, r - r * 0.2, a));
        // Each number stands inside its tick, three quarters of its size in from the tick's inner
        // end.
        Label(painter, Polar(c, r - r * 0.2 - numberSize * 0.75, a), QString::number(value), numberSize, Ink);
    }
    if (!gauge.Unit.isEmpty())
        Label(painter, c + QPointF(0, r * 0.72), gauge.Unit, std::max(20.0, r * 0.28), Ink);
    painter.setPen(QPen(Red, std::max(4.0, r * 0.07), Qt::SolidLine, Qt::RoundCap));
    // The needle reaches the inner end of the ticks; the hub drawn after it hides its root.
    painter.drawLine(c, Polar(c, r - r * 0.2, DialAngle(gauge, gauge.Value)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawEllipse(c, r * 0.1, r * 0.1);
}

void Tyre(QPainter& painter, const Object& tyre)
{
    const QPointF hub = tyre.Centre;
    const double r = TyreRadius(tyre);
    if (tyre.Water) {
        // The tyre rolls to the right over a water film and rides up on the wedge before it.
        const double road = hub.y() + r + 7 * tyre.Scale;
        const double half = ObjectSize(tyre).width() / 2;
        painter.fillRect(QRectF(hub.x() - half, road, 2 * half, 8 * tyre.Scale), QColor(120, 120, 125));
        painter.fillRect(QRectF(hub.x() - half, road - 7 * tyre.Scale, 2 * half, 7 * tyre.Scale),
                         QColor(150, 195, 240));
        QPainterPath wedge;
        // The wedge rises from the road just behind the lowest point and follows the tyre's front
        // from its bottom (90 degrees) to 35 degrees. It then slopes down to the film's surface
        // 1.6 r ahead.
        wedge.moveTo(hub.x() - 8, road);
        wedge.lineTo(hub.x() - 8, hub.y() + r);
        for (int a = 90; a >= 35; a -= 5)
            wedge.lineTo(Polar(hub, r, a));
        wedge.lineTo(hub.x() + r * 1.6, road - 7 * tyre.Scale);
        wedge.lineTo(hub.x() + r * 1.6, road);
        wedge.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Water);
        painter.drawPath(wedge);
    }
    painter.setPen(QPen(Ink, 2));
    painter.setBrush(QColor(45, 45, 45));
    // Draws the tyre, then the rim at 0.58 r, five bolts 72 degrees apart starting at the top, and
    // the hub.
    painter.drawEllipse(hub, r, r);
    painter.setBrush(QColor(195, 195, 200));
    painter.drawEllipse(hub, r * 0.58, r * 0.58);
    painter.setBrush(QColor(140, 140, 145));
    for (int a = 0; a < 360; a += 72)
        painter.drawEllipse(Polar(hub, r * 0.32, a - 90), r * 0.08, r * 0.08);
    painter.drawEllipse(hub, r * 0.11, r * 0.11);
    painter.setPen(QPen(Ink, 4.5, Qt::SolidLine, Qt::RoundCap));
    // The valve runs from the rim to 0.74 r at -35 degrees, up and to the right; Port starts a
    // hose at its outer end.
    painter.drawLine(Polar(hub, r * 0.58, -35), Polar(hub, r * 0.74, -35));
}

void Battery(QPainter& painter, const Object& battery)
{
    painter.save();
    // Translating and scaling lets the battery be drawn in scale-1 pixels around its centre;
    // restore undoes both.
    painter.translate(battery.Centre);
    painter.scale(battery.Scale, battery.Scale);
    const QPointF plus(-42, -42), minus(42, -42);
    // The cables are drawn before the case, so the lid and posts cover their ends.
    if (battery.Cables) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(205, 35, 35), 7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath red;
        red.moveTo(plus);
        red.cubicTo(plus + QPointF(-6, -30), QPointF(-100, -70), QPointF(-126, -50));
        painter.drawPath(red);
        painter.setPen(QPen(QColor(25, 25, 25), 7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath black;
        black.moveTo(minus);
        black.cubicTo(minus + QPointF(6, -30), QPointF(110, -70), QPointF(112, -30));
        black.lineTo(112, -6);
        painter.drawPath(black);
        painter.setPen(QPen(QColor(25, 25, 25), 3.5, Qt::SolidLine, Qt::FlatCap));
        // Three bars 32, 22 and 12 pixels wide end the black cable.
        for (int i = 0; i < 3; ++i)
            painter.drawLine(QPointF(112 - 16 + i * 5, -4 + i * 7), QPointF(112 + 16 - i * 5, -4 + i * 7));
    }
    // The case runs from -34 to 46. With the lid and posts it spans 152 by 94, inside ObjectSize's
    // 152 by 100.
    const QRectF box(-72, -34, 144, 80);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(55, 58, 64));
    painter.drawRect(box);
    painter.setBrush(QColor(85, 88, 96));
    painter.drawRect(QRectF(box.left() - 4, box.top() - 6, box.width() + 8, 12));
    painter.setBrush(QColor(160, 160, 150));
    for (const QPointF& post : {plus, minus})
        painter.drawRect(QRectF(post.x() - 10, post.y() - 6, 20, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(205, 35, 35));
    painter.drawEllipse(QPointF(plus.x(), 6), 18, 18);
    painter.setBrush(QColor(20, 20, 20));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(QPointF(minus.x(), 6), 18, 18);
    Label(painter, QPointF(plus.x(), 5), u"+"_s, 32, Qt::white);
    Label(painter, QPointF(minus.x(), 5), u"\u2212"_s, 32, Qt::white);
    painter.restore();
}

void Extinguisher(QPainter& painter, const Object& extinguisher)
{
    painter.save();
    painter.translate(extinguisher.Centre);
    painter.scale(extinguisher.Scale, extinguisher.Scale);
    // The drawing lies in a 60 by 140 box around the centre. ObjectSize's width of 100 leaves room
    // for the hose and nozzle, which reach past its sides.
    const QRectF box(-30, -70, 60, 140);
    const double w = box.width(), h = box.height();
    const QRectF body(box.left(), box.top() + h * 0.2, w, h * 0.8);
    QPainterPath hose;
    hose.moveTo(box.left() + w * 0.62, box.top() + h * 0.12);
    hose.cubicTo(box.right() + w * 0.45, box.top() + h * 0.1, box.right() + w * 0.3, box.top() + h * 0.6,
                 box.right() + w * 0.12, box.top() + h * 0.72);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    // The hose is drawn first, so the body covers its lower end.
    painter.drawPath(hose);
    painter.setPen(QPen(Qt::black, 1.8));
    painter.setBrush(QColor(70, 70, 75));
    painter.drawRect(QRectF(box.left() + w * 0.3, box.top() + h * 0.06, w * 0.4, h * 0.16));
    painter.drawPolygon(QPolygonF{{box.left() + w * 0.35, box.top() + h * 0.06},
                                  {box.left() - w * 0.15, box.top()},
                                  {box.left() - w * 0.15, box.top() + h * 0.03},
                                  {box.left() + w * 0.35, box.top() + h * 0.1}});
    painter.setBrush(Red);
    painter.drawRoundedRect(body, w * 0.3, w * 0.3);
    painter.setBrush(Qt::white);
    // The gauge dial sits at 14 % of the height, -50.4 at scale 1; this is the point Port links a
    // zoom or hose to.
    painter.drawEllipse(QPointF(0, box.top() + h * 0.14), w * 0.13, w * 0.13);
    if (!extinguisher.Label.isEmpty()) {
        const QRectF card(body.left() + 5, body.top() + body.height() * 0.25, w - 10, 40);
        painter.setPen(QPen(Qt::black, 1.2));
        painter.drawRect(card);
        Label(painter, card.center(), extinguisher.Label, TextPixels, Ink);
    }
    painter.restore();
}

void FireTriangle(QPainter& painter, const Object& triangle)
{
    const double s = triangle.Scale;
    const QPointF c = triangle.Centre;
    const bool base = triangle.Sides.size() > 2 && !triangle.Sides[2].isEmpty();
    // With a base label the triangle moves up 22 scaled pixels to leave room for the label below
    // it. ObjectSize's height grows from 118 to 148 to match.
    const double bottom = c.y() + (base ? 34 : 56) * s;
    const QPointF top(c.x(), bottom - 112 * s), left(c.x() - 75 * s, bottom), right(c.x() + 75 * s, bottom);
    // A flame in the middle.
    const QPointF foot(c.x(), bottom - 12 * s);
    // The flame is drawn twice from the same foot: orange at full size, then yellow at 0.6 inside
    // it.
    for (const auto& [scale, colour] : {std::pair{1.0, QColor(235, 90, 20)}, std::pair{0.6, QColor(255, 205, 40)}}) {
        const double fh = 60 * s * scale, fw = 38 * s * scale;
        QPainterPath path;
        path.moveTo(foot);
        path.cubicTo(foot + QPointF(-fw * 0.7, 0), foot + QPointF(-fw * 0.6, -fh * 0.45),
                     foot + QPointF(-fw * 0.15, -fh * 0.65));
        path.cubicTo(foot + QPointF(-fw * 0.1, -fh * 0.8), foot + QPointF(-fw * 0.05, -fh * 0.9),
                     foot + QPointF(0, -fh));
        path.cubicTo(foot + QPointF(fw * 0.25, -fh * 0.75), foot + QPointF(fw * 0.65, -fh * 0.45),
                     foot + QPointF(fw * 0.5, -fh * 0.2));
        path.cubicTo(foot + QPointF(fw * 0.45, -fh * 0.05), foot + QPointF(fw * 0.3, 0), foot);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(path);
    }
    const QColor colours[] = {QColor(40, 110, 200), QColor(210, 40, 30), QColor(120, 80, 40)};
    // Side 0 runs from left to top, side 1 from top to right and side 2 along the base, matching
    // the order of Sides and of colours.
    const QPointF ends[][2] = {{left, top}, {top, right}, {left, right}};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(colours[i], 9 * s, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ends[i][0], ends[i][1]);
    }
    for (int i = 0; i < std::min<qsizetype>(3, triangle.Sides.size()); ++i) {
        const QString& text = triangle.Sides[i];
        const double width = TextWidth(text, TextPixels);
        const QPointF middle = (ends[i][0] + ends[i][1]) / 2;
        // The left label stands outside the left side, the right label outside the right side, and
        // the base label below the base.
        const QPointF at = i == 0   ? middle + QPointF(-width / 2 - 12, 0)
                           : i == 1 ? middle + QPointF(width / 2 + 12, 0)
                                    : middle + QPointF(0, TextPixels * 0.5 + 8);
        Label(painter, at, text, TextPixels, colours[i]);
    }
}

void Goggles(QPainter& painter, const Object& goggles)
{
    painter.save();
    painter.translate(goggles.Centre);
    painter.scale(goggles.Scale, goggles.Scale);
    // The goggles are drawn in fixed coordinates whose middle is (108, 62); this shift moves that
    // point onto the centre.
    painter.translate(-108, -62);
    painter.setPen(QPen(QColor(40, 40, 40), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 66), QPointF(40, 62));
    painter.drawLine(QPointF(176, 62), QPointF(202, 66));
    QPainterPath frame;
    frame.moveTo(40, 42);
    frame.cubicTo(70, 30, 146, 30, 176, 42);
    frame.lineTo(178, 86);
    frame.cubicTo(160, 104, 130, 100, 118, 88);
    frame.cubicTo(112, 80, 104, 80, 98, 88);
    frame.cubicTo(86, 100, 56, 104, 38, 86);
    frame.closeSubpath();
    painter.setPen(QPen(QColor(30, 30, 30), 3));
    painter.setBrush(QColor(60, 70, 80));
    painter.drawPath(frame);
    painter.setPen(QPen(QColor(90, 120, 140), 2));
    painter.setBrush(QColor(190, 225, 245));
    painter.drawEllipse(QRectF(50, 44, 54, 44));
    painter.drawEllipse(QRectF(112, 44, 54, 44));
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(62, 58), QPointF(72, 50));
    painter.drawLine(QPointF(124, 58), QPointF(134, 50));
    painter.restore();
}

void Gloves(QPainter& painter, const Object& gloves)
{
    painter.save();
    painter.translate(gloves.Centre);
    painter.scale(gloves.Scale, gloves.Scale);
    QPainterPath glove;
    glove.addRoundedRect(QRectF(-25, -24, 50, 58), 10, 10);
    const double tops[] = {-44, -56, -52, -40};
    for (int i = 0; i < 4; ++i)
        glove.addRoundedRect(QRectF(-25 + i * 12.8, tops[i], 11.5, -10 - tops[i]), 5.5, 5.5);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-6, -30, 12, 36), 6, 6);
    QTransform place;
    // The thumb is turned 40 degrees and moved to the palm's lower left.
    place.translate(-20, 20);
    place.rotate(-40);
    glove.addPath(place.map(thumb));
    glove.addRect(QRectF(-27, 30, 54, 26));
    // simplified merges the overlapping palm, fingers, thumb and cuff into one outline, so the pen
    // draws no seams inside the glove.
    glove = glove.simplified();
    painter.setPen(QPen(QColor(120, 70, 0), 2));
    painter.setBrush(QColor(240, 160, 30));
    painter.drawPath(glove);
    painter.setPen(QPen(QColor(190, 110, 10), 2.5));
    painter.drawLine(QPointF(-27, 36), QPointF(27, 36));
    painter.restore();
}

void HazardPlate(QPainter& painter, const Object& plate)
{
    const QSizeF size = ObjectSize(plate);
    const QRectF box(plate.Centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.setPen(QPen(Qt::black, 6 * plate.Scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(245, 135, 20));
    // Inset by 3 so that, at scale 1, the 6-pixel border stays inside the box.
    painter.drawRect(box.adjusted(3, 3, -3, -3));
    painter.setPen(QPen(Qt::black, 4 * plate.Scale));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    const double pixels = 44 * plate.Scale;
    // Label goes in the upper half and Lower in the lower half, each centred a quarter of the
    // height from its edge.
    Label(painter, QPointF(box.center().x(), box.top() + box.height() / 4), plate.Label, pixels, Qt::black);
    Label(painter, QPointF(box.center().x(), box.bottom() - box.height() / 4), plate.Lower, pixels, Qt::black);
}

void Gears(QPainter& painter, const Object& gears)
{
    const double s = gears.Scale;
    const QPointF c = gears.Centre;
    const double columns[] = {c.x() - 40 * s, c.x(), c.x() + 40 * s};
    const double upper = c.y() - 26 * s, lower = c.y() + 26 * s;
    painter.setPen(QPen(Ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(columns[0], c.y()), QPointF(columns[2], c.y()));
    for (double x : columns)
        painter.drawLine(QPointF(x, upper), QPointF(x, lower));
    const QString names[] = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"R"_s};
    for (int i = 0; i < 6; ++i) {
        // Gears fill the columns in pairs, even indexes above and odd below: 1 and 2 on the left,
        // 3 and 4 in the middle, 5 and R on the right.
        const QPointF at(columns[i / 2], i % 2 == 0 ? upper : lower);
        // Chosen is matched by its exact text; any other text highlights no gear.
        const bool chosen = names[i] == gears.Chosen;
        painter.setPen(QPen(Ink, 2));
        painter.setBrush(chosen ? QColor(30, 145, 60) : QColor(235, 235, 235));
        painter.drawEllipse(at, 15 * s, 15 * s);
        Label(painter, at, names[i], std::max(20.0, 20 * s), chosen ? Qt::white : Ink);
    }
}

void WarningTriangle(QPainter& painter, const Object& triangle)
{
    const double s = triangle.Scale;
    const QPointF c = triangle.Centre;
    const QPolygonF shape{c + QPointF(0, -30 * s), c + QPointF(32 * s, 26 * s), c + QPointF(-32 * s, 26 * s)};
    painter.setPen(QPen(QColor(60, 60, 60), 3));
    // The stand is a foot 8 scaled pixels below the triangle's base and a post that joins them.
    painter.drawLine(c + QPointF(-20 * s, 34 * s), c + QPointF(20 * s, 34 * s));
    painter.drawLine(c + QPointF(0, 26 * s), c + QPointF(0, 34 * s));
    painter.setPen(QPen(Red, 9 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(shape);
}

void Obstacle(QPainter& painter, const Object& obstacle)
{
    const QSizeF size = ObjectSize(obstacle);
    const QRectF box(obstacle.Centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.setPen(QPen(QColor(90, 60, 30), 2));
    painter.setBrush(QColor(190, 120, 60));
    painter.drawRect(box);
    // A crate: a box crossed from corner to corner.
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

// Where a hose or zoom lines start on an object.
QPointF Port(const Object& object)
{
    // The tyre's port is the outer end of its valve.
    if (object.Kind == ObjectKind::Tyre)
        return Polar(object.Centre, TyreRadius(object) * 0.74, -35);
    // Any other kind uses the extinguisher's dial: its box top lies 70 above the centre, and the
    // dial lies 14 % of the 140 height below that.
    return object.Centre + QPointF(0, (-70 + 140 * 0.14) * object.Scale);
}

void LinkTo(QPainter& painter, const Object& gauge, const Object& from)
{
    const QPointF start = Port(from);
    const double r = GaugeRadius(gauge);
    painter.setBrush(Qt::NoBrush);
    // A hose curves from the port to the gauge's lower left, 0.85 r left of its centre and 0.5 r
    // below it.
    if (gauge.Linked == Link::Hose) {
        const QPointF end = gauge.Centre + QPointF(-r * 0.85, r * 0.5);
        QPainterPath hose;
        hose.moveTo(start);
        hose.cubicTo(start + QPointF(40, -60), end + QPointF(-60, 40), end);
        painter.setPen(QPen(QColor(60, 60, 60), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(hose);
        return;
    }
    // Any other Linked value draws two dashed zoom lines from the port to the gauge's upper and
    // lower left edge.
    painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    painter.drawLine(start, gauge.Centre + QPointF(-r * 0.3, -r * 0.95));
    painter.drawLine(start, gauge.Centre + QPointF(-r * 0.3, r * 0.95));
}

}  // namespace

QSizeF ObjectSize(const Object& object)
{
    QSizeF size;
    switch (object.Kind) {
    case ObjectKind::Gauge:
        size = {128, 128};
        break;
    case ObjectKind::Tyre:
        // With a water film, the tyre's drawing needs extra width for the wedge ahead of it.
        size = object.Water ? QSizeF(220, 128) : QSizeF(112, 112);
        break;
    case ObjectKind::Battery:
        size = object.Cables ? QSizeF(270, 130) : QSizeF(152, 100);
        break;
    case ObjectKind::Extinguisher:
        size = {100, 140};
        break;
    case ObjectKind::FireTriangle: {
        double side = 0;
        // Leaves room for the longer of the left and right labels on each side of the 150-pixel
        // triangle: "heat" at 22 pixels is about 58 + 14 = 72, giving a width of 294.
        for (int i = 0; i < std::min<qsizetype>(2, object.Sides.size()); ++i)
            side = std::max(side, TextWidth(object.Sides[i], TextPixels) + 14);
        const bool base = object.Sides.size() > 2 && !object.Sides[2].isEmpty();
        size = {150 + 2 * side, base ? 148.0 : 118.0};
        break;
    }
    case ObjectKind::Goggles:
        size = {192, 76};
        break;
    case ObjectKind::Gloves:
        size = {62, 116};
        break;
    case ObjectKind::HazardPlate:
        size = {190, 120};
        break;
    case ObjectKind::Gears:
        size = {114, 86};
        break;
    case ObjectKind::WarningTriangle:
        size = {74, 68};
        break;
    case ObjectKind::Obstacle:
        size = {36, 40};
        break;
    }
    // Every size above is at scale 1 and is scaled here, so all checks see the scaled extent.
    return size * object.Scale;
}

QRectF ObjectBounds(const Object& object)
{
    const QSizeF size = ObjectSize(object);
    QRectF box(object.Centre - QPointF(size.width() / 2, size.height() / 2), size);
    if (object.Kind == ObjectKind::Tyre && object.Water)
        box.translate(size.width() * 0.16, 0);  // the wedge lies in front of the tyre
    return box;
}

bool StandsOnGround(ObjectKind kind)
{
    return kind == ObjectKind::WarningTriangle || kind == ObjectKind::Obstacle;
}

bool HasPort(ObjectKind kind)
{
    // These are the kinds Port gives a place to: the valve for a tyre and the dial for an
    // extinguisher.
    return kind == ObjectKind::Tyre || kind == ObjectKind::Extinguisher;
}

void DrawObject(QPainter& painter, const Object& object, const Object* linkedFrom)
{
    painter.save();
    // The link is drawn before the object, so the object covers the link's end.
    if (linkedFrom)
        LinkTo(painter, object, *linkedFrom);
    switch (object.Kind) {
    case ObjectKind::Gauge:
        Gauge(painter, object);
        break;
    case ObjectKind::Tyre:
        Tyre(painter, object);
        break;
    case ObjectKind::Battery:
        Battery(painter, object);
        break;
    case ObjectKind::Extinguisher:
        Extinguisher(painter, object);
        break;
    case ObjectKind::FireTriangle:
        FireTriangle(painter, object);
        break;
    case ObjectKind::Goggles:
        Goggles(painter, object);
        break;
    case ObjectKind::Gloves:
        Gloves(painter, object);
        break;
    case ObjectKind::HazardPlate:
        HazardPlate(painter, object);
        break;
    case ObjectKind::Gears:
        Gears(painter, object);
        break;
    case ObjectKind::WarningTriangle:
        WarningTriangle(painter, object);
        break;
    case ObjectKind::Obstacle:
        Obstacle(painter, object);
        break;
    }
    // save and restore keep the pens and brushes that the helpers set without restoring from
    // reaching the caller.
    painter.restore();
}

}  // namespace side

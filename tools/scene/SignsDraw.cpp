// The drawing pieces of the sign catalogue: shapes in sign units and the pictograms the signs and
// plates share. Pictograms are bold silhouettes: at 40 drawn pixels a thin line or a small gap
// disappears.
#include "SignsDraw.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scene::signs {

namespace {

// A point of box given as fractions of its width and height.
QPointF At(const QRectF& box, double x, double y)
{
    // Fractions outside 0 to 1 are allowed and land outside box; (0.5, 0.5) is its centre.
    return {box.left() + box.width() * x, box.top() + box.height() * y};
}

QPolygonF Shape(const QRectF& box, std::initializer_list<QPointF> fractions)
{
    QPolygonF shape;
    for (const QPointF& f : fractions)
        shape << At(box, f.x(), f.y());
    return shape;
}

QRectF Part(const QRectF& box, double left, double top, double right, double bottom)
{
    return QRectF(At(box, left, top), At(box, right, bottom));
}

void Wheel(QPainter& painter, const QRectF& box, double x, double radius, const QColor& colour, const QColor& gap)
{
    // The wheel's centre sits radius above the box's bottom, so the wheel touches that bottom.
    const QPointF centre = At(box, x, 1) - QPointF(0, radius);
    // The gap disc, a quarter wider, goes first so that the wheel drawn over it keeps a ring of
    // background that cuts it free from the body; swapping the two calls would hide the wheel.
    Disc(painter, centre, radius * 1.25, gap);
    Disc(painter, centre, radius, colour);
}

QPainterPath TextPath(const QString& text)
{
    // Only the path's proportions matter: callers read its bounding box, so the pixel size and the
    // baseline origin at (0, 0) cancel out.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

}  // namespace

void EnterUnits(QPainter& painter, const QRectF& box, double aspect)
{
    // The sign is 100 units high, so the scale is the drawn height over 100; the height is the
    // box's, unless the box is too narrow for the aspect. For a triangle (aspect 1.155) in an 80
    // by 100 box the height is 80 / 1.155 = 69.3 and a unit is 0.693 pixels.
    const double height = std::min(box.height(), box.width() / aspect);
    // Translating before scaling puts the origin at the box's centre in the caller's units, so the
    // sign's (0, 0) lands there whatever the scale.
    painter.translate(box.center());
    painter.scale(height / 100, height / 100);
}

void Fill(QPainter& painter, const QPolygonF& shape, const QColor& colour)
{
    // Each helper saves and restores, so the pen and brush it sets never reach the caller's later
    // drawing.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(shape);
    painter.restore();
}

void Disc(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void Ring(QPainter& painter, QPointF centre, double radius, double width, const QColor& colour)
{
    painter.save();
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void Stroke(QPainter& painter, std::initializer_list<QPointF> points, double width, const QColor& colour)
{
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF(points));
    painter.restore();
}

void Bar(QPainter& painter, std::initializer_list<QPointF> points, double width, const QColor& colour)
{
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF(points));
    painter.restore();
}

void Arrow(QPainter& painter, const QPolygonF& points, double width, double head, const QColor& colour)
{
    QPolygonF line(points);
    // Needs at least two points; the head's direction comes from the last segment only.
    const QPointF tip = line.back();
    const QLineF last(line[line.size() - 2], tip);
    // The 1e-6 floor keeps the division finite when the last two points coincide.
    const QPointF along = (tip - last.p1()) / std::max(1e-6, last.length());
    const QPointF across(-along.y(), along.x());
    // The shaft stops 0.9 head short of the tip, inside the head, so its flat end never shows past
    // the triangle's sides.
    line.back() = tip - along * head * 0.9;
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(line);
    painter.restore();
    const QPointF base = tip - along * head;
    // The head is a triangle head long and 1.2 head wide at its base, drawn after the shaft so it
    // covers the shaft's end.
    Fill(painter, QPolygonF{tip, base + across * head * 0.6, base - across * head * 0.6}, colour);
}

QPolygonF Arc(QPointF centre, double radius, double from, double to)
{
    QPolygonF points;
    // About one step per 6 degrees and never fewer than 2: from 0 to 270 gives 45 steps and 46
    // points, both ends included.
    const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 6));
    for (int i = 0; i <= steps; ++i) {
        // Angles grow clockwise on screen because y points down, hence 90 = down.
        const double angle = (from + (to - from) * i / steps) * std::numbers::pi / 180;
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return points;
}

QString Shown(const QString& value)
{
    // Every point becomes a comma: "7.5" shows as "7,5".
    return QString(value).replace(u'.', u',');
}

void RoundFrame(QPainter& painter)
{
    // The white disc over the red leaves a red rim 11 units wide.
    Disc(painter, {0, 0}, 50, Red);
    Disc(painter, {0, 0}, 39, White);
}

void EndFrame(QPainter& painter)
{
    Disc(painter, {0, 0}, 50, White);
    // A 3-wide pen centred at 48.5 reaches exactly to the disc's edge at 50.
    Ring(painter, {0, 0}, 48.5, 3, Black);
}

void EndStripes(QPainter& painter, int count)
{
    painter.save();
    QPainterPath inside;
    inside.addEllipse(QPointF(0, 0), 46, 46);
    // Intersecting with any clip already set keeps the stripes within the rim and within the
    // caller's own clip.
    painter.setClipPath(inside, Qt::IntersectClip);
    for (int i = 0; i < count; ++i) {
        // Stripes sit 7 units apart, centred as a group on the disc: 3 stripes give offsets -7, 0
        // and 7; the shift runs along (1, 1), across each stripe's direction.
        const double offset = (i - (count - 1) / 2.0) * 7;
        const QPointF shift(offset * 0.7071, offset * 0.7071);
        Bar(painter, {QPointF(40, -40) + shift, QPointF(-40, 40) + shift}, 3.2, Black);
    }
    painter.restore();
}

void BlueDisc(QPainter& painter)
{
    Disc(painter, {0, 0}, 50, White);
    // A 2-unit white rim around the blue.
    Disc(painter, {0, 0}, 48, Blue);
}

void WarningFrame(QPainter& painter)
{
    // The triangle's corners span 92 units of height and 108 of width.
    const QPolygonF outer{{0, -46}, {54, 46}, {-54, 46}};
    painter.save();
    // Stroking with a 6-wide round-joined pen rounds the corners and widens the red 3 units beyond
    // the corner points.
    painter.setPen(QPen(Red, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Red);
    painter.drawPolygon(outer);
    painter.restore();
    // The white inside, 12 units in from the red edge: the triangle's centre is a third up.
    const QPointF centre(0, 46 - 92.0 / 3);
    QPolygonF inner;
    for (const QPointF& corner : outer)
        inner << centre + (corner - centre) * 0.7;
    Fill(painter, inner, White);
}

QRectF WarningBox(double width, double height)
{
    // The box stands on y = 35, just above the white inside's base at about 36.8: WarningBox(40,
    // 30) spans x from -20 to 20 and y from 5 to 35.
    return QRectF(-width / 2, 35 - height, width, height);
}

void WhiteBoard(QPainter& painter, double half, double rim, double radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    // The black board fills the full 100-unit height; the white one is inset by rim on every side.
    painter.drawRoundedRect(QRectF(-half, -50, half * 2, 100), radius, radius);
    painter.setBrush(White);
    // The inner corners are rounded less, by rim / 1.5, so the black rim stays visible in the
    // corners: rim 3 and radius 10 give 8.
    painter.drawRoundedRect(QRectF(-half + rim, -50 + rim, half * 2 - 2 * rim, 100 - 2 * rim), radius - rim / 1.5,
                            radius - rim / 1.5);
    painter.restore();
}

void BlueSquare(QPainter& painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(White);
    // The blue inset of 2.5 units leaves a white edge, its corners rounded 6 inside the white's 8.
    painter.drawRoundedRect(QRectF(-50, -50, 100, 100), 8, 8);
    painter.setBrush(Blue);
    painter.drawRoundedRect(QRectF(-47.5, -47.5, 95, 95), 6, 6);
    painter.restore();
}

void ForbidBar(QPainter& painter)
{
    // Its ends at (28, 28) lie 39.6 units from the centre, at the edge of RoundFrame's white, so
    // the flat ends meet the red rim.
    Bar(painter, {{-28, -28}, {28, 28}}, 9, Red);
}

void EndBar(QPainter& painter, double width)
{
    painter.save();
    const double half = width / 2;
    // The clip, 3 units in from the sides and top and bottom, keeps the bar off the board's rim;
    // the bar runs corner to corner before it is cut.
    painter.setClipRect(QRectF(-half + 3, -47, width - 6, 94), Qt::IntersectClip);
    Bar(painter, {{-half, 50}, {half, -50}}, 9, Red);
    painter.restore();
}

double TextAspect(const QString& text)
{
    const QRectF bounds = TextPath(text).boundingRect();
    // Any font size gives the same ratio, since both sides scale together.
    return bounds.width() / bounds.height();
}

void Text(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour)
{
    const QPainterPath path = TextPath(text);
    const QRectF bounds = path.boundingRect();
    // sy fills box's height; sx starts equal to it and is narrowed first, to no less than 72 % of
    // sy, and only if that is still too wide are both shrunk together.
    double sy = box.height() / bounds.height();
    double sx = sy;
    if (bounds.width() * sx > box.width())
        sx = std::max(box.width() / bounds.width(), sy * 0.72);
    if (bounds.width() * sx > box.width()) {
        const double shrink = box.width() / (bounds.width() * sx);
        sx *= shrink;
        sy *= shrink;
    }
    painter.save();
    // Centre of box, then scale, then the text's own centre back to the origin: the text ends
    // centred on box at the chosen scale.
    painter.translate(box.center());
    painter.scale(sx, sy);
    painter.translate(-bounds.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}

void CarFromBehind(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    // The roof, then its rear window cut out in gap.
    Fill(painter, Shape(box, {{0.2, 0.05}, {0.8, 0.05}, {0.9, 0.45}, {0.1, 0.45}}), colour);
    Fill(painter, Shape(box, {{0.28, 0.15}, {0.72, 0.15}, {0.78, 0.4}, {0.22, 0.4}}), gap);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The body's lower half, then two wheels seen end on as blocks down to the box's bottom.
    painter.drawRoundedRect(Part(box, 0, 0.42, 1, 0.84), box.width() * 0.08, box.width() * 0.08);
    painter.drawRect(Part(box, 0.06, 0.7, 0.3, 1));
    painter.drawRect(Part(box, 0.7, 0.7, 0.94, 1));
    painter.restore();
    // The rear lamps, so that the shape reads as a car's back.
    Fill(painter, Shape(box, {{0.07, 0.52}, {0.24, 0.52}, {0.24, 0.64}, {0.07, 0.64}}), gap);
    Fill(painter, Shape(box, {{0.76, 0.52}, {0.93, 0.52}, {0.93, 0.64}, {0.76, 0.64}}), gap);
}

void CarFromFront(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    CarFromBehind(painter, box, colour, gap);
    // The front differs from the back only by a grille bar in gap between the lamps.
    Fill(painter, Shape(box, {{0.3, 0.56}, {0.7, 0.56}, {0.7, 0.62}, {0.3, 0.62}}), gap);
}

void Car(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    // Side view: the wheels are cut into the body's lower edge by Wheel's gap ring.
    const double wheel = box.height() * 0.2;
    Fill(
        painter,
        Shape(box, {{0, 0.4}, {0.22, 0.36}, {0.32, 0.02}, {0.68, 0.02}, {0.82, 0.36}, {1, 0.42}, {1, 0.82}, {0, 0.82}}),
        colour);
    Fill(painter, Shape(box, {{0.36, 0.12}, {0.49, 0.12}, {0.49, 0.34}, {0.3, 0.34}}), gap);
    Fill(painter, Shape(box, {{0.54, 0.12}, {0.66, 0.12}, {0.74, 0.34}, {0.54, 0.34}}), gap);
    Wheel(painter, box, 0.22, wheel, colour, gap);
    Wheel(painter, box, 0.78, wheel, colour, gap);
}

void Lorry(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    const double wheel = box.height() * 0.14;
    // The load box, then the cab to the right with its window, then the chassis under both, then
    // three wheels.
    Fill(painter, Shape(box, {{0, 0}, {0.68, 0}, {0.68, 0.72}, {0, 0.72}}), colour);
    Fill(painter, Shape(box, {{0.73, 0.22}, {0.92, 0.22}, {1, 0.48}, {1, 0.84}, {0.73, 0.84}}), colour);
    Fill(painter, Shape(box, {{0.78, 0.3}, {0.9, 0.3}, {0.95, 0.48}, {0.78, 0.48}}), gap);
    Fill(painter, Shape(box, {{0, 0.74}, {0.75, 0.74}, {0.75, 0.84}, {0, 0.84}}), colour);
    for (double x : {0.14, 0.33, 0.86})
        Wheel(painter, box, x, wheel, colour, gap);
}

void Bus(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    const double wheel = box.height() * 0.15;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(Part(box, 0, 0.04, 1, 0.84), box.height() * 0.12, box.height() * 0.12);
    painter.restore();
    // Four windows 0.17 wide, starting every 0.24, so the gaps between them are 0.07.
    for (double x : {0.06, 0.3, 0.54, 0.78})
        Fill(painter, Shape(box, {{x, 0.16}, {x + 0.17, 0.16}, {x + 0.17, 0.44}, {x, 0.44}}), gap);
    Wheel(painter, box, 0.2, wheel, colour, gap);
    Wheel(painter, box, 0.8, wheel, colour, gap);
}

void Tram(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    // Seen from the front, the pantograph on the roof.
    const double w = box.width();
    // The stroke closes on itself into a diamond standing on the roof at 0.22.
    Stroke(painter, {At(box, 0.5, 0.22), At(box, 0.3, 0.1), At(box, 0.5, 0.02), At(box, 0.7, 0.1), At(box, 0.5, 0.22)},
           w * 0.06, colour);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(Part(box, 0.08, 0.22, 0.92, 0.94), w * 0.12, w * 0.12);
    painter.restore();
    Fill(painter, Shape(box, {{0.2, 0.32}, {0.8, 0.32}, {0.8, 0.58}, {0.2, 0.58}}), gap);
    // The lamps are holes in gap colour in the body's lower part.
    Disc(painter, At(box, 0.27, 0.76), w * 0.07, gap);
    Disc(painter, At(box, 0.73, 0.76), w * 0.07, gap);
    // Two feet below the body reach down to the box's bottom.
    Fill(painter, Shape(box, {{0.2, 0.94}, {0.34, 0.94}, {0.34, 1}, {0.2, 1}}), colour);
    Fill(painter, Shape(box, {{0.66, 0.94}, {0.8, 0.94}, {0.8, 1}, {0.66, 1}}), colour);
}

void Locomotive(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    const double wheel = box.height() * 0.15;
    // The cab at the right, its window, then the long body to the left overlapping the cab by
    // 0.02, a stack on top and a sloped front at the left end.
    Fill(painter, Shape(box, {{0.6, 0}, {1, 0}, {1, 0.8}, {0.6, 0.8}}), colour);
    Fill(painter, Shape(box, {{0.7, 0.1}, {0.9, 0.1}, {0.9, 0.32}, {0.7, 0.32}}), gap);
    Fill(painter, Shape(box, {{0.05, 0.36}, {0.62, 0.36}, {0.62, 0.8}, {0.05, 0.8}}), colour);
    Fill(painter, Shape(box, {{0.12, 0.06}, {0.26, 0.06}, {0.24, 0.38}, {0.14, 0.38}}), colour);
    Fill(painter, Shape(box, {{0, 0.72}, {0.1, 0.72}, {0.1, 0.92}, {0, 1}}), colour);
    for (double x : {0.22, 0.46, 0.76})
        Wheel(painter, box, x, wheel, colour, gap);
}

void Motorcycle(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const double h = box.height();
    const double r = h * 0.24;
    for (double x : {0.17, 0.83})
        Ring(painter, At(box, x, 1) - QPointF(0, r), r * 0.78, r * 0.44, colour);
    // The frame between the two wheels, under the rider.
    Fill(painter, Shape(box, {{0.17, 0.72}, {0.3, 0.46}, {0.72, 0.46}, {0.83, 0.72}, {0.6, 0.78}, {0.36, 0.78}}),
         colour);
    // The rider, bent over the handlebar.
    Disc(painter, At(box, 0.56, 0.1), h * 0.11, colour);
    Stroke(painter, {At(box, 0.38, 0.48), At(box, 0.5, 0.24), At(box, 0.7, 0.36)}, h * 0.12, colour);
    Stroke(painter, {At(box, 0.72, 0.34), At(box, 0.83, 0.72)}, h * 0.08, colour);
}

void Bicycle(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const double h = box.height();
    const double r = h * 0.3;
    // The wheel centres sit r plus 0.03 h in from the corners, about half the ring's pen width, so
    // the rings just fit the box.
    const QPointF rear = At(box, 0, 1) + QPointF(r + h * 0.03, -r - h * 0.03);
    const QPointF front = At(box, 1, 1) + QPointF(-r - h * 0.03, -r - h * 0.03);
    Ring(painter, rear, r, h * 0.07, colour);
    Ring(painter, front, r, h * 0.07, colour);
    const QPointF crank = At(box, 0.46, 1) - QPointF(0, r + h * 0.03);
    const QPointF seat = At(box, 0.38, 0.22);
    const QPointF head = At(box, 0.74, 0.28);
    // The frame: a triangle from the rear hub over the seat to the crank, a top tube across to the
    // steering head, then the fork and handlebar, and the saddle.
    Stroke(painter, {rear, seat, crank, rear}, h * 0.07, colour);
    Stroke(painter, {seat + QPointF(h * 0.04, h * 0.1), head + QPointF(-h * 0.02, h * 0.1), crank}, h * 0.07, colour);
    Stroke(painter, {front, head, head + QPointF(-h * 0.1, -h * 0.08)}, h * 0.07, colour);
    Stroke(painter, {seat + QPointF(-h * 0.09, 0), seat + QPointF(h * 0.06, 0)}, h * 0.08, colour);
}

void Tractor(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    const double h = box.height();
    // The cab as an open frame over the body.
    Stroke(painter, {At(box, 0.14, 0.5), At(box, 0.14, 0.04), At(box, 0.46, 0.04), At(box, 0.46, 0.5)}, h * 0.08,
           colour);
    Fill(painter, Shape(box, {{0.1, 0.4}, {0.96, 0.4}, {0.96, 0.72}, {0.1, 0.72}}), colour);
    // The large rear wheel is cut free by a gap disc 0.04 h wider than the wheel, as Wheel does
    // for the small front one.
    Disc(painter, At(box, 0.3, 1) - QPointF(0, h * 0.34), h * 0.38, gap);
    Disc(painter, At(box, 0.3, 1) - QPointF(0, h * 0.34), h * 0.34, colour);
    Wheel(painter, box, 0.82, h * 0.18, colour, gap);
}

void Trailer(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap)
{
    const double h = box.height();
    // The box, its drawbar at the left, and two wheels under it.
    Fill(painter, Shape(box, {{0.16, 0.08}, {1, 0.08}, {1, 0.74}, {0.16, 0.74}}), colour);
    Stroke(painter, {At(box, 0.02, 0.66), At(box, 0.18, 0.66)}, h * 0.08, colour);
    Wheel(painter, box, 0.48, h * 0.17, colour, gap);
    Wheel(painter, box, 0.72, h * 0.17, colour, gap);
}

void Walker(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const double h = box.height();
    // Head, torso, then each leg from the hip and the arms swinging across.
    Disc(painter, At(box, 0.56, 0.1), h * 0.1, colour);
    Stroke(painter, {At(box, 0.54, 0.26), At(box, 0.48, 0.56)}, h * 0.15, colour);
    Stroke(painter, {At(box, 0.48, 0.58), At(box, 0.76, 0.78), At(box, 0.82, 0.96)}, h * 0.1, colour);
    Stroke(painter, {At(box, 0.48, 0.58), At(box, 0.34, 0.78), At(box, 0.16, 0.95)}, h * 0.1, colour);
    Stroke(painter,
           {At(box, 0.2, 0.5), At(box, 0.36, 0.32), At(box, 0.54, 0.28), At(box, 0.7, 0.44), At(box, 0.84, 0.5)},
           h * 0.08, colour);
}

void Deer(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // Leaping to the right.
    const double h = box.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Translating to the body's centre before rotating turns the ellipse about its own centre; the
    // restore undoes both.
    painter.translate(At(box, 0.48, 0.5));
    painter.rotate(-18);
    painter.drawEllipse(QPointF(0, 0), box.width() * 0.3, h * 0.15);
    painter.restore();
    // Neck, head, two antler tines, then the front legs and the hind legs stretched back.
    Stroke(painter, {At(box, 0.7, 0.4), At(box, 0.8, 0.2)}, h * 0.12, colour);
    Fill(painter, Shape(box, {{0.74, 0.14}, {0.86, 0.12}, {0.98, 0.24}, {0.92, 0.28}, {0.78, 0.26}}), colour);
    Stroke(painter, {At(box, 0.8, 0.14), At(box, 0.74, 0.0)}, h * 0.05, colour);
    Stroke(painter, {At(box, 0.77, 0.06), At(box, 0.66, 0.04)}, h * 0.05, colour);
    Stroke(painter, {At(box, 0.7, 0.46), At(box, 0.9, 0.6), At(box, 0.98, 0.56)}, h * 0.07, colour);
    Stroke(painter, {At(box, 0.66, 0.5), At(box, 0.8, 0.74)}, h * 0.07, colour);
    Stroke(painter, {At(box, 0.28, 0.64), At(box, 0.14, 0.8), At(box, 0.02, 0.98)}, h * 0.08, colour);
    Stroke(painter, {At(box, 0.24, 0.6), At(box, 0.06, 0.7)}, h * 0.07, colour);
}

void Worker(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // A man digging, his heap of earth in front of him.
    const double h = box.height();
    // Head, body, legs, arms reaching the handle, the handle, the blade at its foot, then the heap
    // at the right.
    Disc(painter, At(box, 0.3, 0.12), h * 0.1, colour);
    Stroke(painter, {At(box, 0.34, 0.28), At(box, 0.42, 0.58)}, h * 0.14, colour);
    Stroke(painter, {At(box, 0.42, 0.6), At(box, 0.3, 0.8), At(box, 0.26, 0.98)}, h * 0.09, colour);
    Stroke(painter, {At(box, 0.42, 0.6), At(box, 0.58, 0.78), At(box, 0.56, 0.98)}, h * 0.09, colour);
    Stroke(painter, {At(box, 0.36, 0.32), At(box, 0.56, 0.44), At(box, 0.66, 0.5)}, h * 0.08, colour);
    Stroke(painter, {At(box, 0.5, 0.28), At(box, 0.8, 0.8)}, h * 0.05, colour);
    Fill(painter, Shape(box, {{0.74, 0.76}, {0.86, 0.72}, {0.9, 0.84}, {0.8, 0.88}}), colour);
    Fill(painter, Shape(box, {{0.6, 1}, {0.78, 0.86}, {0.9, 0.8}, {1, 1}}), colour);
}

void Horn(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // The mouthpiece at the left, a narrow tube, then the bell widening to almost the full height
    // at the right.
    Fill(painter,
         Shape(box, {{0, 0.36},
                     {0.08, 0.36},
                     {0.08, 0.44},
                     {0.5, 0.44},
                     {1, 0.04},
                     {1, 0.96},
                     {0.5, 0.56},
                     {0.08, 0.56},
                     {0.08, 0.64},
                     {0, 0.64}}),
         colour);
}

void Vehicle(QPainter& painter, const QRectF& box, const QString& kind, const QColor& colour, const QColor& gap)
{
    // Names are compared exactly; any other kind draws nothing.
    if (kind == QStringLiteral("lorry"))
        Lorry(painter, box, colour, gap);
    else if (kind == QStringLiteral("car"))
        Car(painter, box, colour, gap);
    else if (kind == QStringLiteral("bus"))
        Bus(painter, box, colour, gap);
    else if (kind == QStringLiteral("motorcycle"))
        Motorcycle(painter, box, colour);
    else if (kind == QStringLiteral("tractor"))
        Tractor(painter, box, colour, gap);
    else if (kind == QStringLiteral("trailer"))
        Trailer(painter, box, colour, gap);
    else if (kind == QStringLiteral("bicycle"))
        Bicycle(painter, box, colour);
}

}  // namespace scene::signs

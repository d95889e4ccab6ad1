// The signs that give a rule: priority, prohibitions and restrictions, mandatory directions.
// Each face is drawn in sign units (100 high, centred); see SignsDraw.h.
#include "SignsDraw.h"

#include <QPainterPath>

#include <cmath>

namespace scene::signs {

namespace {

using Words = const QStringList&;

// A square turned onto its corner, with each corner half away from the centre.
void Diamond(QPainter& p, double half, const QColor& colour)
{
    Fill(p, QPolygonF{{0, -half}, {half, 0}, {0, half}, {-half, 0}}, colour);
}

// The order matters: each diamond covers the middle of the one before. This leaves a black rim 2
// units wide, then a white band from 48 to 32, then the yellow centre.
void PriorityRoad(QPainter& p)
{
    Diamond(p, 50, Black);
    Diamond(p, 48, White);
    Diamond(p, 32, Yellow);
}

void Octagon(QPainter& p, double radius, const QColor& colour)
{
    QPolygonF shape;
    for (int corner = 0; corner < 8; ++corner) {
        // Corners at 22.5 degrees plus multiples of 45 give flat edges at the top, bottom and
        // sides; radius is the distance to a corner, not to an edge.
        const double angle = (corner * 45 + 22.5) * 3.14159265 / 180;
        shape << QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    Fill(p, shape, colour);
}

// Two vehicles side by side seen from behind: the one overtaking on the left.
void Overtaking(QPainter& p, const QColor& left, const QColor& right, bool lorry)
{
    // The lorry is a tall box with two small wheel blocks under it; without lorry, both vehicles
    // are CarFromBehind shapes.
    if (lorry) {
        Fill(p, QPolygonF{{-33, -22}, {-5, -22}, {-5, 14}, {-33, 14}}, left);
        Fill(p, QPolygonF{{-31, 14}, {-24, 14}, {-24, 22}, {-31, 22}}, left);
        Fill(p, QPolygonF{{-14, 14}, {-7, 14}, {-7, 22}, {-14, 22}}, left);
    } else {
        CarFromBehind(p, QRectF(-33, -12, 28, 32), left);
    }
    CarFromBehind(p, QRectF(5, -12, 28, 32), right);
}

// A text box shared by the tonnes and metres limits; the unit is appended after Shown(words[1]).
void LimitText(QPainter& p, Words words, const QString& unit, const QColor& colour)
{
    Text(p, QRectF(-33, -14, 66, 28), Shown(words[1]) + unit, colour);
}

// The arrow of a turn, pointing left; its stem comes up from the bottom.
void LeftTurnArrow(QPainter& p, const QColor& colour, double width, double head)
{
    // The arc of radius 12 round (-2, 2) starts at the stem's top (10, 2); mid(1) keeps that point
    // from being listed twice before the path runs left to (-32, -10).
    QPolygonF path{{10, 32}, {10, 2}};
    path << Arc({-2, 2}, 12, 0, -90).mid(1) << QPointF(-32, -10);
    Arrow(p, path, width, head, colour);
}

void RoundaboutArrows(QPainter& p, QPointF centre, double radius, double width, double head, const QColor& colour)
{
    // Counter-clockwise, as traffic goes round.
    for (int i = 0; i < 3; ++i) {
        // The arcs start at 100, 220 and 340 degrees; each spans 84, which leaves a 36-degree gap
        // between one arrow and the next.
        const double start = 100 + i * 120;
        Arrow(p, Arc(centre, radius, start, start - 84), width, head, colour);
    }
}

// The grey used by the end-of signs for their crossed-out pictogram or number.
const QColor GreyPictogram(105, 105, 105);

}  // namespace

const std::vector<SignEntry>& RuleSigns()
{
    // Built once on the first call and returned by reference. Each lambda draws in sign units, and
    // only the entries whose Value is not None read words[1].
    static const std::vector<SignEntry> signs = {
        // Priority.
        {"priority-road", Value::None, 1, [](QPainter& p, Words) { PriorityRoad(p); }},
        {"end-of-priority-road", Value::None, 1,
         [](QPainter& p, Words) {
             PriorityRoad(p);
             p.save();
             QPainterPath inside;
             // Clipping to a diamond 4 units inside the outer one keeps the stripes off the black
             // rim.
             inside.addPolygon(QPolygonF{{0, -46}, {46, 0}, {0, 46}, {-46, 0}});
             p.setClipPath(inside, Qt::IntersectClip);
             for (int i = -2; i <= 2; ++i) {
                 // Five stripes, with i from -2 to 2; each is shifted 4.2 units along both axes,
                 // so they lie side by side across the diagonal.
                 const double o = i * 4.2;
                 Bar(p, {QPointF(-40 + o, 40 + o), QPointF(40 + o, -40 + o)}, 2.6, Black);
             }
             p.restore();
         }},
        {"give-way", Value::None, 1.155,
         [](QPainter& p, Words) {
             // The triangle points down and is 108 wide by 92 high; the aspect of 1.155 is the
             // equilateral ratio of width to height, 2 over the square root of 3.
             const QPolygonF outer{{-54, -46}, {54, -46}, {0, 46}};
             p.save();
             // The wide pen with round joins rounds the corners and grows the red shape by 3 units
             // on each side.
             p.setPen(QPen(Red, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Red);
             p.drawPolygon(outer);
             p.restore();
             // This is the centroid: the mean of the corners' y values (-46, -46 and 46) is about
             // -15.3.
             const QPointF centre(0, -46 + 92.0 / 3);
             QPolygonF inner;
             for (const QPointF& corner : outer)
                 inner << centre + (corner - centre) * 0.62;
             Fill(p, inner, White);
         }},
        {"stop", Value::None, 1,
         [](QPainter& p, Words) {
             Octagon(p, 52, White);
             // The white octagon is 3 units larger and shows as a thin rim round the red.
             Octagon(p, 49, Red);
             Text(p, QRectF(-38, -15, 76, 30), QStringLiteral("STOP"), White);
         }},
        {"priority-over-oncoming", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             // The white arrow going up is wider and has a larger head than the red one coming
             // down.
             Arrow(p, {{14, 38}, {14, -38}}, 13, 26, White);
             Arrow(p, {{-16, -32}, {-16, 34}}, 9, 20, Red);
         }},
        {"give-way-to-oncoming", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             Arrow(p, {{-12, -32}, {-12, 32}}, 10, 22, Black);
             Arrow(p, {{13, 32}, {13, -30}}, 8, 18, Red);
         }},
        // Prohibitions and restrictions.
        {"no-entry", Value::None, 1,
         [](QPainter& p, Words) {
             Disc(p, {0, 0}, 50, White);
             Disc(p, {0, 0}, 48, Red);
             Fill(p, QPolygonF{{-34, -9}, {34, -9}, {34, 9}, {-34, 9}}, White);
         }},
        {"no-vehicles", Value::None, 1, [](QPainter& p, Words) { RoundFrame(p); }},
        {"no-motor-vehicles", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             Car(p, QRectF(-26, -31, 52, 26), Black);
             Motorcycle(p, QRectF(-20, 1, 40, 28), Black);
         }},
        {"no-lorries", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             Lorry(p, QRectF(-31, -18, 62, 36), Black);
         }},
        {"no-overtaking", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             Overtaking(p, Red, Black, false);
         }},
        {"no-overtaking-by-lorries", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             Overtaking(p, Red, Black, true);
         }},
        {"end-of-no-overtaking", Value::None, 1,
         [](QPainter& p, Words) {
             EndFrame(p);
             Overtaking(p, GreyPictogram, GreyPictogram, false);
             EndStripes(p, 5);
         }},
        {"speed-limit", Value::Speed, 1,
         [](QPainter& p, Words words) {
             RoundFrame(p);
             // The speed is drawn as given, without Shown or a unit, in a taller box than
             // LimitText uses.
             Text(p, QRectF(-33, -19, 66, 38), words[1], Black);
         }},
        {"end-of-speed-limit", Value::Speed, 1,
         [](QPainter& p, Words words) {
             EndFrame(p);
             Text(p, QRectF(-33, -19, 66, 38), words[1], GreyPictogram);
             EndStripes(p, 5);
         }},
        {"minimum-speed", Value::Speed, 1,
         [](QPainter& p, Words words) {
             BlueDisc(p);
             Text(p, QRectF(-35, -20, 70, 40), words[1], White);
         }},
        {"weight-limit", Value::Tonnes, 1,
         [](QPainter& p, Words words) {
             RoundFrame(p);
             LimitText(p, words, QStringLiteral(" t"), Black);
         }},
        {"axle-weight-limit", Value::Tonnes, 1,
         [](QPainter& p, Words words) {
             RoundFrame(p);
             Text(p, QRectF(-30, -26, 60, 24), Shown(words[1]) + QStringLiteral(" t"), Black);
             // An axle bar with a wheel block at each end, under the weight.
             Bar(p, {{-18, 14}, {18, 14}}, 5, Black);
             Fill(p, QPolygonF{{-29, 4}, {-18, 4}, {-18, 26}, {-29, 26}}, Black);
             Fill(p, QPolygonF{{18, 4}, {29, 4}, {29, 26}, {18, 26}}, Black);
         }},
        {"height-limit", Value::Metres, 1,
         [](QPainter& p, Words words) {
             RoundFrame(p);
             LimitText(p, words, QStringLiteral(" m"), Black);
             // Two triangles pointing at the text from above and below.
             Fill(p, QPolygonF{{-11, -36}, {11, -36}, {0, -20}}, Black);
             Fill(p, QPolygonF{{-11, 36}, {11, 36}, {0, 20}}, Black);
         }},
        {"width-limit", Value::Metres, 1,
         [](QPainter& p, Words words) {
             RoundFrame(p);
             Text(p, QRectF(-27, -14, 54, 28), Shown(words[1]) + QStringLiteral(" m"), Black);
             // Two triangles at the sides pointing in towards the text.
             Fill(p, QPolygonF{{-38, -9}, {-38, 9}, {-29, 0}}, Black);
             Fill(p, QPolygonF{{38, -9}, {38, 9}, {29, 0}}, Black);
         }},
        {"no-left-turn", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             LeftTurnArrow(p, Black, 10, 22);
             ForbidBar(p);
         }},
        {"no-right-turn", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             // The first scale mirrors the arrow so it points right; the second undoes it, so
             // ForbidBar is drawn the same as on no-left-turn.
             p.scale(-1, 1);
             LeftTurnArrow(p, Black, 10, 22);
             p.scale(-1, 1);
             ForbidBar(p);
         }},
        {"no-u-turn", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             QPolygonF path{{14, 32}};
             // Up from (14, 32), a half circle of radius 14 round (0, -10), then down to (-14,
             // 26).
             path << Arc({0, -10}, 14, 0, -180) << QPointF(-14, 26);
             Arrow(p, path, 9, 20, Black);
             ForbidBar(p);
         }},
        {"no-stopping", Value::None, 1,
         [](QPainter& p, Words) {
             Disc(p, {0, 0}, 50, Red);
             // The blue disc inside leaves a red ring 11 units wide.
             Disc(p, {0, 0}, 39, Blue);
             Bar(p, {{-28, -28}, {28, 28}}, 9, Red);
             Bar(p, {{-28, 28}, {28, -28}}, 9, Red);
         }},
        {"no-parking", Value::None, 1,
         [](QPainter& p, Words) {
             Disc(p, {0, 0}, 50, Red);
             Disc(p, {0, 0}, 39, Blue);
             Bar(p, {{-28, -28}, {28, 28}}, 9, Red);
         }},
        {"no-horn", Value::None, 1,
         [](QPainter& p, Words) {
             RoundFrame(p);
             Horn(p, QRectF(-32, -16, 64, 32), Black);
             ForbidBar(p);
         }},
        {"end-of-all-restrictions", Value::None, 1,
         [](QPainter& p, Words) {
             EndFrame(p);
             // Seven stripes rather than the five of the other end signs.
             EndStripes(p, 7);
         }},
        // Mandatory directions and ways.
        {"straight-ahead", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             Arrow(p, {{0, 36}, {0, -36}}, 14, 28, White);
         }},
        {"turn-left", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             LeftTurnArrow(p, White, 13, 26);
         }},
        {"turn-right", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             p.scale(-1, 1);
             // Nothing is drawn after the mirror, so this lambda does not scale back.
             LeftTurnArrow(p, White, 13, 26);
         }},
        {"straight-or-right", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             Arrow(p, {{-8, 38}, {-8, -36}}, 12, 24, White);
             // The branch leaves the stem at (-8, 16) and turns right to end at x 36.
             Arrow(p, {{-8, 16}, {6, 2}, {36, 2}}, 11, 22, White);
         }},
        {"straight-or-left", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             // The same two arrows as straight-or-right, mirrored.
             p.scale(-1, 1);
             Arrow(p, {{-8, 38}, {-8, -36}}, 12, 24, White);
             Arrow(p, {{-8, 16}, {6, 2}, {36, 2}}, 11, 22, White);
         }},
        {"keep-right", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             Arrow(p, {{-24, -24}, {26, 26}}, 14, 28, White);
         }},
        {"keep-left", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             Arrow(p, {{24, -24}, {-26, 26}}, 14, 28, White);
         }},
        {"roundabout", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             // Radius 24 here; the roundabout-ahead triangle calls the same arrows at a smaller
             // size.
             RoundaboutArrows(p, {0, 0}, 24, 9, 19, White);
         }},
        {"cycle-path", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             Bicycle(p, QRectF(-35, -22, 70, 46), White);
         }},
        {"footpath", Value::None, 1,
         [](QPainter& p, Words) {
             BlueDisc(p);
             Walker(p, QRectF(-30, -36, 40, 72), White);
             // A second, smaller walker, lower and to the right of the first.
             Walker(p, QRectF(4, -6, 26, 42), White);
         }},
    };
    return signs;
}

// The roundabout-ahead warning draws the same arrows.
void RoundaboutPictogram(QPainter& p, QPointF centre, double radius, double width, double head, const QColor& colour)
{
    // Makes the anonymous-namespace RoundaboutArrows available to the warning signs.
    RoundaboutArrows(p, centre, radius, width, head, colour);
}

}  // namespace scene::signs

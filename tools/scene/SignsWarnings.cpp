// The signs that warn or inform: the warning triangles, the railway crossing signs and the blue
// and white information signs. Each face is drawn in sign units (100 high, centred); the white of
// a warning triangle is narrow at the top, so its pictograms keep below the middle.
#include "SignsDraw.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace scene::signs {

namespace {

using Words = const QStringList&;

// A warning triangle with its pictogram.
template <typename Draw>
void Warning(QPainter& p, Draw draw)
{
    // The frame is drawn first so the pictogram lies on top; draw takes no arguments and reaches
    // the painter through its capture.
    WarningFrame(p);
    draw();
}

// A smooth path flattened for Arrow.
QPolygonF Flat(const QPainterPath& path)
{
    // toSubpathPolygons turns the curves into straight segments; value(0) takes the first subpath,
    // or an empty polygon if the path has none.
    return path.toSubpathPolygons().value(0);
}

QPolygonF BendRight()
{
    // A stem up from (-9, 34) to (-9, 14), then a quarter turn of radius 14 round (5, 14), then on
    // to (13, 0). The turn's first point equals the stem's end, so mid(1) drops it.
    QPolygonF path{{-9, 34}, {-9, 14}};
    path << Arc({5, 14}, 14, 180, 270).mid(1) << QPointF(13, 0);
    return path;
}

// A St Andrew's cross bar: red with a white middle.
void CrossBars(QPainter& p, const QList<QLineF>& bars, double width)
{
    // All the red bars go first, then all the white middles, so the white of each bar runs
    // unbroken through the crossing instead of being cut by the other bar's red.
    for (const QLineF& bar : bars)
        Bar(p, {bar.p1(), bar.p2()}, width, Red);
    for (const QLineF& bar : bars) {
        // A unit vector along the bar, times 0.22 of the width. Example with width 20: the white
        // bar is 11.2 wide and 4.4 shorter at each end, which leaves an even red border of 4.4 all
        // round.
        const QPointF inset = (bar.p2() - bar.p1()) / bar.length() * (width * 0.22);
        Bar(p, {bar.p1() + inset, bar.p2() - inset}, width * 0.56, White);
    }
}

// The white town-name board's width over its height.
double BoardAspect(Words words)
{
    // Grows with the town name's text; the clamp gives even a short name a board 160 wide and
    // stops a long one at 360.
    return std::clamp((TextAspect(words.value(1)) * 36 + 26) / 100, 1.6, 3.6);
}

void Board(QPainter& p, Words words)
{
    // Board and the end-of entry's EndBar both take the width from BoardAspect, so the bar and the
    // board agree.
    const double half = BoardAspect(words) * 50;
    WhiteBoard(p, half, 4, 6);
    // The name's box is 38 high and leaves 12 units on each side.
    Text(p, QRectF(-half + 12, -19, half * 2 - 24, 38), words[1], Black);
}

void Motorway(QPainter& p)
{
    // Two white strips narrowing upward, under a crossbar with a short leg at each end.
    BlueSquare(p);
    Fill(p, QPolygonF{{-38, 42}, {-10, 42}, {-4, -4}, {-12, -4}}, White);
    Fill(p, QPolygonF{{10, 42}, {38, 42}, {12, -4}, {4, -4}}, White);
    Fill(p, QPolygonF{{-42, -24}, {42, -24}, {42, -12}, {-42, -12}}, White);
    Fill(p, QPolygonF{{-42, -12}, {-34, -12}, {-34, -2}, {-42, -2}}, White);
    Fill(p, QPolygonF{{34, -12}, {42, -12}, {42, -2}, {34, -2}}, White);
}

void ResidentialZone(QPainter& p)
{
    BlueSquare(p);
    Fill(p, QPolygonF{{-42, 2}, {-24, -16}, {-6, 2}, {-6, 34}, {-42, 34}}, White);
    // A blue rectangle cut into the white house shape.
    Fill(p, QPolygonF{{-28, 16}, {-20, 16}, {-20, 34}, {-28, 34}}, Blue);
    Walker(p, QRectF(-2, -30, 28, 64), White);
    Walker(p, QRectF(22, 4, 18, 30), White);
    Disc(p, {34, -12}, 6, White);
}

void LaneEnds(QPainter& p, Words words)
{
    BlueSquare(p);
    // Only "left" mirrors the sign; any other value draws the right-hand layout.
    if (words.value(1) == QStringLiteral("left"))
        p.scale(-1, 1);
    Arrow(p, {{-20, 42}, {-20, -38}}, 11, 22, White);
    // The right arrow bends in towards the left one.
    Arrow(p, {{18, 42}, {18, 10}, {0, -10}}, 11, 22, White);
}

}  // namespace

const std::vector<SignEntry>& WarningSigns()
{
    // Every triangle entry uses TriangleAspect and wraps its pictogram in Warning; the
    // railway-crossing entries at the end have their own aspects.
    static const std::vector<SignEntry> signs = {
        {"danger", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 // A bar that tapers downward, with a dot under it.
                 Fill(p, QPolygonF{{-5, -16}, {5, -16}, {3, 18}, {-3, 18}}, Black);
                 Disc(p, {0, 28}, 5, Black);
             });
         }},
        {"crossroads", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 // Two crossing bars of equal width.
                 Bar(p, {{0, -16}, {0, 35}}, 9, Black);
                 Bar(p, {{-21, 16}, {21, 16}}, 9, Black);
             });
         }},
        {"side-road-right", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Bar(p, {{-3, -16}, {-3, 35}}, 9, Black);
                 // The side bar leaves the main bar only to the right; side-road-left is the same
                 // with x negated.
                 Bar(p, {{-3, 14}, {20, 14}}, 9, Black);
             });
         }},
        {"side-road-left", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Bar(p, {{3, -16}, {3, 35}}, 9, Black);
                 Bar(p, {{3, 14}, {-20, 14}}, 9, Black);
             });
         }},
        {"priority-crossing-ahead", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 // A 12-wide through bar over a 5-wide crossing bar.
                 Bar(p, {{0, -17}, {0, 35}}, 12, Black);
                 Bar(p, {{-21, 16}, {21, 16}}, 5, Black);
             });
         }},
        {"roundabout-ahead", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] {
                                      // Smaller than on the round sign: radius 15 with 6-wide
                                      // arrows, centred at y 17.
                                      RoundaboutPictogram(p, {0, 17}, 15, 6, 12, Black);
                                  }); }},
        {"bend-right", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] { Arrow(p, BendRight(), 8, 14, Black); }); }},
        {"bend-left", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 // The mirror comes after WarningFrame has run, so only the bend is flipped.
                 p.scale(-1, 1);
                 Arrow(p, BendRight(), 8, 14, Black);
             });
         }},
        {"double-bend", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 QPainterPath path({-8, 35});
                 // Two cubic curves make an S, which Flat turns into the point list that Arrow
                 // takes.
                 path.cubicTo(-8, 22, 11, 24, 11, 12);
                 path.cubicTo(11, 1, -3, 4, -3, -12);
                 Arrow(p, Flat(path), 7, 13, Black);
             });
         }},
        {"narrowing", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Stroke(p, {{-20, 35}, {-20, 20}, {-7, 6}, {-7, -12}}, 7, Black);
                 Stroke(p, {{20, 35}, {20, 20}, {7, 6}, {7, -12}}, 7, Black);
             });
         }},
        {"slippery-road", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 CarFromBehind(p, QRectF(-16, -11, 32, 26), Black);
                 Stroke(p, {{-8, 19}, {-3, 24}, {-11, 29}, {-6, 35}}, 4, Black);
                 Stroke(p, {{8, 19}, {13, 24}, {5, 29}, {10, 35}}, 4, Black);
             });
         }},
        {"road-works", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] { Worker(p, QRectF(-22, -12, 48, 48), Black); }); }},
        {"pedestrian-crossing-ahead", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Walker(p, QRectF(-12, -16, 24, 40), Black);
                 // Four blocks 8 wide on a 14-unit pitch under the walker.
                 for (double x : {-26.0, -12.0, 2.0, 16.0})
                     Fill(p, QPolygonF{{x, 28}, {x + 8, 28}, {x + 8, 34}, {x, 34}}, Black);
             });
         }},
        {"children", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Walker(p, QRectF(-8, -12, 24, 48), Black);
                 Walker(p, QRectF(-27, 4, 20, 32), Black);
             });
         }},
        {"cyclists", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] { Bicycle(p, QRectF(-28, 1, 56, 36), Black); }); }},
        {"animals", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] { Deer(p, QRectF(-30, -2, 52, 38), Black); }); }},
        {"traffic-lights-ahead", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 // save and restore keep the pen and brush set for the housing from reaching the
                 // lights drawn next.
                 p.save();
                 p.setPen(Qt::NoPen);
                 p.setBrush(Black);
                 p.drawRoundedRect(QRectF(-9, -12, 18, 48), 4, 4);
                 p.restore();
                 Disc(p, {0, -3}, 6, Red);
                 Disc(p, {0, 12}, 6, Yellow);
                 Disc(p, {0, 27}, 6, QColor(0, 170, 80));
             });
         }},
        {"two-way-traffic", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Arrow(p, {{-8, -4}, {-8, 35}}, 6, 12, Black);
                 Arrow(p, {{8, 35}, {8, 0}}, 6, 12, Black);
             });
         }},
        {"steep-descent", Value::Percent, TriangleAspect,
         [](QPainter& p, Words words) {
             Warning(p, [&] {
                 Fill(p, QPolygonF{{-24, 12}, {32, 34}, {-32, 34}}, Black);
                 // The value is shown with a percent sign and without Shown.
                 Text(p, QRectF(-13, -6, 26, 14), words[1] + QStringLiteral("%"), Black);
             });
         }},
        {"tram", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] { Tram(p, QRectF(-13, -14, 26, 50), Black); }); }},
        {"railway-crossing-with-barrier", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 // Four upright bars crossed by two longer horizontal bars.
                 for (double x : {-15.0, -5.0, 5.0, 15.0})
                     Bar(p, {{x, 2}, {x, 34}}, 5, Black);
                 Bar(p, {{-21, 10}, {21, 10}}, 6, Black);
                 Bar(p, {{-25, 26}, {25, 26}}, 6, Black);
             });
         }},
        {"railway-crossing-without-barrier", Value::None, TriangleAspect,
         [](QPainter& p, Words) { Warning(p, [&] { Locomotive(p, QRectF(-22, 10, 44, 25), Black); }); }},
        {"falling-rocks", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 Fill(p, QPolygonF{{0, -22}, {5, -8}, {3, 6}, {9, 20}, {7, 35}, {35, 35}}, Black);
                 Disc(p, {-7, 4}, 4, Black);
                 Disc(p, {-13, 17}, 5, Black);
                 Disc(p, {-5, 29}, 4.5, Black);
             });
         }},
        {"queue", Value::None, TriangleAspect,
         [](QPainter& p, Words) {
             Warning(p, [&] {
                 CarFromBehind(p, QRectF(-12, -8, 24, 18), Black);
                 CarFromBehind(p, QRectF(-18, 12, 36, 24), Black);
             });
         }},
        // Railway crossings.
        {"st-andrews-cross", Value::None, 1.4,
         [](QPainter& p, Words) {
             // Two diagonals crossing at the centre, 124 by 80, inside the face that the 1.4
             // aspect makes 140 wide.
             CrossBars(p, {QLineF(-62, -40, 62, 40), QLineF(-62, 40, 62, -40)}, 20);
         }},
        {"st-andrews-cross-double", Value::None, 1.2,
         [](QPainter& p, Words) {
             // An X in the upper part, and below it a V opening downward from (0, 22).
             CrossBars(p, {QLineF(-50, -44, 50, 16), QLineF(-50, 16, 50, -44)}, 16);
             CrossBars(p, {QLineF(0, 22, -40, 46), QLineF(0, 22, 40, 46)}, 16);
         }},
        {"railway-distance", Value::Bars, 0.32,
         [](QPainter& p, Words words) {
             // A black board 32 by 100 with a 2-unit rim round the white; 32 over 100 is the
             // entry's 0.32.
             Fill(p, QPolygonF{{-16, -50}, {16, -50}, {16, 50}, {-16, 50}}, Black);
             Fill(p, QPolygonF{{-14, -48}, {14, -48}, {14, 48}, {-14, 48}}, White);
             p.save();
             // The clip keeps the slanted red bars from spilling over the black rim.
             p.setClipRect(QRectF(-14, -48, 28, 96), Qt::IntersectClip);
             const int bars = words[1].toInt();
             for (int i = 0; i < bars; ++i) {
                 // The bars are 30 apart and centred on the board: 3 bars sit at -30, 0 and 30,
                 // and 2 bars at -15 and 15.
                 const double y = (i - (bars - 1) / 2.0) * 30;
                 // Each bar rises 18 units from left to right.
                 Bar(p, {{-16, y + 9}, {16, y - 9}}, 13, Red);
             }
             p.restore();
         }},
    };
    return signs;
}

const std::vector<SignEntry>& InformationSigns()
{
    static const std::vector<SignEntry> signs = {
        {"pedestrian-crossing", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             // A white triangle on the blue square, carrying the walker and the zebra blocks.
             Fill(p, QPolygonF{{0, -42}, {44, 36}, {-44, 36}}, White);
             Walker(p, QRectF(-15, -22, 30, 50), Black);
             for (double x : {-30.0, -16.0, -2.0, 12.0})
                 Fill(p, QPolygonF{{x, 27}, {x + 10, 27}, {x + 10, 33}, {x, 33}}, Black);
         }},
        {"one-way-road", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             Arrow(p, {{0, 40}, {0, -38}}, 16, 30, White);
         }},
        {"dead-end", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             // A white stem capped by a red crossbar at the top.
             Bar(p, {{0, 42}, {0, -18}}, 18, White);
             Fill(p, QPolygonF{{-30, -36}, {30, -36}, {30, -18}, {-30, -18}}, Red);
         }},
        {"motorway", Value::None, 1, [](QPainter& p, Words) { Motorway(p); }},
        {"end-of-motorway", Value::None, 1,
         [](QPainter& p, Words) {
             Motorway(p);
             // 100 is the square face's width, just as BoardAspect times 100 is the town board's.
             EndBar(p, 100);
         }},
        {"expressway", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             CarFromFront(p, QRectF(-32, -24, 64, 50), White, Blue);
         }},
        {"end-of-expressway", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             CarFromFront(p, QRectF(-32, -24, 64, 50), White, Blue);
             EndBar(p, 100);
         }},
        {"parking", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             Text(p, QRectF(-24, -34, 48, 68), QStringLiteral("P"), White);
         }},
        {"built-up-area", Value::Town, 0, [](QPainter& p, Words words) { Board(p, words); }},
        {"end-of-built-up-area", Value::Town, 0,
         [](QPainter& p, Words words) {
             Board(p, words);
             // The board's width in units, so the bar spans the whole board.
             EndBar(p, BoardAspect(words) * 100);
         }},
        {"residential-zone", Value::None, 1, [](QPainter& p, Words) { ResidentialZone(p); }},
        {"end-of-residential-zone", Value::None, 1,
         [](QPainter& p, Words) {
             ResidentialZone(p);
             EndBar(p, 100);
         }},
        {"bus-stop", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             Bus(p, QRectF(-38, -20, 76, 42), White, Blue);
         }},
        {"tram-stop", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             Tram(p, QRectF(-20, -38, 40, 76), White, Blue);
         }},
        {"hospital", Value::None, 1,
         [](QPainter& p, Words) {
             BlueSquare(p);
             // A white square with a red cross made of two 15-wide bars.
             Fill(p, QPolygonF{{-32, -32}, {32, -32}, {32, 32}, {-32, 32}}, White);
             Bar(p, {{0, -24}, {0, 24}}, 15, Red);
             Bar(p, {{-24, 0}, {24, 0}}, 15, Red);
         }},
        {"lane-ends", Value::Side, 1, [](QPainter& p, Words words) { LaneEnds(p, words); }},
    };
    return signs;
}

double TownBoardAspect(const QStringList& words)
{
    // Lets other code size a town board by the same rule that Board draws with.
    return BoardAspect(words);
}

}  // namespace scene::signs

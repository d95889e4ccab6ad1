#pragma once

// Drawing pieces of the sign catalogue (Signs*.cpp). Everything is drawn in sign units: the
// painter is moved and scaled so that a sign is 100 units high, centred on (0, 0). A sign shown at
// the least readable size is 40 drawn pixels, so a unit is then 0.4 pixels: strokes of a
// pictogram stay 5 units or thicker.

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace scene::signs {

inline const QColor Red(204, 18, 36);
inline const QColor Blue(0, 82, 164);
inline const QColor Yellow(252, 196, 0);
inline const QColor Black(24, 24, 24);
inline const QColor Grey(120, 120, 120);
inline const QColor White(Qt::white);

// Moves and scales the painter so that a sign of width over height aspect, 100 units high, fills
// box as far as it can, centred. The caller saves and restores the painter.
void EnterUnits(QPainter& painter, const QRectF& box, double aspect);

void Fill(QPainter& painter, const QPolygonF& shape, const QColor& colour);
void Disc(QPainter& painter, QPointF centre, double radius, const QColor& colour);
void Ring(QPainter& painter, QPointF centre, double radius, double width, const QColor& colour);
// A thick polyline with round ends and joins.
void Stroke(QPainter& painter, std::initializer_list<QPointF> points, double width, const QColor& colour);
// A polyline with flat ends and mitred joins.
void Bar(QPainter& painter, std::initializer_list<QPointF> points, double width, const QColor& colour);
// A thick arrow along a polyline, its head (head units long and wide) at the last point.
void Arrow(QPainter& painter, const QPolygonF& points, double width, double head, const QColor& colour);
// Points of a circular arc around centre, from one angle to another (degrees, 0 = right,
// 90 = down), for Arrow.
QPolygonF Arc(QPointF centre, double radius, double from, double to);
// Bold text whose letters fill box's height, narrowed and then shrunk until it fits box's width.
void Text(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour);
// The width over height of that text at its full height, unnarrowed.
double TextAspect(const QString& text);

// The sign faces, 100 units high, centred on (0, 0).
// A white disc with a red rim; its white is 39 units wide around the centre.
void RoundFrame(QPainter& painter);
// The white disc of an end of a restriction, with a thin black rim.
void EndFrame(QPainter& painter);
// The black diagonal stripes that end a restriction, over the disc.
void EndStripes(QPainter& painter, int count);
void BlueDisc(QPainter& painter);
// A warning triangle on its base; its pictogram sits best in WarningBox.
constexpr double TriangleAspect = 1.155;
void WarningFrame(QPainter& painter);
QRectF WarningBox(double width, double height);
// A white board with a black rim, 2 * half units wide (plates, town boards).
void WhiteBoard(QPainter& painter, double half, double rim, double radius);
// A blue square of the information signs.
void BlueSquare(QPainter& painter);
// The red bar across a forbidden movement, from top left to bottom right, inside the rim.
void ForbidBar(QPainter& painter);
// The red bar that ends an information sign, from bottom left to top right, over width.
void EndBar(QPainter& painter, double width);
// The values a sign's name takes.
enum class Value { None, Speed, Tonnes, Metres, Percent, Bars, Town, Side };
struct SignEntry {
    const char* Name;
    Value Kind;
    double Aspect;  // width over height; 0 when the value decides it (a town name)
    void (*Draw)(QPainter& painter, const QStringList& words);
};
// The catalogue, by kind.
const std::vector<SignEntry>& RuleSigns();
const std::vector<SignEntry>& WarningSigns();
const std::vector<SignEntry>& InformationSigns();
// The three arrows of a roundabout, counter-clockwise.
void RoundaboutPictogram(QPainter& painter, QPointF centre, double radius, double width, double head,
                         const QColor& colour);
// The town-name board's width over its height, from its name.
double TownBoardAspect(const QStringList& words);
// A value as a sign shows it: a decimal comma.
QString Shown(const QString& value);

// Pictograms, each filling its box (bottom on the box's bottom, the vehicles facing right unless
// mirrored with a negative painter scale). Windows and the gaps around wheels are painted in gap,
// the colour behind the pictogram.
void CarFromBehind(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void CarFromFront(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Car(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Lorry(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Bus(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Tram(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Locomotive(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Motorcycle(QPainter& painter, const QRectF& box, const QColor& colour);
void Bicycle(QPainter& painter, const QRectF& box, const QColor& colour);
void Tractor(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
void Trailer(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& gap = White);
// A walking person, stride to the right; a child is the same, smaller and rounder.
void Walker(QPainter& painter, const QRectF& box, const QColor& colour);
void Deer(QPainter& painter, const QRectF& box, const QColor& colour);
void Worker(QPainter& painter, const QRectF& box, const QColor& colour);
// A horn, its bell to the right.
void Horn(QPainter& painter, const QRectF& box, const QColor& colour);
// A vehicle of the plates' kinds by name: lorry, car, bus, motorcycle, tractor, trailer.
void Vehicle(QPainter& painter, const QRectF& box, const QString& kind, const QColor& colour,
             const QColor& gap = White);

}  // namespace scene::signs

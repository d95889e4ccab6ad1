#pragma once

// The building blocks of the side view: the ground, vehicles seen from the side with what they
// carry, and the objects and marks of diagrams. The view (SideView.cpp) reads the lines into these
// and lays them out; the blocks only know how to measure and draw themselves.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <optional>
#include <vector>

namespace side {

// Drawn pixel sizes that keep the blocks readable at the shown size.
constexpr double TextPixels = 22;    // texts, labels, numbers
constexpr double GroundLevel = 142;  // the road surface of a flat ground, from the top

const QColor Ink(30, 30, 30);
const QColor NightSky(22, 30, 58);

// The ground of a panel: a road line (flat or sloping), optionally wet, optionally at night.
struct Ground {
    double Left = 0, Right = 0;  // the panel's edges
    bool Road = false;
    bool Water = false;
    bool Night = false;
    int Slope = 0;  // percent; positive rises to the right
    // The road surface's height at x, and its angle in degrees (positive: falling to the right).
    double YAt(double x) const;
    double Degrees() const;
};
void DrawGround(QPainter& painter, const Ground& ground, const QRectF& panel);

enum class VehicleKind { Car, Van, Lorry, Tractor, Motorcycle };
enum class Lift { None, Jack, Stands };
enum class Beam { None, Low, High };
enum class Tow { None, Rope, Bar };

struct Vehicle {
    VehicleKind Kind = VehicleKind::Car;
    double X = 0;  // the body's middle, in canvas pixels
    bool FacingLeft = false;
    double Scale = 1;
    QColor Colour;
    bool RoofBox = false;
    bool Trailer = false;
    int Load = 0;           // boxes on the trailer, or on the lorry's bed
    bool Overhang = false;  // long load reaching out behind, with its warning plate
    bool Straps = false;
    bool Sliding = false;
    Lift Lifted = Lift::None;
    Beam Lamps = Beam::None;
    bool Exhaust = false;
    bool Garage = false;
    bool Braking = false;
    bool Moving = false;
    QString MovingLabel;
    Tow Towing = Tow::None;  // joins it to the vehicle behind it
    bool Flag = false;
};

// What a kind of vehicle can have; empty when it can, else why not ("a tractor has no roof box").
QString VehicleRefuses(const Vehicle& vehicle);
// The vehicle's extent on the canvas, everything it carries included (not its light or gas).
QRectF VehicleBounds(const Vehicle& vehicle, const Ground& ground);
// Where a tow rope is fastened: the rear of a vehicle and its front, on the canvas.
QPointF VehicleRear(const Vehicle& vehicle, const Ground& ground);
QPointF VehicleFront(const Vehicle& vehicle, const Ground& ground);
void DrawVehicle(QPainter& painter, const Vehicle& vehicle, const Ground& ground);
void DrawTowLine(QPainter& painter, QPointF from, QPointF to, Tow tow, bool flag);

enum class ObjectKind {
    Gauge,
    Tyre,
    Battery,
    Extinguisher,
    FireTriangle,
    Goggles,
    Gloves,
    HazardPlate,
    Gears,
    WarningTriangle,
    Obstacle
};
enum class Link { None, Hose, Zoom };

struct Zone {
    double From = 0, To = 0;
    QColor Colour;
};

struct Object {
    ObjectKind Kind = ObjectKind::Gauge;
    QPointF Centre;  // in canvas pixels
    double Scale = 1;
    // A gauge: its needle, scale, unit and coloured zones.
    double Value = 0, Maximum = 0, Step = 1;
    QString Unit;
    std::vector<Zone> Zones;
    // The extinguisher's label, the hazard plate's two numbers, the fire triangle's sides.
    QString Label;
    QString Lower;
    QStringList Sides;    // left, right, base
    bool Water = false;   // a tyre on a water film
    bool Cables = false;  // a battery's cables
    QString Chosen;       // the gear lever's gear
    Link Linked = Link::None;
};

// The size of an object's drawing at its scale, centred on its centre.
QSizeF ObjectSize(const Object& object);
QRectF ObjectBounds(const Object& object);
// Whether an object stands on the ground rather than in the middle of its panel.
bool StandsOnGround(ObjectKind kind);
// Whether a hose or zoom lines can start at the object (the tyre's valve, the extinguisher's gauge).
bool HasPort(ObjectKind kind);
void DrawObject(QPainter& painter, const Object& object, const Object* linkedFrom);

// Marks laid over the drawing: texts, numbered markers, arrows, distances and coloured bands.
enum class MarkKind { Text, Marker, Arrow, Distance, Band };
struct Mark {
    MarkKind Kind = MarkKind::Text;
    QPointF From, To;  // a text's or marker's centre is From
    QString Text;
    QColor Colour;
    bool Dashed = false;
};
QRectF MarkBounds(const Mark& mark);
void DrawMark(QPainter& painter, const Mark& mark);

// An estimate of a bold text's width at a pixel size, for checks made without a font database.
double TextWidth(const QString& text, double pixelSize);
// A one-line text centred on a point.
void Label(QPainter& painter, QPointF centre, const QString& text, double pixelSize, const QColor& colour,
           bool bold = true);

}  // namespace side

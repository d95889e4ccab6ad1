#pragma once

// The road view's pieces shared by its files: a scene as read from its lines, its layout on the
// canvas, and the drawing of road users. The line forms are listed in RoadView.cpp.

#include "Scene.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <map>
#include <optional>
#include <vector>

namespace roadview {

// A lane's direction of travel: eastbound lanes lie in the southern half (traffic keeps right).
enum class Dir { East, West };
enum class Style { None, Solid, Dashed, DoubleSolid, SolidDashed, DashedSolid };
enum class Kind { Car, Lorry, Bus, Tram, Motorcycle, Moped, Bicycle, Pedestrian, Tractor, Ambulance, Police };
enum class Place { Lane, Track, Slip, Parking, Verge };
enum class Path { Straight, LeftLane, RightLane, Overtake, TurnLeft, TurnRight, Wide, Tight, North, South };
enum class Blink { None, Left, Right, Hazard };

// Where a line's thing lies across the road: a direction's lane, or a side of the road.
struct Across {
    Place Where = Place::Lane;
    Dir Direction = Dir::East;
    int Number = 1;      // the lane, counted from the kerb
    bool North = false;  // the side, for parking and verges
};

struct User {
    int LineNumber = 0;
    QString Mark;
    Kind Vehicle = Kind::Car;
    Across At;
    double Position = 0;  // along the road, 0..100
    std::vector<Path> Paths;
    Blink Indicator = Blink::None;
    bool Reversing = false;
    bool Mirrors = false;  // its mirrors' fields of view and blind spots drawn
};

struct Piece {
    double From = 0, To = 100;
    Style Kind = Style::Dashed;
};

// A thing at a position: zebras, lines across, arrows, signs, trees, stops.
struct Feature {
    enum Type { Zebra, StopLine, GiveWayLine, LaneArrow, Hatched, BusStop, TramStop, Tree, Sign, Light, SideRoad };
    Type What = Zebra;
    int LineNumber = 0;
    Across At;
    double Position = 0;
    double To = 0;      // the end of a hatched area
    QStringList Words;  // a sign's or light's words, a lane arrow's directions
};

struct Railway {
    int LineNumber = 0;
    double Position = 50;
    enum { Open, Closed, None } Barriers = None;
    enum { Off, Red, White } Lamps = Off;
};

struct Gap {
    int LineNumber = 0;
    QString Rear, Front, Text;
};

struct Road {
    int LineNumber = 0;  // of the "road" line
    int East = 1, West = 1;
    int Bend = 0;  // +1 bends right for the eastbound traffic (an arch), -1 left (a bowl)
    // The markings: 0 the centre, +n between eastbound lanes n and n+1, -n the same westbound.
    std::map<int, std::vector<Piece>> Markings;
    Style Edges = Style::None;
    bool ShoulderSouth = false, ShoulderNorth = false;
    std::optional<bool> TracksNorth;  // tram tracks: nullopt none, else at the side (north/south)
    bool TracksCentre = false;
    std::optional<std::pair<double, double>> Slip;
    bool SlipEntry = true;
    std::optional<std::pair<double, double>> ParkingSouth, ParkingNorth;
    bool AngledSouth = false, AngledNorth = false;
    std::optional<Railway> Rail;
    std::vector<Feature> Features;
    std::vector<User> Users;
    std::vector<Gap> Gaps;
};

// Bands across the road from north (v = 0 at the northern edge of the paving) to south, and the
// mapping of road coordinates (s along, 0..100 west to east; v across, drawn pixels) to the canvas.
struct Layout {
    double LaneWidth = 40;
    double Paved = 80;  // the paving's width
    double Top = 40;    // straight roads: the canvas y of v = 0
    double Left = 12, Scale = 3.46;
    // Bends: the centre and radius of the paving's middle, the angles of s = 0 and s = 100.
    QPointF Centre;
    double Radius = 0, From = 0, To = 0;
    int Bend = 0;
    struct Band {
        double Top = 0, Bottom = 0;
    };
    std::map<int, Band> Lanes;  // +n eastbound lane n, -n westbound lane n
    std::optional<Band> Tracks, Island, Slip, ParkingNorth, ParkingSouth, ShoulderNorth, ShoulderSouth;
    double VergeNorth = 10, VergeSouth = 10;  // room beyond the paving for signs and marks

    QPointF Point(double s, double v) const;
    // The direction of increasing s, in degrees as paint::CarFromAbove takes them.
    double Heading(double s) const;
    // Drawn pixels per unit of s at the paving's middle.
    double PixelsPerUnit(double s) const;
    QPolygonF Strip(double s0, double s1, double v0, double v1) const;
    QPolygonF Curve(double s0, double s1, double v) const;
};

// The size of a road user from above: its length along its heading and its width.
QSizeF Size(Kind kind);
// Draws a road user from above, centred, its nose at headingDegrees; its colour from its mark.
void DrawUser(QPainter& painter, QPointF centre, double headingDegrees, Kind kind, const QString& mark, Blink indicator,
              double scale = 1);
// A path arrow along points, its head at the last one, in the mark's colour with a white edge.
void DrawPathArrow(QPainter& painter, const QPolygonF& points, const QString& mark);

// The placed things of a road, in canvas pixels, that the layout checks and the painter draws.
struct Placed {
    QPointF Centre;
    double Heading = 0;  // the nose
    double Motion = 0;   // the way it moves
    std::optional<QRectF> MarkBox;
    std::vector<QPolygonF> Arrows;
};

// Lays a road out on the canvas and checks that what it holds fits and reads; the placed users
// in the order of the road's users.
std::optional<Layout> Arrange(const Road& road, std::vector<Placed>& placed, scene::Problems& problems);
// Where a sign, light or tree beside the road stands; the width of a side road.
QRectF BesideBox(const Layout& layout, const Feature& feature);
double SideRoadWidth(const Layout& layout);
void DrawRoad(QPainter& painter, const Road& road, const Layout& layout, const std::vector<Placed>& placed);

// The road reader (RoadViewRead.cpp) and the roundabout's (RoadViewRoundabout.cpp).
std::optional<scene::Painting> ReadStretch(const std::vector<scene::Line>& lines, scene::Problems& problems);
std::optional<scene::Painting> ReadRoundabout(const std::vector<scene::Line>& lines, scene::Problems& problems);

// What a user line's words name: the kinds, the paths and so on, for both views.
std::optional<Kind> KindWord(const QString& word);
const QStringList& KindWords();
std::optional<double> PositionWord(const QString& word);

}  // namespace roadview

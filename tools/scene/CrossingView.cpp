// A crossing from above, north at the top, laid out so that it reads at the size the trainer shows.
#include "CrossingScene.h"
#include "Lights.h"
#include "Paint.h"
#include "Signs.h"

#include <QLineF>
#include <QPainterPath>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace scene::crossing {

namespace {

// ---------------------------------------------------------------------------------------------
// Drawing
//
// The crossing is laid out in drawn pixels around its centre, north up, at the least size that
// stays readable. The picture then shows what matters (the crossing, the users with their marks
// and paths, the signs and lights) as large as the canvas allows, and crops the empty grass.

constexpr double Width = DrawnSize.width();
constexpr double Height = DrawnSize.height();
constexpr double Half = 20;          // half a road's width: one lane each way
constexpr double Lane = Half / 2;    // the middle of a lane, from the centre line
constexpr double Front = Half + 3;   // a waiting vehicle's front, just behind the stop line
constexpr double Corner = Half + 8;  // where the signs and lights beside an arm begin
constexpr double MaxScale = 1.6;     // beyond this a sparse scene would look coarse
constexpr double SignSize = SignPixels;
constexpr double LightHeight = 52;
constexpr double PlateHeight = SignSize;

using paint::Asphalt;
using paint::Grass;
using paint::Marking;

// The frame of an arm: the crossing's centre at the origin, the arm pointing down the y axis, so
// that a driver coming from it waits at (Lane, y > Half) and heads towards negative y.
QTransform Frame(Arm arm)
{
    static const double angles[] = {0, -90, 180, 90};
    QTransform frame;
    frame.rotate(angles[Index(arm)]);
    return frame;
}

// The direction a driver coming from the arm faces, in degrees as paint::CarFromAbove takes them.
double Heading(Arm arm)
{
    static const double headings[] = {-90, 180, 90, 0};
    return headings[Index(arm)];
}

QSizeF VehicleSize(Kind kind)
{
    switch (kind) {
    case Kind::Tram:
        return {72, 17};
    case Kind::Bicycle:
        return {22, 9};
    case Kind::Car:
        break;
    }
    return {26, 13};
}

QPointF VehicleCentre(const User& user)
{
    return Frame(user.From).map(QPointF(Lane, Front + VehicleSize(user.Vehicle).width() / 2));
}

// The part of a vehicle the picture must show: a tram may run out of it, but not its front.
QRectF VehicleBox(const User& user)
{
    const QSizeF size = VehicleSize(user.Vehicle);
    const double shown = user.Vehicle == Kind::Tram ? 30 : size.width();
    return Frame(user.From).mapRect(QRectF(Lane - size.height() / 2, Front, size.height(), shown));
}

// The mark stands behind its vehicle, clear of every path; a tram's is on its body.
QRectF MarkBox(const User& user)
{
    const QSizeF size = paint::MarkSize(user.Mark);
    const double along =
        user.Vehicle == Kind::Tram ? Front + 22 : Front + VehicleSize(user.Vehicle).width() + 2 + size.height() / 2;
    const QPointF centre = Frame(user.From).map(QPointF(Lane - 2, along));
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

// A user's path: the shaft from its front to the base of the arrowhead, and the head. Heads that
// end in the same lane are set apart along it by `rank`.
struct PathShape {
    QPainterPath Shaft;
    QPointF Base;
    QPointF Tip;
};

PathShape PathOf(const User& user, int rank)
{
    const double reach = Half + 16 + 17 * rank;
    const double head = 12;
    QPainterPath path(QPointF(Lane, Front));
    QPointF base;
    QPointF tip;
    switch (user.Way) {
    case Path::Straight:
        base = QPointF(Lane, -reach + head);
        tip = QPointF(Lane, -reach);
        break;
    case Path::Right:
        path.lineTo(Lane, Half);
        path.quadTo(QPointF(Lane, Lane), QPointF(Half, Lane));
        base = QPointF(reach - head, Lane);
        tip = QPointF(reach, Lane);
        break;
    case Path::Left:
        // A wide arc round the centre point, as the solver takes it.
        path.lineTo(Lane, Half);
        path.quadTo(QPointF(Lane, -Lane), QPointF(-Half, -Lane));
        base = QPointF(-reach + head, -Lane);
        tip = QPointF(-reach, -Lane);
        break;
    }
    path.lineTo(base);
    const QTransform frame = Frame(user.From);
    return {frame.map(path), frame.map(base), frame.map(tip)};
}

// Ranks the heads ending in each exit lane: the tight right turns nearest, left turns farthest.
std::vector<int> HeadRanks(const Scene& scene)
{
    std::vector<int> ranks(scene.Users.size(), 0);
    for (std::size_t i = 0; i < scene.Users.size(); ++i) {
        const User& user = scene.Users[i];
        for (std::size_t j = 0; j < scene.Users.size(); ++j) {
            const User& other = scene.Users[j];
            if (j == i || Exit(other.From, other.Way) != Exit(user.From, user.Way))
                continue;
            // Path's order is straight, left, right: right first, then straight, then left.
            const auto weight = [](Path path) { return path == Path::Right ? 0 : path == Path::Straight ? 1 : 2; };
            if (weight(other.Way) < weight(user.Way) || (weight(other.Way) == weight(user.Way) && j < i))
                ++ranks[i];
        }
    }
    return ranks;
}

// The words the catalogues draw an arm's controls by.
QStringList SignWords(Control control)
{
    switch (control) {
    case Control::MainRoad:
        return {u"priority-road"_s};
    case Control::GiveWay:
        return {u"give-way"_s};
    case Control::Stop:
        return {u"stop"_s};
    case Control::None:
        break;
    }
    return {};
}

QStringList LightWords(Light light)
{
    static const QStringList words = {QString(), u"green"_s, u"red"_s, u"green-left"_s, u"red+green-right"_s};
    return {words[static_cast<int>(light)]};
}

// The layout plate of a main road that turns: the main road's arms first, then the others.
QStringList CourseWords(const Scene& scene)
{
    QStringList words = {u"course"_s, ArmNames()[Index((*scene.MainRoad)[0])], ArmNames()[Index((*scene.MainRoad)[1])]};
    for (int a = 0; a < 4; ++a) {
        if (scene.Arms[a] && scene.Controls[a] != Control::MainRoad)
            words.append(ArmNames()[a]);
    }
    return words;
}

// What stands beside an arm, upright, in the corner on the right of its drivers: a sign (with the
// layout plate beside it when the main road turns) or a light.
struct Post {
    QRectF Box;
    QStringList Words;
    enum { Sign, Plate, Light } Kind;
};

QRectF CornerBox(Arm arm, QSizeF size, double out, double along)
{
    const QPointF quadrant = Frame(arm).map(QPointF(1, 1));
    const double x = quadrant.x() > 0 ? out : -out - size.width();
    const double y = quadrant.y() > 0 ? along : -along - size.height();
    return {QPointF(x, y), size};
}

std::vector<Post> Posts(const Scene& scene)
{
    std::vector<Post> posts;
    for (int a = 0; a < 4; ++a) {
        if (!scene.Arms[a])
            continue;
        const Arm arm = static_cast<Arm>(a);
        if (scene.Lights[a] != Light::None) {
            const QStringList words = LightWords(scene.Lights[a]);
            const QSizeF size(LightHeight * scene::LightAspect(words), LightHeight);
            posts.push_back({CornerBox(arm, size, Corner, Half + 2), words, Post::Light});
            continue;
        }
        if (scene.Controls[a] == Control::None)
            continue;
        posts.push_back(
            {CornerBox(arm, QSizeF(SignSize, SignSize), Corner, Corner), SignWords(scene.Controls[a]), Post::Sign});
        if (scene.MainRoadTurns()) {
            const QStringList words = CourseWords(scene);
            const QSizeF size(PlateHeight * scene::PlateAspect(words), PlateHeight);
            posts.push_back({CornerBox(arm, size, Corner + SignSize + 4, Corner + (SignSize - PlateHeight) / 2), words,
                             Post::Plate});
        }
    }
    return posts;
}

// Everything the picture must show, in layout pixels.
QRectF Matters(const Scene& scene)
{
    QRectF box(-Half, -Half, 2 * Half, 2 * Half);
    const std::vector<int> ranks = HeadRanks(scene);
    for (std::size_t i = 0; i < scene.Users.size(); ++i) {
        const User& user = scene.Users[i];
        const PathShape path = PathOf(user, ranks[i]);
        box |= VehicleBox(user) | MarkBox(user) | QRectF(path.Tip, QSizeF(0, 0)).adjusted(-6, -6, 6, 6);
    }
    for (const Post& post : Posts(scene))
        box |= post.Box;
    if (scene.Officer)
        box |= QRectF(-34, -34, 68, 68);
    return box.adjusted(-2, -2, 2, 2);
}

// The scale that shows what matters as large as the canvas allows; below 1 it does not fit at a
// readable size.
double FitScale(const QRectF& matters)
{
    return std::min({Width / matters.width(), Height / matters.height(), MaxScale});
}

void DrawRoads(QPainter& painter, const Scene& scene)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Asphalt);
    painter.drawRect(QRectF(-Half, -Half, 2 * Half, 2 * Half));
    for (int a = 0; a < 4; ++a) {
        if (!scene.Arms[a])
            continue;
        painter.setTransform(Frame(static_cast<Arm>(a)), true);
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(-Half, Half - 0.5, 2 * Half, 400));
        // The dashed centre line, and the line across the entry where drivers wait.
        QPen dashes(Marking, 2, Qt::CustomDashLine, Qt::FlatCap);
        dashes.setDashPattern({4, 3});
        painter.setPen(dashes);
        painter.drawLine(QPointF(0, Half + 3), QPointF(0, 400));
        const Control control = scene.Controls[a];
        if (control == Control::GiveWay) {
            QPen line(Marking, 3, Qt::CustomDashLine, Qt::FlatCap);
            line.setDashPattern({1, 0.7});
            painter.setPen(line);
            painter.drawLine(QPointF(0.5, Half + 2), QPointF(Half - 1, Half + 2));
        } else if (control == Control::Stop || scene.Lights[a] != Light::None) {
            painter.setPen(QPen(Marking, 3, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(0.5, Half + 2), QPointF(Half - 1, Half + 2));
        }
        painter.setTransform(Frame(static_cast<Arm>(a)).inverted(), true);
    }
    painter.restore();
}

// Rails along the whole road of each tram, in both lanes.
void DrawRails(QPainter& painter, const Scene& scene)
{
    painter.save();
    painter.setPen(QPen(QColor(58, 58, 62), 1.6));
    for (const User& user : scene.Users) {
        if (user.Vehicle != Kind::Tram)
            continue;
        const QTransform frame = Frame(user.From);
        for (double lane : {-Lane, Lane}) {
            for (double rail : {-4.0, 4.0})
                painter.drawLine(frame.map(QLineF(lane + rail, -400, lane + rail, 400)));
        }
    }
    painter.restore();
}

void DrawPath(QPainter& painter, const User& user, int rank)
{
    const PathShape path = PathOf(user, rank);
    const QPointF along = (path.Tip - path.Base) / QLineF(path.Base, path.Tip).length();
    const QColor edge(255, 255, 255, 210);
    const QColor ink = paint::MarkColour(user.Mark).darker(user.Vehicle == Kind::Tram ? 125 : 100);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A white edge under each path keeps the paths that cross apart.
    painter.setPen(QPen(edge, 6.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path.Shaft);
    paint::Arrow(painter, path.Base - along, path.Tip + along * 2, 5.4, edge);
    painter.setPen(QPen(ink, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path.Shaft);
    paint::Arrow(painter, path.Base - along, path.Tip, 3.6, ink);
    painter.restore();
}

void DrawTram(QPainter& painter, QPointF centre, double heading)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(heading);
    painter.setPen(QPen(QColor(60, 50, 20), 1.4));
    painter.setBrush(paint::MarkColour(u"T"_s));
    painter.drawRoundedRect(QRectF(-36, -8.5, 72, 17), 4, 4);
    // The joint of the two cars and the driver's windscreen.
    painter.drawLine(QPointF(0, -8.5), QPointF(0, 8.5));
    painter.setBrush(QColor(200, 225, 240));
    painter.drawRect(QRectF(30, -6.5, 4, 13));
    painter.restore();
}

void DrawBike(QPainter& painter, QPointF centre, double heading)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(heading);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 0), QPointF(11, 0));
    painter.drawLine(QPointF(-11, 0), QPointF(-5, 0));
    painter.setPen(QPen(Qt::black, 1.4));
    painter.drawLine(QPointF(-5, 0), QPointF(5, 0));
    painter.drawLine(QPointF(5, -5), QPointF(5, 5));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(paint::MarkColour(u"L"_s));
    painter.drawEllipse(QPointF(-1, 0), 4.5, 6.5);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(QPointF(0, 0), 3.2, 3.2);
    painter.restore();
}

void DrawUser(QPainter& painter, const User& user)
{
    const QPointF centre = VehicleCentre(user);
    const QSizeF size = VehicleSize(user.Vehicle);
    switch (user.Vehicle) {
    case Kind::Car:
        paint::CarFromAbove(painter, centre, Heading(user.From), size.width(), size.height(),
                            paint::MarkColour(user.Mark));
        break;
    case Kind::Tram:
        DrawTram(painter, centre, Heading(user.From));
        break;
    case Kind::Bicycle:
        DrawBike(painter, centre, Heading(user.From));
        break;
    }
}

void DrawOfficer(QPainter& painter, const std::array<Arm, 2>& arms)
{
    painter.save();
    painter.rotate(arms[0] == Arm::East || arms[0] == Arm::West ? 0 : 90);
    const QColor uniform(28, 48, 110);
    // A white disc under him keeps him clear of the paths drawn through the middle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(QPointF(0, 0), 15, 15);
    // The arms stretched out towards the arms of the crossing that may go, white gloves at the ends.
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-28, 0), QPointF(28, 0));
    painter.setPen(QPen(uniform, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-26, 0), QPointF(26, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    for (double x : {-29.0, 29.0})
        painter.drawEllipse(QPointF(x, 0), 4, 4);
    painter.setBrush(uniform);
    painter.drawEllipse(QPointF(0, 0), 13, 8.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), 6, 6);
    painter.setBrush(uniform);
    painter.drawEllipse(QPointF(0, 0), 2.2, 2.2);
    painter.restore();
}

void DrawPosts(QPainter& painter, const Scene& scene)
{
    for (const Post& post : Posts(scene)) {
        switch (post.Kind) {
        case Post::Sign:
            scene::DrawSign(painter, post.Box, post.Words);
            break;
        case Post::Plate:
            scene::DrawPlate(painter, post.Box, post.Words);
            break;
        case Post::Light:
            scene::DrawLight(painter, post.Box, post.Words);
            break;
        }
    }
}

void DrawScene(QPainter& painter, const Scene& scene)
{
    const QRectF matters = Matters(scene);
    painter.fillRect(QRectF(0, 0, Width, Height), Grass);
    painter.save();
    painter.translate(Width / 2, Height / 2);
    const double scale = FitScale(matters);
    painter.scale(scale, scale);
    painter.translate(-matters.center());
    DrawRoads(painter, scene);
    DrawRails(painter, scene);
    const std::vector<int> ranks = HeadRanks(scene);
    for (std::size_t i = 0; i < scene.Users.size(); ++i)
        DrawPath(painter, scene.Users[i], ranks[i]);
    for (const User& user : scene.Users)
        DrawUser(painter, user);
    if (scene.Officer)
        DrawOfficer(painter, *scene.Officer);
    DrawPosts(painter, scene);
    for (const User& user : scene.Users)
        paint::Mark(painter, MarkBox(user).center(), user.Mark,
                    paint::MarkColour(user.Mark).darker(user.Mark == u"T"_s ? 130 : 100));
    painter.restore();
}

}  // namespace

double FitScale(const Scene& scene)
{
    return FitScale(Matters(scene));
}

void Draw(QPainter& painter, const Scene& scene)
{
    DrawScene(painter, scene);
}

}  // namespace scene::crossing

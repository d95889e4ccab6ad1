// Laying a stretch of road out on the canvas: the bands across it, where its users, marks and
// paths come, and the checks that they fit and read at the shown size.
#include "Lights.h"
#include "Paint.h"
#include "RoadView.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace roadview {

namespace {

constexpr double Width = scene::DrawnSize.width();
constexpr double Height = scene::DrawnSize.height();
constexpr double Degrees = 180 / std::numbers::pi;
constexpr double SignBox = scene::SignPixels + 2;
constexpr double TrackWidth = 28;
constexpr double IslandWidth = 18;
constexpr double BendRadius = 118;

double Smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

QPointF Layout::Point(double s, double v) const
{
    if (Bend == 0)
        return {Left + s * Scale, Top + v};
    const double angle = (From + (To - From) * s / 100) / Degrees;
    // The arch's northern edge is its outer one; the bowl's its inner one.
    const double r = Bend > 0 ? Radius + Paved / 2 - v : Radius - Paved / 2 + v;
    return Centre + QPointF(std::cos(angle), std::sin(angle)) * r;
}

double Layout::Heading(double s) const
{
    const QPointF d = Point(s + 0.2, Paved / 2) - Point(s - 0.2, Paved / 2);
    return std::atan2(d.y(), d.x()) * Degrees;
}

double Layout::PixelsPerUnit(double s) const
{
    return QLineF(Point(s - 0.5, Paved / 2), Point(s + 0.5, Paved / 2)).length();
}

QPolygonF Layout::Curve(double s0, double s1, double v) const
{
    QPolygonF points;
    const int steps = Bend == 0 ? 1 : std::max(2, static_cast<int>(std::abs(s1 - s0)));
    for (int i = 0; i <= steps; ++i)
        points << Point(s0 + (s1 - s0) * i / steps, v);
    return points;
}

QPolygonF Layout::Strip(double s0, double s1, double v0, double v1) const
{
    QPolygonF points = Curve(s0, s1, v0);
    QPolygonF back = Curve(s1, s0, v1);
    points << back;
    return points;
}

namespace {

struct Arranger {
    const Road& R;
    scene::Problems& Errors;
    Layout L;
    bool Failed = false;

    void Fail(int line, const QString& what)
    {
        Errors.Add(line, what);
        Failed = true;
    }

    bool Has(Feature::Type type, std::optional<bool> north = std::nullopt) const
    {
        return std::any_of(R.Features.begin(), R.Features.end(),
                           [&](const Feature& f) { return f.What == type && (!north || f.At.North == *north); });
    }

    // The room a side's verge needs for what stands on it.
    double Verge(bool north) const
    {
        double room = 10;
        if (Has(Feature::Sign, north) || Has(Feature::Light, north))
            room = std::max(room, SignBox + 10);
        if (Has(Feature::SideRoad, north))
            room = std::max(room, 30.0);
        if (Has(Feature::Tree, north))
            room = std::max(room, 40.0);
        if (R.Rail && (north ? R.West : R.East) > 0 &&
            (R.Rail->Barriers != Railway::None || R.Rail->Lamps != Railway::Off))
            room = std::max(room, 46.0);
        for (const User& user : R.Users) {
            if (user.At.Where == Place::Verge && user.At.North == north)
                room = std::max(room, 30.0);
        }
        for (const Gap& gap : R.Gaps) {
            for (const User& user : R.Users) {
                if (user.Mark == gap.Rear && (user.At.Direction == Dir::West) == north)
                    room = std::max(room, 38.0);
            }
        }
        return room;
    }

    bool Bands(int firstLine)
    {
        int lanes = R.East + R.West + (R.Slip ? 1 : 0);
        double fixed = 0;
        const auto parking = [&](bool north) {
            if (!(north ? R.ParkingNorth : R.ParkingSouth))
                return 0.0;
            return (north ? R.AngledNorth : R.AngledSouth) ? 42.0 : 28.0;
        };
        const bool island = Has(Feature::TramStop);
        const bool tracks = R.TracksCentre || R.TracksNorth;
        fixed += parking(true) + parking(false) + (R.ShoulderNorth ? 24 : 0) + (R.ShoulderSouth ? 24 : 0) +
                 (tracks ? 2 * TrackWidth : 0) + (island ? IslandWidth : 0);
        L.VergeNorth = Verge(true);
        L.VergeSouth = Verge(false);
        const double verges = R.Bend == 0 ? L.VergeNorth + L.VergeSouth : 16;
        L.LaneWidth = std::min(54.0, (Height - fixed - verges) / std::max(1, lanes));
        if (L.LaneWidth < 30) {
            Fail(firstLine, u"the road does not fit the picture: %1 lanes and what lies beside them"_s.arg(lanes));
            return false;
        }
        double v = 0;
        const auto add = [&](double width) {
            const Layout::Band band{v, v + width};
            v += width;
            return band;
        };
        if (parking(true) > 0)
            L.ParkingNorth = add(parking(true));
        if (R.ShoulderNorth)
            L.ShoulderNorth = add(24);
        if (R.TracksNorth && *R.TracksNorth) {
            L.Tracks = add(2 * TrackWidth);
            if (island)
                L.Island = add(IslandWidth);
        }
        for (int n = 1; n <= R.West; ++n)
            L.Lanes[-n] = add(L.LaneWidth);
        if (R.TracksCentre) {
            L.Tracks = add(2 * TrackWidth);
            if (island)
                L.Island = add(IslandWidth);
        }
        for (int n = R.East; n >= 1; --n)
            L.Lanes[n] = add(L.LaneWidth);
        if (R.Slip)
            L.Slip = add(L.LaneWidth);
        if (R.ShoulderSouth)
            L.ShoulderSouth = add(24);
        if (R.TracksNorth && !*R.TracksNorth) {
            if (island)
                L.Island = add(IslandWidth);
            L.Tracks = add(2 * TrackWidth);
        }
        if (parking(false) > 0)
            L.ParkingSouth = add(parking(false));
        L.Paved = v;
        L.Bend = R.Bend;
        if (R.Bend == 0) {
            const double spare = (Height - L.Paved - L.VergeNorth - L.VergeSouth) / 2;
            L.Top = L.VergeNorth + spare;
        } else {
            L.Radius = BendRadius;
            const double reach = BendRadius + L.Paved / 2;
            L.Centre = QPointF(Width / 2, R.Bend > 0 ? 6 + reach : Height - 6 - reach);
            L.From = 180;
            L.To = R.Bend > 0 ? 360 : 0;
        }
        return true;
    }

    // The middle of a place across the road.
    double Middle(const Across& at) const
    {
        switch (at.Where) {
        case Place::Lane: {
            const Layout::Band band = L.Lanes.at(at.Direction == Dir::East ? at.Number : -at.Number);
            return (band.Top + band.Bottom) / 2;
        }
        case Place::Track:
            return L.Tracks->Top + TrackWidth * (at.Direction == Dir::East ? 1.5 : 0.5);
        case Place::Slip:
            return (L.Slip->Top + L.Slip->Bottom) / 2;
        case Place::Parking: {
            const Layout::Band band = at.North ? *L.ParkingNorth : *L.ParkingSouth;
            return (band.Top + band.Bottom) / 2;
        }
        case Place::Verge:
            return at.North ? -14 : L.Paved + 14;
        }
        return 0;
    }

    bool OnCanvas(const QRectF& box) const { return QRectF(0, 0, Width, Height).contains(box); }

    // The way a user moves along the road: +1 east, -1 west, 0 across it.
    static int Motion(const User& user)
    {
        if (user.Vehicle == Kind::Pedestrian)
            return 0;
        int way =
            user.At.Where == Place::Parking ? (user.At.North ? -1 : 1) : (user.At.Direction == Dir::East ? 1 : -1);
        return user.Reversing ? -way : way;
    }

    // The path's points in road coordinates: u pixels ahead of the user, q pixels to its left.
    QPolygonF PathPoints(const User& user, Path path, double s0, double v0, int motion)
    {
        const double ppu = L.PixelsPerUnit(s0);
        const double u0 = Size(user.Vehicle).width() / 2 + 3;
        const double lane = L.LaneWidth;
        std::vector<QPointF> local;  // (u, q)
        const auto sample = [&](double u1, auto lateral) {
            for (int i = 0; i <= 24; ++i) {
                const double u = u0 + (u1 - u0) * i / 24;
                local.emplace_back(u, lateral(u));
            }
        };
        if (path == Path::LeftLane || path == Path::RightLane || path == Path::Overtake) {
            const double target = v0 - motion * (path == Path::RightLane ? -1 : 1) * lane;
            bool found = L.Slip && target > L.Slip->Top && target < L.Slip->Bottom;
            for (const auto& [key, band] : L.Lanes)
                found = found || (target > band.Top && target < band.Bottom);
            if (!found) {
                Fail(user.LineNumber, u"%1 changes into a lane the road does not have"_s.arg(user.Mark));
                return {};
            }
        }
        switch (path) {
        case Path::Straight:
            sample(u0 + 52, [](double) { return 0.0; });
            break;
        case Path::LeftLane:
        case Path::RightLane: {
            const double side = path == Path::LeftLane ? 1 : -1;
            sample(u0 + 100, [&](double u) { return side * lane * Smooth((u - u0) / 75); });
            break;
        }
        case Path::Overtake:
            sample(u0 + 200, [&](double u) { return lane * (Smooth((u - u0) / 55) - Smooth((u - u0 - 145) / 55)); });
            break;
        case Path::Wide:
        case Path::Tight: {
            // Out of the bend's arch is north, out of its bowl south; q is counted to the left.
            const double outwards = (R.Bend > 0 ? -1 : 1) * (path == Path::Wide ? 1 : -1);
            sample(u0 + 105, [&](double u) {
                const double t = std::max(0.0, (u - u0 - 15) / 90);
                return -outwards * motion * lane * 1.1 * t * t;
            });
            break;
        }
        case Path::TurnLeft:
        case Path::TurnRight: {
            const bool left = path == Path::TurnLeft;
            const bool north = (motion > 0) == left;
            const Feature* side = nullptr;
            for (const Feature& f : R.Features) {
                const double ahead = (f.Position - s0) * motion * ppu;
                if (f.What == Feature::SideRoad && f.At.North == north && ahead > u0 + 20 &&
                    (!side || ahead < (side->Position - s0) * motion * ppu))
                    side = &f;
            }
            if (!side) {
                Fail(user.LineNumber, u"%1 turns %2, but no side road joins on the %3 ahead of it"_s.arg(
                                          user.Mark, left ? u"left"_s : u"right"_s, north ? u"north"_s : u"south"_s));
                return {};
            }
            const double width = SideRoadWidth();
            const double target = (side->Position - s0) * motion * ppu + (left ? 1 : -1) * width / 4;
            const double across = north ? v0 : L.Paved - v0;  // to the kerb it turns to
            const double r = std::min(22.0, across);
            if (target - r < u0) {
                Fail(user.LineNumber, u"%1 is too near the side road to turn into it"_s.arg(user.Mark));
                return {};
            }
            const double side2 = left ? 1 : -1;
            local.emplace_back(u0, 0);
            local.emplace_back(target - r, 0);
            for (int i = 1; i <= 8; ++i) {
                const double a = i * std::numbers::pi / 16;
                local.emplace_back(target - r + r * std::sin(a), side2 * r * (1 - std::cos(a)));
            }
            // Into the side road as far as the picture shows it.
            const double room = north ? L.Top : Height - L.Top - L.Paved;
            local.emplace_back(target, side2 * (across + std::clamp(room - 8, 8.0, 30.0)));
            break;
        }
        case Path::North:
        case Path::South: {
            QPolygonF points;
            const double way = path == Path::North ? -1 : 1;
            points << L.Point(s0, v0 + way * 11) << L.Point(s0, v0 + way * 58);
            return points;
        }
        }
        QPolygonF points;
        for (const QPointF& p : local)
            points << L.Point(s0 + motion * p.x() / ppu, v0 - motion * p.y());
        return points;
    }

    double SideRoadWidth() const { return 2 * std::min(L.LaneWidth, 36.0); }

    void PlaceUsers(std::vector<Placed>& placed)
    {
        for (const User& user : R.Users) {
            Placed p;
            const int motion = Motion(user);
            const double v = Middle(user.At);
            const double s = user.Position;
            const double ppu = L.PixelsPerUnit(s);
            const QSizeF size = Size(user.Vehicle);
            p.Centre = L.Point(s, v);
            if (motion == 0) {
                const bool north = user.Paths.empty() ? !user.At.North : user.Paths.front() == Path::North;
                const QPointF d = L.Point(s, v + (north ? -1 : 1)) - p.Centre;
                p.Motion = p.Heading = std::atan2(d.y(), d.x()) * Degrees;
            } else {
                p.Motion = L.Heading(s) + (motion < 0 ? 180 : 0);
                p.Heading = p.Motion + (user.Reversing ? 180 : 0);
                if (user.At.Where == Place::Parking && (user.At.North ? R.AngledNorth : R.AngledSouth))
                    p.Heading += 55;
            }
            // The mark behind the user, where no arrow of its own runs; a pedestrian's east of him.
            const QSizeF mark = paint::MarkSize(user.Mark);
            const double back = size.width() / 2 + 4 + mark.width() / 2;
            const QPointF markAt = L.Point(s + (motion == 0 ? 1 : -motion) * back / ppu, v);
            p.MarkBox = QRectF(markAt - QPointF(mark.width() / 2, mark.height() / 2), mark);
            for (const Path path : user.Paths) {
                const QPolygonF points = PathPoints(user, path, s, v, motion == 0 ? 1 : motion);
                if (!points.isEmpty())
                    p.Arrows.push_back(points);
            }
            if (!QRectF(0, 0, Width, Height).contains(p.Centre) || !OnCanvas(*p.MarkBox))
                Fail(user.LineNumber, u"%1 at %2 is off the picture"_s.arg(user.Mark).arg(user.Position));
            placed.push_back(p);
        }
    }

    // The stretch a user and its mark take along its place, in pixels along the road.
    std::pair<double, double> Extent(const User& user, const Placed& p) const
    {
        const double ppu = L.PixelsPerUnit(user.Position);
        const double centre = user.Position * ppu;
        const double half = Size(user.Vehicle).width() / 2;
        const double mark = paint::MarkSize(user.Mark).width() + 4;
        double low = centre - half, high = centre + half;
        const bool markWest = p.MarkBox->center().x() < p.Centre.x();
        (markWest ? low : high) += (markWest ? -1 : 1) * mark;
        return {low, high};
    }

    void CheckPlaces(const std::vector<Placed>& placed)
    {
        const auto key = [](const Across& a) {
            return std::tuple(static_cast<int>(a.Where), static_cast<int>(a.Direction), a.Number, a.North);
        };
        for (std::size_t i = 0; i < R.Users.size(); ++i) {
            const User& a = R.Users[i];
            for (std::size_t j = 0; j < i; ++j) {
                const User& b = R.Users[j];
                if (key(a.At) == key(b.At)) {
                    const auto [a0, a1] = Extent(a, placed[i]);
                    const auto [b0, b1] = Extent(b, placed[j]);
                    if (a0 < b1 && b0 < a1)
                        Fail(a.LineNumber, u"%1 and %2 overlap, with their marks, in one place"_s.arg(b.Mark, a.Mark));
                } else if (placed[i].MarkBox->intersects(*placed[j].MarkBox)) {
                    Fail(a.LineNumber, u"the marks of %1 and %2 overlap"_s.arg(b.Mark, a.Mark));
                }
            }
            if (a.At.Where == Place::Parking) {
                const auto bays = a.At.North ? R.ParkingNorth : R.ParkingSouth;
                if (a.Position < bays->first || a.Position > bays->second)
                    Fail(a.LineNumber, u"%1 is parked beyond the bays"_s.arg(a.Mark));
            }
            if (a.At.Where == Place::Slip && (a.Position < R.Slip->first || a.Position > R.Slip->second))
                Fail(a.LineNumber, u"%1 is beyond the slip road's lane"_s.arg(a.Mark));
        }
        // Arrowheads stay on the picture, apart, and off the marks.
        std::vector<std::pair<QPointF, const User*>> tips;
        for (std::size_t i = 0; i < R.Users.size(); ++i) {
            for (const QPolygonF& arrow : placed[i].Arrows)
                tips.emplace_back(arrow.back(), &R.Users[i]);
        }
        for (std::size_t i = 0; i < tips.size(); ++i) {
            const auto& [tip, user] = tips[i];
            if (!QRectF(4, 4, Width - 8, Height - 8).contains(tip))
                Fail(user->LineNumber, u"the path of %1 runs off the picture"_s.arg(user->Mark));
            for (std::size_t j = 0; j < R.Users.size(); ++j) {
                if (placed[j].MarkBox->adjusted(-4, -4, 4, 4).contains(tip))
                    Fail(user->LineNumber, u"the path of %1 ends on the mark of %2"_s.arg(user->Mark, R.Users[j].Mark));
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (QLineF(tip, tips[j].first).length() < 16)
                    Fail(user->LineNumber,
                         u"the paths of %1 and %2 end at one place"_s.arg(tips[j].second->Mark, user->Mark));
            }
        }
    }

    void CheckBeside()
    {
        std::vector<std::pair<QRectF, int>> boxes;
        for (const Feature& f : R.Features) {
            if (f.What != Feature::Sign && f.What != Feature::Light && f.What != Feature::Tree)
                continue;
            const QRectF box = Box(f);
            if (!OnCanvas(box))
                Fail(f.LineNumber, u"the %1 at %2 is off the picture"_s
                                       .arg(f.What == Feature::Sign    ? u"sign"_s
                                            : f.What == Feature::Light ? u"light"_s
                                                                       : u"tree"_s)
                                       .arg(f.Position));
            for (const auto& [other, line] : boxes) {
                if (other.intersects(box))
                    Fail(f.LineNumber, u"it stands where the thing of line %1 stands"_s.arg(line));
            }
            boxes.emplace_back(box, f.LineNumber);
        }
    }

    QRectF Box(const Feature& f) const
    {
        if (f.What == Feature::Tree) {
            const QPointF at = L.Point(f.Position, f.At.North ? -20 : L.Paved + 20);
            return {at - QPointF(16, 16), QSizeF(32, 32)};
        }
        const double height = f.What == Feature::Sign ? SignBox : SignBox + 4;
        const double width = f.What == Feature::Sign ? SignBox : std::max(16.0, scene::LightAspect(f.Words) * height);
        const QPointF at = L.Point(f.Position, f.At.North ? -(height / 2 + 4) : L.Paved + height / 2 + 4);
        return {at - QPointF(width / 2, height / 2), QSizeF(width, height)};
    }
};

}  // namespace

QRectF BesideBox(const Layout& layout, const Feature& feature)
{
    Road road;
    scene::Problems none;
    Arranger arranger{road, none, layout};
    return arranger.Box(feature);
}

double SideRoadWidth(const Layout& layout)
{
    return 2 * std::min(layout.LaneWidth, 36.0);
}

std::optional<Layout> Arrange(const Road& road, std::vector<Placed>& placed, scene::Problems& problems)
{
    Arranger arranger{road, problems, {}};
    if (!arranger.Bands(road.LineNumber))
        return std::nullopt;
    arranger.PlaceUsers(placed);
    arranger.CheckPlaces(placed);
    arranger.CheckBeside();
    if (arranger.Failed)
        return std::nullopt;
    return arranger.L;
}

}  // namespace roadview

#include "rightofway/Paths.h"

#include <algorithm>
#include <vector>

namespace rightofway {

namespace {

struct Point {
    int X;
    int Y;
    bool operator==(const Point&) const = default;
};

// The paths of a driver coming from the south, on a crossing 12 wide with the lane centres 3 off
// the middle, north up. Traffic keeps to the right: he enters on the eastern lane of the southern
// arm and leaves on the right-hand lane of his exit. A right turn is a small arc that cuts the
// corner, a left turn a wide one (§31 ✔); we draw the wide arc round the centre point, leaving it
// on the driver's left, so that two oncoming left turns cross.
std::vector<Point> SouthernPath(Path path)
{
    switch (path) {
    case Path::Straight:
        return {{3, -6}, {3, 6}};
    case Path::Right:
        return {{3, -6}, {6, -3}};
    case Path::Left:
        break;
    }
    return {{3, -6}, {1, 1}, {-6, 3}};
}

// Any other arm's paths are the southern ones turned a quarter counter-clockwise per arm.
std::vector<Point> PathFrom(Arm from, Path path)
{
    std::vector<Point> points = SouthernPath(path);
    for (Point& point : points) {
        for (int quarter = 0; quarter < Index(from); ++quarter)
            point = {-point.Y, point.X};
    }
    return points;
}

int Side(Point a, Point b, Point c)
{
    const int cross = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    return (cross > 0) - (cross < 0);
}

// c lies on the line through a and b; is it between them?
bool Within(Point a, Point b, Point c)
{
    return std::min(a.X, b.X) <= c.X && c.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= c.Y &&
           c.Y <= std::max(a.Y, b.Y);
}

// Whether the segments ab and cd have a point in common; the coordinates are small integers, so
// the test is exact.
bool Touch(Point a, Point b, Point c, Point d)
{
    const int abc = Side(a, b, c);
    const int abd = Side(a, b, d);
    const int cda = Side(c, d, a);
    const int cdb = Side(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0)
        return true;
    return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) || (cda == 0 && Within(c, d, a)) ||
           (cdb == 0 && Within(c, d, b));
}

}  // namespace

Meeting Meet(Arm fromA, Path a, Arm fromB, Path b)
{
    const std::vector<Point> first = PathFrom(fromA, a);
    const std::vector<Point> second = PathFrom(fromB, b);
    if (first.back() == second.back())
        return Meeting::Merge;
    for (std::size_t i = 1; i < first.size(); ++i) {
        for (std::size_t j = 1; j < second.size(); ++j) {
            if (Touch(first[i - 1], first[i], second[j - 1], second[j]))
                return Meeting::Cross;
        }
    }
    return Meeting::None;
}

}  // namespace rightofway

#pragma once

// The order in which the road users at a crossing may pass, derived by the Hungarian rules of
// priority. The crossing is described by what it is (arms, signs, lights, officer, users), not by
// any text: whoever reads a scene builds a Crossing and asks Solve().

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace rightofway {

// The arms counter-clockwise on the map, so that a driver coming from an arm has the next one on
// his right and the one before it on his left.
enum class Arm { South, East, North, West };
enum class Path { Straight, Left, Right };
enum class Kind { Car, Tram, Bicycle };
enum class Sign { None, GiveWay, Stop };
// What the light at an arm shows: a full green or red, the green arrow of a signal head for the
// left turn, or red with the green additional arrow to the right lit.
enum class Light { None, Green, Red, GreenLeftArrow, RedWithGreenRightArrow };

int Index(Arm arm);
Arm Turned(Arm arm, int quarters);  // counter-clockwise: Turned(arm, 1) is on the right of arm
Arm Exit(Arm from, Path path);

struct RoadUser {
    QString Mark;
    Kind Vehicle = Kind::Car;
    Arm From = Arm::South;
    Path Way = Path::Straight;
};

struct Crossing {
    std::array<bool, 4> Arms{true, true, true, true};  // three of them make a T junction
    // The main road's two arms: opposite ones for a straight main road, neighbouring ones for a
    // main road that turns. Every other arm then carries a sign.
    std::optional<std::array<Arm, 2>> MainRoad;
    std::array<Sign, 4> Signs{};
    std::array<Light, 4> Lights{};              // none at all, or one at every arm
    std::optional<std::array<Arm, 2>> Officer;  // the opposite arms his arms point to
    std::vector<RoadUser> Users;
};

// Users who pass at the same time, and those groups in the order they pass.
using Order = std::vector<QStringList>;

// One user waiting for another, and the rule that makes it wait, in words.
struct Yield {
    QString GivesWay;
    QString To;
    QString Why;  // e.g. "C comes from A's right (§28(1) a)"
};

struct Solution {
    Order Passing;          // empty when the rules settle no order
    QStringList Undecided;  // why the rules settle no order
    std::vector<Yield> Yields;

    bool Decided() const { return Undecided.isEmpty(); }
};

Solution Solve(const Crossing& crossing);

// The answer lists' notation: "A, B, C, Ön", "B, (A-C)", "(A-B), Ön". Within a group A comes
// first and B last, as the lists write their pairs: (A-B), (A-C), (C-B).
QString Format(const Order& order);

// Why a stated order (in the answer lists' notation) is not the solved one, in the rules' terms;
// empty when it is. A solution that settles no order gives its reasons.
QStringList Disagreements(const Solution& solution, const QString& stated);

}  // namespace rightofway

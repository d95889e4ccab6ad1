// The rules of priority at a crossing, each a small function with the section of the road-traffic
// decree (1/1975. (II. 5.) KPM–BM) it carries out. The marks beside them say how well the rule is
// verified: ✔ seen in the decree's text, ◐ from secondary sources only, ⚠ unverified or disputed.
#include "rightofway/Rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace rightofway {

namespace {

bool HasLights(const Crossing& scene)
{
    return std::any_of(scene.Lights.begin(), scene.Lights.end(), [](Light light) { return light != Light::None; });
}

bool Oncoming(const RoadUser& a, const RoadUser& b)
{
    return Turned(a.From, 2) == b.From;
}

bool Apart(const Pair& pair)
{
    return pair.Meets == Meeting::None;
}

Ruling Open(const QString& why)
{
    return Ruling{nullptr, nullptr, why};
}

// A rule that says when one user waits for the other, tried both ways round; `waits(user, other)`
// gives the reason why user waits for other, or none.
template <typename Test>
std::optional<Ruling> EitherWay(const Pair& pair, Test waits)
{
    if (const std::optional<QString> why = waits(pair.A, pair.B))
        return Ruling{&pair.B, &pair.A, *why};
    if (const std::optional<QString> why = waits(pair.B, pair.A))
        return Ruling{&pair.A, &pair.B, *why};
    return std::nullopt;
}

// A police officer with his arms stretched towards two opposite arms lets the traffic of those
// arms go and stops the traffic facing his chest or back ([S11] ✔); his signs must be obeyed,
// §3(1) b ✔. That he overrides lights and signs is the usual reading, not verified ⚠. Between two
// users he treats alike, the rules of equal rank decide (they come from opposite arms).
std::optional<Ruling> PoliceOfficer(const Pair& pair)
{
    const Crossing& scene = pair.Scene;
    if (!scene.Officer)
        return std::nullopt;
    const auto directed = [&](const RoadUser& user) {
        return user.From == (*scene.Officer)[0] || user.From == (*scene.Officer)[1];
    };
    // The held user waits for his turn whether or not the paths meet.
    return EitherWay(pair, [&](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
        if (directed(user) || !directed(other))
            return std::nullopt;
        return u"the officer lets %1 go and holds %2, who faces his chest or back"_s.arg(other.Mark, user.Mark);
    });
}

enum class Signal { Red, Green, LeftArrow, RightArrow };

Signal SignalOf(const Crossing& scene, const RoadUser& user)
{
    switch (scene.Lights[Index(user.From)]) {
    case Light::Green:
        return Signal::Green;
    case Light::GreenLeftArrow:
        return user.Way == Path::Left ? Signal::LeftArrow : Signal::Red;
    case Light::RedWithGreenRightArrow:
        return user.Way == Path::Right ? Signal::RightArrow : Signal::Red;
    case Light::Red:
    case Light::None:
        break;
    }
    return Signal::Red;
}

// Working lights, §9(1) ✔: red stops, green lets go. The green arrows are our reading of §9 ⚠: a
// signal head of arrows gives its direction a free path, so a green arrow for the left turn
// beside a green for a path it meets is a plan we do not draw; the green additional arrow to the
// right lets a driver at red turn while giving way to those going on green. The lights override
// the signs ⚠, as the officer overrides them.
std::optional<Ruling> TrafficLights(const Pair& pair)
{
    const Crossing& scene = pair.Scene;
    if (scene.Officer || !HasLights(scene))
        return std::nullopt;
    const Signal a = SignalOf(scene, pair.A);
    const Signal b = SignalOf(scene, pair.B);
    // Who has red waits for his green, whether or not the paths meet.
    if ((a == Signal::Red) != (b == Signal::Red)) {
        return EitherWay(pair, [&](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
            if (SignalOf(scene, user) != Signal::Red)
                return std::nullopt;
            switch (SignalOf(scene, other)) {
            case Signal::LeftArrow:
                return u"%1 has the green arrow for its left turn and %2 red"_s.arg(other.Mark, user.Mark);
            case Signal::RightArrow:
                return u"%1 may turn right on the green additional arrow while %2 has red"_s.arg(other.Mark, user.Mark);
            case Signal::Green:
            case Signal::Red:
                break;
            }
            return u"%1 has green and %2 red"_s.arg(other.Mark, user.Mark);
        });
    }
    if (Apart(pair))
        return std::nullopt;
    if (a == Signal::Red) {
        if (Oncoming(pair.A, pair.B))
            return std::nullopt;  // they get green together; the rules of equal rank decide
        return Open(u"%1 and %2 both have red on crossing roads, and which of them gets green first is not shown"_s.arg(
            pair.A.Mark, pair.B.Mark));
    }
    if ((a == Signal::RightArrow) != (b == Signal::RightArrow)) {
        return EitherWay(pair, [&](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
            if (SignalOf(scene, user) != Signal::RightArrow)
                return std::nullopt;
            return u"%1 turns right on the green additional arrow and gives way to %2, which goes on green"_s.arg(
                user.Mark, other.Mark);
        });
    }
    if (a == Signal::LeftArrow || b == Signal::LeftArrow) {
        const RoadUser& arrow = a == Signal::LeftArrow ? pair.A : pair.B;
        const RoadUser& other = a == Signal::LeftArrow ? pair.B : pair.A;
        return Open(u"%1 has the green arrow for its left turn, yet %2, whose path it meets, may go too"_s.arg(
            arrow.Mark, other.Mark));
    }
    if (!Oncoming(pair.A, pair.B))
        return Open(u"the lights let %1 and %2 go on crossing roads at once"_s.arg(pair.A.Mark, pair.B.Mark));
    return std::nullopt;  // both on green from opposite arms: the rules of equal rank decide
}

// Behind a give-way or stop sign a driver gives way to the vehicles on the crossing road, or on
// the road drawn thick on the additional plate when the main road turns: §28(2) b ✔, §12(1) ✔.
// The two signs rank alike. Users on the same side of the signs are of equal rank among
// themselves; on a main road that turns, that is the right-hand rule with the turning rule ◐.
std::optional<Ruling> PrioritySigns(const Pair& pair)
{
    const Crossing& scene = pair.Scene;
    if (scene.Officer || HasLights(scene) || Apart(pair))
        return std::nullopt;
    const auto sign = [&](const RoadUser& user) { return scene.Signs[Index(user.From)]; };
    return EitherWay(pair, [&](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
        if (sign(user) == Sign::None || sign(other) != Sign::None)
            return std::nullopt;
        return u"%1 comes from behind a %2 sign and gives way to %3 on %4"_s.arg(
            user.Mark, sign(user) == Sign::Stop ? u"stop"_s : u"give-way"_s, other.Mark,
            scene.MainRoad ? u"the main road"_s : u"the crossing road"_s);
    });
}

// Between two trams no source was found ⚠: the pair is left open.
std::optional<Ruling> TwoTrams(const Pair& pair)
{
    if (Apart(pair) || pair.A.Vehicle != Kind::Tram || pair.B.Vehicle != Kind::Tram)
        return std::nullopt;
    return Open(u"%1 and %2 are both trams, and no rule at hand settles priority between trams"_s.arg(pair.A.Mark,
                                                                                                      pair.B.Mark));
}

// At a crossing of equal rank a vehicle gives way to a tram from the left, §28(1) b ✔. It comes
// before the right-hand rule, which would let the car, on the tram's right, go first.
std::optional<Ruling> TramFromTheLeft(const Pair& pair)
{
    if (Apart(pair))
        return std::nullopt;
    return EitherWay(pair, [](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
        if (other.Vehicle != Kind::Tram || other.From != Turned(user.From, 3))
            return std::nullopt;
        return u"%1 is a tram coming from %2's left"_s.arg(other.Mark, user.Mark);
    });
}

// At a crossing of equal rank a vehicle gives way to every vehicle from the right, a tram
// included, §28(1) a ✔. It rules between crossing roads, that is between neighbouring arms.
std::optional<Ruling> RightHandRule(const Pair& pair)
{
    if (Apart(pair))
        return std::nullopt;
    return EitherWay(pair, [](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
        if (other.From != Turned(user.From, 1))
            return std::nullopt;
        return u"%1 comes from %2's right"_s.arg(other.Mark, user.Mark);
    });
}

QString TurnWord(Path path)
{
    return path == Path::Left ? u"left"_s : u"right"_s;
}

// Whoever changes direction gives way to vehicles going the same way or the opposite way that
// keep their direction, §29 ◐ (the section is confirmed, its paragraph ⚠). With one user at an
// arm nobody comes the same way, so only oncoming users are compared.
std::optional<Ruling> KeepingDirection(const Pair& pair)
{
    if (Apart(pair) || !Oncoming(pair.A, pair.B))
        return std::nullopt;
    return EitherWay(pair, [](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
        if (user.Way == Path::Straight || other.Way != Path::Straight)
            return std::nullopt;
        return u"%1 turns %2 and gives way to oncoming %3, which keeps its direction"_s.arg(
            user.Mark, TurnWord(user.Way), other.Mark);
    });
}

// A left turn gives way to the oncoming right turn into the same road, §29 ◐; the paragraph that
// says so was not found ⚠.
std::optional<Ruling> LeftTurnAndOncomingRightTurn(const Pair& pair)
{
    if (Apart(pair) || !Oncoming(pair.A, pair.B))
        return std::nullopt;
    return EitherWay(pair, [](const RoadUser& user, const RoadUser& other) -> std::optional<QString> {
        if (user.Way != Path::Left || other.Way != Path::Right)
            return std::nullopt;
        return u"%1 turns left and gives way to oncoming %2, which turns right"_s.arg(user.Mark, other.Mark);
    });
}

// Two oncoming left turns: the decree gives neither priority and leaves them to agreement ◐.
std::optional<Ruling> OncomingLeftTurns(const Pair& pair)
{
    if (Apart(pair) || !Oncoming(pair.A, pair.B) || pair.A.Way != Path::Left || pair.B.Way != Path::Left)
        return std::nullopt;
    return Open(u"%1 and %2 come from opposite arms and both turn left: their wide arcs cross, and no rule gives "
                "either of them priority"_s.arg(pair.A.Mark, pair.B.Mark));
}

struct Rule {
    const char16_t* Section;  // cited after the reason of a ruling that is not open
    std::optional<Ruling> (*Apply)(const Pair& pair);
};

// The rules in the order they are tried; the first that speaks about a pair settles it. The
// controls come first, the officer over the lights over the signs ⚠, then the rules of equal rank.
const Rule Rules[] = {
    {u"§3(1) b", PoliceOfficer},             // ✔
    {u"§9(1)", TrafficLights},               // ✔, the green arrows ⚠
    {u"§28(2) b", PrioritySigns},            // ✔, a main road that turns ◐
    {nullptr, TwoTrams},                     // ⚠, left open
    {u"§28(1) b", TramFromTheLeft},          // ✔
    {u"§28(1) a", RightHandRule},            // ✔, a tram from the right too
    {u"§29", KeepingDirection},              // ◐
    {u"§29", LeftTurnAndOncomingRightTurn},  // ◐ ⚠
    {nullptr, OncomingLeftTurns},            // ◐, left open
};

}  // namespace

std::optional<Ruling> Decide(const Pair& pair)
{
    for (const Rule& rule : Rules) {
        std::optional<Ruling> ruling = rule.Apply(pair);
        if (!ruling)
            continue;
        if (!ruling->Open() && rule.Section)
            ruling->Why += u" ("_s + QString::fromUtf16(rule.Section) + u')';
        return ruling;
    }
    if (Apart(pair))
        return std::nullopt;
    return Open(u"no rule decides between %1 and %2"_s.arg(pair.A.Mark, pair.B.Mark));
}

}  // namespace rightofway

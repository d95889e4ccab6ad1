#include "rightofway/RightOfWay.h"
#include "rightofway/Paths.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rightofway {
namespace {

constexpr Arm S = Arm::South;
constexpr Arm E = Arm::East;
constexpr Arm N = Arm::North;
constexpr Arm W = Arm::West;
constexpr Path Ahead = Path::Straight;
constexpr Path Left = Path::Left;
constexpr Path Right = Path::Right;

RoadUser Car(const QString& mark, Arm from, Path way)
{
    return {mark, Kind::Car, from, way};
}

RoadUser Tram(const QString& mark, Arm from)
{
    return {mark, Kind::Tram, from, Ahead};
}

RoadUser Bike(Arm from, Path way)
{
    return {u"L"_s, Kind::Bicycle, from, way};
}

Crossing Equal(std::vector<RoadUser> users)
{
    Crossing crossing;
    crossing.Users = std::move(users);
    return crossing;
}

Crossing TJunction(Arm missing, std::vector<RoadUser> users)
{
    Crossing crossing = Equal(std::move(users));
    crossing.Arms[Index(missing)] = false;
    return crossing;
}

// A main road through two arms; every other arm of the crossing gets a give-way sign.
Crossing MainRoad(Arm first, Arm second, std::vector<RoadUser> users)
{
    Crossing crossing = Equal(std::move(users));
    crossing.MainRoad = std::array{first, second};
    for (int arm = 0; arm < 4; ++arm) {
        if (crossing.Arms[arm] && arm != Index(first) && arm != Index(second))
            crossing.Signs[arm] = Sign::GiveWay;
    }
    return crossing;
}

Crossing WithStop(Crossing crossing, Arm arm)
{
    crossing.Signs[Index(arm)] = Sign::Stop;
    return crossing;
}

// Lights given south, east, north, west.
Crossing Lights(std::array<Light, 4> lights, std::vector<RoadUser> users)
{
    Crossing crossing = Equal(std::move(users));
    crossing.Lights = lights;
    return crossing;
}

Crossing Officer(Arm first, Arm second, std::vector<RoadUser> users)
{
    Crossing crossing = Equal(std::move(users));
    crossing.Officer = std::array{first, second};
    return crossing;
}

constexpr Light Green = Light::Green;
constexpr Light Red = Light::Red;

// ---------------------------------------------------------------------------------------------
// Paths

TEST(RightOfWayPaths, MeetAsRightHandTrafficWithSmallRightAndWideLeftArcs)
{
    // How a path from the south meets each path (straight, left, right) from another arm:
    // x they cross, m they merge into one exit, . they do not meet.
    struct Row {
        Path South;
        Arm Other;
        const char* Meets;
    };
    const Row rows[] = {
        {Ahead, E, "xxm"}, {Ahead, N, ".x."}, {Ahead, W, "xm."}, {Left, E, "mx."},  {Left, N, "xxm"},
        {Left, W, "xx."},  {Right, E, "..."}, {Right, N, ".m."}, {Right, W, "m.."},
    };
    const Path paths[] = {Ahead, Left, Right};
    for (const Row& row : rows) {
        for (int p = 0; p < 3; ++p) {
            const Meeting meeting = Meet(S, row.South, row.Other, paths[p]);
            const char seen = meeting == Meeting::Cross ? 'x' : meeting == Meeting::Merge ? 'm' : '.';
            EXPECT_EQ(seen, row.Meets[p]) << "south " << static_cast<int>(row.South) << " against arm "
                                          << Index(row.Other) << " path " << static_cast<int>(paths[p]);
        }
    }
}

TEST(RightOfWayPaths, MeetingDoesNotDependOnWhoIsAskedOrOnHowTheMapIsTurned)
{
    const Path paths[] = {Ahead, Left, Right};
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            if (a == b)
                continue;
            for (Path pa : paths) {
                for (Path pb : paths) {
                    const Meeting meeting = Meet(static_cast<Arm>(a), pa, static_cast<Arm>(b), pb);
                    EXPECT_EQ(Meet(static_cast<Arm>(b), pb, static_cast<Arm>(a), pa), meeting);
                    const Arm ta = Turned(static_cast<Arm>(a), 1);
                    const Arm tb = Turned(static_cast<Arm>(b), 1);
                    EXPECT_EQ(Meet(ta, pa, tb, pb), meeting) << a << ' ' << b;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Orders

struct Decided {
    const char* Name;
    Crossing Scene;
    QString Order;
};

class RightOfWayOrder : public ::testing::TestWithParam<Decided> {};

TEST_P(RightOfWayOrder, FollowsFromTheRules)
{
    const Solution solution = Solve(GetParam().Scene);
    ASSERT_TRUE(solution.Decided()) << solution.Undecided.join(u"; "_s).toStdString();
    EXPECT_EQ(Format(solution.Passing), GetParam().Order);
    EXPECT_TRUE(Disagreements(solution, GetParam().Order).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RightOfWayOrder,
    ::testing::Values(
        // Four cars, but B turns right in front of nobody and breaks the circle.
        Decided{"DeadlockBrokenByARightTurn",
                Equal({Car(u"A"_s, E, Ahead), Car(u"B"_s, W, Right), Car(u"C"_s, S, Ahead), Car(u"Ön"_s, N, Ahead)}),
                u"B, Ön, A, C"_s},
        Decided{"RightHandRuleInAChain", Equal({Car(u"Ön"_s, S, Ahead), Car(u"A"_s, W, Ahead), Car(u"B"_s, N, Ahead)}),
                u"Ön, A, B"_s},
        Decided{"RightTurnFromTheRightBeforeStraightOn", Equal({Car(u"A"_s, W, Right), Car(u"Ön"_s, N, Ahead)}),
                u"A, Ön"_s},
        Decided{"TJunctionHasNoThroughRoadPriority", TJunction(N, {Car(u"Ön"_s, W, Ahead), Car(u"A"_s, S, Left)}),
                u"A, Ön"_s},
        Decided{"StraightMainRoadThenMinorRoads",
                WithStop(MainRoad(W, E,
                                  {Car(u"Ön"_s, E, Ahead), Car(u"A"_s, W, Left), Car(u"C"_s, S, Ahead),
                                   Car(u"B"_s, N, Left)}),
                         N),
                u"Ön, A, C, B"_s},
        Decided{
            "LeftTurnGivesWayToOncomingRightTurn",
            MainRoad(N, S, {Car(u"C"_s, S, Right), Car(u"Ön"_s, N, Left), Car(u"A"_s, W, Ahead), Car(u"B"_s, E, Left)}),
            u"C, Ön, A, B"_s},
        Decided{"MinorRoadsAmongThemselves",
                WithStop(MainRoad(W, E, {Car(u"B"_s, E, Ahead), Car(u"A"_s, S, Left), Car(u"Ön"_s, N, Ahead)}), N),
                u"B, Ön, A"_s},
        Decided{"MainRoadThatTurns",
                MainRoad(W, N, {Car(u"A"_s, W, Left), Car(u"C"_s, E, Ahead), Car(u"B"_s, S, Ahead)}), u"A, C, B"_s},
        Decided{"MainRoadThatTurnsFollowedFromBothEnds",
                MainRoad(W, N, {Car(u"A"_s, W, Left), Car(u"B"_s, N, Right), Car(u"Ön"_s, E, Ahead)}), u"(A-B), Ön"_s},
        Decided{"TramFromTheLeft", Equal({Tram(u"T"_s, W), Car(u"A"_s, S, Ahead)}), u"T, A"_s},
        Decided{"TramFromTheRight", Equal({Tram(u"T"_s, E), Car(u"A"_s, S, Ahead)}), u"T, A"_s},
        Decided{"TramFromTheLeftBeforeTheRightHandRule",
                Equal({Tram(u"T"_s, W), Car(u"A"_s, S, Ahead), Car(u"B"_s, E, Left)}), u"T, B, A"_s},
        Decided{"TramBehindAGiveWaySign", MainRoad(W, E, {Tram(u"T"_s, N), Car(u"A"_s, E, Ahead)}), u"A, T"_s},
        Decided{"OncomingStraightPassTogether",
                MainRoad(W, E, {Car(u"A"_s, W, Ahead), Car(u"B"_s, E, Ahead), Tram(u"T"_s, S)}), u"(A-B), T"_s},
        Decided{"CyclistTurningLeftOnTheMainRoad",
                MainRoad(W, E, {Bike(W, Left), Car(u"A"_s, E, Ahead), Car(u"B"_s, S, Ahead)}), u"A, L, B"_s},
        Decided{"GreenAdditionalArrowToTheRight",
                Lights({Light::RedWithGreenRightArrow, Green, Red, Green},
                       {Car(u"B"_s, W, Ahead), Car(u"A"_s, E, Left), Car(u"C"_s, S, Right)}),
                u"B, (A-C)"_s},
        Decided{"GreenArrowForTheLeftTurn",
                Lights({Light::GreenLeftArrow, Red, Red, Red}, {Car(u"Ön"_s, S, Left), Car(u"A"_s, N, Ahead)}),
                u"Ön, A"_s},
        // B's right turn meets only A, but at red it also waits for C, who goes on green.
        Decided{"RedWaitsForTheGreenPhaseToEnd",
                Lights({Green, Red, Green, Red}, {Car(u"A"_s, N, Ahead), Car(u"C"_s, S, Left), Car(u"B"_s, W, Right)}),
                u"A, C, B"_s},
        Decided{"PoliceOfficer", Officer(E, W, {Car(u"A"_s, W, Ahead), Car(u"Ön"_s, E, Left), Car(u"B"_s, S, Ahead)}),
                u"A, Ön, B"_s}),
    [](const auto& test) { return std::string(test.param.Name); });

struct Refused {
    const char* Name;
    Crossing Scene;
    QString Reason;  // part of one of the reasons
};

class RightOfWayRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(RightOfWayRefusal, SaysWhy)
{
    const Solution solution = Solve(GetParam().Scene);
    EXPECT_TRUE(solution.Passing.empty());
    ASSERT_FALSE(solution.Decided());
    EXPECT_TRUE(solution.Undecided.join(u"; "_s).contains(GetParam().Reason))
        << solution.Undecided.join(u"; "_s).toStdString();
    EXPECT_EQ(Disagreements(solution, u"A, B"_s), solution.Undecided);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RightOfWayRefusal,
    ::testing::Values(
        Refused{"TwoOncomingLeftTurns", Equal({Car(u"A"_s, S, Left), Car(u"B"_s, N, Left)}),
                u"A and B come from opposite arms and both turn left"_s},
        Refused{"TwoOncomingLeftTurnsOnTheMainRoad",
                MainRoad(W, E, {Car(u"A"_s, W, Left), Car(u"B"_s, E, Left), Car(u"C"_s, S, Ahead)}),
                u"both turn left"_s},
        Refused{"FourWayDeadlock",
                Equal({Car(u"A"_s, S, Ahead), Car(u"B"_s, E, Ahead), Car(u"C"_s, N, Ahead), Car(u"Ön"_s, W, Ahead)}),
                u"A gives way to B, B to C, C to Ön and Ön to A: each waits for another, a deadlock"_s},
        Refused{"UserCrossingNobody",
                MainRoad(W, E, {Bike(W, Left), Car(u"A"_s, E, Ahead), Car(u"B"_s, S, Right)}),
                u"B's path meets nobody's"_s},
        Refused{"NobodyMeets", Equal({Car(u"A"_s, S, Right), Car(u"B"_s, E, Ahead)}), u"A's path meets nobody's"_s},
        Refused{"TwoTrams", Equal({Tram(u"T"_s, S), Tram(u"U"_s, E)}), u"both trams"_s},
        Refused{"GreenOnCrossingRoads",
                Lights({Green, Green, Red, Red}, {Car(u"A"_s, S, Ahead), Car(u"B"_s, E, Ahead)}),
                u"go on crossing roads at once"_s},
        Refused{"GreenArrowBesideAGreenItMeets",
                Lights({Light::GreenLeftArrow, Red, Green, Red}, {Car(u"A"_s, S, Left), Car(u"B"_s, N, Ahead)}),
                u"A has the green arrow for its left turn, yet B"_s},
        Refused{"PathIntoAMissingArm", TJunction(N, {Car(u"A"_s, S, Ahead), Car(u"B"_s, E, Ahead)}),
                u"A's path leads to the missing north arm"_s},
        Refused{"MinorArmWithoutSign",
                [] {
                    Crossing crossing = MainRoad(W, E, {Car(u"A"_s, S, Ahead), Car(u"B"_s, E, Ahead)});
                    crossing.Signs[Index(N)] = Sign::None;
                    return crossing;
                }(),
                u"the north arm has no sign"_s}),
    [](const auto& test) { return std::string(test.param.Name); });

// ---------------------------------------------------------------------------------------------
// Notation and explanations

TEST(RightOfWayNotation, WritesPairsAsTheAnswerListsDoAndReadsThemEitherWay)
{
    EXPECT_EQ(Format({{u"B"_s}, {u"C"_s, u"A"_s}}), u"B, (A-C)"_s);
    EXPECT_EQ(Format({{u"B"_s, u"A"_s}, {u"Ön"_s}}), u"(A-B), Ön"_s);
    EXPECT_EQ(Format({{u"A"_s}, {u"B"_s, u"C"_s}}), u"A, (C-B)"_s);

    const Solution solution =
        Solve(MainRoad(N, S, {Car(u"A"_s, N, Ahead), Car(u"B"_s, S, Left), Car(u"C"_s, W, Right)}));
    ASSERT_EQ(Format(solution.Passing), u"A, (C-B)"_s);
    EXPECT_TRUE(Disagreements(solution, u"A, (B-C)"_s).isEmpty());
    EXPECT_EQ(Disagreements(solution, u"A, (C-B"_s),
              QStringList{u"\"A, (C-B\" is no order in the answer lists' notation"_s});
    EXPECT_EQ(Disagreements(solution, u"A, C, Ön"_s),
              (QStringList{u"the order leaves out B"_s, u"the order names Ön, who is not at the crossing"_s}));
}

TEST(RightOfWayExplanation, NamesTheRuleThatTheStatedOrderBreaks)
{
    struct Case {
        Crossing Scene;
        QString Stated;
        QStringList Reasons;
    };
    const Case cases[] = {
        {Equal({Car(u"A"_s, S, Ahead), Car(u"C"_s, E, Ahead)}), u"A, C"_s, {u"C comes from A's right (§28(1) a)"_s}},
        {Equal({Car(u"A"_s, S, Ahead), Car(u"C"_s, E, Ahead)}),
         u"(A?C)"_s,
         {u"C and A need no agreement: C comes from A's right (§28(1) a)"_s}},
        {Equal({Car(u"Ön"_s, S, Left), Car(u"A"_s, N, Ahead)}),
         u"Ön, A"_s,
         {u"Ön turns left and gives way to oncoming A, which keeps its direction (§29)"_s}},
        {Equal({Tram(u"T"_s, W), Car(u"A"_s, S, Ahead)}),
         u"A, T"_s,
         {u"T is a tram coming from A's left (§28(1) b)"_s}},
        {MainRoad(W, E, {Car(u"A"_s, S, Right), Car(u"B"_s, W, Ahead)}),
         u"(A-B)"_s,
         {u"B and A do not pass together: A comes from behind a give-way sign and gives way to B on the main road "
          "(§28(2) b)"_s}},
        {Officer(E, W, {Car(u"A"_s, W, Ahead), Car(u"B"_s, S, Ahead)}),
         u"B, A"_s,
         {u"the officer lets A go and holds B, who faces his chest or back (§3(1) b)"_s}},
        // Only the pairs the stated order gets wrong are explained; waits through others as chains.
        {Equal({Car(u"Ön"_s, S, Ahead), Car(u"A"_s, W, Ahead), Car(u"B"_s, N, Ahead)}),
         u"A, B, Ön"_s,
         {u"Ön comes from A's right (§28(1) a)"_s,
          u"B goes after Ön: A comes from B's right (§28(1) a), and Ön comes from A's right (§28(1) a)"_s}},
        {Lights({Light::RedWithGreenRightArrow, Green, Red, Green},
                {Car(u"B"_s, W, Ahead), Car(u"A"_s, E, Left), Car(u"C"_s, S, Right)}),
         u"B, A, C"_s,
         {u"A and C pass together: their paths do not meet, and both go as soon as B has passed"_s}},
        {Lights({Light::RedWithGreenRightArrow, Green, Red, Green},
                {Car(u"B"_s, W, Ahead), Car(u"A"_s, E, Left), Car(u"C"_s, S, Right)}),
         u"(A-C), B"_s,
         {u"A turns left and gives way to oncoming B, which keeps its direction (§29)"_s,
          u"C turns right on the green additional arrow and gives way to B, which goes on green (§9(1))"_s}},
    };
    for (const Case& test : cases) {
        const Solution solution = Solve(test.Scene);
        ASSERT_TRUE(solution.Decided()) << solution.Undecided.join(u"; "_s).toStdString();
        EXPECT_EQ(Disagreements(solution, test.Stated), test.Reasons) << test.Stated.toStdString();
    }
}

}  // namespace
}  // namespace rightofway

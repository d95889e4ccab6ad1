// The side view's reader: sound descriptions read, faulty ones are refused at their line with
// what is wrong. The drawing itself is judged by looking at the pictures.
#include "SceneRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scene {
namespace {

// A row that must read cleanly. Its lines come already split, each one scene line without the
// "scene:" prefix, and Name names the test case.
struct Sound {
    const char* Name;
    QStringList Lines;
};

// Each instantiated row runs the Read test once as its own case.
class SoundSideScenes : public testing::TestWithParam<Sound> {};

// The rows' lines are a picture's scene lines: its picture line is line 1, they follow from line 2.
TEST_P(SoundSideScenes, Read)
{
    const Outcome outcome = ReadPicture(PictureSource(GetParam().Lines));
    // Every problem is printed as "line: what", so a failing row shows all that it broke.
    EXPECT_TRUE(outcome.Found.Empty()) << Texts(outcome.Found).join(u'\n').toStdString();
    // ReadPicture sets Drawn only when Read returns a value, so it is checked beside the empty
    // problem list.
    EXPECT_TRUE(outcome.Drawn);
}

// The rows cover the side view's words: grounds such as road, water, slope and night; vehicles
// with attachments, trailers and tows; gauges with zones, steps, hoses and zooms; and marks such
// as bands, distances, texts, markers and arrows. Each Name must be unique and fit gtest's rules
// for test names.
INSTANTIATE_TEST_SUITE_P(
    SideView, SoundSideScenes,
    testing::Values(
        Sound{"StoppingDistance",
              {u"side road"_s, u"car at 19"_s, u"obstacle at 95"_s, u"band from 37 to 56 up 56 colour orange"_s,
               u"band from 56 to 90 up 56 colour red"_s, u"distance from 37 to 90 up 78 label \"?\""_s}},
        Sound{"TwoPanelsLifted",
              {u"side road"_s, u"car at 50 on jack"_s, u"panel road"_s, u"van at 50 on stands colour grey"_s}},
        Sound{"SlopeWithGears", {u"side road slope down 14"_s, u"car at 30 moving"_s, u"gears at 82 up 72 chosen 2"_s}},
        Sound{"SlopeUpTractorTrailer", {u"side slope up 8"_s, u"tractor at 70 trailer load 3 straps"_s}},
        Sound{"NightBeams",
              {u"side road night"_s, u"car at 20 beam high"_s, u"car at 80 facing left colour yellow beam low"_s}},
        Sound{"WaterFilm", {u"side water"_s, u"motorcycle at 45 moving label \"90 km/h\""_s}},
        Sound{"TyreGauge", {u"side"_s, u"tyre at 22"_s, u"gauge 2.3 of 4 at 74 unit \"bar\" green 2 2.5 hose large"_s}},
        Sound{"ExtinguisherZoom",
              {u"side"_s, u"extinguisher at 16 small"_s,
               u"gauge 15 of 30 at 66 step 10 red 0 10 green 10 20 red 20 30 zoom large"_s}},
        Sound{"LorryOverhangAndTrailer", {u"side road"_s, u"lorry at 70 overhang braking moving label \"80 km/h\""_s}},
        Sound{"LorryTrailer", {u"side road"_s, u"lorry at 78 small trailer load 2 sliding"_s}},
        Sound{"TowWithFlag", {u"side road"_s, u"car at 78 tow rope flag"_s, u"car at 24 colour grey"_s}},
        Sound{"TowLeftwards", {u"side road"_s, u"van at 24 facing left tow bar"_s, u"car at 78 facing left"_s}},
        Sound{"GarageGas", {u"side road"_s, u"car at 50 garage exhaust colour red"_s}},
        Sound{"Diagrams", {u"side"_s, u"hazard-plate X423 1428 at 28 small"_s, u"battery at 72 small cables"_s}},
        Sound{"GearAndTriangles",
              {u"side road"_s, u"goggles at 30 up 80 small"_s, u"gloves at 80 up 70 small"_s,
               u"warning-triangle at 50"_s}},
        Sound{"FireTriangle", {u"side"_s, u"fire-triangle at 50 left \"oxigén\" right \"hő\" base \"éghető anyag\""_s}},
        Sound{"Marks",
              {u"side road"_s, u"car at 74 large trailer load 1"_s, u"marker \"1\" at 34 up 79"_s,
               u"text \"50 km/h\" at 15 up 90 colour red"_s, u"arrow from 50 up 70 to 80 up 70 label \"A\""_s}}),
    RowName<Sound>);

// A row that must be refused. Line is the source line of the first problem, so a scene line at
// Lines[i] has Line i + 2. Problem is that problem's text in full.
struct Faulty {
    const char* Name;
    QStringList Lines;
    int Line;
    QString Problem;
};

class FaultySideScenes : public testing::TestWithParam<Faulty> {};

TEST_P(FaultySideScenes, AreRefusedAtTheirLine)
{
    const Faulty& faulty = GetParam();
    const Outcome outcome = ReadPicture(PictureSource(faulty.Lines));
    EXPECT_FALSE(outcome.Drawn);
    // ASSERT stops the case before front() could read an empty list.
    ASSERT_FALSE(outcome.Found.Empty());
    // Unlike the road view's rows, no 1 is added here, because Line already counts the picture
    // line.
    EXPECT_EQ(outcome.Found.All().front().first, faulty.Line);
    // Only the first problem is compared, and in full; later ones are not checked.
    EXPECT_EQ(outcome.Found.All().front().second, faulty.Problem);
}

INSTANTIATE_TEST_SUITE_P(
    SideView, FaultySideScenes,
    testing::Values(
        // Words the view does not know.
        Faulty{"UnknownItem", {u"side"_s, u"lorri at 50"_s}, 3, u"unknown scene word \"lorri\""_s},
        Faulty{"UnknownAttachment",
               {u"side road"_s, u"car at 50 roof-bx"_s},
               3,
               u"unknown word \"roof-bx\" in a car line"_s},
        Faulty{"UnknownGround", {u"side grass"_s}, 2, u"unknown word \"grass\" in a side line"_s},
        Faulty{"WordOfAnotherObject",
               {u"side"_s, u"battery at 50 water"_s},
               3,
               u"unknown word \"water\" in a battery line"_s},
        Faulty{"UnknownColour", {u"side road"_s, u"car at 50 colour pink"_s}, 3, u"unknown colour \"pink\""_s},
        // The lines' order and number.
        Faulty{"PanelWithoutSide",
               {u"panel road"_s, u"car at 50"_s},
               2,
               u"a scene begins with its view: sign, light, roads, road, roundabout or side, not \"panel\""_s},
        Faulty{"SecondSide", {u"side"_s, u"side road"_s}, 3, u"a second \"side\" line"_s},
        Faulty{"ThirdPanel", {u"side"_s, u"panel"_s, u"panel"_s}, 4, u"a side view has at most 2 panels"_s},
        Faulty{"CrowdedPanel",
               {u"side"_s, u"text \"1\" at 10 up 90"_s, u"text \"2\" at 20 up 90"_s, u"text \"3\" at 30 up 90"_s,
                u"text \"4\" at 40 up 90"_s, u"text \"5\" at 50 up 90"_s, u"text \"6\" at 60 up 90"_s,
                u"text \"7\" at 70 up 90"_s},
               9,
               u"a panel holds at most 6 items"_s},
        // Bad numbers.
        Faulty{"SteepSlope", {u"side slope down 35"_s}, 2, u"a slope is 1 to 30 %, not \"35\""_s},
        Faulty{"SlopeWithoutWay", {u"side slope 12"_s}, 2, u"a slope goes \"up\" or \"down\", not \"12\""_s},
        Faulty{"GaugeValueOutOfRange",
               {u"side"_s, u"gauge 5 of 4 at 50"_s},
               3,
               u"a gauge's VALUE is a number from 0 to 4, not \"5\""_s},
        Faulty{"GaugeWithoutRange",
               {u"side"_s, u"gauge 2 at 50"_s},
               3,
               u"the line reads \"scene: gauge VALUE of MAX at X\""_s},
        Faulty{"GaugeZoneOutOfRange",
               {u"side"_s, u"gauge 1 of 4 at 50 green 3 5"_s},
               3,
               u"a zone runs from a lower to a higher value within 0 to 4"_s},
        Faulty{"GaugeStepNotDividing",
               {u"side"_s, u"gauge 1 of 4 at 50 step 1.5"_s},
               3,
               u"a gauge's step divides its MAX into at most 10 parts"_s},
        Faulty{
            "PlaceOffGrid", {u"side road"_s, u"car at 120"_s}, 3, u"\"at\" is a number from 0 to 100, not \"120\""_s},
        Faulty{"HazardNumbers",
               {u"side"_s, u"hazard-plate 3 12034 at 50"_s},
               3,
               u"the line reads \"scene: hazard-plate 33 1203 at X\": a hazard number of two or three digits over "
               u"a four-digit substance number"_s},
        Faulty{"LongText",
               {u"side"_s, u"text \"kétszeres sebesség\" at 50 up 50"_s},
               3,
               u"the text \"kétszeres sebesség\" is longer than 16 letters and does not read at the shown size"_s},
        // Attachments a vehicle cannot have.
        Faulty{"RoofBoxOnTractor",
               {u"side road"_s, u"tractor at 50 roof-box"_s},
               3,
               u"a tractor cannot carry a roof box"_s},
        Faulty{"LoadOnCar", {u"side road"_s, u"car at 50 load 2"_s}, 3, u"a car carries a load only on a trailer"_s},
        Faulty{"StrapsWithoutLoad",
               {u"side road"_s, u"lorry at 50 straps"_s},
               3,
               u"straps and a sliding load need boxes (\"load N\")"_s},
        Faulty{"LorryOnJack",
               {u"side road"_s, u"lorry at 50 on jack"_s},
               3,
               u"only a car or a van stands on a jack or axle stands"_s},
        Faulty{
            "LiftedAndMoving", {u"side road"_s, u"car at 50 on stands moving"_s}, 3, u"a lifted car does not move"_s},
        Faulty{
            "VehicleInTheAir", {u"side road"_s, u"car at 50 up 60"_s}, 3, u"a vehicle stands on the road: no \"up\""_s},
        Faulty{"TowingNothing",
               {u"side road"_s, u"car at 70 tow rope"_s},
               3,
               u"the car has no vehicle behind it, facing its way, to tow"_s},
        Faulty{"LabelWithoutArrow",
               {u"side road"_s, u"car at 50 label \"50 km/h\""_s},
               3,
               u"a vehicle's label names its \"moving\" arrow"_s},
        // Layout.
        Faulty{"WithoutPlace", {u"side"_s, u"goggles up 50"_s}, 3, u"\"goggles\" needs \"at X\""_s},
        Faulty{"OutOfPanel", {u"side road"_s, u"lorry at 10"_s}, 3, u"the lorry reaches out of its panel"_s},
        Faulty{"OutOfHalfPanel",
               {u"side road"_s, u"lorry at 50"_s, u"panel"_s},
               3,
               u"the lorry reaches out of its panel"_s},
        Faulty{"Overlap", {u"side"_s, u"tyre at 40"_s, u"gauge 1 of 4 at 50"_s}, 4, u"the gauge overlaps the tyre"_s},
        Faulty{"TextOverVehicle",
               {u"side road"_s, u"car at 50"_s, u"text \"A\" at 50 up 20"_s},
               4,
               u"the text covers the car"_s},
        Faulty{"ArrowIntoText",
               {u"side"_s, u"text \"A\" at 50 up 50"_s, u"arrow from 10 up 50 to 50 up 50"_s},
               4,
               u"the text sits where the arrow ends"_s},
        Faulty{"HoseFromNothing",
               {u"side"_s, u"battery at 25 small"_s, u"gauge 1 of 4 at 75 hose"_s},
               4,
               u"a hose or zoom joins the gauge to a tyre or an extinguisher on the line before"_s},
        Faulty{"SpanWithoutEnd",
               {u"side"_s, u"distance from 10 up 50"_s},
               3,
               u"the line reads \"scene: distance from X to X up Y\""_s},
        Faulty{"BandWithoutColour", {u"side"_s, u"band from 10 to 40 up 50"_s}, 3, u"a band needs its colour"_s}),
    RowName<Faulty>);

}  // namespace
}  // namespace scene

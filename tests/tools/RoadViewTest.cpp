/*
 * Checks the road view's reader with two tables of rows. Sound descriptions must read without
 * problems and be drawn. Faulty ones must be refused with one exact first problem at a given line.
 * Each row's text is split into scene lines and wrapped by PictureSource under a single picture
 * line, then read through ReadPicture, which also checks that exactly one description was found
 * and that a picture is drawn exactly when no problem was found. A row's Name becomes the test's
 * name through RowName and its printed form through PrintTo.
 */
#include "SceneRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scene {
namespace {

// A row's text is a picture's scene lines, one to a text line.
Outcome ReadRow(const QString& text)
{
    return ReadPicture(PictureSource(text.split(u'\n')));
}

// One row that must read cleanly. Name names the test case, and Text holds the scene lines
// separated by '\n', without their "scene:" prefix.
struct Sound {
    const char* Name;
    QString Text;
};

class SoundRoad : public testing::TestWithParam<Sound> {};

TEST_P(SoundRoad, Reads)
{
    const Outcome outcome = ReadRow(GetParam().Text);
    // The message lists every problem as "line: what", one per text line, so a failing row shows
    // all of them rather than only the first.
    EXPECT_TRUE(outcome.Found.Empty()) << Texts(outcome.Found).join(u'\n').toStdString();
    // Drawn is checked apart from Found because ReadPicture sets it only when Read returned a
    // value.
    EXPECT_TRUE(outcome.Drawn);
}

// gtest takes each row's name from RowName, so every Name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    RoadView, SoundRoad,
    testing::Values(
        Sound{"SolidCentreLine", u"road lanes 1 1\nmarking centre solid\nedge-lines dashed\n"
                                 u"user Ön car lane east 1 at 22\nuser A lorry lane east 1 at 55\n"
                                 u"user B car lane west 1 at 82"_s},
        Sound{"MarkingsOnStretches",
              u"road lanes 2 2\nmarking centre double-solid from 0 to 50\n"
              u"marking centre solid-dashed from 50 to 100\nmarking east 1-2 solid from 60 to 100\n"
              u"lane-arrow east 2 left at 80\nlane-arrow west 1 straight-right at 30\n"
              u"stop-line east at 90\ngive-way-line west at 10\nhatched west 2 from 40 to 60"_s},
        Sound{"Bend", u"road lanes 1 1 bend right\nuser Ön car lane west 1 at 66 path wide tight"_s},
        Sound{"OvertakingWithIndicator", u"road lanes 1 1\nuser A car lane east 1 at 20 path overtake indicator left\n"
                                         u"user B tractor lane east 1 at 55"_s},
        Sound{"BlindSpot", u"road lanes 3 0\nuser Ön car lane east 2 at 70 mirrors\nuser A car lane east 3 at 60"_s},
        Sound{"FollowingGap", u"road lanes 1 1\ntree south at 72\nuser Ön car lane east 1 at 30\n"
                              u"user A car lane east 1 at 78\ngap Ön A \"?\""_s},
        Sound{"RailwayClosed", u"road lanes 1 1\nrailway at 55 barriers closed lights red\n"
                               u"user A car lane east 1 at 22\nuser B lorry lane west 1 at 78"_s},
        Sound{"RailwayWithoutBarriers", u"road lanes 1 1\nrailway at 50 barriers none lights white"_s},
        Sound{"TramStop", u"road lanes 1 1\ntram-tracks centre\ntram-stop at 50\nuser T tram track east at 50\n"
                          u"user A car lane east 1 at 15 path straight"_s},
        Sound{"MotorwayEntry",
              u"road lanes 2 0\nshoulder north\nslip-road entry from 10 to 75\n"
              u"user A car slip-road at 35 path left-lane indicator left\nuser B lorry lane east 1 at 20"_s},
        Sound{"ZebraWithPedestrian", u"road lanes 1 1\nzebra at 55\nuser P pedestrian verge south at 55 path north\n"
                                     u"user A car lane east 1 at 25\nuser B bus lane west 1 at 75"_s},
        Sound{"ParkingAndSideRoad", u"road lanes 1 1\nparking south angled from 10 to 60\nside-road south at 92\n"
                                    u"user A car parking south at 30\n"
                                    u"user B car lane east 1 at 62 path turn-right indicator right"_s},
        Sound{"Roundabout", u"roundabout arms south east north west\nuser A car arm west exit north indicator left\n"
                            u"user B car ring north exit east indicator right\nuser C car arm east exit south"_s},
        Sound{"EmergencyReversing",
              u"road lanes 2 1\nuser A ambulance lane east 2 at 40 path straight\n"
              u"user B police lane west 1 at 70\nuser C car lane east 1 at 70 reversing path straight"_s}),
    RowName<Sound>);

// One row that must be refused. Problem is compared with the first problem's text in full, so it
// must match the reader's message word for word.
struct Fault {
    const char* Name;
    QString Text;
    int Line;  // counted from the first scene line
    QString Problem;
};

class FaultyRoad : public testing::TestWithParam<Fault> {};

TEST_P(FaultyRoad, IsRefusedAtItsLine)
{
    const Outcome outcome = ReadRow(GetParam().Text);
    EXPECT_FALSE(outcome.Drawn);
    // ASSERT rather than EXPECT, because with no problems the front() calls below would read an
    // empty list.
    ASSERT_FALSE(outcome.Found.Empty());
    // The picture line stands before the scene lines, which the rows count from 1.
    EXPECT_EQ(outcome.Found.All().front().first, GetParam().Line + 1);
    // Only the first problem is checked; any later ones are left free.
    EXPECT_EQ(outcome.Found.All().front().second, GetParam().Problem);
}

INSTANTIATE_TEST_SUITE_P(
    RoadView, FaultyRoad,
    testing::Values(
        Fault{"UnknownWord", u"road lanes 1 1\nlamppost at 30"_s, 2, u"unknown scene word \"lamppost\""_s},
        Fault{"SecondRoad", u"road lanes 1 1\nroad lanes 2 2"_s, 2, u"a second \"road\" line"_s},
        Fault{"RoadWithoutLanes", u"road 1 1"_s, 1,
              u"the line reads \"scene: road lanes EAST WEST [bend left|right]\""_s},
        Fault{"NoLaneAtAll", u"road lanes 0 0"_s, 1,
              u"a road has 0 to 4 lanes each way, and at least one: \"lanes 0 0\""_s},
        Fault{"MissingLane", u"road lanes 1 1\nuser A car lane east 2 at 30"_s, 2, u"the road has no lane east 2"_s},
        Fault{"PositionOutOfRoad", u"road lanes 1 1\nzebra at 120"_s, 2,
              u"\"120\" is no position along the road (0 to 100)"_s},
        Fault{"Overlap", u"road lanes 1 1\nuser A car lane east 1 at 30\nuser B car lane east 1 at 36"_s, 3,
              u"A and B overlap, with their marks, in one place"_s},
        Fault{"MarkTwice", u"road lanes 1 1\nuser A car lane east 1 at 30\nuser A car lane west 1 at 60"_s, 3,
              u"the mark A is used twice"_s},
        Fault{"OffThePicture", u"road lanes 1 1\nuser B lorry lane west 1 at 97"_s, 2, u"B at 97 is off the picture"_s},
        Fault{"PathOntoMark",
              u"road lanes 1 1\nuser A car lane east 1 at 20 path straight\nuser B car lane east 1 at 50"_s, 2,
              u"the path of A ends on the mark of B"_s},
        Fault{"ChangeIntoNothing", u"road lanes 2 0\nuser A car lane east 1 at 20 path right-lane"_s, 2,
              u"A changes into a lane the road does not have"_s},
        Fault{"TurnWithoutSideRoad", u"road lanes 1 1\nuser A car lane east 1 at 20 path turn-left"_s, 2,
              u"A turns left, but no side road joins on the north ahead of it"_s},
        Fault{"WideOnStraightRoad", u"road lanes 1 1\nuser A car lane east 1 at 20 path wide"_s, 2,
              u"wide and tight are paths in a bend"_s},
        Fault{"ClosedBarriersWhiteLight", u"road lanes 1 1\nrailway at 50 barriers closed lights white"_s, 2,
              u"closed barriers go with red lights"_s},
        Fault{"BarriersWithoutLights", u"road lanes 1 1\nrailway at 50 barriers open lights off"_s, 2,
              u"a crossing with barriers has lights: red or white"_s},
        Fault{"TramOffTracks", u"road lanes 1 1\nuser T tram lane east 1 at 50"_s, 2, u"a tram runs on a track"_s},
        Fault{"TramStopWithoutTracks", u"road lanes 1 1\ntram-stop at 50"_s, 2,
              u"a tram stop stands beside tram tracks"_s},
        Fault{"CentreOfOneWay", u"road lanes 2 0\nmarking centre solid"_s, 2, u"a one-way road has no centre line"_s},
        Fault{"LanesNotSideBySide", u"road lanes 3 0\nmarking east 1-3 solid"_s, 2,
              u"the road has no lanes east 1-3 side by side"_s},
        Fault{"StretchBackwards", u"road lanes 1 1\nhatched east 1 from 60 to 40"_s, 2,
              u"a stretch runs from west to east: \"from 40 to 60\""_s},
        Fault{"TooManyLanes", u"road lanes 4 4"_s, 1,
              u"the road does not fit the picture: 8 lanes and what lies beside them"_s},
        Fault{"GapBackwards",
              u"road lanes 1 1\nuser A car lane east 1 at 70\nuser B car lane east 1 at 20\ngap A B \"2 mp\""_s, 4,
              u"B is not ahead of A"_s},
        Fault{"ParkedBeyondBays",
              u"road lanes 1 1\nparking south parallel from 20 to 40\nuser A car parking south at 60"_s, 3,
              u"A is parked beyond the bays"_s},
        Fault{"UnknownSign", u"road lanes 1 1\nsign east no-such-sign at 30"_s, 2, u"unknown sign \"no-such-sign\""_s},
        Fault{"RoundaboutMissingArm", u"roundabout arms south east north\nuser A car arm west exit north"_s, 2,
              u"the roundabout has no west arm"_s},
        Fault{
            "RoundaboutShortArm", u"roundabout arms south east north west\nuser A car arm south exit east"_s, 2,
            u"the north and south arms are too short to show a user waiting there; it waits east or west, or is in the ring"_s},
        Fault{"RoundaboutSameExit",
              u"roundabout arms south east north west\nuser A car arm west exit north\n"
              u"user B car arm east exit north"_s,
              3, u"the paths of A and B end at one place"_s}),
    RowName<Fault>);

}  // namespace
}  // namespace scene

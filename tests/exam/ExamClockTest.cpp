#include "ExamFixture.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace zanmor::exam_tests {
namespace {

class ExamClock : public ExamFixture {
protected:
    ExamClock() { WriteBanks(); }

    Colour Red() const { return 0x000000FF; }
};

TEST_F(ExamClock, OutsideTheExamATickChangesNothing)
{
    Form.AnswerGiven = false;
    Form.QuestionStartTime = u"0"_s;
    Form.Label14.Caption = u"A hátralévő idő: 60mp"_s;
    Tick(100);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.BadCount, 0);
    EXPECT_EQ(Sys.Yields, 0);
}

TEST_F(ExamClock, CountdownAndElapsedTimeTickByTick)
{
    StartExam();
    const double start = Sys.Steady;
    Tick(0.4f);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:00mp"_s);
    Tick(4.6f);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 55mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:05mp"_s);
    // Ticks of 976 ms up to 50 seconds: the countdown and the seconds follow the clock.
    while (Sys.Steady < start + 50.0 - 0.976)
        Tick(0.976f);
    const int seconds = WholeSecondsBetween(start, Sys.Steady);
    EXPECT_EQ(Form.Label14.Caption, CountdownCaption(60 - seconds));
    EXPECT_EQ(Form.Label15.Caption, ElapsedCaption(u"00"_s, TwoDigits(seconds)));

    // Answered at 50 seconds; the next question goes on from there and the minute turns.
    Sys.Steady = start + 50.0;
    AnswerRight();
    Sys.Pass(7);
    Next();
    Tick(10);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 01:00mp"_s);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 50mp"_s);
    Tick(3);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 01:03mp"_s);
}

TEST_F(ExamClock, ThePauseFromAnAnswerToTheNextQuestionIsNotCounted)
{
    ReachQuestion(4);
    Tick(20);
    AnswerRight();
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:20mp"_s);
    // Neither clock moves until the next question.
    Tick(15);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:20mp"_s);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 40mp"_s);
    Next();
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    Tick(1);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:21mp"_s);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 59mp"_s);
}

TEST_F(ExamClock, AHundredMinutesReadAsAHundred)
{
    StartExam();
    Form.ElapsedMinutes = u"99"_s;
    Tick(59);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 99:59mp"_s);
    AnswerRight();
    Next();
    Tick(1);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 100:00mp"_s);
}

TEST_F(ExamClock, TimeOutOnQuestion25CountsAsAWrongAnswerWorthThreePoints)
{
    ReachQuestion(25);
    ASSERT_EQ(Form.Label4.Caption, u"2"_s);
    Tick(59.6f);
    EXPECT_EQ(Form.Label14.Caption, u"Kifutottál az időből!"_s);
    EXPECT_EQ(Form.Label14.ForeColor, Red());
    EXPECT_EQ(Form.BadCount, 1);
    EXPECT_EQ(Form.ErrorPoints, 3);
    EXPECT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: 1"_s);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 3"_s);
    EXPECT_EQ(Form.Label8.Caption, u"Megválaszolt kérdések száma: 25"_s);
    // The red cross beside the right option, no option marked as chosen.
    EXPECT_TRUE(Form.Line3.Visible);
    EXPECT_TRUE(Form.Line4.Visible);
    EXPECT_EQ((std::array{Form.Line3.X1, Form.Line3.Y1, Form.Line3.X2, Form.Line3.Y2}),
              (std::array{600, 1800, 960, 2160}));
    EXPECT_EQ((std::array{Form.Line4.X1, Form.Line4.Y1, Form.Line4.X2, Form.Line4.Y2}),
              (std::array{960, 1800, 600, 2160}));
    EXPECT_FALSE(Form.Line1.Visible);
    EXPECT_FALSE(Form.Label3(1).Enabled);
    EXPECT_TRUE(Form.Command2.Enabled);
    EXPECT_TRUE(Form.Command2.Default);
    EXPECT_FALSE(Form.Label16.Visible);

    // Once out of time the question stands still; the next one counts down in black again.
    Tick(30);
    EXPECT_EQ(Form.BadCount, 1);
    Next();
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label14.ForeColor, Colour{0});
    EXPECT_FALSE(Form.Line3.Visible);
}

TEST_F(ExamClock, AnAnsweredQuestionNeverRunsOutOfTime)
{
    ReachQuestion(3);
    Tick(50);
    AnswerRight();
    Tick(30);
    EXPECT_EQ(Form.BadCount, 0);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 10mp"_s);
    Next();
    EXPECT_EQ(Form.GoodCount, 3);
}

TEST_F(ExamClock, AClickLetInByTheTickIsNotAlsoATimeOut)
{
    ReachQuestion(2);
    bool clicked = false;
    Sys.OnDoEvents = [&] {
        if (!std::exchange(clicked, true))
            AnswerRight();
    };
    Tick(60);
    EXPECT_EQ(Form.GoodCount, 2);
    EXPECT_EQ(Form.BadCount, 0);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
}

TEST_F(ExamClock, LateTicksStillRunTheQuestionOutAndCountEveryMinute)
{
    StartExam();
    Tick(75);  // the first tick in 75 seconds
    EXPECT_EQ(Form.Label14.Caption, u"Kifutottál az időből!"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 01:15mp"_s);
    EXPECT_EQ(Form.BadCount, 1);

    Next();
    Tick(58);
    Tick(3);  // passes 60 without reaching it
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 02:16mp"_s);
    EXPECT_EQ(Form.BadCount, 2);
}

// Before, the exam was timed on the time of day: summer time ending mid-question put the countdown
// back to 60 and let the question stand an hour; a clock set forward ran it out at once, one more
// error point, and added an hour to the elapsed time.
TEST_F(ExamClock, TheWallClockJumpingMovesNeitherTheCountdownNorTheElapsedTime)
{
    struct Jump {
        const char* What;
        float From, To;  // the time of day before and after the jump
    };
    const Jump jumps[] = {
        {"summer time ends, 03:00 back to 02:00", 3 * 3600.0f - 5, 2 * 3600.0f},
        {"set forward an hour", 45000.0f, 48600.0f},
        {"set back by hand", 45000.0f, 1000.0f},
        {"midnight", 86395.0f, 5.0f},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.What);
        Sys.Time = jump.From;
        ReachQuestion(2);
        Tick(10);
        Sys.Time = jump.To;
        Tick(5);
        EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 45mp"_s);
        EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:15mp"_s);
        EXPECT_EQ(Form.BadCount, 0);

        // Between an answer and the next question too.
        AnswerRight();
        Sys.Time = jump.From;
        Sys.Pass(3);
        Next();
        Tick(1);
        EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:16mp"_s);
        Tick(58);
        EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 1mp"_s);
        Tick(1);
        EXPECT_EQ(Form.Label14.Caption, u"Kifutottál az időből!"_s);
        EXPECT_EQ(Form.BadCount, 1);
        Form.Command3_Click();
    }
}

// Before, the countdown ran from the click on "TESZT": below zero while a message said a bank was
// missing ("A hátralévő idő: -11mp"), and frozen there after it.
TEST_F(ExamClock, StandsAtSixtyUntilTheFirstQuestionIsUp)
{
    Folder.WriteBank(u"2.dat"_s, {});
    Sys.OnMsgBox = [this](const auto&) {
        for (int tick = 0; tick < 80; ++tick)
            Tick(0.976f);
    };
    Folder.WriteBytes(u"2.dat"_s, QByteArray());
    StartExam();
    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:00mp"_s);
    Tick(30);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.BadCount, 0);

    // With both banks, the time their loading takes is not the first question's.
    WriteBanks();
    Sys.OnMsgBox = nullptr;
    Sys.OnDoEvents = [this] { Tick(0.976f); };
    StartExam();
    Sys.OnDoEvents = nullptr;
    ASSERT_EQ(Form.ExamNumber, 1);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:00mp"_s);
    Tick(1);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 59mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:01mp"_s);
}

TEST_F(ExamClock, TheClockRunsOnWhileTheAboutWindowIsOpen)
{
    StartExam();
    Sys.OnShowModal = [this](Form2&) {
        for (int tick = 0; tick < 62; ++tick)
            Tick(0.976f);
    };
    Form.Command8_Click();
    EXPECT_EQ(Form.Label14.Caption, u"Kifutottál az időből!"_s);
    EXPECT_EQ(Form.BadCount, 1);
}

TEST_F(ExamClock, TimedOutCrossingOrderQuestionShowsTheOrderAndTakesNoLateAnswer)
{
    ReachQuestion(2);
    NextIsCrossing(u"A, B, C, Ön"_s);
    ASSERT_TRUE(Form.Combo1.Visible);
    Tick(60);
    EXPECT_EQ(Form.Label14.Caption, u"Kifutottál az időből!"_s);
    EXPECT_EQ(Form.BadCount, 1);
    EXPECT_TRUE(Form.Label10.Visible);
    EXPECT_EQ(Form.Label10.Caption, u"A jó válasz: A, B, C, Ön"_s);
    EXPECT_FALSE(Form.Combo1.Enabled);
    EXPECT_FALSE(Form.Command7.Enabled);
    EXPECT_FALSE(Form.Line3.Visible);  // no option row to point at
}

class ExamVerdictRows : public ExamClock, public ::testing::WithParamInterface<int> {};

// Wrong answers in the blocks worth 1 point, then in the block worth 3, to reach the points.
TEST_P(ExamVerdictRows, AfterTheFiftiethQuestion)
{
    const int errorPoints = GetParam();
    const int threes = errorPoints / 3 > 2 ? 2 : errorPoints / 3;
    int ones = errorPoints - 3 * threes;
    StartExam();
    for (int question = 1;; ++question) {
        const bool wrong = (question >= 21 && question < 21 + threes) || (question <= 20 && ones > 0 && ones--);
        wrong ? AnswerWrong() : AnswerRight();
        if (question == 50)
            break;
        EXPECT_FALSE(Form.Label16.Visible) << question;
        Next();
    }
    ASSERT_EQ(Form.ErrorPoints, errorPoints);
    const ExamVerdict verdict = VerdictFor(errorPoints, Form.GoodCount, Form.BadCount);
    EXPECT_EQ(Form.Label16.Caption, verdict.Text);
    EXPECT_EQ(Form.Label16.ForeColor, errorPoints <= 10 ? Colour{0x00006000} : Colour{0x000000A0});
    EXPECT_TRUE(Form.Label16.Visible);
    EXPECT_FALSE(Form.Command2.Enabled);
    EXPECT_TRUE(Form.Command3.Default);
    EXPECT_FALSE(Form.Command2.Default);

    // Ended: the clock, the question and the statistics stand.
    const QString countdown = Form.Label14.Caption;
    const QString statistics = Form.Label6.Caption;
    Tick(120);
    EXPECT_EQ(Form.Label14.Caption, countdown);
    EXPECT_EQ(Form.Label6.Caption, statistics);
    EXPECT_TRUE(Form.Label16.Visible);
}
INSTANTIATE_TEST_SUITE_P(ErrorPoints, ExamVerdictRows, ::testing::Values(9, 10, 11, 12));

// Before, the verdict was written over question 50's picture, and its left third could not be read.
TEST_F(ExamClock, TheVerdictTakesThePlaceOfTheLastQuestionsPicture)
{
    ReachQuestion(49);
    AnswerRight();
    const QString entry = Form.List2.Items.at(1);
    Form.QuestionBank[entry.toInt() - 1].Picture = u"utolso.bmp"_s;
    Folder.WritePicture(u"1_utolso.bmp"_s);
    Folder.WritePicture(u"2_utolso.bmp"_s);
    NextDraws(entry);
    Next();
    ASSERT_EQ(Form.ExamNumber, 50);
    ASSERT_TRUE(Form.Picture1.Visible);
    AnswerRight();
    EXPECT_TRUE(Form.Label16.Visible);
    EXPECT_FALSE(Form.Picture1.Visible);
}

TEST_F(ExamClock, VerdictPhrasesQuoteTheCounts)
{
    StartExam();
    for (int question = 1; question <= 50; ++question) {
        question <= 9 ? AnswerWrong() : AnswerRight();
        if (question < 50)
            Next();
    }
    EXPECT_EQ(Form.Label16.Caption,
              u"Gratulálok 50 kérdésböl 41 kérdésre jol válaszoltál és 9 nem ez összesen 9 hibapontot jelent! Ezzel "
              u"a tudással már le lehet vizsgázni! Amennyiben van már jogositványod ugy nem kell féljél mert "
              u"tisztában vagy a szabályokkal!"_s);
}

TEST_F(ExamClock, CrossingOrderFiftiethQuestionOrATimeOutEndsTheExamToo)
{
    ReachQuestion(49);
    NextIsCrossing(u"B, A"_s);
    ASSERT_EQ(Form.ExamNumber, 50);
    Form.Combo1.ListIndex = 1;
    Form.Combo1.Text = u"B, A"_s;
    Form.Combo1_Click();
    Form.Command7_Click();
    EXPECT_TRUE(Form.Label16.Visible);
    EXPECT_EQ(Form.Label16.Caption, VerdictFor(0, 50, 0).Text);
    EXPECT_FALSE(Form.Command2.Enabled);

    ReachQuestion(50);
    Tick(61);
    EXPECT_TRUE(Form.Label16.Visible);
    EXPECT_EQ(Form.BadCount, 1);
    EXPECT_TRUE(Form.Command3.Default);
}

}  // namespace
}  // namespace zanmor::exam_tests

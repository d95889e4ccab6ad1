/*
 * Drives the exam window through a normal start, a start with a bank file missing, and a restart
 * in the middle of an exam. It checks captions, which controls are visible or enabled, label
 * positions, counters, and where the two question banks land in the form's question array. Each
 * test writes bank files through the fixture, calls StartExam and then reads the form's public
 * state. Time moves only through Tick, so the clock captions can be checked exactly.
 */
#include "ExamFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zanmor::exam_tests {
namespace {

class ExamSetup : public ExamFixture {};

// After a normal start the exam is on question 1 with a weight of 1, the statistics captions are
// reset, the menu buttons are hidden, and Command3 is enabled while Command2 is not.
TEST_F(ExamSetup, TurnsTheWindowIntoTheExamScreenWithQuestionOne)
{
    WriteBanks();
    StartExam();

    EXPECT_EQ(Form.ModeKey, u"Teszt"_s);
    EXPECT_EQ(Form.ExamNumber, 1);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 0"_s);
    // Label13 and Label8 trade places for the exam: 1104 and 1440 here, swapped back once the exam
    // is left (see the restart test).
    EXPECT_EQ(Form.Label13.Top, 1104);
    EXPECT_EQ(Form.Label8.Caption, u"Megválaszolt kérdések száma: 0"_s);
    EXPECT_EQ(Form.Label8.Top, 1440);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:00mp"_s);
    EXPECT_TRUE(Form.Label1.Caption.startsWith(u"50/1 "_s)) << Form.Label1.Caption.toStdString();
    for (const Control* shown : {&Form.Label13, &Form.Label14, &Form.Label15, &Form.Label1, &Form.Image2,
                                 &Form.Label2(1), &Form.Label2(3), &Form.Label3(2)})
        EXPECT_TRUE(shown->Visible) << shown->Name.toStdString();
    for (const Control* hidden : {&Form.Command1, &Form.Command4, &Form.Command9, &Form.Command11, &Form.Label9,
                                  &Form.Text1, &Form.Command10, &Form.Check1, &Form.Image1, &Form.Label16})
        EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
    EXPECT_TRUE(Form.Command3.Enabled);
    EXPECT_FALSE(Form.Command2.Enabled);
    EXPECT_TRUE(Form.Label3(0).Enabled);
    // The working pool of the first block, less the question drawn.
    EXPECT_EQ(Form.List2.Items.size(), 252);
    EXPECT_EQ(Form.PointWeight, 1);
    // The driving-theory bank follows the general rules at index 1120.
    EXPECT_EQ(Form.QuestionBank[1119].Text, u"1120. általános kérdés"_s);
    EXPECT_EQ(Form.QuestionBank[1120].Text, u"1. elméleti kérdés"_s);
    EXPECT_EQ(Form.QuestionBank[1308].Text, u"189. elméleti kérdés"_s);
}

TEST_F(ExamSetup, TheDrivingTheoryBankStartsAt1120WhateverTheGeneralRulesBankHolds)
{
    // A bank of 70 questions ends far short of index 1120, while one of 1125 runs past it. In both
    // cases the three theory questions fill indices 1120 to 1122.
    for (const int general : {70, 1125}) {
        SCOPED_TRACE(general);
        WriteBanks(general, 3);
        StartExam();
        EXPECT_EQ(Form.QuestionBank[1120].Text, u"1. elméleti kérdés"_s);
        EXPECT_EQ(Form.QuestionBank[1122].Text, u"3. elméleti kérdés"_s);
        // Questions of a long "1.dat" beyond 1120 make room; a short one leaves a gap before it.
        EXPECT_TRUE(Form.QuestionBank[1123].Text.isEmpty());
        EXPECT_TRUE(Form.QuestionBank[1124].Text.isEmpty());
        EXPECT_EQ(Form.QuestionBank[69].Text, u"70. általános kérdés"_s);
        // Index 1119 holds question 1120 only when the general bank reaches that far; with 70
        // questions it stays empty.
        EXPECT_TRUE(Form.QuestionBank[1119].Text.isEmpty() == (general < 1120));
        // Leaves the exam so that the next round's StartExam begins from outside an exam.
        Form.Command3_Click();
    }
}

TEST_F(ExamSetup, MissingBankFileIsNamedAndTheLearnerCanGoBack)
{
    // Each round uses a fresh folder without one of the bank files and clears the message log, so
    // the single expected message belongs to that file.
    for (const QString& missing : {u"1.dat"_s, u"2.dat"_s}) {
        SCOPED_TRACE(missing.toStdString());
        testing::TestFolder folder;
        Sys.Folder = folder.Path();
        Sys.Messages.clear();
        if (missing != u"1.dat")
            folder.WriteBank(u"1.dat"_s, Bank(5, u"általános"_s));
        if (missing != u"2.dat")
            folder.WriteBank(u"2.dat"_s, Bank(5, u"elméleti"_s));
        // The clock ticks on while the message is open; no question is up to run out of time.
        Sys.OnMsgBox = [this](const testing::FakePlatform::Message&) {
            Tick(40);
            Tick(40);
        };
        StartExam();

        ASSERT_EQ(Sys.Messages.size(), 1u);
        EXPECT_EQ(Sys.Messages[0].Prompt,
                  missing + u"\r\n\r\nfájl nem található!\r\nHa kijavitottad a hibát probálkozz újra!"_s);
        EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
        EXPECT_EQ(Sys.Messages[0].Title, u"Hiba!"_s);
        EXPECT_EQ(Form.ExamNumber, 0);  // no question shown
        EXPECT_FALSE(Form.Label1.Visible);
        EXPECT_FALSE(Form.Command11.Visible);
        EXPECT_EQ(Form.ModeKey, u"Teszt"_s);
        EXPECT_EQ(Form.QuestionBank[0].Text.isEmpty(), missing == u"1.dat");
        // Counting the 80 seconds spent in the message box, the clock is now well past the
        // 60-second limit.
        Tick(61);
        EXPECT_EQ(Form.BadCount, 0);
        EXPECT_NE(Form.Label14.Caption, u"Kifutottál az időből!"_s);
        EXPECT_FALSE(Form.Command2.Enabled);

        // Command3 is the way out of the failed start; pressing it brings back Command11 and hides
        // the countdown.
        ASSERT_TRUE(Form.Command3.Enabled);
        Form.Command3_Click();
        EXPECT_TRUE(Form.Command11.Visible);
        EXPECT_FALSE(Form.Label14.Visible);
    }
}

TEST_F(ExamSetup, RestartInTheMiddleLeavesTheExamAndTheNextOneStartsAfresh)
{
    WriteBanks();
    StartExam();
    // Questions 1 to 24 are each answered wrong after 3 seconds, which leaves question 25 on
    // screen.
    for (int question = 1; question < 25; ++question) {
        Tick(3);
        AnswerWrong();
        Next();
    }
    ASSERT_EQ(Form.ExamNumber, 25);
    // Questions 1 to 20 cost one error point each and 21 to 24 cost three each: 10 + 10 + 3 × 4 =
    // 32.
    ASSERT_EQ(Form.ErrorPoints, 10 + 10 + 3 * 4);
    Tick(2);

    Form.Command3_Click();
    for (const Control* hidden : {&Form.Label13, &Form.Label14, &Form.Label15, &Form.Label16, &Form.Label1})
        EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
    // Leaving puts Label13 and Label8 back at 1440 and 1104 and resets the bad-answer caption.
    EXPECT_EQ(Form.Label13.Top, 1440);
    EXPECT_EQ(Form.Label8.Top, 1104);
    EXPECT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: 0"_s);
    EXPECT_TRUE(Form.Command11.Visible);
    EXPECT_FALSE(Form.Command3.Enabled);
    // The clock is off: a tick long after changes nothing.
    const QString countdown = Form.Label14.Caption;
    Tick(120);
    EXPECT_EQ(Form.Label14.Caption, countdown);
    EXPECT_EQ(Form.BadCount, 0);

    // A second start must reset the counters, the weight, the elapsed-time caption and the pool
    // size rather than carry them over from the abandoned exam.
    StartExam();
    EXPECT_EQ(Form.ExamNumber, 1);
    EXPECT_EQ(Form.ErrorPoints, 0);
    EXPECT_EQ(Form.PointWeight, 1);
    EXPECT_EQ(Form.GoodCount + Form.BadCount, 0);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 0"_s);
    EXPECT_EQ(Form.Label13.Top, 1104);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:00mp"_s);
    EXPECT_EQ(Form.List2.Items.size(), 252);
    // Five ticked seconds show on both clocks: 00:05 elapsed and 60 − 5 = 55 remaining.
    Tick(5);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:05mp"_s);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 55mp"_s);
}

}  // namespace
}  // namespace zanmor::exam_tests

/*
 * Tests drive the practice form through a crossing-order question. The answer's whole set fills
 * Combo1, the learner picks an entry, and Command7_Click judges the pick against the stored
 * answer. The fixture's Ask stores the question at index Shown and leaves the form as the
 * presenter does: list filled, nothing picked, Command7 shown but disabled. A pick only enables
 * Command7. The click scores the answer, adding PointWeight to ErrorPoints on a wrong one. It then
 * writes the verdict to Label10, locks Combo1 and Command7, and enables Command2, Text1 and
 * Command10. Every counter stops at 32767.
 */
#include "crossing/CrossingAnswerSets.h"
#include "practice/PracticeFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zanmor::CrossingAnswerSets;
using zanmor::practice_tests::CrossingQuestion;
using zanmor::practice_tests::PracticeFixture;

namespace {

// Verdict lines; a wrong one ends with the stored answer exactly as written, small letters
// included.
const QString Right = u"A válaszod helyes."_s;
const QString Wrong = u"A válaszod rossz. A jó válasz: "_s;

// A crossing-order question on screen, as the presenter leaves it: list filled, nothing picked,
// "Kész!" visible but disabled, "Ok." disabled.
class CrossingAnswers : public PracticeFixture {
protected:
    static constexpr int Shown = 3;  // not index 0, so the judge must look at the question on screen

    // The list is filled from the stored order. If that order belongs to no set, FillCrossingList
    // keeps whatever list was there, which the case-insensitive test relies on.
    void Ask(const QString& order)
    {
        // The number and two blanks put "Az áthaladás sorrendje:" five characters into the text.
        Form.QuestionBank[Shown] = CrossingQuestion(u"12.  Az áthaladás sorrendje:"_s, order);
        Form.CurrentIndex = Shown;
        Form.FillCrossingList(order);
        Form.Combo1.Visible = true;
        Form.Combo1.Enabled = true;
        Form.Command7.Visible = true;
        Form.Command7.Enabled = false;
        Form.Command2.Enabled = false;
        Form.Text1.Enabled = false;
        Form.Command10.Enabled = false;
        Form.Command6.Visible = true;
        Form.Label10.Visible = false;
    }
};

TEST_F(CrossingAnswers, FillingPutsTheWholeSetOfTheAnswerIntoTheListWithNothingPicked)
{
    struct Case {
        QString Answer;
        int Set;
    };
    const Case cases[] = {
        {u"Ön, C, A, B"_s, 1}, {u"(B?A)"_s, 2},    {u"(T-A)"_s, 3},    {u"Ön, A"_s, 4},
        {u"A?B, L"_s, 5},      {u"B, (A?C)"_s, 6}, {u"(A-B), T"_s, 7}, {u"Ön, (A-B)"_s, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString());
        // A stale list with a pick, so the test sees filling replace the items and clear both
        // index and text.
        Form.Combo1.Items = {u"régi"_s, u"lista"_s, u"bejegyzései"_s};
        Form.Combo1.ListIndex = 2;
        Form.Combo1.Text = u"bejegyzései"_s;
        Form.Command7.Enabled = false;

        Form.FillCrossingList(c.Answer);

        EXPECT_EQ(Form.Combo1.Items, CrossingAnswerSets().at(static_cast<std::size_t>(c.Set - 1)).Offered);
        EXPECT_EQ(Form.Combo1.ListIndex, -1);
        EXPECT_EQ(Form.Combo1.Text, QString());
        EXPECT_FALSE(Form.Command7.Enabled) << "filling the list is no pick";
    }
    // Set 1's last entry matches position 24 of its column order.
    Form.FillCrossingList(u"Ön, C, A, B"_s);
    EXPECT_EQ(Form.Combo1.Items.size(), 24);
    EXPECT_EQ(Form.Combo1.Items.constLast(), u"Ön, C, A, B"_s);
    Form.FillCrossingList(u"A, B"_s);
    // Only the offered forms are listed; the reversed joint forms that set 2 also recognises never
    // appear as entries.
    EXPECT_EQ(Form.Combo1.Items, (QStringList{u"A, B"_s, u"B, A"_s, u"(A?B)"_s, u"(A-B)"_s}));
}

TEST_F(CrossingAnswers, AnswerOfNoSetLeavesTheListAndItsPickAlone)
{
    Ask(u"A, T"_s);
    PickCrossingOrder(u"(A?T)"_s);
    const QStringList items = Form.Combo1.Items;
    // A multiple-choice answer line, small letters, a trailing blank and the empty string belong
    // to no set.
    for (const QString& answer : {u"Helyes válasz: b"_s, u"a, t"_s, u"A, T "_s, QString()}) {
        SCOPED_TRACE(answer.toStdString());
        Form.FillCrossingList(answer);
        EXPECT_EQ(Form.Combo1.Items, items);
        // Index 2 of set 3's list is "(A?T)", the earlier pick.
        EXPECT_EQ(Form.Combo1.ListIndex, 2);
        EXPECT_EQ(Form.Combo1.Text, u"(A?T)"_s);
        EXPECT_TRUE(Form.Command7.Enabled);
    }
}

TEST_F(CrossingAnswers, PickOnlyLetsTheLearnerSubmit)
{
    Ask(u"A, B"_s);
    PickCrossingOrder(u"B, A"_s);
    EXPECT_TRUE(Form.Command7.Enabled);
    EXPECT_FALSE(Form.Command2.Enabled);
    EXPECT_TRUE(Form.Combo1.Enabled);
    EXPECT_EQ(Form.Label10.Caption, QString());
    // Picking alone scores nothing and writes no verdict.
    EXPECT_EQ(Form.GoodCount + Form.BadCount, 0);

    PickCrossingOrder(u"A, B"_s);  // the pick may change until "Kész!"
    EXPECT_TRUE(Form.Command7.Enabled);
}

TEST_F(CrossingAnswers, ReadyJudgesThePickAgainstTheStoredOrderIgnoringCase)
{
    struct Case {
        const char* Name;
        QString Stored;
        QString ListFrom;  // the answer the list was filled for
        QString Picked;
        bool Right;
    };
    const Case cases[] = {
        {"same order", u"A, B, C, Ön"_s, u"A, B, C, Ön"_s, u"A, B, C, Ön"_s, true},
        {"other order", u"A, B, C, Ön"_s, u"A, B, C, Ön"_s, u"A, B, Ön, C"_s, false},
        {"stored in small letters", u"b, (a-c)"_s, u"B, (A-C)"_s, u"B, (A-C)"_s, true},
        {"stored in small letters with an accent", u"ön, a"_s, u"Ön, A"_s, u"Ön, A"_s, true},
        {"joint forms differ", u"(A?B)"_s, u"(A?B)"_s, u"(A-B)"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list is filled first because Ask fills it again from the stored text. Stored small
        // letters match no set, so this earlier list stays.
        Form.FillCrossingList(c.ListFrom);
        Ask(c.Stored);
        // Worked numbers: a right answer takes GoodCount 2 to 3. A wrong one takes BadCount 4 to 5
        // and ErrorPoints 5 + 3 = 8. Either way 7 questions are answered.
        Form.GoodCount = 2;
        Form.BadCount = 4;
        Form.ErrorPoints = 5;
        Form.PointWeight = 3;
        // Only a wrong answer rewrites Label13, so it stays empty after a right one.
        Form.Label13.Caption.clear();  // as a practice run starts
        PickCrossingOrder(c.Picked);

        Form.Command7_Click();

        EXPECT_TRUE(Form.Label10.Visible);
        EXPECT_EQ(Form.Label10.Caption, c.Right ? Right : Wrong + c.Stored);
        EXPECT_EQ(Form.GoodCount, c.Right ? 3 : 2);
        EXPECT_EQ(Form.BadCount, c.Right ? 4 : 5);
        EXPECT_EQ(Form.ErrorPoints, c.Right ? 5 : 8);
        EXPECT_EQ(Form.Label5.Caption, c.Right ? u"A Jó válaszok száma: 3"_s : u"A Jó válaszok száma: 2"_s);
        EXPECT_EQ(Form.Label6.Caption, c.Right ? u"A Rossz válaszok száma: 4"_s : u"A Rossz válaszok száma: 5"_s);
        EXPECT_EQ(Form.Label13.Caption, c.Right ? QString() : u"Hibapontok száma: 8"_s);
        EXPECT_EQ(Form.Label8.Caption, u"Megválaszolt kérdések száma: 7"_s);

        // The question is locked and the way on is open.
        EXPECT_FALSE(Form.Combo1.Enabled);
        EXPECT_FALSE(Form.Command7.Enabled);
        EXPECT_FALSE(Form.Command6.Visible);
        EXPECT_TRUE(Form.Command2.Visible);
        EXPECT_TRUE(Form.Command2.Enabled);
        EXPECT_TRUE(Form.Text1.Enabled);
        EXPECT_TRUE(Form.Command10.Enabled);
    }
}

TEST_F(CrossingAnswers, StoredFormThatIsNotOfferedMakesEveryPickWrong)
{
    // These reversed joint forms are recognised but never offered, so no list entry can equal the
    // stored answer.
    for (const QString& stored : {u"(B?A)"_s, u"(B-A)"_s, u"(T?A)"_s, u"(T-A)"_s, u"(Ön?A)"_s, u"(Ön-A)"_s}) {
        SCOPED_TRACE(stored.toStdString());
        Form.GoodCount = Form.BadCount = Form.ErrorPoints = 0;
        Form.PointWeight = 1;
        Ask(stored);
        ASSERT_EQ(Form.Combo1.Items.size(), 4);
        // The loop takes a copy of the list because each Ask refills Combo1.
        for (const QString& entry : QStringList(Form.Combo1.Items)) {
            // Asked again for each entry because Command7_Click locks the question.
            Ask(stored);
            PickCrossingOrder(entry);
            Form.Command7_Click();
            EXPECT_EQ(Form.Label10.Caption, Wrong + stored) << entry.toStdString();
        }
        EXPECT_EQ(Form.GoodCount, 0);
        EXPECT_EQ(Form.BadCount, 4);
        EXPECT_EQ(Form.ErrorPoints, 4);
    }
}

TEST_F(CrossingAnswers, RestartTakesTheVerdictLineOffTheWindow)
{
    // Command1 starts a run of another bank, which needs "2.dat" to read.
    Folder.WriteBank(u"2.dat"_s, zanmor::practice_tests::NumberedBank(3));
    Ask(u"A, B"_s);
    PickCrossingOrder(u"B, A"_s);
    Form.Command7_Click();
    ASSERT_TRUE(Form.Label10.Visible);

    Form.Command3_Click();
    EXPECT_FALSE(Form.Label10.Visible);
    EXPECT_EQ(Form.Label10.Caption, QString());
    // Nor does it come back with the next run of another bank.
    Form.Command1_Click();
    EXPECT_FALSE(Form.Label10.Visible);
    EXPECT_EQ(Form.Label10.Caption, QString());
}

TEST_F(CrossingAnswers, CountersStopAtTheirLargestValue)
{
    // 32767 is the largest 16-bit signed value. The right answer leaves GoodCount there. The first
    // wrong one takes BadCount 32766 to 32767 and would take ErrorPoints 32766 + 3 past it, so it
    // stops at 32767. The second wrong one moves neither.
    Form.GoodCount = 32767;
    Form.BadCount = 32766;
    Form.ErrorPoints = 32766;
    Form.PointWeight = 3;
    for (const QString& picked : {u"A, B"_s, u"B, A"_s, u"B, A"_s}) {
        Ask(u"A, B"_s);
        PickCrossingOrder(picked);
        Form.Command7_Click();
    }
    EXPECT_EQ(Form.GoodCount, 32767);
    EXPECT_EQ(Form.BadCount, 32767);
    EXPECT_EQ(Form.ErrorPoints, 32767);
    EXPECT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: 32767"_s);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 32767"_s);
}

}  // namespace

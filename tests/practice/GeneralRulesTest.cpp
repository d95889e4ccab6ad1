/*
 * Drives Form1's general-rules practice mode through its button handlers and checks what the
 * window shows. The GeneralRules fixture puts the form in that mode with all three special
 * categories wanted. Tests can therefore call the presenter KerdesVE or PassesCategoryFilter
 * directly. They can also go through Start, which returns to the choice of modes, picks the mode,
 * ticks the category boxes, types a start number and presses Ok on the categories. Tests that
 * start a run write their bank as a 1.dat file; the others fill QuestionBank by index. Draws,
 * reseeds, pictures tried and message boxes are fed through and recorded in Sys.
 */
#include "PracticeFixture.h"
#include "crossing/CrossingAnswerSets.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using zanmor::Control;
using zanmor::Form1;
using zanmor::MsgBoxStyle;
using zanmor::QuestionRecord;
using zanmor::practice_tests::CrossingQuestion;
using zanmor::practice_tests::CrossingRecord;
using zanmor::practice_tests::LargestBelowOne;
using zanmor::practice_tests::NumberedBank;
using zanmor::practice_tests::PlainRecord;
using zanmor::practice_tests::PracticeFixture;
using zanmor::practice_tests::Question;

namespace {

// Marker lines in a bank file tag the record right after them and are not shown. The Motor marker
// gives the tag Motor. Both category B spellings, which differ in one accent, keep their question
// for category B only, as TaggedBank and the sequential test show.
const QString MotorMarker = u"Speciális kérdés csak motorosoknak"_s;
const QString AutoMarker = u"Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell"_s;
const QString AutoMarkerUnaccented = u"Speciális kérdés csak a \"B\" és az arra épülő kategoriákhoz kell"_s;
// A question text that switches the presenter to the crossing-order layout: five characters of
// numbering followed by the exact phrase, as the prefix test checks.
const QString CrossingText = u"7.   Az áthaladás sorrendje:"_s;
// Text the window shows in place of a question when no record passes the category filter.
const QString NoQuestion = u"Nincs olyan kérdés, amely megfelel a választott kategóriáknak. "
                           u"Az Újrakezdés gombbal más kategóriákat választhatsz."_s;

// Option captions carry their letter prefixes; with TwoOptions the third option row is expected to
// stay empty.
const QStringList ThreeOptions{u"a) Megáll."_s, u"b) Továbbhalad."_s, u"c) Visszatolat."_s};
const QStringList TwoOptions{u"a) Igen."_s, u"b) Nem."_s};

QString FileNotFound(const QString& firstLine)
{
    // Expected prompt of the missing-file message: the file name or path, a blank line, then the
    // fixed lines joined with CR LF.
    return firstLine + u"\r\n\r\nfájl nem található!\r\nHa kijavitottad a hibát probálkozz újra!"_s;
}

// "n. kérdés", the text of question number n.
QString Numbered(int number)
{
    return u"%1. kérdés"_s.arg(number);
}

// A general-rules bank file: a general question, one tagged for motorcycles, two tagged for
// category B (one with each spelling of the marker) and another general question.
QStringList TaggedBank()
{
    QStringList lines;
    // Empty entries at both ends add no marker, so only questions 2, 3 and 4 are tagged and
    // questions 1 and 5 are general.
    const QString markers[] = {QString(), MotorMarker, AutoMarker, AutoMarkerUnaccented, QString()};
    for (int index = 0; index < 5; ++index) {
        if (!markers[index].isEmpty())
            lines << markers[index];
        lines += PlainRecord(Numbered(index + 1), TwoOptions, u'a');
    }
    return lines;
}

// Fixture for the general-rules mode. ModeKey "Alt" and all three wanted flags let KerdesVE and
// the filter behave as in that mode without going through the start screens.
class GeneralRules : public PracticeFixture {
protected:
    GeneralRules()
    {
        Form.ModeKey = u"Alt"_s;
        Form.WantMotor = Form.WantMgv = Form.WantAuto = true;
    }

    void Fill(const std::vector<std::pair<int, QuestionRecord>>& records)
    {
        // The whole bank is emptied first, so any index not listed holds an empty record. Several
        // tests rely on this to make the presenter treat a record as absent.
        zanmor::ClearBank(Form.QuestionBank);
        for (const auto& [index, record] : records)
            Form.QuestionBank[index] = record;
    }

    // The general-rules mode started from the choice of modes with the given special categories.
    void Start(int motor, int mgv, int autoB, const QString& startNumber = u"1"_s)
    {
        // Command3 returns to the choice of modes first, so Start can be called again within one
        // test. Command4 then picks the general-rules mode and shows the category boxes ticked
        // below.
        Form.Command3_Click();
        Form.Command4_Click();
        Form.Check2.Value = motor;
        Form.Check3.Value = mgv;
        Form.Check4.Value = autoB;
        // The start number is typed before Ok on the categories (Command6), which starts the run
        // from it.
        Form.SetText1(startNumber);
        Form.Command6_Click();
    }

    // Answers the question on screen: the first entry of the list or the first option.
    void AnswerShown()
    {
        // A visible list means a crossing-order question: its first entry is chosen and Command7
        // submits it. Otherwise the first answer box is clicked, which may be right or wrong.
        if (Form.Combo1.Visible) {
            PickCrossingOrder(Form.Combo1.Items.value(0));
            Form.Command7_Click();
        } else {
            Form.Label3_Click(0);
        }
    }

    // Pictures are looked up in the kep folder under the bank's number as prefix. Here that is 1_
    // for 1.dat; the mode-control tests use 2_ and 5_ for 2.dat and 5.dat.
    QString PicturePath(const QString& picture) const { return Folder.Path() + u"/kep/1_"_s + picture; }

    void ExpectPlainLayout(const QuestionRecord& record, const QStringList& captions)
    {
        // With two options the third caption is expected empty, and the third option row and third
        // box hidden. The crossing controls must be hidden yet left enabled.
        const bool three = captions.size() == 3;
        EXPECT_EQ(Form.Label1.Caption, record.Text);
        EXPECT_EQ(Captions(), three ? captions : captions + QStringList{QString()});
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(Form.Label2(slot).Visible, slot < 3 || three) << "option row " << slot;
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(Form.Label3(i).Visible, i < 2 || three) << "box " << i;
            if (Form.Label3(i).Visible) {
                EXPECT_TRUE(Form.Label3(i).Enabled) << "box " << i;
            }
        }
        EXPECT_FALSE(Form.Combo1.Visible);
        EXPECT_TRUE(Form.Combo1.Enabled);
        EXPECT_FALSE(Form.Command7.Visible);
        EXPECT_TRUE(Form.Command7.Enabled);
        EXPECT_FALSE(Form.Label10.Visible);
        EXPECT_EQ(Form.Label10.Caption, QString());
        EXPECT_FALSE(Form.Label11.Visible);
        ExpectCommonLayout(record);
    }

    void ExpectCrossingLayout(const QuestionRecord& record, bool verdictLineVisible)
    {
        EXPECT_EQ(Form.Label1.Caption, record.Text);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_FALSE(Form.Label2(slot).Visible) << "option row " << slot;
        for (int i = 0; i <= 2; ++i)
            EXPECT_FALSE(Form.Label3(i).Visible) << "box " << i;
        EXPECT_TRUE(Form.Combo1.Visible);
        EXPECT_TRUE(Form.Combo1.Enabled);
        // The list must offer exactly the entries of the crossing set matched by the record's
        // answer, with nothing chosen. Command7 stays disabled until a choice is made. Whether the
        // verdict line is visible depends on the previous question, so the caller passes it in.
        const zanmor::CrossingAnswerSet* set = zanmor::FindCrossingSet(record.Answer);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(Form.Combo1.Items, set->Offered);
        EXPECT_EQ(Form.Combo1.ListIndex, -1);
        EXPECT_EQ(Form.Combo1.Text, QString());
        EXPECT_TRUE(Form.Command7.Visible);
        EXPECT_FALSE(Form.Command7.Enabled);
        EXPECT_EQ(Form.Label10.Caption, QString());
        EXPECT_EQ(Form.Label10.Visible, verdictLineVisible);
        EXPECT_TRUE(Form.Label11.Visible);
        ExpectCommonLayout(record);
    }

    void ExpectCommonLayout(const QuestionRecord& record)
    {
        // Checks shared by both layouts: Ok waits for an answer, no marking line is left over, and
        // the picture shows only when the record names one. The default button is Command7 with a
        // picture and Command2 without.
        EXPECT_FALSE(Form.Command2.Enabled);
        for (const zanmor::Line* line : Form.Lines())
            EXPECT_FALSE(line->Visible) << line->Name.toStdString();
        const bool picture = !record.Picture.isEmpty();
        EXPECT_EQ(Form.Picture1.Visible, picture);
        if (picture) {
            EXPECT_EQ(Form.Picture1.Picture, PicturePath(record.Picture));
        }
        EXPECT_EQ(Form.DefaultButton(), picture ? &Form.Command7 : &Form.Command2);
        EXPECT_FALSE(Form.StartPending);
    }
};

TEST_F(GeneralRules, ChoosingTheModeOffersTheSpecialCategoriesFirst)
{
    Form.ModeKey.clear();
    // Command4 alone only prepares the category choice: the mode buttons and Ok hide, the three
    // category boxes and their Ok appear, and no question is shown yet.
    Form.Command4_Click();

    EXPECT_EQ(Form.ModeKey, u"Alt"_s);
    for (const Control* hidden : {&Form.Command4, &Form.Command1, &Form.Command9, &Form.Command11, &Form.Command2})
        EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
    for (const Control* shown : {&Form.Check2, &Form.Check3, &Form.Check4, &Form.Command6})
        EXPECT_TRUE(shown->Visible) << shown->Name.toStdString();
    EXPECT_FALSE(Form.Label1.Visible) << "no question before Ok.";
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(GeneralRules, OkStartsTheRunWithTheTickedCategoriesFromTheGeneralRulesBank)
{
    // One bank file holds a motorcycle question followed by two numbered ones. Every pass of the
    // loop reloads it through Start.
    QStringList bank{MotorMarker};
    bank += PlainRecord(u"Motoros kérdés"_s, ThreeOptions, u'b');
    bank += NumberedBank(2);
    Folder.WriteBank(u"1.dat"_s, bank);
    Sequential();

    struct Ticks {
        int Motor, Mgv, AutoB;
    };
    for (const Ticks& t : {Ticks{1, 0, 0}, Ticks{0, 1, 0}, Ticks{0, 0, 1}, Ticks{0, 0, 0}, Ticks{1, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "ticks " << t.Motor << t.Mgv << t.AutoB);
        // Planted before each start to prove that the start empties the bank and zeroes both
        // counts.
        Form.QuestionBank[50].Text = u"Egy korábbi futás kérdése"_s;
        Form.GoodCount = 3;
        Form.BadCount = 1;
        Sys.Reseeds = 0;

        Start(t.Motor, t.Mgv, t.AutoB);

        EXPECT_EQ(Form.WantMotor, t.Motor == 1);
        EXPECT_EQ(Form.WantMgv, t.Mgv == 1);
        EXPECT_EQ(Form.WantAuto, t.AutoB == 1);
        EXPECT_EQ(Form.ModeKey, u"Alt"_s);
        // The marker line tags the question behind it and is never shown.
        EXPECT_EQ(Form.QuestionBank[0].Text, u"Motoros kérdés"_s);
        EXPECT_EQ(Form.QuestionBank[0].Category, u"Motor"_s);
        EXPECT_EQ(Form.QuestionBank[50].Text, QString()) << "the bank is emptied before loading";
        // The motorcycle question at index 0 is shown first only when Motor is ticked; otherwise
        // the run moves on to the first numbered question.
        EXPECT_EQ(Form.Label1.Caption, t.Motor ? u"Motoros kérdés"_s : Numbered(1));
        EXPECT_EQ(Form.GoodCount, 0);
        EXPECT_EQ(Form.BadCount, 0);
        EXPECT_GE(Sys.Reseeds, 2) << "the start and the presenter reseed";

        EXPECT_TRUE(Form.Image2.Visible);
        EXPECT_FALSE(Form.Image1.Visible);
        for (const Control* hidden : {&Form.Command6, &Form.Check2, &Form.Check3, &Form.Check4, &Form.Command1,
                                      &Form.Command4, &Form.Command9, &Form.Command11})
            EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
        for (const Control* shown : {&Form.Label1, &Form.Command2, &Form.Label3(0), &Form.Label3(1), &Form.Label3(2),
                                     &Form.Label2(1), &Form.Label2(2), &Form.Label2(3)})
            EXPECT_TRUE(shown->Visible) << shown->Name.toStdString();
        EXPECT_TRUE(Form.Command3.Enabled);
        EXPECT_FALSE(Form.Text1.Enabled);
        EXPECT_FALSE(Form.Command2.Enabled);
    }
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(GeneralRules, StartNumberAbove1121StartsAtTheFirstQuestion)
{
    // 1122 records, so that a record exists for every number tried. The cases show that a start
    // number from 1 to 1121 names the question (index = number − 1). An empty box or any number
    // above 1121 starts at index 0.
    Folder.WriteBank(u"1.dat"_s, NumberedBank(1122));
    Sequential();
    const std::pair<QString, int> cases[] = {
        {u"1"_s, 0}, {QString(), 0}, {u"7"_s, 6}, {u"1121"_s, 1120}, {u"1122"_s, 0}, {u"9999"_s, 0},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed.toStdString());
        Start(1, 1, 1, typed);
        EXPECT_EQ(Form.CurrentIndex, shown);
        EXPECT_EQ(Form.Label1.Caption, Numbered(shown + 1));
    }
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(GeneralRules, MissingBankIsReportedAndLeavesOnlyTheWayBack)
{
    // No bank file is written, so loading 1.dat fails after the start has reseeded once and
    // emptied the bank. The question area is left half set up and the start-number box enabled,
    // and Command3 is the way on.
    Sequential();
    Form.QuestionBank[0].Text = u"Egy korábbi futás kérdése"_s;
    Sys.Reseeds = 0;

    Start(0, 1, 0);

    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_EQ(Sys.Messages[0].Prompt, FileNotFound(u"1.dat"_s));
    EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
    EXPECT_EQ(Sys.Messages[0].Title, u"Hiba!"_s);
    EXPECT_TRUE(Form.Command3.Enabled) << "after the message the learner can go back";
    EXPECT_EQ(Sys.Reseeds, 1) << "no presenter ran";

    // What the handler did before the load stays; nothing after it happens.
    EXPECT_FALSE(Form.WantMotor);
    EXPECT_TRUE(Form.WantMgv);
    EXPECT_EQ(Form.QuestionBank[0].Text, QString());
    EXPECT_TRUE(Form.Label1.Visible);
    EXPECT_EQ(Form.Label1.Caption, QString());
    EXPECT_TRUE(Form.Command2.Visible);
    EXPECT_FALSE(Form.Command6.Visible);
    EXPECT_FALSE(Form.Check4.Visible);
    EXPECT_FALSE(Form.Label3(0).Visible);
    EXPECT_FALSE(Form.Label2(1).Visible);
    EXPECT_TRUE(Form.Text1.Enabled);

    Form.Command3_Click();
    EXPECT_TRUE(Form.Command4.Visible);
}

TEST_F(GeneralRules, FilterPassesSpecialQuestionsOnlyForTheirCategory)
{
    struct Case {
        int Index;
        QString Category;
        bool Motor, Mgv, AutoB;
        bool Passes;
    };
    const Case cases[] = {
        {0, QString(), false, false, false, true},
        {1500, QString(), false, false, false, true},
        // The Mgv questions: records 1094 to 1111, ends included.
        {1093, QString(), false, false, false, true},
        {1094, QString(), false, false, false, false},
        {1111, QString(), false, false, false, false},
        {1112, QString(), false, false, false, true},
        {1094, QString(), false, true, false, true},
        {1111, QString(), false, true, false, true},
        {1100, u"Auto"_s, false, true, false, false},
        {1100, u"Motor"_s, true, false, true, false},
        // Tagged questions.
        {5, u"Auto"_s, true, true, false, false},
        {5, u"Auto"_s, false, false, true, true},
        {5, u"Motor"_s, false, true, true, false},
        {5, u"Motor"_s, true, false, false, true},
        // Tags compare exactly.
        {5, u"auto"_s, false, false, false, true},
        {5, u"MOTOR"_s, false, false, false, true},
        {5, u"Motor "_s, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Index << " \"" << c.Category.toStdString() << "\" motor " << c.Motor
                                          << " mgv " << c.Mgv << " auto " << c.AutoB);
        // Only the tag of the record under test changes. The three wanted flags are set per case,
        // overriding the fixture's all-true defaults.
        Form.QuestionBank[c.Index].Category = c.Category;
        Form.WantMotor = c.Motor;
        Form.WantMgv = c.Mgv;
        Form.WantAuto = c.AutoB;
        EXPECT_EQ(Form.PassesCategoryFilter(c.Index), c.Passes);
    }
}

TEST_F(GeneralRules, SequentialRunShowsTaggedQuestionsOnlyForTheTickedCategories)
{
    // Each case starts the run, then five times answers the shown question and presses Ok. With
    // nothing ticked, questions 2 to 4 are filtered, so the wrap from 5 to question 2 falls
    // through to 5 again. With Motor only, 3 and 4 are skipped, giving 2, 5, 2, 5.
    Folder.WriteBank(u"1.dat"_s, TaggedBank());
    Sequential();
    struct Case {
        const char* Name;
        int Motor, AutoB;
        std::vector<int> Shown;  // question numbers, the start and five presses of Ok.
    };
    // Past the last question the run goes on with question 2, the motorcycle question.
    const Case cases[] = {
        {"none", 0, 0, {1, 5, 5, 5, 5, 5}},
        {"motorcycle", 1, 0, {1, 2, 5, 2, 5, 2}},
        {"category B, either marker", 0, 1, {1, 3, 4, 5, 3, 4}},
        {"both", 1, 1, {1, 2, 3, 4, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(c.Motor, 0, c.AutoB);
        // The first entry records the question shown by the start itself, before any press.
        std::vector<int> shown{Form.CurrentIndex + 1};
        for (int press = 0; press < 5; ++press) {
            AnswerShown();
            Form.Command2_Click();
            shown.push_back(Form.CurrentIndex + 1);
            EXPECT_EQ(Form.Label1.Caption, Numbered(shown.back()));
        }
        EXPECT_EQ(shown, c.Shown);
    }
}

TEST_F(GeneralRules, MgvQuestionsAreSkippedUnlessTicked)
{
    // Questions 1 and 2, plus indices 1093 to 1112: the whole Mgv range and one record on each
    // side. Stepping from 1092 without Mgv, 1093 passes and 1094–1111 are skipped to 1112. Index
    // 1113 is then empty, so the step falls back to index 1.
    std::vector<std::pair<int, QuestionRecord>> records{{0, Question(Numbered(1), TwoOptions, u'a')},
                                                        {1, Question(Numbered(2), TwoOptions, u'a')}};
    for (int index = 1093; index <= 1112; ++index)
        records.emplace_back(index, Question(Numbered(index + 1), TwoOptions, u'a'));
    Fill(records);
    // A draw that gives index k in random order.
    const auto drawFor = [](int index) { return (static_cast<float>(index) - 0.5f) / 1119.0f; };

    for (const bool mgv : {false, true}) {
        SCOPED_TRACE(mgv ? "Mgv ticked" : "Mgv not ticked");
        Form.WantMgv = mgv;
        Sequential();
        // One below the first record of the range, so the three steps cross all of it.
        Form.CurrentIndex = 1092;
        std::vector<int> shown;
        for (int call = 0; call < 3; ++call) {
            Form.KerdesVE();
            shown.push_back(Form.CurrentIndex);
        }
        const std::vector<int> expected = mgv ? std::vector<int>{1093, 1094, 1095} : std::vector<int>{1093, 1112, 1};
        EXPECT_EQ(shown, expected);

        Form.Check1.Value = 1;
        // Without Mgv the first three draws land in the Mgv range and are each rejected, so the
        // fourth, 1112, is shown. With Mgv the first draw, 1111, stands.
        Sys.Draws = {drawFor(1111), drawFor(1094), drawFor(1100), drawFor(1112)};
        Form.KerdesVE();
        EXPECT_EQ(Form.CurrentIndex, mgv ? 1111 : 1112) << "random order draws again";
    }
}

TEST_F(GeneralRules, StartOrJumpToAFilteredQuestionGoesOnToTheNextOneThatPasses)
{
    Folder.WriteBank(u"1.dat"_s, TaggedBank());
    Sequential();

    // From the start number: question 3 is for category B only.
    Start(1, 1, 0, u"3"_s);
    EXPECT_EQ(Form.Label1.Caption, Numbered(5));

    // With "+": question 2 is for motorcycles only; the search goes on sequentially.
    Start(0, 1, 1, u"1"_s);
    // Motor is unticked in this run, so the jump to question 2 falls through to question 3, which
    // passes because B is ticked.
    Form.Text1.Text = u"2"_s;
    Form.Command10_Click();
    EXPECT_EQ(Form.Label1.Caption, Numbered(3));
    EXPECT_FALSE(Form.StartPending);

    // In random order the search goes on with a new draw.
    Form.Check1.Value = 1;
    // Text1 still holds 2, so the jump is rejected again and a draw is made. 2.5/1119 × 1119 =
    // 2.5, whose whole part 2 plus 1 gives index 3: question 4, tagged for B and passing.
    Sys.Draws = {2.5f / 1119.0f};
    Form.Command10_Click();
    EXPECT_EQ(Form.Label1.Caption, Numbered(4));
    EXPECT_FALSE(Form.StartPending);
}

TEST_F(GeneralRules, RandomOrderDrawsFromTheSecondQuestionTo1120)
{
    // Random order via Check1. The cases fit index = whole part of draw × 1119, plus 1: a draw of
    // 0 gives 1, 0.5 gives 559 + 1 = 560, and the largest float below one gives 1119. With only 10
    // records loaded, a draw landing on an empty record (560 or 10) shows index 1 instead.
    struct Case {
        int Loaded;  // records 0 to Loaded - 1
        float Draw;
        int Shown;
    };
    const Case cases[] = {
        {1501, 0.0f, 1},
        {1501, LargestBelowOne, 1119},
        {1501, 0.5f, 560},
        {1501, 1118.5f / 1119.0f, 1119},
        // Beyond the loaded questions a draw shows the second one.
        {10, 0.5f, 1},
        {10, 8.5f / 1119.0f, 9},
        {10, 9.5f / 1119.0f, 1},
    };
    Form.Check1.Value = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Loaded << " loaded, draw " << c.Draw);
        std::vector<std::pair<int, QuestionRecord>> records;
        for (int index = 0; index < c.Loaded; ++index)
            records.emplace_back(index, Question(Numbered(index + 1), TwoOptions, u'a'));
        Fill(records);
        Sys.Draws = {c.Draw};
        Form.KerdesVE();
        EXPECT_EQ(Form.CurrentIndex, c.Shown);
        EXPECT_EQ(Form.Label1.Caption, Numbered(c.Shown + 1));
    }
}

TEST_F(GeneralRules, SequentialStepAndJumpGoToTheSecondQuestionWhereThereIsNone)
{
    // Only indices 0, 1, 2 and 1500 hold records. A sequential step goes to the next index, or to
    // index 1 whenever that record is empty, as from 2 or from 1500. From −1 it goes to index 0.
    Fill({{0, Question(Numbered(1), TwoOptions, u'a')},
          {1, Question(Numbered(2), TwoOptions, u'a')},
          {2, Question(Numbered(3), TwoOptions, u'a')},
          {1500, Question(Numbered(1501), TwoOptions, u'a')}});
    Sequential();

    struct Step {
        std::int16_t Before;
        int Shown;
    };
    for (const Step& step : {Step{-1, 0}, Step{1, 2}, Step{2, 1}, Step{1499, 1500}, Step{1500, 1}, Step{32767, 1}}) {
        SCOPED_TRACE(::testing::Message() << "step from " << step.Before);
        Form.CurrentIndex = step.Before;
        Form.KerdesVE();
        EXPECT_EQ(Form.CurrentIndex, step.Shown);
    }

    struct Jump {
        QString Typed;
        int Shown;
    };
    // With StartPending set, KerdesVE reads Text1 as a question number. "2.6" lands on index 2, as
    // 3 would, and 1501 reaches the last record. A number naming an empty or absent record, zero,
    // a negative, a non-number or an empty box all end on index 1.
    const Jump jumps[] = {
        {u"1"_s, 0}, {u"3"_s, 2},  {u"2.6"_s, 2},   {u"1501"_s, 1500}, {u"100"_s, 1}, {u"1502"_s, 1},
        {u"0"_s, 1}, {u"-4"_s, 1}, {u"40000"_s, 1}, {QString(), 1},    {u"x"_s, 1},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(::testing::Message() << "jump to \"" << jump.Typed.toStdString() << '"');
        Form.CurrentIndex = 0;
        Form.Text1.Text = jump.Typed;  // as it may stand in the box, whatever the box let through
        Form.StartPending = true;
        Form.KerdesVE();
        EXPECT_EQ(Form.CurrentIndex, jump.Shown);
        EXPECT_FALSE(Form.StartPending);
    }
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(GeneralRules, EachQuestionPutsTheWindowIntoTheLayoutOfItsKind)
{
    // Six records alternate between the crossing-order and the options layout, with and without
    // pictures, so each layout is checked after each kind of predecessor. Picture files exist only
    // for the three names used.
    const QuestionRecord records[] = {
        CrossingQuestion(CrossingText, u"A, B, C, Ön"_s, u"k0.bmp"_s),
        Question(u"Szabad-e megállni?"_s, ThreeOptions, u'c', u"p1.bmp"_s),
        CrossingQuestion(u"8.   Az áthaladás sorrendje:"_s, u"(B?A)"_s),
        Question(u"Kell-e jelezni?"_s, TwoOptions, u'b'),
        CrossingQuestion(u"9.   Az áthaladás sorrendje:"_s, u"A, (L-B)"_s, u"k4.bmp"_s),
        CrossingQuestion(u"10.  Az áthaladás sorrendje:"_s, u"T, A"_s),
    };
    std::vector<std::pair<int, QuestionRecord>> bank;
    for (int index = 0; index < 6; ++index)
        bank.emplace_back(index, records[index]);
    Fill(bank);
    for (const QString& picture : {u"1_k0.bmp"_s, u"1_p1.bmp"_s, u"1_k4.bmp"_s})
        Folder.WritePicture(picture);
    Sequential();
    // −1 so that the first sequential step shows record 0.
    Form.CurrentIndex = -1;

    // Every draw is 0: the options stay in their stored order.
    Form.KerdesVE();
    {
        SCOPED_TRACE("crossing order with a picture, first of the run");
        ExpectCrossingLayout(records[0], false);
    }
    AnswerShown();
    Form.Command2_Click();
    {
        SCOPED_TRACE("three options with a picture, after a crossing order");
        ExpectPlainLayout(records[1], ThreeOptions);
        // Label4 shows how many options the question has.
        EXPECT_EQ(Form.Label4.Caption, u"3"_s);
    }
    AnswerShown();
    Form.Command2_Click();
    {
        SCOPED_TRACE("crossing order without a picture, after options");
        ExpectCrossingLayout(records[2], false);
    }
    AnswerShown();
    Form.Command2_Click();
    {
        SCOPED_TRACE("two options without a picture");
        ExpectPlainLayout(records[3], TwoOptions);
        EXPECT_EQ(Form.Label4.Caption, u"2"_s);
    }
    AnswerShown();
    Form.Command2_Click();
    {
        SCOPED_TRACE("crossing order with a picture, after options");
        ExpectCrossingLayout(records[4], false);
    }
    AnswerShown();
    // Answering a crossing question shows the verdict line. The next crossing question must empty
    // it but keep it shown, unlike after an options question.
    ASSERT_TRUE(Form.Label10.Visible);
    Form.Command2_Click();
    {
        SCOPED_TRACE("crossing order after an answered one: the verdict line is emptied, not hidden");
        ExpectCrossingLayout(records[5], true);
    }
    // Exactly the three pictures named, in the order their questions were shown.
    EXPECT_EQ(Sys.PicturesTried,
              (QStringList{PicturePath(u"k0.bmp"_s), PicturePath(u"p1.bmp"_s), PicturePath(u"k4.bmp"_s)}));
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(GeneralRules, CrossingQuestionIsTheExactTextBehindAFiveCharacterPrefix)
{
    struct Case {
        QString Text;
        bool Crossing;
    };
    // Only five leading characters followed by the exact phrase count. Four or six characters,
    // none, a different case or a trailing space all keep the options layout.
    const Case cases[] = {
        {u"12.  Az áthaladás sorrendje:"_s, true},   {u"1234Az áthaladás sorrendje:"_s, false},
        {u"123456Az áthaladás sorrendje:"_s, false}, {u"Az áthaladás sorrendje:"_s, false},
        {u"12.  az áthaladás sorrendje:"_s, false},  {u"12.  AZ ÁTHALADÁS SORRENDJE:"_s, false},
        {u"12.  Az áthaladás sorrendje: "_s, false},
    };
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        QuestionRecord record = Question(c.Text, {u"a) A, B"_s, u"b) B, A"_s}, u'a');
        record.Answer = u"A, B"_s;  // an order of a set, so only the text decides
        Fill({{0, record}});
        Form.CurrentIndex = -1;
        Form.KerdesVE();
        EXPECT_EQ(Form.Combo1.Visible, c.Crossing);
        EXPECT_EQ(Form.Command7.Visible, c.Crossing);
        EXPECT_EQ(Form.Label11.Visible, c.Crossing);
        EXPECT_EQ(Form.Label2(1).Visible, !c.Crossing);
        EXPECT_EQ(Form.Label3(0).Visible, !c.Crossing);
    }
}

TEST_F(GeneralRules, PictureThatCannotBeLoadedStopsThePresenterAfterTheQuestionText)
{
    // Two records are shown and answered in turn, so a picture is on screen when the third record,
    // whose picture file is never written, is presented. The state captured before Ok must survive
    // the failure, except for the question text and what the new question's kind changes first.
    struct Case {
        const char* Name;
        std::vector<QuestionRecord> Before;  // shown and answered in turn
        QuestionRecord Failing;
    };
    const Case cases[] = {
        {"options after a crossing order with a picture",
         {Question(u"Első"_s, ThreeOptions, u'b'), CrossingQuestion(CrossingText, u"A, B"_s, u"kereszt.bmp"_s)},
         Question(u"Harmadik"_s, TwoOptions, u'a', u"nincs.bmp"_s)},
        {"crossing order after options with a picture",
         {CrossingQuestion(CrossingText, u"A, T"_s), Question(u"Második"_s, ThreeOptions, u'c', u"tábla.bmp"_s)},
         CrossingQuestion(u"8.   Az áthaladás sorrendje:"_s, u"A, B"_s, u"nincs.bmp"_s)},
    };
    Folder.WritePicture(u"1_kereszt.bmp"_s);
    Folder.WritePicture(u"1_tábla.bmp"_s);
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{0, c.Before[0]}, {1, c.Before[1]}, {2, c.Failing}});
        // From −1 the first Ok shows record 0.
        Form.CurrentIndex = -1;
        for (std::size_t i = 0; i < c.Before.size(); ++i) {
            Form.Command2_Click();
            AnswerShown();
        }
        const QStringList captions = Captions();
        const QString marker = Form.Label4.Caption;
        const QStringList entries = Form.Combo1.Items;
        const QString picture = Form.Picture1.Picture;
        const Control* defaultButton = Form.DefaultButton();
        ASSERT_TRUE(Form.Command2.Enabled);
        ASSERT_TRUE(Form.Picture1.Visible);
        // Messages from the previous case are dropped, so exactly one new message is expected.
        Sys.Messages.clear();

        Form.Command2_Click();

        ASSERT_EQ(Sys.Messages.size(), 1u);
        EXPECT_EQ(Sys.Messages[0].Prompt, FileNotFound(PicturePath(u"nincs.bmp"_s)));
        EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
        EXPECT_EQ(Sys.Messages[0].Title, u"Hiba!"_s);
        EXPECT_EQ(Form.CurrentIndex, 2);
        EXPECT_EQ(Form.Label1.Caption, c.Failing.Text);
        // The previous question's picture, options, marker, list and buttons stay.
        EXPECT_TRUE(Form.Picture1.Visible);
        EXPECT_EQ(Form.Picture1.Picture, picture);
        EXPECT_EQ(Captions(), captions);
        EXPECT_EQ(Form.Label4.Caption, marker);
        EXPECT_EQ(Form.Combo1.Items, entries);
        EXPECT_EQ(Form.DefaultButton(), defaultButton);
        EXPECT_TRUE(Form.Command2.Enabled);
        // What the kind of the new question changes before its picture has happened.
        if (zanmor::IsCrossingQuestion(c.Failing.Text)) {
            EXPECT_FALSE(Form.Command7.Enabled);
        } else {
            for (const Control* hidden : {&Form.Combo1, &Form.Command7, &Form.Label10, &Form.Label11})
                EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
            EXPECT_TRUE(Form.Command7.Enabled);
            for (int slot = 1; slot <= 3; ++slot)
                EXPECT_TRUE(Form.Label2(slot).Visible) << "option row " << slot;
        }
    }
}

TEST_F(GeneralRules, SearchThatFindsNoQuestionForTheCategoriesEndsWithAMessageOnTheWindow)
{
    // Only the first question is general, and the search never comes back to it: past the last
    // question the run goes on with the second one.
    QStringList bank = CrossingRecord(CrossingText, u"A, B"_s, u"kereszt.bmp"_s);
    for (int number = 2; number <= 4; ++number) {
        bank << AutoMarker;
        bank += PlainRecord(Numbered(number), TwoOptions, u'a');
    }
    Folder.WriteBank(u"1.dat"_s, bank);
    Folder.WritePicture(u"1_kereszt.bmp"_s);

    // The same dead end is reached in both orders. Check1 is set only after the start, so the
    // start itself runs sequentially.
    for (const int random : {0, 1}) {
        SCOPED_TRACE(random ? "random order" : "sequential order");
        Sequential();
        Start(1, 1, 0);
        ASSERT_EQ(Form.Label1.Caption, CrossingText);
        AnswerShown();
        Form.Check1.Value = random;

        Form.Command2_Click();

        // No message box is shown: the window shows the text, hides the whole question area and
        // disables Ok, and Command3 leads back to the choice of modes.
        EXPECT_EQ(Form.Label1.Caption, NoQuestion);
        EXPECT_TRUE(Form.Label1.Visible);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_FALSE(Form.Label2(slot).Visible) << "option row " << slot;
        for (const Control* hidden : {&Form.Label3(0), &Form.Label3(1), &Form.Label3(2), &Form.Combo1, &Form.Command7,
                                      &Form.Label10, &Form.Label11, &Form.Picture1})
            EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
        EXPECT_FALSE(Form.Command2.Enabled);
        EXPECT_TRUE(Form.Command3.Enabled) << "the learner can choose other categories";
        EXPECT_TRUE(Sys.Messages.empty());

        Form.Command3_Click();
        EXPECT_TRUE(Form.Command4.Visible);
    }
}

TEST_F(GeneralRules, OkAndPlusShowGeneralRulesQuestionsWithTheirPictures)
{
    Folder.WritePicture(u"1_p.jpg"_s);
    std::vector<std::pair<int, QuestionRecord>> records;
    for (int index = 0; index < 4; ++index)
        records.emplace_back(index, Question(Numbered(index + 1), TwoOptions, u'a', u"p.jpg"_s));
    Fill(records);
    Sequential();
    Form.CurrentIndex = 0;

    // From index 0, Ok steps to question 2 and tries its picture p.jpg under the 1_ prefix.
    Form.Command2_Click();
    EXPECT_EQ(Form.Label1.Caption, Numbered(2));
    EXPECT_EQ(Sys.PicturesTried, QStringList{PicturePath(u"p.jpg"_s)});

    Form.Text1.Text = u"4"_s;
    // Enabled here so that the jump takes effect and the test can see both controls disabled again
    // afterwards.
    Form.Text1.Enabled = Form.Command10.Enabled = true;
    Form.Command10_Click();
    EXPECT_EQ(Form.Label1.Caption, Numbered(4));
    EXPECT_FALSE(Form.StartPending);
    EXPECT_FALSE(Form.Text1.Enabled);
    EXPECT_FALSE(Form.Command10.Enabled);
    EXPECT_TRUE(Sys.Messages.empty());
}

}  // namespace

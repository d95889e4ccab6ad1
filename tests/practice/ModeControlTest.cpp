/*
 * Tests the handling shared by the driving-theory and work-safety modes: starting a run from a
 * mode button, the start-number box, the random-order box, restarting with Command3, and routing
 * Ok and + to the running mode's presenter. Each Mode entry pairs a start handler with the ModeKey
 * it must set and the bank file it loads, so one loop can drive either mode through a member
 * pointer. Handlers are called in the order a learner would click them. Most passes end with
 * Command3, so the next pass begins at the choice of modes.
 */
#include "PracticeFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using zanmor::Control;
using zanmor::Form1;
using zanmor::MsgBoxStyle;
using zanmor::practice_tests::NumberedBank;
using zanmor::practice_tests::PlainRecord;
using zanmor::practice_tests::PracticeFixture;

namespace {

using Handler = void (Form1::*)();

// A start button as data. Start is called through a member-function pointer; Key and BankFile are
// what that handler must set and load.
struct Mode {
    const char* Name;
    Handler Start;
    QString Key;
    QString BankFile;
};

const Mode Jarmuel{"driving theory", &Form1::Command1_Click, u"Jarmuel"_s, u"2.dat"_s};
const Mode Munka{"work safety", &Form1::Command9_Click, u"Munka"_s, u"5.dat"_s};

QString FileNotFound(const QString& firstLine)
{
    // Same missing-file prompt as in the general-rules tests, built from the bank file name.
    return firstLine + u"\r\n\r\nfájl nem található!\r\nHa kijavitottad a hibát probálkozz újra!"_s;
}

// Prompt shown when the start-number box refuses what was typed.
const QString Refused = u"Csak 0-nál nagyobb számot lehet beírni!!!"_s;

using ModeControl = PracticeFixture;

TEST_F(ModeControl, StartNumberChoosesTheFirstQuestionOfTheRun)
{
    // The start number is typed before the mode button. Up to 241 it names the question (index =
    // number − 1); above 241, as 242 and 9999, the run starts at index 0. A number whose record is
    // empty, such as 241 in a 10-record bank, falls through to index 1.
    struct Case {
        const ::Mode& Mode;
        int Records;
        QString Typed;
        int Shown;
    };
    const Case cases[] = {
        {Jarmuel, 10, u"1"_s, 0},      {Jarmuel, 10, QString(), 0}, {Jarmuel, 10, u"4"_s, 3},
        {Jarmuel, 242, u"241"_s, 240}, {Jarmuel, 10, u"241"_s, 1},  // record 240 is empty: on to the second record
        {Jarmuel, 242, u"242"_s, 0},                                // above the limit: from question 1
        {Jarmuel, 242, u"9999"_s, 0},  {Munka, 242, u"241"_s, 240}, {Munka, 242, u"242"_s, 0},
    };
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Mode.Name << ", typed \"" << c.Typed.toStdString() << '"');
        Folder.WriteBank(c.Mode.BankFile, NumberedBank(c.Records));
        Form.SetText1(c.Typed);
        (Form.*c.Mode.Start)();
        EXPECT_EQ(Form.CurrentIndex, c.Shown);
        EXPECT_EQ(Form.Label1.Caption, u"%1. kérdés"_s.arg(c.Shown + 1));
        EXPECT_TRUE(Sys.Messages.empty());
        // Back to the choice of modes, so the next case's start button is pressed from there.
        Form.Command3_Click();
    }
}

TEST_F(ModeControl, StartingARunLoadsItsBankAndShowsTheQuestionArea)
{
    // Each mode loads its own bank after emptying the old one. A leftover at index 50 must be
    // gone, both counts reset, and exactly two reseeds made.
    Sequential();
    for (const Mode& mode : {Jarmuel, Munka}) {
        SCOPED_TRACE(mode.Name);
        Folder.WriteBank(mode.BankFile, NumberedBank(2));
        Form.QuestionBank[50].Text = u"Egy korábbi futás kérdése"_s;
        Form.GoodCount = 4;
        Form.BadCount = 2;
        Sys.Reseeds = 0;

        (Form.*mode.Start)();

        EXPECT_EQ(Form.ModeKey, mode.Key);
        EXPECT_EQ(Form.Label1.Caption, u"1. kérdés"_s);
        EXPECT_EQ(Form.QuestionBank[50].Text, QString()) << "the bank is emptied before loading";
        EXPECT_EQ(Form.GoodCount, 0);
        EXPECT_EQ(Form.BadCount, 0);
        EXPECT_EQ(Sys.Reseeds, 2) << "once by the start, once by the presenter";
        EXPECT_TRUE(Form.Image2.Visible);
        EXPECT_FALSE(Form.Image1.Visible);
        for (const Control* button : {&Form.Command1, &Form.Command4, &Form.Command9, &Form.Command11})
            EXPECT_FALSE(button->Visible) << button->Name.toStdString();
        for (const Control* shown : {&Form.Label1, &Form.Label3(0), &Form.Label3(1), &Form.Label3(2), &Form.Label2(1),
                                     &Form.Label2(2), &Form.Label2(3)})
            EXPECT_TRUE(shown->Visible) << shown->Name.toStdString();
        EXPECT_TRUE(Form.Command3.Enabled);
        EXPECT_FALSE(Form.Text1.Enabled);
        EXPECT_FALSE(Form.Command2.Enabled);
        EXPECT_TRUE(Form.Label3(0).Enabled);
        Form.Command3_Click();
    }
}

TEST_F(ModeControl, MissingBankFileIsReportedAndLeavesOnlyTheWayBack)
{
    // No bank file is written, so the load fails. OnMsgBox records Command3's state while the
    // message is up: it must be disabled then and enabled afterwards. The mode key, hidden mode
    // buttons and emptied bank set before the load remain, but the question area never appears.
    Sequential();
    for (const Mode& mode : {Jarmuel, Munka}) {
        SCOPED_TRACE(mode.Name);
        Sys.Messages.clear();
        Sys.Reseeds = 0;
        Form.QuestionBank[0].Text = u"Egy korábbi futás kérdése"_s;
        bool wayBackDuringMessage = true;
        Sys.OnMsgBox = [&](const auto&) { wayBackDuringMessage = Form.Command3.Enabled; };

        (Form.*mode.Start)();

        ASSERT_EQ(Sys.Messages.size(), 1u);
        EXPECT_EQ(Sys.Messages[0].Prompt, FileNotFound(mode.BankFile));
        EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
        EXPECT_EQ(Sys.Messages[0].Title, u"Hiba!"_s);
        EXPECT_FALSE(wayBackDuringMessage);
        EXPECT_TRUE(Form.Command3.Enabled) << "after the message the learner can go back";

        // What the handler did before the load stays; nothing after it happens.
        EXPECT_EQ(Form.ModeKey, mode.Key);
        EXPECT_FALSE(Form.Command1.Visible);
        EXPECT_FALSE(Form.Command9.Visible);
        EXPECT_TRUE(Form.Image2.Visible);
        EXPECT_EQ(Form.QuestionBank[0].Text, QString());
        EXPECT_FALSE(Form.Label1.Visible);
        EXPECT_FALSE(Form.Label3(0).Visible);
        EXPECT_FALSE(Form.Label2(1).Visible);
        EXPECT_TRUE(Form.Text1.Enabled);
        EXPECT_EQ(Sys.Reseeds, 1) << "no presenter ran";

        Form.Command3_Click();
        EXPECT_TRUE(Form.Command1.Visible);
        EXPECT_TRUE(Form.Command9.Visible);
    }
}

TEST_F(ModeControl, StartNumberBoxRefusesZeroAndNonNumbersWithOneMessage)
{
    // Each refused entry gives exactly one message without an icon, empties the box and leaves
    // CurrentIndex at 7.
    const QString refused[] = {u"0"_s, u"a"_s, u"-3"_s, u"1e9"_s, u"0.4"_s};
    for (const QString& typed : refused) {
        SCOPED_TRACE(typed.toStdString());
        Sys.Messages.clear();
        Form.CurrentIndex = 7;
        Form.SetText1(typed);
        ASSERT_EQ(Sys.Messages.size(), 1u);
        EXPECT_EQ(Sys.Messages[0].Prompt, Refused);
        EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::OkOnly) << "no icon";
        EXPECT_EQ(Sys.Messages[0].Title, u"Zanmor - Teszt"_s);
        EXPECT_EQ(Form.Text1.Text, QString());
        EXPECT_EQ(Form.CurrentIndex, 7);
    }

    // Also right after going back to the choice of modes.
    Sys.Messages.clear();
    Form.Command3_Click();
    Form.SetText1(u"x"_s);
    EXPECT_EQ(Sys.Messages.size(), 1u);
    // Command3 puts CurrentIndex at −1, and the refused entry leaves it there.
    EXPECT_EQ(Form.CurrentIndex, -1);
}

TEST_F(ModeControl, StartNumberBoxTakesAnyNumberAboveZeroUpToFourDigits)
{
    struct Case {
        QString Typed;
        int Index;
    };
    // An accepted number sets CurrentIndex to number − 1 at once, so 9999 gives 9998.
    const Case cases[] = {{u"1"_s, 0}, {u"5"_s, 4}, {u"241"_s, 240}, {u"9999"_s, 9998}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Form.SetText1(c.Typed);
        EXPECT_EQ(Form.CurrentIndex, c.Index);
    }
    // Clearing the box afterwards is neither refused nor applied.
    Form.SetText1(QString());
    EXPECT_EQ(Form.CurrentIndex, 9998) << "an emptied box changes nothing";
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(ModeControl, TypedNumberIsTheLastQuestionForOkButTheNextOneForPlus)
{
    struct Case {
        const char* Name;
        Handler Button;
        int Shown;
    };
    // Both passes answer question 1 and then type 5. Ok takes the typed number as the question
    // just finished and shows the next one, index 5; + shows question 5 itself, index 4. Either
    // way the box and + end disabled and StartPending cleared.
    const Case cases[] = {{"Ok.", &Form1::Command2_Click, 5}, {"+", &Form1::Command10_Click, 4}};
    Folder.WriteBank(u"2.dat"_s, NumberedBank(10));
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Form.SetText1(u"1"_s);
        Form.Command1_Click();
        Form.Label3_Click(0);
        Form.SetText1(u"5"_s);

        (Form.*c.Button)();

        EXPECT_EQ(Form.CurrentIndex, c.Shown);
        EXPECT_EQ(Form.Label1.Caption, u"%1. kérdés"_s.arg(c.Shown + 1));
        EXPECT_FALSE(Form.Text1.Enabled);
        EXPECT_FALSE(Form.Command10.Enabled);
        EXPECT_FALSE(Form.StartPending);
        Form.Command3_Click();
    }
}

TEST_F(ModeControl, RandomOrderLocksTheStartNumberOnlyWhileAModeIsBeingChosen)
{
    enum class Screen { Modes, Categories, Run };
    struct Case {
        const char* Name;
        enum Screen Screen;
        std::vector<int> Ticks;  // the box's value after each click
        QString Text;
        bool TextEnabled;
    };
    // The screen is faked by visible controls: Command1 for the choice of modes, Check4 for the
    // categories. Off a run, ticking sets the box to 1 and locks it; unticking unlocks it but
    // keeps the 1. In a run the disabled box keeps 7.
    const Case cases[] = {
        {"ticked on the choice of modes", Screen::Modes, {1}, u"1"_s, false},
        {"ticked, then unticked on the choice of modes", Screen::Modes, {1, 0}, u"1"_s, true},
        {"ticked on the choice of categories", Screen::Categories, {1}, u"1"_s, false},
        // During a run the box waits for an answer; the click only changes the order.
        {"ticked during a run", Screen::Run, {1}, u"7"_s, false},
        {"unticked during a run", Screen::Run, {0}, u"7"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Form.Command1.Visible = c.Screen == Screen::Modes;
        Form.Check4.Visible = c.Screen == Screen::Categories;
        // Set to the opposite of the first tick, so each click below is a real change of the box.
        Form.Check1.Value = 1 - c.Ticks.front();
        Form.Text1.Enabled = c.Screen != Screen::Run;
        Form.SetText1(u"7"_s);
        Form.CurrentIndex = 6;

        for (const int tick : c.Ticks) {
            Form.Check1.Value = tick;
            Form.Check1_Click();
        }

        EXPECT_EQ(Form.Text1.Text, c.Text);
        EXPECT_EQ(Form.Text1.Enabled, c.TextEnabled);
        EXPECT_EQ(Form.CurrentIndex, c.Text.toInt() - 1) << "the new text counts as typed";
    }
}

TEST_F(ModeControl, RestartRestoresTheChoiceOfModesButKeepsTheMode)
{
    // A one-question driving-theory bank; each pass starts a run and answers it before the exam
    // leftovers are faked.
    Folder.WriteBank(u"2.dat"_s, PlainRecord(u"Kérdés"_s, {u"a) Igen."_s, u"b) Nem."_s}, u'a'));
    for (const int random : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "random order " << random);
        Form.Check1.Value = random;
        Form.Command1_Click();
        Form.Label3_Click(1);
        Form.StartPending = true;
        // Leftovers of an exam broken off earlier.
        for (Control* exam : {&Form.Label13, &Form.Label14, &Form.Label15, &Form.Label16, &Form.Label11, &Form.Combo1,
                              &Form.Command7, &Form.Picture1})
            exam->Visible = true;
        for (Control* practice : {&Form.Label9, &Form.Text1, &Form.Command10, &Form.Check1})
            practice->Visible = false;
        Form.Label13.Top = 1104;
        Form.Label8.Top = 1440;
        Form.Label7.Caption = u"Vizsga:"_s;

        // Command3 must undo the faked leftovers: the exam controls hidden, the practice controls
        // shown, Label13 and Label8 back in place and Label7 retitled. It also resets the counts
        // and CurrentIndex to −1, and locks the start-number box only in random order. ModeKey,
        // StartPending and the loaded bank stay.
        Form.Command3_Click();

        EXPECT_EQ(Form.Label5.Caption, u"A Jó válaszok száma: 0"_s);
        EXPECT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: 0"_s);
        EXPECT_EQ(Form.Label7.Caption, u"Statisztika:"_s);
        EXPECT_EQ(Form.Label8.Caption, u"Megválaszolt kérdések száma: 0"_s);
        EXPECT_EQ(Form.Label13.Top, 1440);
        EXPECT_EQ(Form.Label8.Top, 1104);
        EXPECT_EQ(Form.GoodCount, 0);
        EXPECT_EQ(Form.BadCount, 0);
        EXPECT_EQ(Form.CurrentIndex, -1);
        EXPECT_EQ(Form.Text1.Enabled, random == 0);
        EXPECT_FALSE(Form.Image2.Visible);
        EXPECT_TRUE(Form.Image1.Visible);
        for (const Control* shown : {&Form.Label9, &Form.Text1, &Form.Command10, &Form.Check1, &Form.Command1,
                                     &Form.Command4, &Form.Command9, &Form.Command11})
            EXPECT_TRUE(shown->Visible) << shown->Name.toStdString();
        for (const Control* hidden : {&Form.Label13, &Form.Label14, &Form.Label15, &Form.Label16, &Form.Picture1,
                                      &Form.Label1, &Form.Label3(0), &Form.Label3(1), &Form.Label3(2), &Form.Label2(1),
                                      &Form.Label2(2), &Form.Label2(3), &Form.Label11, &Form.Combo1, &Form.Command7})
            EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
        for (const zanmor::Line* line : Form.Lines())
            EXPECT_FALSE(line->Visible) << line->Name.toStdString();
        EXPECT_FALSE(Form.Command2.Enabled);
        EXPECT_FALSE(Form.Command3.Enabled);
        // "+" would show the old mode's question over the mode buttons.
        EXPECT_FALSE(Form.Command10.Enabled);

        EXPECT_EQ(Form.ModeKey, u"Jarmuel"_s);
        EXPECT_TRUE(Form.StartPending);
        EXPECT_EQ(Form.QuestionBank[0].Text, u"Kérdés"_s);
        // Cleared, so that the next pass starts without a pending jump.
        Form.StartPending = false;
    }
}

TEST_F(ModeControl, OkAndPlusCallThePresenterOfTheRunningMode)
{
    // Every question has a picture, so the picture tried names the bank of the presenter.
    struct Case {
        const char* Name;
        QString ModeKey;
        Handler Button;
        QString Picture;  // empty: no presenter runs
    };
    // The prefix 2_ or 5_ in the picture path shows which bank's presenter ran. Without a mode no
    // picture is tried, yet Label1 is visible and the box and + are disabled all the same.
    const Case cases[] = {
        {"Ok. in driving theory", u"Jarmuel"_s, &Form1::Command2_Click, u"/kep/2_p.jpg"_s},
        {"+ in driving theory", u"Jarmuel"_s, &Form1::Command10_Click, u"/kep/2_p.jpg"_s},
        {"Ok. in work safety", u"Munka"_s, &Form1::Command2_Click, u"/kep/5_p.jpg"_s},
        {"+ in work safety", u"Munka"_s, &Form1::Command10_Click, u"/kep/5_p.jpg"_s},
        {"Ok. before a mode is chosen", QString(), &Form1::Command2_Click, QString()},
        {"+ before a mode is chosen", QString(), &Form1::Command10_Click, QString()},
    };
    Folder.WritePicture(u"2_p.jpg"_s);
    Folder.WritePicture(u"5_p.jpg"_s);
    // Records 0 and 1 are the same two-option question with picture p.jpg.
    Form.QuestionBank[0] =
        zanmor::practice_tests::Question(u"Kérdés"_s, {u"a) Igen."_s, u"b) Nem."_s}, u'a', u"p.jpg"_s);
    Form.QuestionBank[1] = Form.QuestionBank[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Form.ModeKey = c.ModeKey;
        Form.StartPending = false;
        Form.Text1.Enabled = Form.Command10.Enabled = true;
        Sys.PicturesTried.clear();

        (Form.*c.Button)();

        EXPECT_EQ(Sys.PicturesTried, c.Picture.isEmpty() ? QStringList() : QStringList{Folder.Path() + c.Picture});
        EXPECT_TRUE(Form.Label1.Visible);
        EXPECT_FALSE(Form.Text1.Enabled);
        EXPECT_FALSE(Form.Command10.Enabled);
    }
    EXPECT_TRUE(Form.StartPending) << "a jump without a mode waits for a presenter";
}

TEST_F(ModeControl, PracticeRoundTrip)
{
    // Three questions of the driving-theory bank, the second with a picture. Only that picture
    // file is written, under the 2_ prefix.
    QStringList bank = PlainRecord(u"Mikor fékez?"_s, {u"a) Soha."_s, u"b) Időben."_s, u"c) Későn."_s}, u'b');
    bank += PlainRecord(u"Szabad-e előzni?"_s, {u"a) Igen."_s, u"b) Nem."_s}, u'a', u"elozes.jpg"_s);
    bank += PlainRecord(u"Mit jelez a tábla?"_s, {u"a) Tilos."_s, u"b) Kötelező."_s, u"c) Veszélyt."_s}, u'c');
    Folder.WriteBank(u"2.dat"_s, bank);
    Folder.WritePicture(u"2_elozes.jpg"_s);
    Sequential();

    Form.Command1_Click();
    EXPECT_EQ(Form.Label1.Caption, u"Mikor fékez?"_s);
    EXPECT_EQ(Captions(), (QStringList{u"a) Soha."_s, u"b) Időben."_s, u"c) Későn."_s}));
    EXPECT_FALSE(Form.Picture1.Visible);
    EXPECT_FALSE(Form.Command2.Enabled);

    // A right answer shows Line5 and enables Ok, which becomes the default button.
    Form.Label3_Click(1);  // right
    EXPECT_TRUE(Form.Line5.Visible);
    EXPECT_EQ(Form.Label5.Caption, u"A Jó válaszok száma: 1"_s);
    EXPECT_TRUE(Form.Command2.Enabled);
    EXPECT_EQ(Form.DefaultButton(), &Form.Command2);

    Form.Command2_Click();
    EXPECT_EQ(Form.Label1.Caption, u"Szabad-e előzni?"_s);
    EXPECT_TRUE(Form.Picture1.Visible);
    EXPECT_FALSE(Form.Label3(2).Visible);
    EXPECT_FALSE(Form.Line5.Visible);

    // A wrong answer on the second question draws Line3 at the first option row and counts one bad
    // answer.
    Form.Label3_Click(1);  // wrong: the red cross points at the first row
    EXPECT_TRUE(Form.Line3.Visible);
    EXPECT_EQ(Form.Line3.Y1, 1080);
    EXPECT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: 1"_s);

    Form.Command2_Click();
    EXPECT_EQ(Form.Label1.Caption, u"Mit jelez a tábla?"_s);
    EXPECT_FALSE(Form.Picture1.Visible);
    EXPECT_TRUE(Form.Label3(2).Visible);
    Form.Label3_Click(2);  // right
    EXPECT_EQ(Form.Label8.Caption, u"Megválaszolt kérdések száma: 3"_s);

    // After the third question, Ok wraps to question 2, not question 1.
    Form.Command2_Click();
    EXPECT_EQ(Form.Label1.Caption, u"Szabad-e előzni?"_s) << "past the end the run goes on with question 2";

    Form.Command3_Click();
    EXPECT_TRUE(Form.Command1.Visible);
    EXPECT_EQ(Form.Label5.Caption, u"A Jó válaszok száma: 0"_s);
    EXPECT_FALSE(Form.Command2.Enabled);
    EXPECT_EQ(Form.ModeKey, u"Jarmuel"_s);

    // Command3 keeps the mode key and resets the counts, so Command1 starts a fresh run from
    // question 1.
    Form.Command1_Click();
    EXPECT_EQ(Form.Label1.Caption, u"Mikor fékez?"_s) << "a new run starts from the typed number again";
    EXPECT_TRUE(Sys.Messages.empty());
}

}  // namespace

/*
 * Drives the multiple-choice presenters KerdesJE and KerdesV of Form1 through PracticeFixture,
 * with FakePlatform handing out scripted Rnd draws and recording message boxes and picture loads.
 * Each test fills the question bank, sets CurrentIndex and the draws, calls a presenter, then
 * checks the index, the question and slot captions, the marker in Label4 and the state of boxes,
 * marks and picture. Form state carries over between table cases, so every case resets the bank,
 * index and draws itself.
 */
#include "PracticeFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using zanmor::Form1;
using zanmor::MsgBoxStyle;
using zanmor::QuestionRecord;
using zanmor::practice_tests::LargestBelowOne;
using zanmor::practice_tests::PracticeFixture;
using zanmor::practice_tests::Question;

namespace {

using Presenter = void (Form1::*)();

const QStringList ThreeOptions{u"a) Fékez."_s, u"b) Gyorsít."_s, u"c) Kormányoz."_s};
const QStringList TwoOptions{u"a) Igen."_s, u"b) Nem."_s};

class MultipleChoice : public PracticeFixture {
protected:
    MultipleChoice() { Form.ModeKey = u"Jarmuel"_s; }

    void Fill(std::initializer_list<std::pair<int, QuestionRecord>> records)
    {
        // Cleared first so records loaded by Form_Load or left by an earlier case cannot show
        // through; unlisted indices stay empty records.
        zanmor::ClearBank(Form.QuestionBank);
        for (const auto& [index, record] : records)
            Form.QuestionBank[index] = record;
    }

    // The state an answered question leaves: marks shown, boxes locked, "Ok." enabled.
    void Answered()
    {
        for (zanmor::Line* line : Form.Lines())
            line->Visible = true;
        // Answer boxes are numbered 0 to 2 on Label3, while option captions are numbered 1 to 3 on
        // Label2.
        for (int i = 0; i <= 2; ++i)
            Form.Label3(i).Enabled = false;
        Form.Command2.Enabled = true;
    }
};

// Index 0 is reached only from -1; every wrap lands on index 1, whether past index 1500 or, as the
// first case shows (2 then 1), on reaching an unfilled record.
TEST_F(MultipleChoice, SequentialStepWrapsToTheSecondRecordPastTheEnd)
{
    struct Case {
        const char* Name;
        std::int16_t Before;
        std::vector<int> Filled;
        std::vector<int> Shown;
    };
    const Case cases[] = {
        {"from the start", -1, {0, 1, 2}, {0, 1, 2, 1, 2, 1}},
        {"last record of the bank", 1499, {0, 1, 2, 1500}, {1500, 1, 2}},
        {"past the last record", 1500, {0, 1, 2}, {1, 2}},
    };
    // Done once before the loop, since Check1 stays off across cases.
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        zanmor::ClearBank(Form.QuestionBank);
        for (const int index : c.Filled)
            Form.QuestionBank[index] = Question(u"Kérdés %1"_s.arg(index), ThreeOptions, u'a');
        Form.CurrentIndex = c.Before;
        for (const int expected : c.Shown) {
            Form.KerdesJE();
            EXPECT_EQ(Form.CurrentIndex, expected);
            EXPECT_EQ(Form.Label1.Caption, u"Kérdés %1"_s.arg(expected));
        }
    }
}

// The expected indices fit a draw r mapped to 1 + floor(188·r) for KerdesJE and 1 + floor(239·r)
// for KerdesV: r = 0 gives 1, and r just below 1 gives 188 or 239.
TEST_F(MultipleChoice, RandomOrderDrawsOnlyFromTheRangeOfTheBank)
{
    struct Case {
        const char* Name;
        ::Presenter Presenter;
        float R;
        int Index;
    };
    const Case cases[] = {
        {"driving theory, lowest draw", &Form1::KerdesJE, 0.0f, 1},
        {"driving theory, highest draw", &Form1::KerdesJE, LargestBelowOne, 188},
        {"work safety, lowest draw", &Form1::KerdesV, 0.0f, 1},
        {"work safety, highest draw", &Form1::KerdesV, LargestBelowOne, 239},
    };
    Fill({{0, Question(u"Első"_s, ThreeOptions, u'a')}, {1, Question(u"Második"_s, ThreeOptions, u'a')}});
    // Random order must be on after Form_Load, or the draws would not be used at all.
    ASSERT_EQ(Form.Check1.Value, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Form.CurrentIndex = 0;
        // Only the index draw is scripted; the option deal then gets Rnd's fallback of 0.
        Sys.Draws = {c.R};
        (Form.*c.Presenter)();
        EXPECT_EQ(Form.CurrentIndex, c.Index);
        // The record is not tested: an empty one is shown as an empty question.
        EXPECT_EQ(Form.Label1.Caption, Form.QuestionBank[c.Index].Text);
    }
}

// Typed numbers are one-based, and a half after subtracting one rounds to the even neighbour:
// "3.5" gives 2.5, which goes to 2, while "4.5" gives 3.5, which goes to 4.
TEST_F(MultipleChoice, JumpGoesToTheTypedNumberEvenInRandomOrder)
{
    struct Case {
        QString Typed;
        int Index;
    };
    const Case cases[] = {
        {u"5"_s, 4},
        {u"1"_s, 0},
        {u"1501"_s, 1500},
        {u"3.5"_s, 2},  // 2.5 goes to the even neighbour
        {u"4.5"_s, 4},  // 3.5 likewise
        // Numbers the bank has no record for, and no number at all, go to index 1.
        {u"1502"_s, 1},
        {u"0"_s, 1},
        {QString(), 1},
        {u"abc"_s, 1},
    };
    // Only index 1 is filled, so the jumps to 4, 0 and 1500 land on empty records.
    Fill({{1, Question(u"Második"_s, ThreeOptions, u'a')}});
    ASSERT_EQ(Form.Check1.Value, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Form.Text1.Text = c.Typed;
        Form.StartPending = true;
        // A start index that no case expects, so a presenter that ignored the jump would fail.
        Form.CurrentIndex = 7;
        // A draw that random order would turn into some other index, showing the typed number wins
        // over random order.
        Sys.Draws = {0.5f};
        Form.KerdesJE();
        EXPECT_EQ(Form.CurrentIndex, c.Index);
        // The pending jump is consumed, so the next call steps or draws normally.
        EXPECT_FALSE(Form.StartPending);
    }
}

TEST_F(MultipleChoice, JumpToAnEmptyRecordShowsAnEmptyQuestionWithTwoBareLetters)
{
    Fill({{0, Question(u"Első"_s, ThreeOptions, u'c')}});
    Sequential();
    Form.CurrentIndex = -1;
    Form.KerdesJE();
    // No draws are scripted, so options take the first free slots and the right c lands in slot 3.
    ASSERT_EQ(Form.Label4.Caption, u"3"_s);

    Form.SetText1(u"100"_s);
    Form.StartPending = true;
    Form.KerdesJE();

    EXPECT_EQ(Form.CurrentIndex, 99);
    EXPECT_EQ(Form.Label1.Caption, QString());
    // The empty record's missing third option leaves only two slots, each holding just its letter.
    EXPECT_EQ(Captions(), (QStringList{u"a)"_s, u"b)"_s, QString()}));
    EXPECT_FALSE(Form.Label3(2).Visible);
    EXPECT_EQ(Form.Label4.Caption, u"3"_s) << "no option matches, so the marker keeps its value";
}

// Label3(2) is the third box and Label2(3) the third caption; both must follow the option count of
// each question in turn.
TEST_F(MultipleChoice, TwoOptionQuestionHidesTheThirdSlotUntilThreeOptionsComeAgain)
{
    Fill({{0, Question(u"Első"_s, ThreeOptions, u'a')},
          {1, Question(u"Második"_s, TwoOptions, u'b')},
          {2, Question(u"Harmadik"_s, ThreeOptions, u'c')}});
    Sequential();
    Form.CurrentIndex = -1;
    struct Step {
        bool ThirdSlot;
        QString ThirdCaption;
    };
    const Step steps[] = {{true, u"c) Kormányoz."_s}, {false, QString()}, {true, u"c) Kormányoz."_s}};
    for (const Step& step : steps) {
        Form.KerdesJE();
        SCOPED_TRACE(Form.Label1.Caption.toStdString());
        EXPECT_EQ(Form.Label3(2).Visible, step.ThirdSlot);
        EXPECT_EQ(Form.Label2(3).Visible, step.ThirdSlot);
        EXPECT_EQ(Form.Label2(3).Caption, step.ThirdCaption);
    }
}

// Options are dealt in order a, b, c, and each draw picks among the slots still free. For "b)
// drawn into the first slot", 0.5 of three free slots puts a into slot b, then 0 puts b into slot
// a and c takes the last slot, so right b is marked 1.
TEST_F(MultipleChoice, DealsEachOptionIntoTheDrawnSlotUnderTheSlotsLetter)
{
    struct Case {
        const char* Name;
        QStringList Options;
        QChar Right;
        std::deque<float> Draws;
        QStringList Captions;
        QString Marker;
    };
    const Case cases[] = {
        {"all first free slots",
         ThreeOptions,
         u'b',
         {0.0f, 0.0f, 0.0f},
         {u"a) Fékez."_s, u"b) Gyorsít."_s, u"c) Kormányoz."_s},
         u"2"_s},
        {"b) drawn into the first slot",
         ThreeOptions,
         u'b',
         {0.5f, 0.0f, 0.0f},
         {u"a) Gyorsít."_s, u"b) Fékez."_s, u"c) Kormányoz."_s},
         u"1"_s},
        {"all last free slots",
         ThreeOptions,
         u'a',
         {LargestBelowOne, LargestBelowOne, LargestBelowOne},
         {u"a) Kormányoz."_s, u"b) Gyorsít."_s, u"c) Fékez."_s},
         u"3"_s},
        {"two options swapped",
         TwoOptions,
         u'a',
         {LargestBelowOne, 0.0f},
         {u"a) Nem."_s, u"b) Igen."_s, QString()},
         u"2"_s},
        {"short option lines", {u"a"_s, u"b)"_s}, u'b', {0.0f, 0.0f}, {u"a)a"_s, u"b)"_s, QString()}, u"2"_s},
    };
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{0, Question(u"Kérdés"_s, c.Options, c.Right)}});
        Form.CurrentIndex = -1;
        Sys.Draws = c.Draws;
        Form.KerdesJE();
        EXPECT_EQ(Captions(), c.Captions);
        EXPECT_EQ(Form.Label4.Caption, c.Marker);
        EXPECT_TRUE(Form.List1.Items.isEmpty()) << "the pool is empty between questions";
    }
}

TEST_F(MultipleChoice, EveryArrangementIsEquallyReachableAndTheMarkerFollowsTheRightOption)
{
    // One draw for each pair of first and second positions: the six arrangements, each once,
    // so each option lands in each slot equally often.
    Sequential();
    std::set<QStringList> arrangements;
    std::map<std::pair<QString, int>, int> landings;
    for (const QChar right : {u'a', u'b', u'c'}) {
        Fill({{0, Question(u"Kérdés"_s, ThreeOptions, right)}});
        const QString rightOption = ThreeOptions.at(right.unicode() - u'a').sliced(2);
        for (int first = 0; first < 3; ++first) {
            for (int second = 0; second < 2; ++second) {
                SCOPED_TRACE(::testing::Message()
                             << "right " << char(right.unicode()) << ", positions " << first << ", " << second);
                Form.CurrentIndex = -1;
                // A value no slot number takes, so a marker left unset cannot pass.
                Form.Label4.Caption = u"Label4"_s;
                Sys.Draws = {(first + 0.5f) / 3.0f, (second + 0.5f) / 2.0f, 0.0f};
                Form.KerdesJE();

                QStringList bodies;
                for (int slot = 1; slot <= 3; ++slot) {
                    bodies << Form.Label2(slot).Caption.sliced(2);
                    ++landings[{bodies.back(), slot}];
                }
                arrangements.insert(bodies);
                EXPECT_EQ(Form.Label4.Caption, QString::number(bodies.indexOf(rightOption) + 1));
            }
        }
    }
    // Three right letters times six positions give 18 presentations, yet only six distinct
    // arrangements.
    EXPECT_EQ(arrangements.size(), 6u);
    // Three bodies in three slots make nine landings, each expected 18 / 3 = 6 times.
    for (const auto& [landing, count] : landings)
        EXPECT_EQ(count, 6) << landing.first.toStdString() << " in slot " << landing.second;
}

TEST_F(MultipleChoice, MarkerKeepsItsValueWhenNoOptionCarriesTheAnswerLetter)
{
    // A letter no option has, an uppercase B and no answer at all; none is expected to move the
    // marker.
    const QString answers[] = {u"Helyes válasz: d"_s, u"Helyes válasz: B"_s, QString()};
    Sequential();
    for (const QString& answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        QuestionRecord record = Question(u"Kérdés"_s, ThreeOptions, u'a');
        record.Answer = answer;
        Fill({{0, record}});
        Form.CurrentIndex = -1;
        Form.Label4.Caption = u"2"_s;
        Form.KerdesJE();
        EXPECT_EQ(Form.Label4.Caption, u"2"_s);
    }
}

TEST_F(MultipleChoice, EachQuestionHidesTheMarksAndWaitsForAFreshAnswer)
{
    Fill({{0, Question(u"Első"_s, ThreeOptions, u'a')}});
    Sequential();
    Form.CurrentIndex = -1;
    Answered();
    // Counted before the call, so exactly one reseed per presented question is checked.
    const int reseeds = Sys.Reseeds;

    Form.KerdesJE();

    EXPECT_EQ(Sys.Reseeds, reseeds + 1);
    for (const zanmor::Line* line : Form.Lines())
        EXPECT_FALSE(line->Visible) << line->Name.toStdString();
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(Form.Label3(i).Enabled) << "box " << i;
    EXPECT_FALSE(Form.Command2.Enabled);
}

// The picture path is the program folder, then "/kep/", then the mode's prefix ("2_" for KerdesJE,
// "5_" for KerdesV), then the record's picture name.
TEST_F(MultipleChoice, PictureIsShownOnlyForQuestionsThatHaveOne)
{
    struct Case {
        const char* Name;
        ::Presenter Presenter;
        QString Prefix;
    };
    const Case cases[] = {
        {"driving theory", &Form1::KerdesJE, u"2_"_s},
        {"work safety", &Form1::KerdesV, u"5_"_s},
    };
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Folder.WritePicture(c.Prefix + u"kanyar.jpg"_s);
        Folder.WritePicture(c.Prefix + u"tábla.bmp"_s);
        Fill({{0, Question(u"Első"_s, ThreeOptions, u'a', u"kanyar.jpg"_s)},
              {1, Question(u"Második"_s, ThreeOptions, u'a')},
              {2, Question(u"Harmadik"_s, ThreeOptions, u'a', u"tábla.bmp"_s)}});
        const QString kanyar = Folder.Path() + u"/kep/"_s + c.Prefix + u"kanyar.jpg"_s;
        const QString tabla = Folder.Path() + u"/kep/"_s + c.Prefix + u"tábla.bmp"_s;
        Form.CurrentIndex = -1;

        (Form.*c.Presenter)();
        EXPECT_TRUE(Form.Picture1.Visible);
        EXPECT_EQ(Form.Picture1.Picture, kanyar);

        (Form.*c.Presenter)();
        EXPECT_FALSE(Form.Picture1.Visible);
        // Hiding is all that happens on a question without a picture; the loaded path is not
        // cleared.
        EXPECT_EQ(Form.Picture1.Picture, kanyar) << "the old picture stays loaded";

        (Form.*c.Presenter)();
        EXPECT_TRUE(Form.Picture1.Visible);
        EXPECT_EQ(Form.Picture1.Picture, tabla);
        EXPECT_TRUE(Sys.Messages.empty());
    }
}

// The first question is answered with box 0 and Ok then presents the second, whose picture fails.
// The question text changes, but the picture, captions, third slot and marker stay from the first
// question, and the boxes stay locked.
TEST_F(MultipleChoice, PictureThatCannotBeLoadedStopsThePresenterAfterTheQuestionText)
{
    struct Case {
        const char* Name;
        QString Picture;
        // Slash and backslash names fail without a load attempt, the rest after one.
        bool Tried;  // handed to the picture loader at all
    };
    const Case cases[] = {
        {"missing", u"nincs.jpg"_s, true},
        {"unreadable", u"hibás.jpg"_s, true},
        // Names that reach outside the picture folder are refused like missing ones.
        {"slash", u"../2.dat"_s, false},
        {"backslash", u"..\\2.dat"_s, false},
    };
    Folder.WritePicture(u"2_kanyar.jpg"_s);
    Folder.WritePicture(u"2_hibás.jpg"_s);
    // The file exists, but the fake reports it as undecodable.
    Sys.UnreadablePictures.insert(Folder.Path() + u"/kep/2_hibás.jpg"_s);
    const QString kanyar = Folder.Path() + u"/kep/2_kanyar.jpg"_s;
    Sequential();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{0, Question(u"Első"_s, ThreeOptions, u'b', u"kanyar.jpg"_s)},
              {1, Question(u"Második"_s, TwoOptions, u'a', c.Picture)}});
        Form.CurrentIndex = -1;
        Form.KerdesJE();
        Form.Label3_Click(0);
        // Taken after answering, so the later comparison shows the options were not dealt again.
        const QStringList captions = Captions();
        Sys.Messages.clear();
        // Cleared so only what Command2_Click does is checked.
        Sys.PicturesTried.clear();

        Form.Command2_Click();

        const QString path = Folder.Path() + u"/kep/2_"_s + c.Picture;
        ASSERT_EQ(Sys.Messages.size(), 1u);
        EXPECT_EQ(Sys.Messages[0].Prompt,
                  path + u"\r\n\r\nfájl nem található!\r\nHa kijavitottad a hibát probálkozz újra!"_s);
        EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
        EXPECT_EQ(Sys.Messages[0].Title, u"Hiba!"_s);
        EXPECT_EQ(Sys.PicturesTried.contains(path), c.Tried);

        EXPECT_EQ(Form.Label1.Caption, u"Második"_s);
        EXPECT_TRUE(Form.Picture1.Visible);
        EXPECT_EQ(Form.Picture1.Picture, kanyar);
        EXPECT_EQ(Captions(), captions);
        EXPECT_TRUE(Form.Label2(3).Visible);
        // Left from the first question: right b dealt with no draws sits in slot 2.
        EXPECT_EQ(Form.Label4.Caption, u"2"_s);
        for (int i = 0; i <= 2; ++i)
            EXPECT_FALSE(Form.Label3(i).Enabled) << "box " << i;
        EXPECT_TRUE(Form.Command2.Enabled) << "the learner goes on with Ok.";
    }
}

// A folder whose name a path cannot hold (not UTF-8) is read through a path of another name: the
// picture is looked for there and named as the learner gave the folder.
TEST_F(MultipleChoice, AMissingPictureIsNamedInTheFolderAsGiven)
{
    // The replacement characters make the shown name differ from Folder.Path(), so the test can
    // tell which one each output uses.
    Sys.Shown = u"/media/k\uFFFDrd\uFFFDsek"_s;
    Sequential();
    Fill({{0, Question(u"Első"_s, TwoOptions, u'a', u"nincs.jpg"_s)}});
    Form.CurrentIndex = -1;

    Form.KerdesJE();

    // The load goes through the real folder path.
    EXPECT_EQ(Sys.PicturesTried, QStringList{Folder.Path() + u"/kep/2_nincs.jpg"_s});
    ASSERT_EQ(Sys.Messages.size(), 1u);
    // The first line of the prompt names the picture under the shown folder.
    EXPECT_EQ(Sys.Messages[0].Prompt.split(u"\r\n"_s).first(), Sys.Shown + u"/kep/2_nincs.jpg"_s);
}

}  // namespace

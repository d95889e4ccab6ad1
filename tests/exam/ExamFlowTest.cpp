#include "ExamFixture.h"
#include "exam/ExamPools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace Qt::StringLiterals;

namespace zanmor::exam_tests {
namespace {

class ExamFlow : public ExamFixture {};

TEST_F(ExamFlow, BlocksRefillAtTheirFirstQuestionsWithTheirWeights)
{
    WriteBanks();
    struct Block {
        int First;
        qsizetype Refilled;  // entries copied, one yield each
        std::int16_t Weight;
    };
    const std::map<int, Block> blocks{{1, {1, 253, 1}}, {11, {11, 245, 1}}, {21, {21, 431, 3}}, {31, {31, 596, 1}}};
    const Block* block = nullptr;
    std::set<QString> asked;
    qsizetype leftOut = 0;  // entries asked in an earlier block, which the refill leaves out
    for (int question = 1; question <= 50; ++question) {
        SCOPED_TRACE(question);
        const int yieldsBefore = Sys.Yields;
        if (question == 31) {
            // The last block's pool shares numbers with the first block's.
            QStringList pool = PoolEntries(pools::List6);
            for (int number = pools::FromQuestion31.First; number <= pools::FromQuestion31.Last; ++number)
                pool.append(QString::number(number));
            leftOut = std::count_if(pool.begin() + 1, pool.end(), [&](const QString& e) { return asked.contains(e); });
            ASSERT_GT(leftOut, 0);
        }
        question == 1 ? StartExam() : Next();
        ASSERT_EQ(Form.ExamNumber, question);
        const bool refill = blocks.contains(question);
        if (refill)
            block = &blocks.at(question);
        // The first question's yields include the two bank loads.
        EXPECT_EQ(Sys.Yields - yieldsBefore, (refill ? block->Refilled : 0) + (question == 1 ? 2 : 0));
        EXPECT_EQ(Form.PointWeight, block->Weight);
        // Questions 41 to 50 go on drawing from the pool filled at question 31.
        const qsizetype drawn = question - block->First + 1;
        EXPECT_EQ(Form.List2.Items.size(), block->Refilled - (question >= 31 ? leftOut : 0) - drawn);
        EXPECT_EQ(Form.Label1.Caption, u"50/%1 "_s.arg(question) + TextAt(Form.CurrentIndex).section(u' ', 1));
        asked.insert(QString::number(Form.CurrentIndex + 1));
        AnswerRight();
    }
    EXPECT_EQ(Form.List2.Items.last(), u"1307"_s);
    EXPECT_TRUE(Form.Label16.Visible);
}

// Before, the first block's pool and the last one's share numbers, and a question of the first block
// came again in the last (record 62 at questions 9 and 37).
TEST_F(ExamFlow, NoQuestionTwiceInAnExamAndNeverTheFirstOfAPool)
{
    WriteBanks();
    // The entries at position 0 of the four pools, as bank indices.
    const std::set<int> neverAsked{0, 78, 18, 1};
    std::mt19937 dice(50);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int exam = 0; exam < 20; ++exam) {
        Sys.Draws.clear();
        for (int i = 0; i < 400; ++i)
            Sys.Draws.push_back(uniform(dice));
        std::set<int> asked;
        for (int question = 1; question <= 50; ++question) {
            question == 1 ? StartExam() : Next();
            EXPECT_TRUE(asked.insert(Form.CurrentIndex).second)
                << "exam " << exam << ", question " << question << ", index " << Form.CurrentIndex;
            EXPECT_FALSE(neverAsked.contains(Form.CurrentIndex) && question > 10) << Form.CurrentIndex;
            EXPECT_NE(Form.CurrentIndex, 0);
            AnswerRight();
        }
        Form.Command3_Click();
    }
}

TEST_F(ExamFlow, PassedOverEntryReturnsWithARebuiltPoolOnlyAtABlocksFirstQuestion)
{
    // Question number 2 is for motorcyclists, and the exam asks none.
    QStringList general = Bank(1120, u"általános"_s);
    general.insert(6, u"Speciális kérdés csak motorosoknak"_s);
    Folder.WriteBank(u"1.dat"_s, general);
    Folder.WriteBank(u"2.dat"_s, Bank(189, u"elméleti"_s));

    // Question 1: the first draw takes entry "2" (position 1), the second "5".
    Sys.Draws = {0.0f, DrawOf(4, 253)};
    StartExam();
    EXPECT_EQ(Form.CurrentIndex, 4);
    EXPECT_TRUE(Form.List2.Items.contains(u"2"_s));  // back with the rebuilt pool
    EXPECT_EQ(Form.List2.Items.size(), 252);

    for (int question = 2; question <= 4; ++question) {
        AnswerRight();
        NextDraws(Form.List2.Items.last());
        Next();
    }
    // Question 5: entry "2" is passed over once more, and now it is gone for the block.
    AnswerRight();
    const qsizetype before = Form.List2.Items.size();
    NextDraws(u"2"_s);
    Sys.Draws.push_back(0.0f);
    Next();
    EXPECT_EQ(Form.ExamNumber, 5);
    EXPECT_NE(Form.CurrentIndex, 1);
    EXPECT_FALSE(Form.List2.Items.contains(u"2"_s));
    EXPECT_EQ(Form.List2.Items.size(), before - 2);
}

TEST_F(ExamFlow, PictureFolderFollowsTheBankTheIndexBelongsTo)
{
    WriteBanks();
    StartExam();
    AnswerRight();
    Form.QuestionBank[1119].Picture = u"utolso.bmp"_s;
    Form.QuestionBank[1200].Picture = u"hianyzik.bmp"_s;
    Folder.WritePicture(u"1_utolso.bmp"_s);

    NextDraws(u"1120"_s);
    Next();
    ASSERT_EQ(Form.CurrentIndex, 1119);
    EXPECT_EQ(Sys.PicturesTried.last(), Folder.Path() + u"/kep/1_utolso.bmp"_s);
    EXPECT_TRUE(Sys.Messages.empty());
    EXPECT_TRUE(Form.Picture1.Visible);
    AnswerRight();
    const QString options = Form.Label2(1).Caption;

    Tick(30);
    NextDraws(u"1201"_s);
    Next();
    ASSERT_EQ(Form.CurrentIndex, 1200);
    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_EQ(Sys.Messages[0].Prompt, Folder.Path() + u"/kep/2_hianyzik.bmp\r\n\r\nfájl nem található!\r\n"
                                                      u"Ha kijavitottad a hibát probálkozz újra!"_s);
    // The new question's text with the old options, which take no click; "Ok." goes on.
    EXPECT_EQ(Form.Label1.Caption, u"50/3 elméleti kérdés"_s);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label2(1).Caption, options);
    EXPECT_FALSE(Form.Label3(0).Enabled);
    EXPECT_TRUE(Form.Command2.Enabled);
    Next();
    EXPECT_EQ(Form.ExamNumber, 4);
}

// Before, a picture missing at the exam's first question left "Ok." disabled, so only the time-out
// led on, and it cost a fault.
TEST_F(ExamFlow, AQuestionWhosePictureCannotBeShownIsPassedOverWithoutAFault)
{
    WriteBanks();
    // The first draw takes entry "2"; its picture is not in the folder.
    Sys.OnDoEvents = [this] { Form.QuestionBank[1].Picture = u"nincs.bmp"_s; };
    StartExam();
    Sys.OnDoEvents = nullptr;
    ASSERT_EQ(Form.CurrentIndex, 1);
    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_TRUE(Form.Command2.Enabled);
    EXPECT_TRUE(Form.Command2.Default);
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(Form.Label3(i).Enabled) << i;
    Tick(61);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.BadCount, 0);
    EXPECT_EQ(Form.ErrorPoints, 0);

    Next();
    EXPECT_EQ(Form.ExamNumber, 2);
    Tick(1);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 59mp"_s);
    EXPECT_EQ(Form.Label15.Caption, u"Az eltelt idő: 00:01mp"_s);
}

// Before, a pool copy at a block's first question let the question before go on running: About
// kept open a minute inside the copy ran the answered question out a second time, and question 11
// came up with "Kifutottál az időből!" in red, a stray red cross and no clock. The order list of
// an answered crossing question was open again during the copy, to judge it once more.
TEST_F(ExamFlow, InputDuringAPoolCopyLandsOnNoQuestion)
{
    WriteBanks();
    ReachQuestion(9);
    NextIsCrossing(u"B, A"_s);
    ASSERT_EQ(Form.ExamNumber, 10);
    Form.Combo1.ListIndex = 1;
    Form.Combo1.Text = u"B, A"_s;
    Form.Combo1_Click();
    Form.Command7_Click();
    ASSERT_EQ(Form.GoodCount, 10);

    int yields = 0;
    Sys.OnDoEvents = [&] {
        if (++yields != 50)
            return;
        EXPECT_FALSE(Form.Combo1.Enabled);
        EXPECT_FALSE(Form.Command7.Enabled);
        Sys.OnShowModal = [this](Form2&) {
            for (int tick = 0; tick < 62; ++tick)
                Tick(0.976f);
        };
        Form.Command8_Click();
    };
    Next();
    Sys.OnDoEvents = nullptr;
    ASSERT_EQ(Sys.ModalShows, 1);
    ASSERT_EQ(Form.ExamNumber, 11);
    EXPECT_EQ(Form.GoodCount, 10);
    EXPECT_EQ(Form.BadCount, 0);
    EXPECT_EQ(Form.ErrorPoints, 0);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Form.Label14.ForeColor, Colour{0});
    for (const Line* line : Form.Lines())
        EXPECT_FALSE(line->Visible) << line->Name.toStdString();
    EXPECT_TRUE(Form.Label3(0).Enabled);
    Tick(1);
    EXPECT_EQ(Form.Label14.Caption, u"A hátralévő idő: 59mp"_s);
}

TEST_F(ExamFlow, LastQuestionWhosePictureFailsIsDrawnAgainNeverAFiftyFirst)
{
    WriteBanks();
    ReachQuestion(49);
    AnswerRight();
    for (qsizetype position = 1; position < Form.List2.Items.size(); ++position)
        Form.QuestionBank[Form.List2.Items.at(position).toInt() - 1].Picture = u"nincs.bmp"_s;
    Next();
    ASSERT_EQ(Form.ExamNumber, 50);
    ASSERT_EQ(Sys.Messages.size(), 1u);
    ASSERT_TRUE(Form.Command2.Enabled);

    for (qsizetype position = 1; position < Form.List2.Items.size(); ++position)
        Form.QuestionBank[Form.List2.Items.at(position).toInt() - 1].Picture.clear();
    Next();
    EXPECT_EQ(Form.ExamNumber, 50);
    EXPECT_TRUE(Form.Label1.Caption.startsWith(u"50/50 "_s));
    AnswerRight();
    EXPECT_TRUE(Form.Label16.Visible);
    EXPECT_FALSE(Form.Command2.Enabled);
}

TEST_F(ExamFlow, ShortBankRepeatsAQuestionOnlyOnceItsBlockRunsOut)
{
    // Of the pool of questions 11 to 20 a bank of 100 general questions holds 80, 81, 84, 98 and
    // 99 (79, at position 0, is never drawn): five questions for ten places.
    WriteBanks(100, 189);
    StartExam();
    std::map<int, int> shown;
    for (int question = 1; question <= 20; ++question) {
        if (question > 10)
            ++shown[Form.CurrentIndex];
        AnswerRight();
        Next();
    }
    const std::map<int, int> twiceEach{{79, 2}, {80, 2}, {83, 2}, {97, 2}, {98, 2}};
    EXPECT_EQ(shown, twiceEach);
    EXPECT_EQ(Form.ExamNumber, 21);
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(ExamFlow, BlockWithoutAnyQuestionToAskEndsTheExamWithAWayBack)
{
    // No number of the pool of questions 11 to 20 is below 71.
    WriteBanks(70, 189);
    ReachQuestion(11);
    EXPECT_EQ(Form.ExamNumber, 11);
    EXPECT_EQ(Form.Label1.Caption, u"Ehhez a vizsgához nincs elég kérdés a kérdésbankban, amely megfelel a "
                                   u"választott kategóriáknak. Az Újrakezdés gombbal visszatérhetsz a "
                                   u"kezdőképernyőre."_s);
    EXPECT_FALSE(Form.Label3(0).Visible);
    EXPECT_FALSE(Form.Command2.Enabled);
    EXPECT_TRUE(Form.Command3.Enabled);
    EXPECT_TRUE(Form.Command3.Default);
    Tick(90);
    EXPECT_EQ(Form.BadCount, 0);
}

TEST_F(ExamFlow, OkPressedWhileThePoolIsCopiedStartsNoSecondQuestion)
{
    WriteBanks();
    ReachQuestion(10);
    AnswerRight();
    int presses = 0;
    Sys.OnDoEvents = [&] {
        if (presses++ < 3)
            Form.Command2_Click();
    };
    Next();
    EXPECT_EQ(Form.ExamNumber, 11);
    EXPECT_EQ(Form.List2.Items.size(), 244);
    EXPECT_EQ(Form.CurrentIndex, 79);  // drawn once, at position 1 of the full pool
}

// "+" jumps to a typed question in practice; the exam has no start number, so it draws nothing.
TEST_F(ExamFlow, PlusPutsUpNoExamQuestion)
{
    WriteBanks();
    ReachQuestion(3);
    AnswerRight();
    const int index = Form.CurrentIndex;
    Form.Command10_Click();
    EXPECT_EQ(Form.ExamNumber, 3);
    EXPECT_EQ(Form.CurrentIndex, index);
    EXPECT_EQ(Form.Label1.Caption, ExamCaption(TextAt(index), 3));
}

TEST_F(ExamFlow, RestartWhileThePoolIsCopiedLeavesTheStartScreenAlone)
{
    WriteBanks();
    ReachQuestion(10);
    AnswerRight();
    int yields = 0;
    Sys.OnDoEvents = [&] {
        if (++yields == 100)
            Form.Command3_Click();
    };
    Next();
    EXPECT_EQ(yields, 100);
    EXPECT_TRUE(Form.Command11.Visible);
    for (const Control* hidden : {&Form.Label1, &Form.Label2(1), &Form.Label3(0), &Form.Label14})
        EXPECT_FALSE(hidden->Visible) << hidden->Name.toStdString();
    EXPECT_FALSE(Form.Command2.Enabled);

    // Restarted and begun anew while the old pool was copied: the new exam's first question
    // stands, and the old copy stops.
    Sys.OnDoEvents = nullptr;
    ReachQuestion(10);
    AnswerRight();
    yields = 0;
    Sys.OnDoEvents = [&] {
        if (++yields == 100) {
            Form.Command3_Click();
            Form.Command11_Click();
        }
    };
    Next();
    EXPECT_EQ(Form.ExamNumber, 1);
    EXPECT_EQ(Form.List2.Items.size(), 252);
    EXPECT_EQ(Form.List2.Items.first(), u"1"_s);
    EXPECT_TRUE(Form.Label1.Caption.startsWith(u"50/1 "_s));
    EXPECT_TRUE(Form.Label3(0).Enabled);
}

TEST_F(ExamFlow, CrossingOrderQuestionsAreAnsweredWithTheListAndReady)
{
    WriteBanks();
    ReachQuestion(24);
    NextIsCrossing(u"B, A"_s);

    ASSERT_EQ(Form.ExamNumber, 25);
    EXPECT_EQ(Form.Label1.Caption, u"50/25   Az áthaladás sorrendje:"_s);
    EXPECT_TRUE(Form.Combo1.Visible);
    EXPECT_FALSE(Form.Label3(0).Visible);
    EXPECT_EQ(Form.Combo1.Items, (QStringList{u"A, B"_s, u"B, A"_s, u"(A?B)"_s, u"(A-B)"_s}));
    Form.Combo1.ListIndex = 0;
    Form.Combo1.Text = u"A, B"_s;
    Form.Combo1_Click();
    const std::int16_t before = Form.ErrorPoints;
    Tick(4);
    Form.Command7_Click();
    EXPECT_EQ(Form.ErrorPoints, before + 3);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: %1"_s.arg(before + 3));
    EXPECT_EQ(Form.Label10.Caption, u"A válaszod rossz. A jó válasz: B, A"_s);
    EXPECT_TRUE(Form.AnswerGiven);
    EXPECT_TRUE(Form.Command2.Enabled);
    // The answer stopped the clock.
    const QString countdown = Form.Label14.Caption;
    Tick(70);
    EXPECT_EQ(Form.Label14.Caption, countdown);
    EXPECT_EQ(Form.BadCount, 1);
}

}  // namespace
}  // namespace zanmor::exam_tests

#include "PracticeFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;
using zanmor::Line;
using zanmor::practice_tests::PracticeFixture;

namespace {

using Ends = std::array<int, 4>;  // X1, Y1, X2, Y2

Ends EndsOf(const Line& line)
{
    return {line.X1, line.Y1, line.X2, line.Y2};
}

// A question waiting for its answer, with the right option in the given slot.
class AnswerEvaluation : public PracticeFixture {
protected:
    void Ask(const QString& marker)
    {
        Form.Label4.Caption = marker;
        for (int i = 0; i <= 2; ++i) {
            Form.Label3(i).Visible = true;
            Form.Label3(i).Enabled = true;
        }
        for (Line* line : Form.Lines())
            line->Visible = false;
        Form.Command2.Enabled = false;
        Form.Text1.Enabled = false;
        Form.Command10.Enabled = false;
    }
};

TEST_F(AnswerEvaluation, MarksGoToTheRowOfTheClickAndToTheRowOfTheRightOption)
{
    struct Row {
        int Slot;
        Ends Line1, Line2, Line5, Line6, Line3, Line4;
    };
    const Row rows[] = {
        {1,
         {120, 1080, 480, 1440},
         {120, 1440, 480, 1080},
         {720, 1440, 600, 1320},
         {1080, 1080, 720, 1440},
         {600, 1080, 960, 1440},
         {960, 1080, 600, 1440}},
        {2,
         {120, 1800, 480, 2160},
         {120, 2160, 480, 1800},
         {720, 2160, 600, 2040},
         {1080, 1800, 720, 2160},
         {600, 1800, 960, 2160},
         {960, 1800, 600, 2160}},
        {3,
         {120, 2520, 480, 2880},
         {120, 2880, 480, 2520},
         {720, 2880, 600, 2760},
         {1080, 2520, 720, 2880},
         {600, 2520, 960, 2880},
         {960, 2520, 600, 2880}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << row.Slot);
        // Clicked in this row: the black cross and the tick stand here.
        Ask(QString::number(row.Slot));
        Form.Label3_Click(row.Slot - 1);
        EXPECT_EQ(EndsOf(Form.Line1), row.Line1);
        EXPECT_EQ(EndsOf(Form.Line2), row.Line2);
        EXPECT_EQ(EndsOf(Form.Line5), row.Line5);
        EXPECT_EQ(EndsOf(Form.Line6), row.Line6);

        // Right option in this row, another one clicked: the red cross stands here.
        const int other = row.Slot % 3 + 1;
        Ask(QString::number(row.Slot));
        Form.Label3_Click(other - 1);
        EXPECT_EQ(EndsOf(Form.Line3), row.Line3);
        EXPECT_EQ(EndsOf(Form.Line4), row.Line4);
        EXPECT_EQ(Form.Line1.Y1, rows[other - 1].Line1[1]);
    }
}

TEST_F(AnswerEvaluation, JudgesTheClickedSlotAgainstTheMarker)
{
    struct Case {
        int Index;
        QString Marker;
        bool Right;
        bool RedCross;
        int RedCrossRowTop;  // placed there even when hidden; 0: left where it was
    };
    const Case cases[] = {
        {1, u"2"_s, true, false, 1800},
        {2, u"3"_s, true, false, 2520},
        {0, u"3"_s, false, true, 2520},
        {2, u"1"_s, false, true, 1080},
        // A marker no presenter has set (as at start-up) or an empty one: wrong, and no right
        // option to point at.
        {0, u"Label4"_s, false, false, 0},
        {1, QString(), false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.Index << ", marker \"" << c.Marker.toStdString() << '"');
        Ask(c.Marker);
        Form.Line3.Y1 = Form.Line4.Y1 = 0;  // where an earlier answer might have left them
        const auto good = Form.GoodCount;
        const auto bad = Form.BadCount;
        const auto points = Form.ErrorPoints;

        Form.Label3_Click(c.Index);

        EXPECT_TRUE(Form.Line1.Visible && Form.Line2.Visible) << "black cross in the clicked box";
        EXPECT_EQ(Form.Line1.Y1, 1080 + 720 * c.Index);
        EXPECT_EQ(Form.Line5.Visible, c.Right);
        EXPECT_EQ(Form.Line6.Visible, c.Right);
        EXPECT_EQ(Form.Line3.Visible, c.RedCross);
        EXPECT_EQ(Form.Line4.Visible, c.RedCross);
        EXPECT_EQ(Form.Line3.Y1, c.RedCrossRowTop);
        EXPECT_EQ(Form.Line4.Y1, c.RedCrossRowTop);
        EXPECT_EQ(Form.GoodCount, good + (c.Right ? 1 : 0));
        EXPECT_EQ(Form.BadCount, bad + (c.Right ? 0 : 1));
        EXPECT_EQ(Form.ErrorPoints, points + (c.Right ? 0 : 1));
    }
}

TEST_F(AnswerEvaluation, StatisticsCaptionsFollowTheCounts)
{
    const int clicks[] = {1, 0, 1, 2, 1};  // right, wrong, right, wrong, right; slot 2 is right
    for (const int index : clicks) {
        Ask(u"2"_s);
        Form.Label3_Click(index);
    }
    EXPECT_EQ(Form.Label5.Caption, u"A Jó válaszok száma: 3"_s);
    EXPECT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: 2"_s);
    EXPECT_EQ(Form.Label8.Caption, u"Megválaszolt kérdések száma: 5"_s);
    // The error points are counted in practice too, behind the hidden exam caption.
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 2"_s);
    EXPECT_FALSE(Form.Label13.Visible);
}

TEST_F(AnswerEvaluation, WrongAnswerCostsThePointWeightOfTheQuestionInPracticeToo)
{
    Form.PointWeight = 3;  // left over from exam questions 21 to 30
    Ask(u"1"_s);
    Form.Label3_Click(1);
    Ask(u"1"_s);
    Form.Label3_Click(0);
    EXPECT_EQ(Form.ErrorPoints, 3);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 3"_s);
}

TEST_F(AnswerEvaluation, CountersStopAtTheirLargestValue)
{
    Form.GoodCount = 32767;
    Form.BadCount = 32766;
    Form.ErrorPoints = 32766;
    Form.PointWeight = 3;
    Ask(u"1"_s);
    Form.Label3_Click(0);
    Ask(u"1"_s);
    Form.Label3_Click(1);
    Ask(u"1"_s);
    Form.Label3_Click(1);
    EXPECT_EQ(Form.GoodCount, 32767);
    EXPECT_EQ(Form.BadCount, 32767);
    EXPECT_EQ(Form.ErrorPoints, 32767);
    EXPECT_EQ(Form.Label5.Caption, u"A Jó válaszok száma: 32767"_s);
    EXPECT_EQ(Form.Label13.Caption, u"Hibapontok száma: 32767"_s);
}

TEST_F(AnswerEvaluation, AnswerLocksTheQuestionAndHandsEnterToOk)
{
    Form.SetDefault(Form.Command3, true);
    Ask(u"3"_s);
    Form.Label3_Click(2);

    // The window forwards no click to a disabled box, so a second answer cannot be given.
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(Form.Label3(i).Enabled) << "box " << i;
    EXPECT_TRUE(Form.Command2.Enabled);
    EXPECT_EQ(Form.DefaultButton(), &Form.Command2);
    EXPECT_FALSE(Form.Command3.Default);
    EXPECT_TRUE(Form.Text1.Enabled);
    EXPECT_TRUE(Form.Command10.Enabled);
}

}  // namespace

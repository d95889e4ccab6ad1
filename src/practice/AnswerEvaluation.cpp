#include "app/Conversions.h"
#include "app/Form1.h"
#include "app/Texts.h"
#include "practice/Marks.h"

using namespace Qt::StringLiterals;

namespace zanmor {

void Form1::Label3_Click(int Index)
{
    MarkExamAnswered();
    const int chosen = Index + 1;
    PlaceChosenCross(Line1, Line2, chosen);
    Line1.Visible = true;
    Line2.Visible = true;
    PlaceTick(Line5, Line6, chosen);

    const auto rightSlot = MarkedSlot(Label4.Caption);
    if (rightSlot)
        PlaceRightCross(Line3, Line4, *rightSlot);

    // A marker no presenter has set cannot be read as a number: the answer counts as wrong,
    // with no red cross, since there is no right option to point at.
    const auto marker = ParseNumber(Label4.Caption);
    const bool right = marker && *marker == chosen;
    Line3.Visible = !right && rightSlot;
    Line4.Visible = !right && rightSlot;
    Line5.Visible = right;
    Line6.Visible = right;
    if (right) {
        GoodCount = AddSaturated(GoodCount, 1);
    } else {
        BadCount = AddSaturated(BadCount, 1);
        ErrorPoints = AddSaturated(ErrorPoints, PointWeight);
    }
    ShowStatistics(true);
    FinishAnswer();
}

void Form1::FinishAnswer()
{
    SetClickBoxesEnabled(false);
    Command2.Enabled = true;
    SetDefault(Command3, false);
    SetDefault(Command2, true);
    Text1.Enabled = true;
    Command10.Enabled = true;
    EndExamAfterLastQuestion();
}

void Form1::ShowStatistics(bool withErrorPoints)
{
    Label5.Caption = texts::Counted(texts::GoodCaption, GoodCount);
    Label6.Caption = texts::Counted(texts::BadCaption, BadCount);
    if (withErrorPoints)
        Label13.Caption = texts::Counted(texts::ErrorPointsCaption, ErrorPoints);
    Label8.Caption = texts::Counted(texts::AnsweredCaption, GoodCount + BadCount);
}

}  // namespace zanmor

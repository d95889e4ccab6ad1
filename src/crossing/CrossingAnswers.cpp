#include "app/Conversions.h"
#include "app/Form1.h"
#include "crossing/CrossingAnswerSets.h"

using namespace Qt::StringLiterals;

namespace zanmor {

void Form1::FillCrossingList(const QString& answer)
{
    // An answer no set recognises (every plain question's) leaves the list as it was.
    if (const CrossingAnswerSet* set = FindCrossingSet(answer)) {
        Combo1.Items = set->Offered;
        Combo1.ListIndex = -1;
        Combo1.Text.clear();
    }
}

void Form1::Combo1_Click()
{
    Command7.Enabled = true;
}

void Form1::Command7_Click()
{
    MarkExamAnswered();
    const QString& answer = QuestionBank[CurrentIndex].Answer;
    const bool right = Combo1.Text.toUpper() == answer.toUpper();
    Label10.Visible = true;
    if (right) {
        Label10.Caption = u"A válaszod helyes."_s;
        GoodCount = AddSaturated(GoodCount, 1);
    } else {
        Label10.Caption = u"A válaszod rossz. A jó válasz: "_s + answer;
        BadCount = AddSaturated(BadCount, 1);
        ErrorPoints = AddSaturated(ErrorPoints, PointWeight);
    }
    // A right order leaves the error points as they stand.
    ShowStatistics(!right);
    Combo1.Enabled = false;
    Command7.Enabled = false;
    Command6.Visible = false;
    Command2.Visible = true;
    Command2.Enabled = true;
    // Enter goes on to the next question, as after an option click.
    SetDefault(Command2, true);
    Text1.Enabled = true;
    Command10.Enabled = true;
    EndExamAfterLastQuestion();
}

}  // namespace zanmor

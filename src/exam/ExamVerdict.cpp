#include "app/Conversions.h"
#include "app/Form1.h"
#include "exam/ExamRules.h"

namespace zanmor {

void Form1::EndExamAfterLastQuestion()
{
    // Outside the exam the error points are hidden, whatever ExamNumber still holds.
    if (Label13.Visible && ExamNumber == 50)
        ShowExamVerdict();
}

void Form1::ShowExamVerdict()
{
    const ExamVerdict verdict = VerdictFor(ErrorPoints, GoodCount, BadCount);
    Label16.Caption = verdict.Text;
    Label16.ForeColor = ParseColourText(verdict.Colour).value_or(colours::Black);
    Label16.Visible = true;
    // The verdict stands where question 50's picture is: it would be written over the picture.
    Picture1.Visible = false;
    Command2.Enabled = false;
    SetDefault(Command2, false);
    SetDefault(Command3, true);
}

}  // namespace zanmor

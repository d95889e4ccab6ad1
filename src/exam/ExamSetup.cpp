#include "app/Form1.h"
#include "app/Texts.h"
#include "bank/Banks.h"
#include "exam/ExamRules.h"

using namespace Qt::StringLiterals;

namespace zanmor {

void Form1::Command11_Click()
{
    ++ExamRun;
    Image2.Visible = true;
    Image1.Visible = false;
    ErrorPoints = 0;
    AnswerTime = u"0"_s;
    ElapsedMinutes = u"00"_s;
    // The exam has no start number and no random switch.
    for (Control* control : {&Command1, &Command4, &Command9, &Command11, &Label9, &Text1, &Command10, &Check1})
        control->Visible = false;
    // No question is open until the first one is up: while the banks load, or a message says one
    // is missing, the countdown stands at 60 and the elapsed time at 00:00.
    AnswerGiven = true;
    ExamAsked.clear();

    Label13.Caption = texts::Counted(texts::ErrorPointsCaption, 0);
    Label14.Caption = CountdownCaption(60);
    Label15.Caption = ElapsedCaption(u"00"_s, u"00"_s);
    // Showing the countdown is what lets the clock run.
    for (Control* control : {&Label13, &Label14, &Label15})
        control->Visible = true;
    PlaceStatisticsLines(true);

    ExamNumber = 0;
    ModeKey = ExamModeKey.toString();
    Sys.Randomize();
    GoodCount = 0;
    BadCount = 0;
    Label1.Caption.clear();

    ClearBank(QuestionBank);
    const BankInfo& general = BankOf(BankRole::GeneralRules);
    const BankInfo& theory = BankOf(BankRole::DrivingTheory);
    const std::optional<int> afterFirstBank = LoadBankFile(general.FileName.toString(), general.Format, 0);
    // The exam's fixed numbers address "2.dat" from index 1120 on, so it is put there whatever
    // "1.dat" holds: questions of "1.dat" beyond 1120 belong to no pool and make room for it.
    if (afterFirstBank) {
        for (int index = ExamSecondBankStart; index < *afterFirstBank && zanmor::QuestionBank::Holds(index); ++index)
            QuestionBank[index] = QuestionRecord{};
    }
    if (!afterFirstBank || !LoadBankFile(theory.FileName.toString(), theory.Format, ExamSecondBankStart)) {
        // No question is on screen, and the learner can go back once the file is mended.
        Command3.Enabled = true;
        return;
    }

    ShowQuestionArea();
    TesztK();
}

}  // namespace zanmor

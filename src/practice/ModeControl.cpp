#include "app/Conversions.h"
#include "app/Form1.h"
#include "app/Texts.h"
#include "bank/Banks.h"
#include "exam/ExamRules.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// The index the sequential step starts from, so that it shows the typed question number.
// An empty box starts at question 1, as does a number beyond the mode's limit.
std::int16_t StartIndex(const QString& startNumber, int startLimit)
{
    const auto value = ParseNumber(startNumber);
    const auto index = value ? RoundToInt16(*value - 2) : std::nullopt;
    if (!index || *index > startLimit)
        return -1;
    return *index;
}

}  // namespace

// A mode "Ok." goes on in, and the presenter of its next question. A practice mode is known by its
// bank, whose row gives the mode's key, start limit, file and format; the exam is no practice mode.
struct Form1::PracticeMode {
    std::optional<BankRole> Bank;  // none for the exam
    void (Form1::*Presenter)();

    QStringView Key() const { return Bank ? BankOf(*Bank).ModeKey : ExamModeKey; }
    static const PracticeMode& Of(BankRole bank);

    static const PracticeMode Modes[];
};

// clang-format off
// Tried in this order, each against the key as the presenters before it left it: a presenter may
// wait on a message box, in which the learner can start another mode.
const Form1::PracticeMode Form1::PracticeMode::Modes[] = {
    //   bank                      presenter
        {BankRole::GeneralRules,   &Form1::KerdesVE},
        {BankRole::WorkSafety,     &Form1::KerdesV},
        {BankRole::DrivingTheory,  &Form1::KerdesJE},
        {std::nullopt,             &Form1::TesztK},
};
// clang-format on

const Form1::PracticeMode& Form1::PracticeMode::Of(BankRole bank)
{
    return *std::find_if(std::begin(Modes), std::end(Modes), [bank](const PracticeMode& m) { return m.Bank == bank; });
}

void Form1::Command1_Click()
{
    StartPracticeRun(PracticeMode::Of(BankRole::DrivingTheory));
}

void Form1::Command9_Click()
{
    StartPracticeRun(PracticeMode::Of(BankRole::WorkSafety));
}

void Form1::Command4_Click()
{
    ModeKey = BankOf(BankRole::GeneralRules).ModeKey.toString();
    for (Control* control : {&Command4, &Command1, &Command9, &Command11})
        control->Visible = false;
    for (Control* control : {&Check2, &Check3, &Check4, &Command6})
        control->Visible = true;
    // The start button takes the place and caption of "Ok." until the run starts.
    Command2.Visible = false;
}

void Form1::Command6_Click()
{
    Label1.Visible = true;
    Command2.Visible = true;
    Command6.Visible = false;
    for (Control* control : {&Check2, &Check3, &Check4})
        control->Visible = false;
    WantMotor = Check2.Value == 1;
    WantMgv = Check3.Value == 1;
    WantAuto = Check4.Value == 1;
    StartPracticeRun(PracticeMode::Of(BankRole::GeneralRules));
}

void Form1::StartPracticeRun(const PracticeMode& mode)
{
    Image2.Visible = true;
    Image1.Visible = false;
    Command4.Visible = false;
    Command9.Visible = false;
    Command11.Visible = false;
    const BankInfo& bank = BankOf(*mode.Bank);
    ModeKey = bank.ModeKey.toString();
    Sys.Randomize();
    GoodCount = 0;
    BadCount = 0;
    CurrentIndex = StartIndex(Text1.Text, bank.StartLimit);
    Label1.Caption.clear();
    Command1.Visible = false;
    ClearBank(QuestionBank);
    if (!LoadBankFile(bank.FileName.toString(), bank.Format, 0)) {
        // The message asks the learner to mend the file and try again: let them go back.
        Command3.Enabled = true;
        return;
    }
    ShowQuestionArea();
    (this->*mode.Presenter)();
}

void Form1::ShowQuestionArea()
{
    Command3.Enabled = true;
    Label1.Visible = true;
    SetOptionRowsVisible(true);
    Text1.Enabled = false;
}

void Form1::Command2_Click()
{
    Label1.Visible = true;
    Command10.Enabled = false;
    Text1.Enabled = false;
    for (const PracticeMode& mode : PracticeMode::Modes) {
        if (ModeKey == mode.Key())
            (this->*mode.Presenter)();
    }
}

void Form1::Command10_Click()
{
    Label1.Visible = true;
    StartPending = true;
    Command10.Enabled = false;
    Text1.Enabled = false;
    // The exam has no start number to jump to.
    for (const PracticeMode& mode : PracticeMode::Modes) {
        if (mode.Bank && ModeKey == mode.Key())
            (this->*mode.Presenter)();
    }
}

void Form1::Check1_Click()
{
    if (!Command1.Visible && !Check4.Visible)
        return;
    if (Check1.Value == 1) {
        SetText1(u"1"_s);
        Text1.Enabled = false;
    } else {
        Text1.Enabled = true;
    }
}

void Form1::SetText1(const QString& text)
{
    if (text == Text1.Text)
        return;
    Text1.Text = text;
    Text1_Change();
}

void Form1::Text1_Change()
{
    if (Text1.Text.isEmpty())
        return;
    const auto value = ParseNumber(Text1.Text);
    const auto index = value ? RoundToInt16(*value - 1) : std::nullopt;
    if (!index || *index < 0) {
        Sys.MsgBox(texts::StartNumberRefused, MsgBoxStyle::OkOnly, ApplicationTitle);
        SetText1(QString());
        return;
    }
    CurrentIndex = *index;
}

void Form1::Command3_Click()
{
    Image2.Visible = false;
    Image1.Visible = true;
    Label5.Caption = texts::Counted(texts::GoodCaption, 0);
    Label6.Caption = texts::Counted(texts::BadCaption, 0);
    Label7.Caption = texts::StatisticsHeading;
    Label8.Caption = texts::Counted(texts::AnsweredCaption, 0);
    for (Control* control : {&Label9, &Text1, &Command10, &Check1})
        control->Visible = true;
    for (Control* control : {&Label13, &Label14, &Label15, &Label16})
        control->Visible = false;
    PlaceStatisticsLines(false);
    GoodCount = 0;
    BadCount = 0;
    CurrentIndex = -1;
    Text1.Enabled = Check1.Value != 1;
    Picture1.Visible = false;
    HideMarks();
    Label1.Visible = false;
    SetOptionRowsVisible(false);
    for (Control* control : {&Label11, &Combo1, &Command7})
        control->Visible = false;
    // The verdict of a crossing-order answer must not stay on the start screen or reach the next run.
    Label10.Visible = false;
    Label10.Caption.clear();
    for (Control* control : {&Command1, &Command4, &Command9, &Command11})
        control->Visible = true;
    Command2.Enabled = false;
    Command3.Enabled = false;
    // Back on the start screen there is no run for "+" to jump in.
    Command10.Enabled = false;
}

}  // namespace zanmor

#include "app/Form1.h"
#include "bank/Banks.h"
#include "practice/Dealing.h"
#include "practice/QuestionRanges.h"

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// Far more attempts than stepping through the whole bank takes, or than random draws need to
// find even a single question that passes; a bank in which nothing passes the category filter
// then ends the search instead of hanging the window.
constexpr int SearchLimit = 20 * QuestionBank::Capacity;

}  // namespace

bool Form1::PassesCategoryFilter(int index) const
{
    if (index >= ranges::MgvFirst && index <= ranges::MgvLast && !WantMgv)
        return false;
    const QString& category = QuestionBank[index].Category;
    if (category == u"Auto" && !WantAuto)
        return false;
    if (category == u"Motor" && !WantMotor)
        return false;
    return true;
}

void Form1::KerdesVE()
{
    const BankInfo& bank = BankOf(BankRole::GeneralRules);
    Label10.Caption.clear();
    HideMarks();
    Combo1.Enabled = true;

    for (int attempt = 0;; ++attempt) {
        if (attempt == SearchLimit) {
            ShowNoQuestion(u"Nincs olyan kérdés, amely megfelel a választott kategóriáknak. "
                           u"Az Újrakezdés gombbal más kategóriákat választhatsz."_s);
            return;
        }
        Sys.Randomize();
        CurrentIndex = NextPracticeIndex(bank.RandomRange);
        // Past the loaded questions the run goes on with the second one.
        if (!zanmor::QuestionBank::Holds(CurrentIndex) || QuestionBank[CurrentIndex].Text.isEmpty())
            CurrentIndex = 1;
        if (PassesCategoryFilter(CurrentIndex))
            break;
    }
    ShowGeneralRulesQuestion(QuestionBank[CurrentIndex].Text, bank.PicturePrefix.toString());
}

bool Form1::ShowGeneralRulesQuestion(const QString& caption, const QString& picturePrefix)
{
    const QuestionRecord& record = QuestionBank[CurrentIndex];
    const bool crossing = IsCrossingQuestion(record.Text);
    if (crossing) {
        Command7.Enabled = false;
    } else {
        for (Control* control : {&Combo1, &Command7, &Label10, &Label11})
            control->Visible = false;
        Command7.Enabled = true;
        SetOptionRowsVisible(true);
    }

    Label1.Caption = caption;
    if (record.Picture.isEmpty()) {
        Picture1.Visible = false;
        SetDefault(Command2, true);
    } else {
        if (!LoadQuestionPicture(picturePrefix, record.Picture))
            return false;
        SetDefault(Command7, true);
        Picture1.Visible = true;
    }

    FillCrossingList(record.Answer);
    DealOptions(record);

    if (crossing) {
        SetOptionRowsVisible(false);
        Combo1.Visible = true;
        Command2.Enabled = false;
        Command7.Visible = true;
        Label11.Visible = true;
    } else {
        SetClickBoxesEnabled(true);
        Command2.Enabled = false;
    }
    return true;
}

void Form1::ShowNoQuestion(const QString& message)
{
    Label1.Caption = message;
    SetOptionRowsVisible(false);
    for (Control* control : {&Picture1, &Combo1, &Command7, &Label10, &Label11})
        control->Visible = false;
    Command2.Enabled = false;
}

}  // namespace zanmor

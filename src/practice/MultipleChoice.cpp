#include "app/Conversions.h"
#include "app/Form1.h"
#include "bank/Banks.h"
#include "practice/Dealing.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace zanmor {

// The bank presented: its row gives the random draws' range and the picture names' prefix.
struct Form1::PresenterFamily {
    BankRole Bank;
};

void Form1::KerdesJE()
{
    PresentMultipleChoice({BankRole::DrivingTheory});
}

void Form1::KerdesV()
{
    PresentMultipleChoice({BankRole::WorkSafety});
}

void Form1::PresentMultipleChoice(const PresenterFamily& family)
{
    const BankInfo& bank = BankOf(family.Bank);
    Sys.Randomize();
    HideMarks();

    CurrentIndex = NextPracticeIndex(bank.RandomRange);
    const QuestionRecord& record = QuestionBank[CurrentIndex];

    Label1.Caption = record.Text;
    if (record.Picture.isEmpty()) {
        Picture1.Visible = false;
    } else {
        if (!LoadQuestionPicture(bank.PicturePrefix.toString(), record.Picture))
            return;
        Picture1.Visible = true;
    }
    DealOptions(record);
    SetClickBoxesEnabled(true);
    Command2.Enabled = false;
}

std::int16_t Form1::NextPracticeIndex(int randomRange)
{
    if (std::exchange(StartPending, false))
        return JumpIndex();
    if (Check1.Value == 1)
        return static_cast<std::int16_t>(RandomQuestionIndex(Sys.Rnd(), randomRange));
    return SequentialIndex();
}

std::int16_t Form1::JumpIndex() const
{
    // A number the bank has no record for goes to index 1, as the sequential step does.
    const auto value = ParseNumber(Text1.Text);
    const auto index = value ? RoundToInt16(*value - 1) : std::nullopt;
    return index && zanmor::QuestionBank::Holds(*index) ? *index : std::int16_t{1};
}

std::int16_t Form1::SequentialIndex() const
{
    const int next = CurrentIndex + 1;
    const bool pastTheEnd = !zanmor::QuestionBank::Holds(next) || QuestionBank[next].Text.isEmpty();
    return static_cast<std::int16_t>(pastTheEnd ? 1 : next);
}

void Form1::SetOptionRowsVisible(bool visible)
{
    for (int i = 0; i <= 2; ++i)
        Label3(i).Visible = visible;
    for (int slot = 1; slot <= 3; ++slot)
        Label2(slot).Visible = visible;
}

void Form1::SetClickBoxesEnabled(bool enabled)
{
    for (int i = 0; i <= 2; ++i)
        Label3(i).Enabled = enabled;
}

void Form1::HideMarks()
{
    for (Line* line : Lines())
        line->Visible = false;
}

bool Form1::LoadQuestionPicture(const QString& bankPrefix, const QString& picture)
{
    const QString inFolder = u"/kep/"_s + bankPrefix + picture;
    const QString path = Sys.AppPath() + inFolder;
    // The name comes from the bank file: it may name a file in the picture folder, nothing beyond.
    // Windows takes a backslash as a separator too.
    if (picture.contains(u'/') || picture.contains(u'\\') || !Sys.LoadPicture(path)) {
        ShowFileNotFound(Sys.ShownFolder() + inFolder);
        return false;
    }
    Picture1.Picture = path;
    return true;
}

void Form1::DealOptions(const QuestionRecord& record)
{
    const bool threeOptions = record.OptionC.startsWith(u"c)");
    Label3(2).Visible = threeOptions;
    Label2(3).Visible = threeOptions;
    if (!threeOptions)
        Label2(3).Caption.clear();

    const QStringList options = threeOptions ? QStringList{record.OptionA, record.OptionB, record.OptionC}
                                             : QStringList{record.OptionA, record.OptionB};
    for (qsizetype slot = 1; slot <= options.size(); ++slot)
        List1.Items.append(QString::number(slot));
    for (const QString& option : options) {
        const int position = DrawPosition(Sys.Rnd(), static_cast<int>(List1.Items.size()));
        Label2(List1.Items.at(position).toInt()).Caption = option;
        List1.Items.removeAt(position);
    }

    const QString slotLetters[] = {u"a)"_s, u"b)"_s, u"c)"_s};
    const int slotCount = static_cast<int>(options.size());
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (MatchesAnswer(Label2(slot).Caption, record.Answer))
            Label4.Caption = QString::number(slot);
    }
    for (int slot = 1; slot <= slotCount; ++slot)
        Label2(slot).Caption = Reletter(Label2(slot).Caption, slotLetters[slot - 1]);
}

}  // namespace zanmor

#include "BankCheck.h"

#include "LoadedBank.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

// The trainer's own work-safety bank has 241 questions, one more than random practice reaches: its
// last is asked only in order, and an author keeping to that size cannot be asked to mend it.
constexpr int WorkSafetyQuestions = 241;

// Text as a terminal shows it harmlessly: control and format characters as escapes.
QString Printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            shown += c;
        else if (c.unicode() < 0x100)
            shown += u"\\x%1"_s.arg(int{c.unicode()}, 2, 16, QChar(u'0'));
        else
            shown += u"\\u%1"_s.arg(int{c.unicode()}, 4, 16, QChar(u'0'));
    }
    return shown;
}

// The question without its own number: "12. Mi a..." reads "Mi a...".
QString WithoutNumber(const QString& text)
{
    const qsizetype dot = text.left(6).indexOf(u'.');
    return (dot < 0 ? text : text.sliced(dot + 1)).trimmed();
}

// An option without its letter: "b) Nem." reads "Nem.".
QString WithoutLetter(const QString& option)
{
    return (option.size() >= 2 && option[1] == u')' ? option.sliced(2) : option).trimmed();
}

// What makes two questions the same: a crossing's order and picture, or an ordinary question's
// text and options in any order, since the trainer deals the options in random order anyway.
QString SameQuestionKey(const QuestionRecord& record)
{
    if (IsCrossingQuestion(record.Text))
        return record.Answer + u'\n' + record.Picture;
    QStringList options{WithoutLetter(record.OptionA), WithoutLetter(record.OptionB)};
    if (!record.OptionC.isEmpty())
        options << WithoutLetter(record.OptionC);
    options.sort();
    return WithoutNumber(record.Text) + u'\n' + options.join(u'\n');
}

// After the last question: blank records end the bank; anything else there is never shown, or is
// past what the trainer holds.
void CheckPastTheEnd(const LoadedBank& bank, Reporter& report)
{
    const int records = static_cast<int>(bank.Lines.size());
    if (bank.Questions == 0)
        return;  // the file holds no question at all, which is said at its first line
    int index = bank.Questions;
    while (index < records && bank.Blank(index))
        ++index;
    if (index == records)
        return;
    if (bank.Questions < QuestionBank::Capacity)
        report.Error(bank.At(bank.Questions).First, u"an empty question line ends the bank for the trainer: the "
                                                    u"questions after it are never shown"_s);
    else
        report.Error(bank.At(index).First,
                     u"question %1 is past the %2 the trainer holds: it and those after it are "
                     u"dropped"_s.arg(QString::number(index + 1), QString::number(QuestionBank::Capacity)));
}

// Questions the practice modes never draw at random, beyond those of a bank of the trainer's size.
void CheckRandomPractice(const LoadedBank& bank, Reporter& report)
{
    const BankInfo* known = FindBank(bank.Role);
    const int lastDrawn = known ? known->RandomRange + 1 : 0;
    const int trainerSize = bank.Role == BankRole::WorkSafety ? WorkSafetyQuestions : lastDrawn;
    if (lastDrawn == 0 || bank.Questions <= trainerSize)
        return;
    const QString which = bank.Questions == trainerSize + 1
                              ? u"question %1 comes"_s.arg(bank.Questions)
                              : u"questions %1 to %2 come"_s.arg(trainerSize + 1).arg(bank.Questions);
    QString why = u"random practice draws questions 2 to %1"_s.arg(lastDrawn);
    if (trainerSize > lastDrawn)
        why += u", and the trainer's own bank has %1"_s.arg(trainerSize);
    report.Warning(bank.At(trainerSize).First, which + u" only in order: "_s + why);
}

}  // namespace

QString Describe(const Finding& finding)
{
    const QString level = finding.Level == Severity::Error     ? u"error"_s
                          : finding.Level == Severity::Warning ? u"warning"_s
                                                               : u"note"_s;
    const QString file = Printable(finding.File);
    const QString place = finding.Line > 0 ? u"%1:%2"_s.arg(file).arg(finding.Line) : file;
    return u"%1: %2: %3"_s.arg(place, level, Printable(finding.Text));
}

BankRole RoleOfFileName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    for (const BankInfo& bank : Banks) {
        if (name == bank.FileName)
            return bank.Role;
    }
    return BankRole::Other;
}

QString Excerpt(const QString& text, int length)
{
    return text.size() > length ? text.left(length) + u'…' : text;
}

int LoadedBank::LastLine(int index) const
{
    const RecordLines& at = At(index);
    return std::max(
        {at.First, at.Marker, at.Text, at.OptionA, at.OptionB, at.OptionC, at.Answer, at.Picture, at.Closing});
}

bool LoadedBank::Blank(int index) const
{
    for (int line = At(index).First; line <= LastLine(index); ++line) {
        if (!RawLine(line).isEmpty())
            return false;
    }
    return true;
}

LoadedBank LoadBank(const QString& file, const QByteArray& content, BankFormat format, BankRole role)
{
    LoadedBank bank;
    bank.File = file;
    bank.Format = format;
    bank.Role = role;
    bank.Utf8 = LooksLikeUtf8(content);
    ReadBank(content, format, *bank.Records, 0, &bank.Lines);
    bank.Raw = BankFileLines(content);
    const int stored = std::min<int>(static_cast<int>(bank.Lines.size()), QuestionBank::Capacity);
    while (bank.Questions < stored && !bank[bank.Questions].Text.isEmpty())
        ++bank.Questions;
    return bank;
}

void CheckContent(const LoadedBank& bank, const QByteArray& content, std::vector<Finding>& out)
{
    Reporter report(bank, out);
    CheckBytes(content, bank.Utf8, report);
    // A file saved as UTF-8 has its one finding: every record would repeat the same fault.
    if (bank.Utf8 || content.isEmpty())
        return;
    if (bank.Questions == 0)
        report.Error(bank.At(0).Text ? bank.At(0).Text : bank.At(0).First,
                     u"the file holds no question: its first question line is empty"_s);

    QHash<QString, int> seen;  // what makes a question the same as another: its first line
    bool remains = false;      // the record is what is left of a question the record before took
    for (int index = 0; index < bank.Questions; ++index) {
        if (std::exchange(remains, false))
            continue;
        remains = CheckRecord(bank, index, report);
        CheckExamCaption(bank, index, report);
        const QString key = SameQuestionKey(bank[index]);
        if (const auto first = seen.constFind(key); first != seen.constEnd())
            report.Error(bank.At(index).Text, u"the same question as at line %1"_s.arg(*first));
        else
            seen.insert(key, bank.At(index).Text);
    }
    CheckPastTheEnd(bank, report);
    CheckRandomPractice(bank, report);
}

std::vector<Finding> CheckBankFile(const QString& file, const QByteArray& content, BankFormat format, BankRole role)
{
    const LoadedBank bank = LoadBank(file, content, format, role);
    std::vector<Finding> findings;
    CheckContent(bank, content, findings);
    return findings;
}

}  // namespace zanmor::check

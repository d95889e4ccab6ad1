#include "BankCheck.h"

#include "LoadedBank.h"
#include "crossing/CrossingAnswerSets.h"
#include "practice/QuestionRanges.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

const QString MarkerStart = u"Speciális kérdés csak"_s;
const QString CrossingQuestionText = u"Az áthaladás sorrendje:"_s;
const QString PictureLeadIn = u"A kérdéshez tartozó kép:"_s;
const QString AnswerLeadIn = u"Helyes válasz:"_s;
constexpr int PictureColumn = 34;  // where the trainer takes the picture name from
constexpr int OrderColumn = 18;    // where it takes a crossing order from

// Bytes Windows-1250 leaves undefined.
bool UndefinedIn1250(unsigned char byte)
{
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

// Whether bytes hold at least one multi-byte UTF-8 sequence and nothing that is not UTF-8.
bool LooksLikeUtf8(const QByteArray& content)
{
    bool multiByte = false;
    for (qsizetype i = 0; i < content.size();) {
        const auto lead = static_cast<unsigned char>(content[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > content.size())
            return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(content[i + k]) & 0xC0) != 0x80)
                return false;
        }
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

// What a line holds after the colon of its lead-in ("A kérdéshez tartozó kép:", "Helyes sorrend:"),
// blanks taken off: what its author meant the trainer to read. No value without a colon.
std::optional<QString> AfterLeadIn(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return line.sliced(colon + 1).trimmed();
}

class Reporter {
public:
    Reporter(const LoadedBank& bank, std::vector<Finding>& out) : Bank(bank), Out(out) {}

    void Error(int line, const QString& text) { Out.push_back({Bank.File, line, Severity::Error, text}); }
    void Warning(int line, const QString& text) { Out.push_back({Bank.File, line, Severity::Warning, text}); }

private:
    const LoadedBank& Bank;
    std::vector<Finding>& Out;
};

void CheckBytes(const QByteArray& content, Reporter& report)
{
    if (content.isEmpty()) {
        report.Error(0, u"the file is empty: it holds no question"_s);
        return;
    }
    if (content.startsWith("\xEF\xBB\xBF")) {
        report.Error(1, u"the file begins with a UTF-8 byte-order mark; bank files are Windows-1250 text"_s);
    } else if (LooksLikeUtf8(content)) {
        int line = 1;
        for (qsizetype i = 0; i < content.size() && static_cast<unsigned char>(content[i]) < 0x80; ++i)
            line += content[i] == '\n';
        report.Error(line, u"the file is UTF-8 text; the trainer reads Windows-1250, so \"ő\" would show as \"Å‘\""_s);
        return;
    }

    int line = 1;
    int badEnds = 0;
    int firstBadEnd = 0;
    int undefinedReported = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const auto byte = static_cast<unsigned char>(content[i]);
        if (byte == '\r' || byte == '\n') {
            const bool crLf = byte == '\r' && i + 1 < content.size() && content[i + 1] == '\n';
            if (!crLf && ++badEnds == 1)
                firstBadEnd = line;
            i += crLf;
            ++line;
            continue;
        }
        // A few of each are enough to find them all.
        if ((UndefinedIn1250(byte) || (byte < 0x20 && byte != '\t')) && undefinedReported++ < 5)
            report.Error(line, u"byte 0x%1 is no Windows-1250 text"_s.arg(QString::number(byte, 16).toUpper().rightJustified(2, u'0')));
    }
    if (badEnds > 0)
        report.Warning(firstBadEnd, u"%1 line(s) end without CR LF, the first here; the trainer accepts them, but bank "
                                    u"files use CR LF"_s.arg(badEnds));
}

void CheckPictureLine(const LoadedBank& bank, const RecordLines& at, const QuestionRecord& record, Reporter& report)
{
    const QString raw = bank.RawLine(at.Picture);
    if (!raw.startsWith(PictureLeadIn))
        report.Warning(at.Picture, u"this line is read as the picture line because it begins with \"A \"; picture lines "
                                   u"begin with \"%1\""_s.arg(PictureLeadIn));
    if (raw.size() < PictureColumn) {
        report.Error(at.Picture, u"the picture line names no picture: the name begins at column %1"_s.arg(PictureColumn));
        return;
    }
    const auto meant = AfterLeadIn(raw);
    if (record.Picture.front().isSpace() || (meant && *meant != record.Picture))
        report.Error(at.Picture, u"the picture name must begin at column %1, after a lead-in of %2 characters; the "
                                 u"trainer reads \"%3\""_s.arg(PictureColumn).arg(PictureColumn - 1).arg(record.Picture));
    else if (record.Picture.back().isSpace())
        report.Error(at.Picture, u"the picture name ends with a blank, which the trainer looks for too"_s);
    if (record.Picture.contains(u'/') || record.Picture.contains(u'\\'))
        report.Error(at.Picture, u"the picture name \"%1\" reaches outside the picture folder; the trainer refuses "
                                 u"it"_s.arg(record.Picture));
}

void CheckCrossingRecord(const LoadedBank& bank, const RecordLines& at, const QuestionRecord& record, Reporter& report)
{
    if (at.Answer == 0) {
        report.Error(at.Text, u"the file ends before the order of this crossing-order question"_s);
        return;
    }
    const QString raw = bank.RawLine(at.Answer);
    const auto meant = AfterLeadIn(raw);
    if (raw.size() < OrderColumn || (!FindCrossingSet(record.Answer) && meant && FindCrossingSet(*meant))) {
        report.Error(at.Answer, u"the order must begin at column %1, after a lead-in of %2 characters; the trainer "
                                u"reads \"%3\""_s.arg(OrderColumn).arg(OrderColumn - 1).arg(record.Answer));
    } else if (const CrossingAnswerSet* set = FindCrossingSet(record.Answer); !set) {
        report.Error(at.Answer, u"the order \"%1\" is in no answer list: the list would keep the entries of the "
                                u"question before"_s.arg(record.Answer));
    } else if (!set->Offered.contains(record.Answer)) {
        report.Error(at.Answer, u"the order \"%1\" is not offered by its list (%2): every pick would be judged "
                                u"wrong"_s.arg(record.Answer, set->Offered.join(u" / "_s)));
    }
    if (at.Picture == 0 || record.Picture.isEmpty())
        report.Error(at.Picture ? at.Picture : at.Answer, u"a crossing-order question needs its picture"_s);
    else
        CheckPictureLine(bank, at, record, report);
}

void CheckOrdinaryRecord(const LoadedBank& bank, const RecordLines& at, const QuestionRecord& record, Reporter& report)
{
    if (record.Text.startsWith(MarkerStart))
        report.Error(at.Text, bank.Format == BankFormat::GeneralRules
                                  ? u"a marker line the trainer does not know: it would be shown as a question"_s
                                  : u"marker lines belong to the general-rules bank; here it is read as a question"_s);
    if (bank.Format == BankFormat::GeneralRules && record.Text.size() > 5 &&
        record.Text.sliced(5).trimmed().compare(CrossingQuestionText, Qt::CaseInsensitive) == 0)
        report.Warning(at.Text, u"this looks like a crossing-order question, but the trainer reads it as an ordinary "
                                u"one: after the first five characters it must read \"%1\" exactly"_s.arg(CrossingQuestionText));
    if (at.OptionA == 0 || at.OptionB == 0 || at.Answer == 0) {
        report.Error(at.Text, u"the file ends inside this question"_s);
        return;
    }
    const struct {
        int Line;
        const QString& Option;
        QString Letter;
    } options[] = {{at.OptionA, record.OptionA, u"a)"_s}, {at.OptionB, record.OptionB, u"b)"_s}};
    for (const auto& option : options) {
        if (!option.Option.startsWith(option.Letter))
            report.Error(option.Line, u"an option line must begin with \"%1\""_s.arg(option.Letter));
    }
    if (!record.Answer.startsWith(AnswerLeadIn))
        report.Warning(at.Answer, u"this line is read as the answer line (it does not begin with \"c)\"); the trainer "
                                  u"takes the right option from its last character, \"%1\""_s.arg(record.Answer.right(1)));
    const QString letters = record.OptionC.isEmpty() ? u"ab"_s : u"abc"_s;
    if (record.Answer.isEmpty() || !letters.contains(record.Answer.back()))
        report.Error(at.Answer, u"the answer line names \"%1\", which is no option of this question (%2)"_s.arg(
                                    record.Answer.right(1), letters.split(QString(), Qt::SkipEmptyParts).join(u", "_s)));
    if (at.Picture)
        CheckPictureLine(bank, at, record, report);
}

// The question without its own number: "12. Mi a..." reads "Mi a...".
QString WithoutNumber(const QString& text)
{
    const qsizetype dot = text.left(6).indexOf(u'.');
    return (dot < 0 ? text : text.sliced(dot + 1)).trimmed();
}

bool IsExamBank(BankRole role)
{
    return role == BankRole::GeneralRules || role == BankRole::DrivingTheory;
}

}  // namespace

QString Describe(const Finding& finding)
{
    const QString level = finding.Level == Severity::Error ? u"error"_s : u"warning"_s;
    const QString place = finding.Line > 0 ? u"%1:%2"_s.arg(finding.File).arg(finding.Line) : finding.File;
    return u"%1: %2: %3"_s.arg(place, level, finding.Text);
}

BankRole RoleOfFileName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    if (name == u"1.dat")
        return BankRole::GeneralRules;
    if (name == u"2.dat")
        return BankRole::DrivingTheory;
    if (name == u"5.dat")
        return BankRole::WorkSafety;
    return BankRole::Other;
}

QString PicturePrefix(BankRole role)
{
    switch (role) {
    case BankRole::GeneralRules:
        return u"1_"_s;
    case BankRole::DrivingTheory:
        return u"2_"_s;
    case BankRole::WorkSafety:
        return u"5_"_s;
    case BankRole::Other:
        break;
    }
    return QString();
}

LoadedBank LoadBank(const QString& file, const QByteArray& content, BankFormat format, BankRole role)
{
    LoadedBank bank;
    bank.File = file;
    bank.Format = format;
    bank.Role = role;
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
    CheckBytes(content, report);
    if (LooksLikeUtf8(content))
        return;  // every record would repeat the same fault
    if (bank.Questions == 0 && !content.isEmpty())
        report.Error(0, u"the file holds no question: its first question line is empty"_s);

    const int stored = std::min<int>(static_cast<int>(bank.Lines.size()), QuestionBank::Capacity);
    QHash<QString, int> seen;  // a question's text and options, or a crossing's order and picture: its first line
    for (int index = 0; index < stored; ++index) {
        const RecordLines& at = bank.Lines[static_cast<std::size_t>(index)];
        const QuestionRecord& record = bank[index];
        if (index >= bank.Questions) {
            // Blank lines after the last question end the bank; anything else there is never shown.
            const bool blank = record.Text.isEmpty() && record.OptionA.isEmpty() && record.OptionB.isEmpty() &&
                               record.Answer.isEmpty() && record.Picture.isEmpty();
            if (!blank) {
                report.Error(bank.Lines[static_cast<std::size_t>(bank.Questions)].First,
                             u"an empty question line ends the bank for the trainer: the questions after it are "
                             u"never shown"_s);
                break;
            }
            continue;
        }
        if (at.Marker != 0 && at.Marker != at.First)
            report.Warning(at.First, u"two markers: the trainer keeps only the last one, so this question is shown "
                                     u"whenever category B is ticked, whatever the motorcycle choice"_s);
        const bool crossing = IsCrossingQuestion(record.Text);
        if (crossing)
            CheckCrossingRecord(bank, at, record, report);
        else
            CheckOrdinaryRecord(bank, at, record, report);
        if (at.Closing != 0 && !bank.RawLine(at.Closing).isEmpty())
            report.Warning(at.Closing, u"the line that closes a question is not read, and this one is not empty: "
                                       u"\"%1\""_s.arg(bank.RawLine(at.Closing).left(40)));
        if (!crossing && IsExamBank(bank.Role) && !record.Text.left(5).contains(u'.'))
            report.Warning(at.Text, u"no dot among the first five characters: the exam shows this question without "
                                    u"its place (\"50/...\")"_s);

        const QString key = crossing ? record.Answer + u'\n' + record.Picture
                                     : QStringList{WithoutNumber(record.Text), record.OptionA, record.OptionB,
                                                   record.OptionC}.join(u'\n');
        if (const auto first = seen.constFind(key); first != seen.constEnd())
            report.Error(at.Text, u"the same question as at line %1"_s.arg(*first));
        else
            seen.insert(key, at.Text);
    }
    if (bank.Lines.size() > static_cast<std::size_t>(QuestionBank::Capacity))
        report.Error(bank.Lines[QuestionBank::Capacity].First,
                     u"question %1 is past the %2 the trainer holds: it and those after it are dropped"_s.arg(
                         QuestionBank::Capacity + 1).arg(QuestionBank::Capacity));

    // Questions the practice modes never draw at random.
    const int randomRange = bank.Role == BankRole::GeneralRules    ? ranges::GeneralRulesRandom
                            : bank.Role == BankRole::DrivingTheory ? ranges::DrivingTheoryRandom
                            : bank.Role == BankRole::WorkSafety    ? ranges::WorkSafetyRandom
                                                                   : 0;
    if (randomRange > 0 && bank.Questions > randomRange + 1)
        report.Warning(bank.Lines[static_cast<std::size_t>(randomRange + 1)].First,
                       u"random practice draws questions 2 to %1 only: this one and the %2 after it come only in "
                       u"order"_s.arg(randomRange + 1).arg(bank.Questions - randomRange - 2));
}

std::vector<Finding> CheckBankFile(const QString& file, const QByteArray& content, BankFormat format, BankRole role)
{
    const LoadedBank bank = LoadBank(file, content, format, role);
    std::vector<Finding> findings;
    CheckContent(bank, content, findings);
    return findings;
}

}  // namespace zanmor::check

// The checks of one question's record: its lines as the trainer reads them, and what the author
// probably meant by them.
#include "LoadedBank.h"
#include "crossing/CrossingAnswerSets.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

using format::AnswerLeadIn;
using format::CrossingQuestion;
using format::OrderLeadIn;
using format::PictureLeadIn;
constexpr int PictureColumn = format::PicturePrefix + 1;       // where the trainer takes the picture name from
constexpr int OrderColumn = format::CrossingAnswerPrefix + 1;  // where it takes a crossing order from
constexpr int PrefixLength = format::CrossingNumberWidth;      // of the number before a crossing-order question's text

// What a line holds after the colon of its lead-in ("A kérdéshez tartozó kép:", "Helyes sorrend:"),
// blanks taken off: what its author meant the trainer to read. No value without a colon.
std::optional<QString> AfterLeadIn(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return line.sliced(colon + 1).trimmed();
}

// A question line that reads like a crossing-order question: the trainer takes it for one only
// when the text after exactly five characters is the question, so a number that does not fill them,
// a blank too many or another case makes it an ordinary question.
bool LooksLikeCrossing(const QString& text)
{
    static const QRegularExpression numbered(
        u"^\\s*\\d*\\s*\\.?\\s*%1\\s*$"_s.arg(QRegularExpression::escape(CrossingQuestion)),
        QRegularExpression::CaseInsensitiveOption);
    return (text.size() > PrefixLength &&
            text.sliced(PrefixLength).trimmed().compare(CrossingQuestion, Qt::CaseInsensitive) == 0) ||
           numbered.match(text).hasMatch();
}

// How to write a crossing-order question's line so that the trainer takes it for one.
QString CrossingHint(const QString& text)
{
    static const QRegularExpression number(u"^\\s*(\\d+)"_s);
    const QString digits = number.match(text).captured(1);
    const QString example = u"32.  "_s + CrossingQuestion;
    if (digits.isEmpty())
        return u"write it as \"%1\", the number and its dot filling the first five characters"_s.arg(example);
    if (digits.size() >= PrefixLength - 1)
        return u"the number and its dot must fill the first five characters, as in \"%1\": give it a number below "
               u"1000"_s.arg(example);
    return u"write it \"%1\", the number and its dot filling the first five characters"_s.arg(
        (digits + u'.').leftJustified(PrefixLength) + CrossingQuestion);
}

void CheckPictureLine(const LoadedBank& bank, const RecordLines& at, const QuestionRecord& record, Reporter& report)
{
    const QString raw = bank.RawLine(at.Picture);
    if (!raw.startsWith(PictureLeadIn))
        report.Warning(at.Picture,
                       u"this line is read as the picture line because it begins with \"A \"; picture lines "
                       u"begin with \"%1\""_s.arg(PictureLeadIn));
    if (raw.size() < PictureColumn) {
        report.Error(at.Picture,
                     u"the picture line names no picture: the name begins at column %1"_s.arg(PictureColumn));
        return;
    }
    const auto meant = AfterLeadIn(raw);
    if (record.Picture.front().isSpace() || (meant && *meant != record.Picture))
        report.Error(at.Picture, u"the picture name must begin at column %1, after a lead-in of %2 characters; the "
                                 u"trainer reads \"%3\""_s.arg(PictureColumn)
                                     .arg(PictureColumn - 1)
                                     .arg(record.Picture));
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
                                u"reads \"%3\""_s.arg(OrderColumn)
                                    .arg(OrderColumn - 1)
                                    .arg(record.Answer));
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

// True when its findings tell what became of the record's closing line.
bool CheckOrdinaryRecord(const LoadedBank& bank, const RecordLines& at, const QuestionRecord& record,
                         const QString& lost, Reporter& report)
{
    if (record.Text.startsWith(format::MarkerLeadIn))
        report.Error(at.Text, bank.Format == BankFormat::GeneralRules
                                  ? u"a marker line the trainer does not know: it would be shown as a question"_s
                                  : u"marker lines belong to the general-rules bank; here it is read as a question"_s);
    if (at.OptionA == 0 || at.OptionB == 0 || at.Answer == 0) {
        report.Error(at.Text, u"the file ends inside this question"_s);
        return true;
    }
    if (bank.RawLine(at.Answer).isEmpty()) {
        QString text = u"the answer line is missing: the trainer takes this empty line for it"_s;
        if (!lost.isEmpty())
            text += lost;
        else if (const QString closing = bank.RawLine(at.Closing); !closing.isEmpty())
            text += u", and skips line %1, \"%2\", as this question's closing line"_s.arg(QString::number(at.Closing),
                                                                                          Excerpt(closing));
        report.Error(at.Answer, text);
        return true;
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
        report.Warning(at.Answer,
                       u"this line is read as the answer line (it does not begin with \"c)\"); the trainer "
                       u"takes the right option from its last character, \"%1\""_s.arg(record.Answer.right(1)));
    const QString letters = record.OptionC.isEmpty() ? u"ab"_s : u"abc"_s;
    if (record.Answer.isEmpty() || !letters.contains(record.Answer.back()))
        report.Error(at.Answer,
                     u"the answer line names \"%1\", which is no option of this question (%2)"_s.arg(
                         record.Answer.right(1), letters.split(QString(), Qt::SkipEmptyParts).join(u", "_s)));
    if (at.Picture)
        CheckPictureLine(bank, at, record, report);
    return false;
}

}  // namespace

bool CheckRecord(const LoadedBank& bank, int index, Reporter& report)
{
    const RecordLines& at = bank.At(index);
    const QuestionRecord& record = bank[index];
    if (at.Marker != 0 && at.Marker != at.First)
        report.Warning(at.First, u"two markers: the trainer keeps only the last one, so this question is shown "
                                 u"whenever category B is ticked, whatever the motorcycle choice"_s);

    // A record that ends a line short takes the author's next question as its closing line; what
    // follows is read from that question's first option, or a crossing's order, on.
    const QString closing = bank.RawLine(at.Closing);
    const bool nextInRecord = static_cast<std::size_t>(index) + 1 < bank.Lines.size();
    const QString next = nextInRecord ? bank.RawLine(bank.At(index + 1).Text) : QString();
    const bool tookNext = !closing.isEmpty() && (next.startsWith(u"a)") || next.startsWith(OrderLeadIn));
    QString lost;  // what the finding of a record that took the next question says of it
    if (tookNext)
        lost = u"; the question at line %1, \"%2\", is taken for this one's closing line and lost, what follows it "
               u"read as a question of its own"_s.arg(QString::number(at.Closing), Excerpt(closing));

    bool closingTold = false;
    if (IsCrossingQuestion(record.Text)) {
        CheckCrossingRecord(bank, at, record, report);
    } else if (bank.Format == BankFormat::GeneralRules && LooksLikeCrossing(record.Text)) {
        // Taken for an ordinary question: with options of its own it works as one; otherwise its order
        // and picture lines are read as options, and every check of them would only repeat this.
        const QString hint = CrossingHint(record.Text);
        if (record.OptionA.startsWith(u"a)")) {
            report.Warning(at.Text, u"this looks like a crossing-order question, but the trainer reads it as an "
                                    u"ordinary one: %1"_s.arg(hint));
            closingTold = CheckOrdinaryRecord(bank, at, record, lost, report);
        } else {
            report.Error(at.Text, u"this looks like a crossing-order question, but the trainer reads it as an ordinary "
                                  u"one, its order and picture as options: %1%2"_s.arg(hint, lost));
            closingTold = true;
        }
    } else {
        closingTold = CheckOrdinaryRecord(bank, at, record, lost, report);
    }
    if (closingTold || closing.isEmpty())
        return tookNext;
    if (tookNext)
        report.Error(at.Closing, u"this question is taken for the closing line of the one before, and lost: what "
                                 u"follows it is read as a question of its own"_s);
    else
        report.Warning(at.Closing, u"the line that closes a question is not read, and this one is not empty: "
                                   u"\"%1\""_s.arg(Excerpt(closing)));
    return tookNext;
}

}  // namespace zanmor::check

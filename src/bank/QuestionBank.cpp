#include "bank/QuestionBank.h"

#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

const QString MotorMarker = u"Speciális kérdés csak motorosoknak"_s;
const QString AutoMarker = u"Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell"_s;
const QString AutoMarkerUnaccented = u"Speciális kérdés csak a \"B\" és az arra épülő kategoriákhoz kell"_s;
const QString CrossingQuestion = u"Az áthaladás sorrendje:"_s;

constexpr int CrossingAnswerPrefix = 17;
constexpr int PicturePrefix = 33;

// Line-oriented reading of decoded bank text. A line ends at CR LF, and, to be forgiving with
// files saved by other editors, at a lone CR or LF too. Reading past the end gives no line.
class LineReader {
public:
    explicit LineReader(QString text) : Content(std::move(text)) {}

    bool AtEnd() const { return Position >= Content.size(); }

    std::optional<QString> Read()
    {
        if (AtEnd())
            return std::nullopt;
        qsizetype end = Position;
        while (end < Content.size() && Content[end] != u'\r' && Content[end] != u'\n')
            ++end;
        QString line = Content.sliced(Position, end - Position);
        Position = end;
        if (Position < Content.size() && Content[Position] == u'\r')
            ++Position;
        if (Position < Content.size() && Content[Position] == u'\n')
            ++Position;
        return line;
    }

private:
    QString Content;
    qsizetype Position = 0;
};

// The line without its first n characters; no value when the line is too short for the cut.
std::optional<QString> WithoutFirst(const QString& line, int n)
{
    if (line.size() < n)
        return std::nullopt;
    return line.sliced(n);
}

void Store(QString& field, const std::optional<QString>& value)
{
    if (value)
        field = *value;
}

// From the first option on: the part both formats share.
void ReadOptionsAnswerAndPicture(LineReader& in, QuestionRecord& record)
{
    Store(record.OptionA, in.Read());
    Store(record.OptionB, in.Read());
    if (const auto line = in.Read()) {
        if (line->startsWith(u"c)")) {
            record.OptionC = *line;
            Store(record.Answer, in.Read());
        } else {
            record.Answer = *line;
        }
    }
    if (const auto line = in.Read(); line && line->startsWith(u"A ")) {
        Store(record.Picture, WithoutFirst(*line, PicturePrefix));
        in.Read();  // closing line
    }
}

void ReadGeneralRulesRecord(LineReader& in, QuestionRecord& record)
{
    auto line = in.Read();
    if (line && *line == MotorMarker) {
        record.Category = u"Motor"_s;
        line = in.Read();
    }
    if (line && (*line == AutoMarker || *line == AutoMarkerUnaccented)) {
        record.Category = u"Auto"_s;
        line = in.Read();
    }
    Store(record.Text, line);
    if (IsCrossingQuestion(record.Text)) {
        if (const auto answer = in.Read())
            Store(record.Answer, WithoutFirst(*answer, CrossingAnswerPrefix));
        if (const auto picture = in.Read())
            Store(record.Picture, WithoutFirst(*picture, PicturePrefix));
        in.Read();  // closing line
        return;
    }
    ReadOptionsAnswerAndPicture(in, record);
}

}  // namespace

void ClearBank(QuestionBank& bank)
{
    bank.Records.fill(QuestionRecord{});
}

int ReadBank(const QByteArray& content, BankFormat format, QuestionBank& bank, int firstIndex)
{
    QStringDecoder decoder("windows-1250");
    LineReader in(decoder.decode(content));
    int index = firstIndex;
    while (!in.AtEnd()) {
        QuestionRecord dropped;
        QuestionRecord& record = QuestionBank::Holds(index) ? bank[index] : dropped;
        if (format == BankFormat::GeneralRules) {
            ReadGeneralRulesRecord(in, record);
        } else {
            Store(record.Text, in.Read());
            ReadOptionsAnswerAndPicture(in, record);
        }
        ++index;
    }
    return index;
}

bool IsCrossingQuestion(const QString& text)
{
    return text.size() >= 5 && QStringView(text).sliced(5) == CrossingQuestion;
}

}  // namespace zanmor

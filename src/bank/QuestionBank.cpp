#include "bank/QuestionBank.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// Windows-1250 gives every byte one character, so lines are found in the raw bytes and each
// is decoded through a table made once from the text codec.
class Windows1250 {
public:
    Windows1250()
    {
        QStringDecoder decoder("windows-1250");
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
            Characters[static_cast<std::size_t>(byte)] =
                decoded.size() == 1 ? decoded.front() : QChar::ReplacementCharacter;
            decoder.resetState();
        }
    }

    QString Decode(const char* bytes, qsizetype size) const
    {
        QString text(size, Qt::Uninitialized);
        QChar* out = text.data();
        for (qsizetype i = 0; i < size; ++i)
            out[i] = Characters[static_cast<unsigned char>(bytes[i])];
        return text;
    }

private:
    std::array<QChar, 256> Characters;
};

// Line-oriented reading of bank bytes. A line ends at CR LF, and, to be forgiving with files
// saved by other editors, at a lone CR or LF too. Reading past the end gives no line.
class LineReader {
public:
    explicit LineReader(const QByteArray& content)
        : Position(content.constData()), End(content.constData() + content.size())
    {
    }

    bool AtEnd() const { return Position >= End; }

    // The next line; its number, counted from 1, goes to number when one is read.
    std::optional<QString> Read(int* number = nullptr)
    {
        static const Windows1250 codec;
        if (AtEnd())
            return std::nullopt;
        ++Count;
        if (number)
            *number = Count;
        const char* lineEnd = std::min(Next('\r', NextCr), Next('\n', NextLf));
        QString line = codec.Decode(Position, std::min<qsizetype>(lineEnd - Position, MaxLineCharacters));
        Position = lineEnd;
        if (Position < End && *Position == '\r')
            ++Position;
        if (Position < End && *Position == '\n')
            ++Position;
        return line;
    }

private:
    // The next occurrence of c at or after the reading position, remembered until passed.
    const char* Next(char c, const char*& cached)
    {
        if (cached < Position) {
            const void* found = std::memchr(Position, c, static_cast<std::size_t>(End - Position));
            cached = found ? static_cast<const char*>(found) : End;
        }
        return cached;
    }

    const char* Position;
    const char* End;
    const char* NextCr = nullptr;
    const char* NextLf = nullptr;
    int Count = 0;
};

// The line without its first n characters; no value when the line is too short for the cut.
std::optional<QString> WithoutFirst(const QString& line, int n)
{
    if (line.size() < n)
        return std::nullopt;
    return line.sliced(n);
}

void Store(QString& field, std::optional<QString>&& value)
{
    if (value)
        field = std::move(*value);
}

// From the first option on: the part both formats share.
void ReadOptionsAnswerAndPicture(LineReader& in, QuestionRecord& record, RecordLines& at)
{
    Store(record.OptionA, in.Read(&at.OptionA));
    Store(record.OptionB, in.Read(&at.OptionB));
    int third = 0;
    if (auto line = in.Read(&third)) {
        if (line->startsWith(u"c)")) {
            record.OptionC = std::move(*line);
            at.OptionC = third;
            Store(record.Answer, in.Read(&at.Answer));
        } else {
            record.Answer = std::move(*line);
            at.Answer = third;
        }
    }
    int next = 0;
    if (const auto line = in.Read(&next); line && line->startsWith(u"A ")) {
        Store(record.Picture, WithoutFirst(*line, format::PicturePrefix));
        at.Picture = next;
        in.Read(&at.Closing);
    } else {
        at.Closing = next;
    }
}

void ReadGeneralRulesRecord(LineReader& in, QuestionRecord& record, RecordLines& at)
{
    int number = 0;
    auto line = in.Read(&number);
    at.First = number;
    if (line && *line == format::MotorMarker) {
        record.Category = u"Motor"_s;
        at.Marker = number;
        line = in.Read(&number);
    }
    if (line && (*line == format::AutoMarker || *line == format::AutoMarkerUnaccented)) {
        record.Category = u"Auto"_s;
        at.Marker = number;
        line = in.Read(&number);
    }
    if (line)
        at.Text = number;
    Store(record.Text, std::move(line));
    if (IsCrossingQuestion(record.Text)) {
        if (const auto answer = in.Read(&at.Answer))
            Store(record.Answer, WithoutFirst(*answer, format::CrossingAnswerPrefix));
        if (const auto picture = in.Read(&at.Picture))
            Store(record.Picture, WithoutFirst(*picture, format::PicturePrefix));
        in.Read(&at.Closing);
        return;
    }
    ReadOptionsAnswerAndPicture(in, record, at);
}

}  // namespace

void ClearBank(QuestionBank& bank)
{
    bank.Records.fill(QuestionRecord{});
}

int ReadBank(const QByteArray& content, BankFormat format, QuestionBank& bank, int firstIndex,
             std::vector<RecordLines>* lines)
{
    LineReader in(content);
    int index = firstIndex;
    while (!in.AtEnd()) {
        QuestionRecord dropped;
        QuestionRecord& record = QuestionBank::Holds(index) ? bank[index] : dropped;
        RecordLines at;
        if (format == BankFormat::GeneralRules) {
            ReadGeneralRulesRecord(in, record, at);
        } else {
            Store(record.Text, in.Read(&at.Text));
            at.First = at.Text;
            ReadOptionsAnswerAndPicture(in, record, at);
        }
        if (lines)
            lines->push_back(at);
        ++index;
    }
    return index;
}

QStringList BankFileLines(const QByteArray& content)
{
    LineReader in(content);
    QStringList lines;
    while (auto line = in.Read())
        lines.append(std::move(*line));
    return lines;
}

bool IsCrossingQuestion(const QString& text)
{
    return text.size() >= format::CrossingNumberWidth &&
           QStringView(text).sliced(format::CrossingNumberWidth) == format::CrossingQuestion;
}

}  // namespace zanmor

// The checks of a bank file's bytes: the encoding, the line ends and the line lengths.
#include "LoadedBank.h"

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";
// Faults repeated over a file are reported this many times: enough to find them all.
constexpr int FewEnough = 5;

// Bytes Windows-1250 leaves undefined.
bool UndefinedIn1250(unsigned char byte)
{
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

// The length of the line end at i as the trainer's reader takes it (CR LF, or a CR or an LF
// alone), 0 for no line end.
int LineEndAt(const QByteArray& content, qsizetype i)
{
    if (content[i] == '\n')
        return 1;
    if (content[i] == '\r')
        return i + 1 < content.size() && content[i + 1] == '\n' ? 2 : 1;
    return 0;
}

bool EndsWord(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool Continues(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One finding for a file saved as UTF-8, at the line of its first letter beyond ASCII, with the
// word as its author wrote it and as the trainer would show it.
void ReportUtf8(const QByteArray& content, Reporter& report)
{
    const bool mark = content.startsWith(ByteOrderMark);
    qsizetype first = mark ? ByteOrderMark.size() : 0;
    int line = 1;
    for (; first < content.size() && static_cast<unsigned char>(content[first]) < 0x80; ++first) {
        if (const int end = LineEndAt(content, first)) {
            first += end - 1;
            ++line;
        }
    }
    // Everything before the first such letter is ASCII, so the word begins at a character.
    qsizetype begin = first;
    while (begin > 0 && first - begin < 20 && !EndsWord(content[begin - 1]))
        --begin;
    qsizetype end = first;
    while (end < content.size() && end - first < 30 && !EndsWord(content[end]))
        ++end;
    while (end < content.size() && end > first && Continues(content[end]))
        --end;
    const QByteArray word = content.sliced(begin, end - begin);
    report.Error(line, u"the file is UTF-8 text%1, but the trainer reads Windows-1250: it would show \"%2\" as "
                       u"\"%3\"; save the file as Windows-1250 (ANSI, Central European)"_s.arg(
                           mark ? u" with a byte-order mark"_s : QString(), QString::fromUtf8(word),
                           BankFileLines(word).value(0)));
}

}  // namespace

bool LooksLikeUtf8(const QByteArray& content)
{
    bool multiByte = false;
    for (qsizetype i = content.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0; i < content.size();) {
        const auto lead = static_cast<unsigned char>(content[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > content.size())
            return false;
        for (int k = 1; k < length; ++k) {
            if (!Continues(content[i + k]))
                return false;
        }
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

void CheckBytes(const QByteArray& content, bool utf8, Reporter& report)
{
    if (content.isEmpty()) {
        report.Error(0, u"the file is empty: it holds no question"_s);
        return;
    }
    if (utf8) {
        ReportUtf8(content, report);
        return;
    }
    if (content.startsWith(ByteOrderMark))
        report.Error(1, u"the file begins with a UTF-8 byte-order mark; bank files are Windows-1250 text"_s);

    int line = 1;
    qsizetype lineStart = 0;
    int badEnds = 0;
    int firstBadEnd = 0;
    int oddBytes = 0;
    int longLines = 0;
    for (qsizetype i = 0; i <= content.size(); ++i) {
        const int end = i < content.size() ? LineEndAt(content, i) : -1;
        if (end != 0) {
            // Windows-1250 gives every character one byte.
            const qsizetype length = i - lineStart;
            if (length > MaxLineCharacters && longLines++ < FewEnough)
                report.Error(line, u"this line has %1 characters, and the trainer keeps only the first %2 of a "
                                   u"line"_s.arg(QString::number(length), QString::number(MaxLineCharacters)));
            if (end < 0)
                break;
            if (end == 1 && ++badEnds == 1)
                firstBadEnd = line;
            i += end - 1;
            lineStart = i + 1;
            ++line;
            continue;
        }
        const auto byte = static_cast<unsigned char>(content[i]);
        if ((UndefinedIn1250(byte) || byte == 0x7F || (byte < 0x20 && byte != '\t')) && oddBytes++ < FewEnough)
            report.Error(line, u"byte 0x%1 is no Windows-1250 text"_s.arg(
                                   QString::number(byte, 16).toUpper().rightJustified(2, u'0')));
    }
    if (badEnds == 1)
        report.Warning(firstBadEnd,
                       u"this line ends without CR LF; the trainer accepts that, but bank files use CR LF"_s);
    else if (badEnds > 1)
        report.Warning(firstBadEnd, u"%1 lines end without CR LF, the first here; the trainer accepts that, but bank "
                                    u"files use CR LF"_s.arg(badEnds));
}

}  // namespace zanmor::check

#include "BankSource.h"

#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// The trainer reads the right option's letter from the end of this line.
const QString AnswerLine = u"Helyes válasz: "_s;
// The trainer takes the picture name from the 34th character of this line on.
const QString PictureLine = u"A kérdéshez tartozó kép:"_s.leftJustified(33, u' ');

struct Block {
    int FirstLine = 0;
    QStringList Lines;
};

QList<Block> SplitBlocks(const QString& source, QStringList& errors)
{
    QList<Block> blocks;
    Block current;
    const QStringList lines = source.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'#'))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!current.Lines.isEmpty())
                blocks.append(current);
            current = Block{};
            continue;
        }
        if (line != line.trimmed())
            errors.append(u"line %1: blanks at the start or end"_s.arg(i + 1));
        if (current.Lines.isEmpty())
            current.FirstLine = static_cast<int>(i + 1);
        current.Lines.append(line);
    }
    if (!current.Lines.isEmpty())
        blocks.append(current);
    return blocks;
}

}  // namespace

CompileResult CompilePlainBank(const QString& source)
{
    CompileResult result;
    QStringList out;
    const QList<Block> blocks = SplitBlocks(source, result.Errors);
    int number = 0;
    for (const Block& block : blocks) {
        ++number;
        const auto fail = [&](const QString& what) {
            result.Errors.append(u"line %1: question %2: %3"_s.arg(block.FirstLine).arg(number).arg(what));
        };
        const QStringList& lines = block.Lines;
        qsizetype at = 0;
        const QString text = lines.value(at++);
        QStringList options;
        for (const QString& letter : {u"a) "_s, u"b) "_s, u"c) "_s}) {
            if (at < lines.size() && lines[at].startsWith(letter))
                options.append(lines[at++]);
        }
        if (options.size() < 2) {
            fail(u"needs the options \"a) \" and \"b) \""_s);
            continue;
        }
        if (at >= lines.size() || !lines[at].startsWith(u"= "_s) || lines[at].size() != 3) {
            fail(u"needs an answer line \"= letter\" after the options"_s);
            continue;
        }
        const QChar letter = lines[at++].back();
        if (letter < u'a' || letter.unicode() >= u'a' + options.size())
            fail(u"the answer names no option"_s);
        QString picture;
        if (at < lines.size() && lines[at].startsWith(u"picture: "_s)) {
            picture = lines[at++].sliced(9);
            if (picture.isEmpty() || picture.contains(u'/') || picture.contains(u'\\'))
                fail(u"the picture needs a plain file name"_s);
        }
        if (at != lines.size())
            fail(u"unexpected line: "_s + lines[at]);

        out.append(QString::number(number) + u". "_s + text);
        out.append(options);
        out.append(AnswerLine + letter);
        if (!picture.isEmpty()) {
            out.append(PictureLine + picture);
            result.Pictures.append(picture);
        }
        out.append(QString());
    }
    QStringEncoder encoder("windows-1250");
    const QString text = out.join(u"\r\n"_s) + u"\r\n"_s;
    result.Bank = encoder.encode(text);
    if (encoder.hasError())
        result.Errors.append(u"the text has characters that Windows-1250 cannot hold"_s);
    return result;
}

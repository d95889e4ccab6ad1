/*
 * Splits a source's text into blocks divided by blank lines, keeping each line's number in the
 * source beside it so that problems can point back to the right line. Comment lines are skipped
 * without ending a block. Lines with blanks at either end are kept but reported.
 */
#include "SourceBlocks.h"

using namespace Qt::StringLiterals;

namespace banksource {

std::vector<Block> SplitBlocks(const QString& text, std::vector<Problem>& problems)
{
    std::vector<Block> blocks;
    Block current;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int number = static_cast<int>(i + 1);
        if (line.startsWith(u'#'))
            continue;
        if (line.trimmed().isEmpty()) {
            // An empty current block is not pushed, so several blank lines in a row end only one
            // block.
            if (!current.Lines.isEmpty())
                blocks.push_back(std::move(current));
            current = Block{};
            continue;
        }
        if (line != line.trimmed())
            problems.push_back({number, u"blanks at the start or end"_s});
        current.Lines.append(line);
        current.Numbers.push_back(number);
    }
    if (!current.Lines.isEmpty())
        blocks.push_back(std::move(current));
    return blocks;
}

}  // namespace banksource

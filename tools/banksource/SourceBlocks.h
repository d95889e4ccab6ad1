#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The blocks of a readable bank source (data/banks/*.txt), read alike by the bank compiler and the
// picture painter. A source is UTF-8 text, its lines ending in LF or CR LF. A line beginning with
// "#" is a comment and belongs to no block. A blank line, empty or of blanks alone, ends a block.
// Every other line belongs to its block as it stands, and must neither begin nor end with a blank:
// a blank in front hides a line's tag (" scene: ...") or its "#", and one behind stays in a
// question's text or a picture's name; neither shows on reading the source.
namespace banksource {

// The tags of the lines both the compiler and the painter read; the text after a tag is the
// line's value.
inline const QString CrossingTag = QStringLiteral("crossing: ");
inline const QString PictureTag = QStringLiteral("picture: ");
inline const QString SceneTag = QStringLiteral("scene: ");

// One block: its lines without the comments between them.
struct Block {
    QStringList Lines;
    std::vector<int> Numbers;  // each line's number in the source, from 1

    int FirstLine() const { return Numbers.front(); }
};

// What is wrong with a line of the source.
struct Problem {
    int Line = 0;
    QString What;
};

// Splits a source into its blocks; a line with blanks at its start or end is kept in its block
// and added to problems.
std::vector<Block> SplitBlocks(const QString& text, std::vector<Problem>& problems);

}  // namespace banksource

// The one reader of the bank sources' blocks, which the compiler and the painter share.
#include "banksource/SourceBlocks.h"
#include "BankSource.h"
#include "scene/Scene.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace banksource {
namespace {

TEST(SourceBlocks, SplitsAtBlankLinesAndKeepsEachLinesNumber)
{
    struct Case {
        const char* Name;
        QString Text;
        std::vector<std::vector<int>> Blocks;  // the numbers of each block's lines
    };
    const Case cases[] = {
        {"BlankLine", u"a\nb\n\nc\n"_s, {{1, 2}, {4}}},
        {"CommentsBelongToNoBlock", u"# head\na\n# inside\nb\n#\n\nc"_s, {{2, 4}, {7}}},
        {"LineOfBlanksIsBlank", u"a\n \t\nb\n\u00a0\nc"_s, {{1}, {3}, {5}}},
        {"CrLf", u"a\r\nb\r\n\r\nc\r\n"_s, {{1, 2}, {4}}},
        {"ManyBlankLines", u"\n\na\n\n\n\nb\n\n"_s, {{3}, {7}}},
        {"Nothing", u"\n# only a comment\n\n"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Problem> problems;
        const std::vector<Block> blocks = SplitBlocks(c.Text, problems);
        EXPECT_TRUE(problems.empty());
        ASSERT_EQ(blocks.size(), c.Blocks.size());
        const QStringList lines = c.Text.split(u'\n');
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(blocks[b].Numbers, c.Blocks[b]);
            ASSERT_EQ(blocks[b].Lines.size(), static_cast<qsizetype>(blocks[b].Numbers.size()));
            EXPECT_EQ(blocks[b].FirstLine(), c.Blocks[b].front());
            for (std::size_t i = 0; i < blocks[b].Numbers.size(); ++i) {
                const QString line = lines[blocks[b].Numbers[i] - 1];
                EXPECT_EQ(blocks[b].Lines[static_cast<qsizetype>(i)], line.endsWith(u'\r') ? line.chopped(1) : line);
            }
        }
    }
}

// A blank before a line hides its tag or its "#", one after it stays in a text or a name: the line
// is kept as it stands, and named.
TEST(SourceBlocks, NamesEveryLineWithBlanksAtItsStartOrEnd)
{
    std::vector<Problem> problems;
    const std::vector<Block> blocks = SplitBlocks(
        u"topic: a\n scene: sign stop\npicture: a.jpg \n\tKérdés?\r\n  # no comment\nb\u00a0\n"_s, problems);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].Lines, (QStringList{u"topic: a"_s, u" scene: sign stop"_s, u"picture: a.jpg "_s, u"\tKérdés?"_s,
                                            u"  # no comment"_s, u"b\u00a0"_s}));
    std::vector<int> lines;
    for (const Problem& problem : problems) {
        lines.push_back(problem.Line);
        EXPECT_EQ(problem.What, u"blanks at the start or end"_s);
    }
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6}));
}

// The compiler and the painter refuse the same lines: neither draws a picture of a scene line that
// a blank in front hid from the other, nor names a picture with a blank behind it.
TEST(SourceBlocks, TheCompilerAndThePainterRefuseTheSameLines)
{
    struct Case {
        const char* Source;
        int Line;
    };
    const Case cases[] = {
        {"topic: a\nrule: x\nK?\na) x\nb) y\n= a\npicture: a.jpg\nscene: sign stop\n scene: sign give-way\n", 9},
        {"topic: a\nrule: x\nK?\na) x\nb) y\n= a\npicture: a.jpg \nscene: sign stop\n", 7},
        {"topic: a\nrule: x\nK?\na) x\nb) y\n= a\npicture: a.jpg\nscene: sign stop \n", 8},
        {"topic: a\nrule: x\ncrossing: A, B\n picture: k.jpg\nscene: roads south north east\n", 4},
    };
    for (const Case& c : cases) {
        const QString source = QString::fromUtf8(c.Source);
        const CompileResult compiled = CompileBank({{u"s.txt"_s, source}}, SourceKind::GeneralRules);
        EXPECT_TRUE(compiled.Errors.contains(u"s.txt:%1: blanks at the start or end"_s.arg(c.Line)))
            << c.Source << compiled.Errors.join(u'\n').toStdString();
        scene::Problems problems;
        scene::Descriptions(source, problems);
        ASSERT_FALSE(problems.Empty()) << c.Source;
        EXPECT_EQ(problems.All().front().first, c.Line) << c.Source;
    }
}

}  // namespace
}  // namespace banksource

/*
 * Checks the practice dealing helpers against tables of cases. RandomQuestionIndex and
 * DrawPosition turn a draw r in [0, 1) into a bank index or a pool position. MatchesAnswer
 * compares an option's letter with an answer, and Reletter swaps an option's letter for its
 * slot's. LargestBelowOne serves as the highest possible draw and must still land on the last
 * index or position.
 */
#include "practice/Dealing.h"
#include "PracticeFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zanmor::DrawPosition;
using zanmor::MatchesAnswer;
using zanmor::RandomQuestionIndex;
using zanmor::Reletter;
using zanmor::practice_tests::LargestBelowOne;

namespace {

TEST(RandomQuestionIndex, EndsOfTheDrawGiveTheFirstAndLastIndexOfTheRange)
{
    struct Case {
        float R;
        int Range;
        int Index;
    };
    // The cases fit floor(r × range) + 1: 0.5 × 188 = 94 gives 95, and 0.99 × 239 = 236.61 gives
    // 237.
    const Case cases[] = {
        {0.0f, 188, 1},  {0.5f, 188, 95},   {LargestBelowOne, 188, 188},
        {0.0f, 239, 1},  {0.99f, 239, 237}, {LargestBelowOne, 239, 239},
        {0.0f, 1119, 1}, {0.5f, 1119, 560}, {LargestBelowOne, 1119, 1119},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "r=" << c.R << " range=" << c.Range);
        EXPECT_EQ(RandomQuestionIndex(c.R, c.Range), c.Index);
    }
}

TEST(RandomQuestionIndex, EveryIndexOfTheRangeHasAnEqualShareOfTheDraws)
{
    // The middle of the k-th of range equal parts of [0, 1) must give index k + 1: each index
    // owns one part, index 0 and indices above the range none.
    for (const int range : {188, 239, 1119}) {
        for (int k = 0; k < range; ++k) {
            // Taking the midpoint keeps float rounding away from the part boundaries. For example,
            // with range 188 and k = 0, r × range is 0.5, well inside the first part.
            const float r = (static_cast<float>(k) + 0.5f) / static_cast<float>(range);
            ASSERT_EQ(RandomQuestionIndex(r, range), k + 1) << "range=" << range << " k=" << k;
        }
    }
}

TEST(DrawPosition, SplitsTheDrawEvenlyAmongThePoolItems)
{
    struct Case {
        float R;
        int Count;
        int Position;
    };
    // Positions fit floor(r × count): 0.49 × 2 = 0.98 gives 0, 0.34 × 3 = 1.02 gives 1, and 0.67 ×
    // 3 = 2.01 gives 2.
    const Case cases[] = {
        {0.0f, 1, 0}, {LargestBelowOne, 1, 0}, {0.0f, 2, 0},  {0.49f, 2, 0}, {0.5f, 2, 1},  {LargestBelowOne, 2, 1},
        {0.0f, 3, 0}, {0.33f, 3, 0},           {0.34f, 3, 1}, {0.66f, 3, 1}, {0.67f, 3, 2}, {LargestBelowOne, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "r=" << c.R << " count=" << c.Count);
        EXPECT_EQ(DrawPosition(c.R, c.Count), c.Position);
    }
}

TEST(MatchesAnswer, ComparesTheOptionsOwnLetterWithTheLastCharacterOfTheAnswer)
{
    struct Case {
        QString Option;
        QString Answer;
        bool Matches;
    };
    // The option's first character is its letter. The comparison is case-sensitive and takes
    // accented letters as they are.
    const Case cases[] = {
        {u"b) Igen."_s, u"Helyes válasz: b"_s, true},
        {u"a) Nem."_s, u"Helyes válasz: b"_s, false},
        {u"b) Igen."_s, u"b"_s, true},
        {u"B) Igen."_s, u"Helyes válasz: b"_s, false},   // case counts
        {u"b) Igen."_s, u"Helyes válasz: b "_s, false},  // the very last character, blank or not
        {u"ő) Ékezetes betű."_s, u"Helyes válasz: ő"_s, true},
        {QString(), u"Helyes válasz: b"_s, false},  // an empty option names nothing
        {u"b) Igen."_s, QString(), false},          // nor does an empty answer
        {QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Option.toStdString() + " / " + c.Answer.toStdString());
        EXPECT_EQ(MatchesAnswer(c.Option, c.Answer), c.Matches);
    }
}

TEST(Reletter, PutsTheSlotLetterInPlaceOfTheOptionsOwn)
{
    struct Case {
        QString Option;
        QString Letter;
        QString Shown;
    };
    // The slot letter replaces the option's first two characters; the text after them is kept,
    // including any leading space.
    const Case cases[] = {
        {u"c) Őszintén válaszol."_s, u"a)"_s, u"a) Őszintén válaszol."_s},
        {u"a)Tömör"_s, u"b)"_s, u"b)Tömör"_s},
        {u"b)"_s, u"c)"_s, u"c)"_s},
        // Too short to lose a letter: shown whole behind the new one.
        {u"x"_s, u"b)"_s, u"b)x"_s},
        {QString(), u"a)"_s, u"a)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Option.toStdString());
        EXPECT_EQ(Reletter(c.Option, c.Letter), c.Shown);
    }
}

}  // namespace

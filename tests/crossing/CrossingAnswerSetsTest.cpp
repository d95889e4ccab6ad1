/*
 * Tests pin down the eight crossing-order answer sets and the lookup by answer text. They cover
 * how many orders each set offers and the exact wording and place of the entries. They also check
 * which extra forms the two-user sets recognise without offering them, that no text belongs to two
 * sets, and that FindCrossingSet finds an answer only by exact text. Set(n) maps the 1-based set
 * numbers used throughout onto CrossingAnswerSets(), so set 1 is index 0.
 */
#include "crossing/CrossingAnswerSets.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

const CrossingAnswerSet& Set(int number)
{
    return CrossingAnswerSets().at(static_cast<std::size_t>(number - 1));
}

TEST(CrossingAnswerSets, EachSetOffersItsNumberOfOrders)
{
    // 24 is every order of four road users (4 × 3 × 2 × 1). Each two-user set offers two orders
    // and two joint forms. Each three-user set offers the twelve forms of one pattern.
    const qsizetype offered[] = {24, 4, 4, 4, 12, 12, 12, 12};
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(Set(number).Offered.size(), offered[number - 1]) << "set " << number;
}

TEST(CrossingAnswerSets, FirstSetOffersEveryOrderOfFourRoadUsersColumnByColumn)
{
    QStringList users{u"A"_s, u"B"_s, u"C"_s, u"Ön"_s};
    QSet<QString> everyOrder;
    // next_permutation yields all 24 orders only from a sorted start. The list is sorted because
    // "Ön" begins with U+00D6, above every ASCII capital, and the ASSERT below catches any
    // shortfall.
    do {
        everyOrder.insert(users.join(u", "_s));
    } while (std::next_permutation(users.begin(), users.end()));
    ASSERT_EQ(everyOrder.size(), 24);

    const QStringList& offered = Set(1).Offered;
    // Comparing as sets ignores the list's order, which the entries below check position by
    // position.
    EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()), everyOrder);
    EXPECT_TRUE(Set(1).AlsoRecognised.isEmpty());

    struct Entry {
        int Position;  // counted from 1, as the learner sees the list
        QString Order;
    };
    // Each column of six starts with one road user; within a column "…, Ön, C, B" precedes "…, Ön, B, C".
    const Entry entries[] = {
        {1, u"A, B, C, Ön"_s},  {4, u"A, C, Ön, B"_s},  {5, u"A, Ön, C, B"_s},  {6, u"A, Ön, B, C"_s},
        {7, u"B, A, C, Ön"_s},  {11, u"B, Ön, C, A"_s}, {12, u"B, Ön, A, C"_s}, {13, u"C, A, B, Ön"_s},
        {17, u"C, Ön, A, B"_s}, {18, u"C, Ön, B, A"_s}, {19, u"Ön, A, C, B"_s}, {20, u"Ön, A, B, C"_s},
        {23, u"Ön, C, B, A"_s}, {24, u"Ön, C, A, B"_s},
    };
    // value() gives an empty string past the end, so a short list fails the check rather than
    // reading out of range.
    for (const Entry& entry : entries)
        EXPECT_EQ(offered.value(entry.Position - 1), entry.Order) << "entry " << entry.Position;
}

TEST(CrossingAnswerSets, TwoUserSetsAlsoRecogniseTheReversedJointForms)
{
    struct Expected {
        int Number;
        QStringList Offered;
        QStringList AlsoRecognised;
    };
    const Expected sets[] = {
        {2, {u"A, B"_s, u"B, A"_s, u"(A?B)"_s, u"(A-B)"_s}, {u"(B?A)"_s, u"(B-A)"_s}},
        {3, {u"A, T"_s, u"T, A"_s, u"(A?T)"_s, u"(A-T)"_s}, {u"(T?A)"_s, u"(T-A)"_s}},
        {4, {u"A, Ön"_s, u"Ön, A"_s, u"(A?Ön)"_s, u"(A-Ön)"_s}, {u"(Ön?A)"_s, u"(Ön-A)"_s}},
    };
    for (const Expected& set : sets) {
        SCOPED_TRACE(::testing::Message() << "set " << set.Number);
        EXPECT_EQ(Set(set.Number).Offered, set.Offered);
        // Only Offered must keep its order; AlsoRecognised is compared as a set.
        EXPECT_EQ(QSet<QString>(Set(set.Number).AlsoRecognised.begin(), Set(set.Number).AlsoRecognised.end()),
                  QSet<QString>(set.AlsoRecognised.begin(), set.AlsoRecognised.end()));
    }
}

TEST(CrossingAnswerSets, ThreeUserSetsFollowOnePatternWithTheirThirdRoadUser)
{
    // Z marks the third road user, filled in per set from thirds: set 5 takes L, set 8 takes Ön.
    const QStringList pattern{u"A, Z, B"_s, u"A, B, Z"_s, u"A?B, Z"_s,   u"A, (Z-B)"_s, u"B, Z, A"_s,  u"B, A, Z"_s,
                              u"Z, A, B"_s, u"Z, B, A"_s, u"B, (A?Z)"_s, u"B, (A-Z)"_s, u"(A-B), Z"_s, u"Z, (A-B)"_s};
    const QString thirds[] = {u"L"_s, u"C"_s, u"T"_s, u"Ön"_s};
    for (int number = 5; number <= 8; ++number) {
        SCOPED_TRACE(::testing::Message() << "set " << number);
        QStringList expected;
        // The loop copies each pattern entry because QString::replace changes the string in place.
        for (QString order : pattern)
            expected.append(order.replace(u"Z"_s, thirds[number - 5]));
        EXPECT_EQ(Set(number).Offered, expected);
        EXPECT_TRUE(Set(number).AlsoRecognised.isEmpty());
    }
    // Entry 4 of the pattern, "A, (Z-B)", becomes "A, (Ön-B)" in set 8.
    EXPECT_EQ(Set(8).Offered.value(3), u"A, (Ön-B)"_s);
    EXPECT_EQ(Set(5).Offered.value(8), u"B, (A?L)"_s);
}

TEST(CrossingAnswerSets, NoTextBelongsToTwoSets)
{
    QStringList all;
    for (const CrossingAnswerSet& set : CrossingAnswerSets())
        all += set.Offered + set.AlsoRecognised;
    // A text listed twice would make the set smaller than the list.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // 90 texts: 24 for set 1, 4 offered plus 2 recognised for each of three sets, and 12 for each
    // of four sets.
    EXPECT_EQ(all.size(), 24 + 3 * 6 + 4 * 12);
}

TEST(FindCrossingSet, NamesTheSetThatRecognisesTheAnswerExactly)
{
    struct Case {
        QString Answer;
        int Set;  // 0: none
    };
    // The zero cases show the match is exact: lower case, "ÖN", no blank after the comma, a
    // trailing blank, an unbracketed joint form, a pair of no set, and the empty string all find
    // nothing.
    const Case cases[] = {
        {u"A, B, C, Ön"_s, 1},
        {u"Ön, C, A, B"_s, 1},
        {u"(A?B)"_s, 2},
        {u"(B?A)"_s, 2},
        {u"(B-A)"_s, 2},
        {u"T, A"_s, 3},
        {u"(T?A)"_s, 3},
        {u"(Ön-A)"_s, 4},
        {u"A?B, L"_s, 5},
        {u"A, B, C"_s, 6},
        {u"B, (A-T)"_s, 7},
        {u"Ön, (A-B)"_s, 8},
        // Not an offered or recognised form.
        {u"a, b"_s, 0},
        {u"(ön?A)"_s, 0},
        {u"A, ÖN"_s, 0},
        {u"A,B"_s, 0},
        {u"A, B "_s, 0},
        {u"A?B"_s, 0},
        {u"(A?L)"_s, 0},
        {u"Helyes válasz: a"_s, 0},
        {QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString());
        // Addresses are compared, so the result must point into CrossingAnswerSets() itself.
        EXPECT_EQ(FindCrossingSet(c.Answer), c.Set ? &Set(c.Set) : nullptr);
    }
}

}  // namespace
}  // namespace zanmor

/*
 * Checks the fixed number-range pools the exam draws its questions from. It checks their sizes and
 * strictly ascending order, and that the three general-rules pools together cover 1 to 1119 with
 * no overlap except five numbers left out. It also checks that the first block's pool is 1, then
 * the last pool's numbers up to 100, then the second bank from 1120, and that a freshly built main
 * window holds each pool in a hidden list. Numbers() turns the text entries that PoolEntries
 * yields into ints, so order and overlap can be compared numerically.
 */
#include "exam/ExamPools.h"
#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// Expands the ranges through PoolEntries and converts each entry with QString::toInt, which gives
// 0 for text that is not a number.
std::vector<int> Numbers(std::span<const NumberRange> ranges)
{
    std::vector<int> numbers;
    for (const QString& entry : PoolEntries(ranges))
        numbers.push_back(entry.toInt());
    return numbers;
}

// The expected counts are the entries each pool expands to; List5 and List3 are the sizes copied
// at the first and second blocks.
TEST(ExamPools, CountsAndAscendingOrder)
{
    struct Case {
        const char* Name;
        std::span<const NumberRange> Pool;
        std::size_t Count;
    };
    const Case cases[] = {
        {"List5", pools::List5, 253},
        {"List3", pools::List3, 245},
        {"List4", pools::List4, 431},
        {"List6", pools::List6, 438},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<int> numbers = Numbers(c.Pool);
        EXPECT_EQ(numbers.size(), c.Count);
        // adjacent_find with greater_equal stops at the first pair whose left entry is not smaller
        // than the right, so reaching end() means strictly ascending with no repeats; for 3, 5, 5
        // it would stop at the first 5.
        EXPECT_TRUE(std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<>()) == numbers.end());
    }
}

TEST(ExamPools, TheThreeGeneralPoolsShareNothingAndLeaveOutFiveNumbers)
{
    std::multiset<int> all;
    // List5 is left out because it repeats List6's low numbers, as the next test shows.
    for (const auto pool : {pools::List3, pools::List4, pools::List6}) {
        for (const int number : Numbers(pool))
            all.insert(number);
    }
    std::multiset<int> expected;
    for (int number = 1; number <= 1119; ++number) {
        // Number 1 is missing here because it sits in List5, which opens with "1".
        if (number != 1 && number != 259 && number != 325 && number != 848 && number != 1035)
            expected.insert(number);
    }
    EXPECT_EQ(all, expected);  // a multiset: a number in two pools would show twice
}

TEST(ExamPools, FirstBlockHoldsOneAndTheLastBlocksLowNumbersThenTheSecondBank)
{
    std::vector<int> expected{1};
    for (const int number : Numbers(pools::List6)) {
        if (number <= 100)
            expected.push_back(number);
    }
    const std::vector<int> list5 = Numbers(pools::List5);
    // Everything before the first number above 100 must be exactly 1 followed by List6's numbers
    // up to 100, in the same order.
    const auto secondBank = std::find_if(list5.begin(), list5.end(), [](int n) { return n > 100; });
    EXPECT_EQ(std::vector<int>(list5.begin(), secondBank), expected);
    EXPECT_EQ(*secondBank, 1120);

    // 1121, 1147 and 1149 are in no pool, nor among the numbers added at question 31.
    for (const int number : {1121, 1147, 1149}) {
        EXPECT_EQ(std::count(list5.begin(), list5.end(), number), 0) << number;
        EXPECT_LT(number, pools::FromQuestion31.First);
    }
    // Wraps the single FromQuestion31 range in a one-element span, so Numbers expands it the same
    // way as a pool.
    const std::vector<int> added = Numbers(std::span(&pools::FromQuestion31, 1));
    // List6 plus the added range must give the 596 entries copied at question 31.
    EXPECT_EQ(Numbers(pools::List6).size() + added.size(), 596u);
    EXPECT_EQ(added.back(), 1307);
}

TEST(ExamPools, TheWindowHoldsThemInItsHiddenLists)
{
    testing::FakePlatform sys;
    Form1 form(sys);
    // The constructor alone fills these lists; Form_Load is never called in this test.
    EXPECT_EQ(form.List5.Items, PoolEntries(pools::List5));
    EXPECT_EQ(form.List3.Items, PoolEntries(pools::List3));
    EXPECT_EQ(form.List4.Items, PoolEntries(pools::List4));
    EXPECT_EQ(form.List6.Items, PoolEntries(pools::List6));
    EXPECT_EQ(form.List5.Items.first(), u"1"_s);
    EXPECT_TRUE(form.List2.Items.isEmpty());
    for (const Control* list : {&form.List2, &form.List3, &form.List4, &form.List5, &form.List6})
        EXPECT_FALSE(list->Visible) << list->Name.toStdString();
}

}  // namespace
}  // namespace zanmor

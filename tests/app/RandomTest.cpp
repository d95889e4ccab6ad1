#include "app/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace zanmor {
namespace {

TEST(SeededRandom, ValuesStayBelowOne)
{
    EXPECT_EQ(SeededRandom::UnitFromBits(0), 0.0f);
    EXPECT_LT(SeededRandom::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(SeededRandom::UnitFromBits(0x80000000u), 0.5f);

    SeededRandom random;
    random.Seed(45000.25f);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Next();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(SeededRandom, ReseedingAtTheSameTimeStillGivesNewDraws)
{
    // Handlers reseed before every draw, often within one clock reading.
    SeededRandom random;
    std::set<float> firstDraws;
    for (int i = 0; i < 100; ++i) {
        random.Seed(45000.25f);
        firstDraws.insert(random.Next());
    }
    EXPECT_GT(firstDraws.size(), 95u);
}

}  // namespace
}  // namespace zanmor

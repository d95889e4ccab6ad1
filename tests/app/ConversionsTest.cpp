/*
 * Checks the numeric and text conversion helpers one table at a time: rounding to a 16-bit
 * integer, reading numbers and "&H" colour texts (refused with nullopt), writing times of day, and
 * saturated 16-bit addition. Each row is traced with SCOPED_TRACE, so a failure names its input.
 * The FormatSingle test feeds its output back through ParseNumber, so those two must agree on the
 * text form.
 */
#include "app/Conversions.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// These stand for inputs that no 16-bit integer can hold, so RoundToInt16 must answer nullopt for
// NaN and for both infinities.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The rounded value
// decides the range, not the input: 32767.5 rounds to 32768 and is refused, while -32768.5 rounds
// to -32768 and is kept. 0.49999999999999994, the largest double below one half, must give 0.
TEST(Conversions, RoundToInt16TakesHalvesToTheEvenNeighbourWithinSixteenBits)
{
    struct Row {
        double Value;
        std::optional<std::int16_t> Expected;
    };
    // clang-format off
    const Row rows[] = {
        {0.5, 0},      {1.5, 2},       {2.5, 2},        {3.5, 4},   {-0.5, 0},  {-1.5, -2},  {-2.5, -2},
        {0.49999999999999994, 0},      {1.4999, 1},     {1.5001, 2}, {-1.6, -2}, {59.0, 59}, {0.0, 0},
        {32767.0, 32767},  {32767.49, 32767}, {32766.5, 32766}, {32767.5, std::nullopt}, {32768.0, std::nullopt},
        {-32768.0, -32768}, {-32768.5, -32768}, {-32768.51, std::nullopt}, {-32769.5, std::nullopt},
        {65536.5, std::nullopt}, {1e300, std::nullopt},
        {Nan, std::nullopt}, {Infinity, std::nullopt}, {-Infinity, std::nullopt},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "value " << row.Value);
        EXPECT_EQ(RoundToInt16(row.Value), row.Expected);
    }
}

// Surrounding spaces and tabs are ignored and a comma works like a point. Either side of the
// separator may be empty, as in "5." and ".5", and an exponent with an optional sign is read.
TEST(Conversions, ParseNumberReadsSignedDecimalsWithPointOrCommaAndExponent)
{
    struct Row {
        QString Text;
        double Expected;
    };
    const Row rows[] = {
        {u"1"_s, 1},         {u"0"_s, 0},       {u"-3"_s, -3},     {u"+7"_s, 7},
        {u" 12 "_s, 12},     {u"\t5\t"_s, 5},   {u"0012"_s, 12},   {u"1.5"_s, 1.5},
        {u"1,5"_s, 1.5},     {u".5"_s, 0.5},    {u"5."_s, 5},      {u"1e3"_s, 1000},
        {u"2.5E-1"_s, 0.25}, {u"1e+2"_s, 100},  {u"9999"_s, 9999}, {u"86399.99"_s, 86399.99},
        {u"-0.5"_s, -0.5},   {u"1e-9"_s, 1e-9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text.toStdString());
        const std::optional<double> value = ParseNumber(row.Text);
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, row.Expected);
    }
}

// Digits other than ASCII 0 to 9, a hex prefix and an embedded NUL are refused. So are exponents
// too large for a double, which give nullopt rather than an infinity.
TEST(Conversions, ParseNumberRefusesTextsThatAreNotNumbers)
{
    const QString texts[] = {
        u""_s,      u"   "_s,  u"-"_s,       u"+"_s,   u"."_s,    u","_s,       u"e5"_s,       u"1e"_s,
        u"1e+"_s,   u"12a"_s,  u"a12"_s,     u"1 2"_s, u"1..2"_s, u"1.2.3"_s,   u"--1"_s,      u"+-1"_s,
        u"1e5.5"_s, u"0x1F"_s, u"Label4"_s,  u"5€"_s,  u"ő"_s,    u"1e99999"_s, u"-1e99999"_s,
        u"١٢"_s,    // Arabic-Indic digits
        u"１２"_s,  // full-width digits
        u"½"_s,     u"²"_s,    u"12\0003"_s,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseNumber(text), std::nullopt);
    }
}

TEST(Conversions, FormatSingleWritesTimesOfDayThatParseNumberReadsBack)
{
    struct Row {
        float Time;
        QString Text;
    };
    // Trailing zeros and a bare point are dropped, and 12345.678 is cut to seven significant
    // digits as 12345.68.
    const Row exact[] = {
        {0.0f, u"0"_s},
        {0.5f, u"0.5"_s},
        {59.25f, u"59.25"_s},
        {45000.5f, u"45000.5"_s},
        {12345.678f, u"12345.68"_s},
        {86399.99f, u"86399.99"_s},
        {86399.0f, u"86399"_s},
    };
    for (const Row& row : exact) {
        SCOPED_TRACE(row.Text.toStdString());
        EXPECT_EQ(FormatSingle(row.Time), row.Text);
    }

    // The text keeps seven significant digits: the value read back is within half a unit of the
    // seventh digit, and a later time never reads back as an earlier one. Checked over every
    // hundredth of the day's last second, and over times spread across the whole day.
    const auto readsBack = [](const std::vector<float>& times) {
        double previous = -1;
        for (const float time : times) {
            const QString text = FormatSingle(time);
            SCOPED_TRACE(text.toStdString());
            // The written form must use a point and no exponent, even though ParseNumber would
            // also read a comma.
            ASSERT_FALSE(text.contains(u'e') || text.contains(u','));
            const std::optional<double> back = ParseNumber(text);
            ASSERT_TRUE(back.has_value());
            // This is half a unit of the seventh significant digit. For 86399.99, floor(log10) is
            // 4, so it is 0.5 * 10^(4-6) = 0.005. Times below 1, including 0 where log10 has no
            // value, use 5e-8 instead. The 1e-9 factor absorbs rounding in the check itself.
            const double halfUnit = time < 1 ? 5e-8 : 0.5 * std::pow(10.0, std::floor(std::log10(time)) - 6);
            EXPECT_LE(std::abs(*back - time), halfUnit * (1 + 1e-9));
            EXPECT_GE(*back, previous);
            previous = *back;
        }
    };
    std::vector<float> lastSecond;
    for (int hundredths = 0; hundredths <= 99; ++hundredths)
        lastSecond.push_back(static_cast<float>(86399 + hundredths / 100.0));
    readsBack(lastSecond);
    std::vector<float> day;
    for (int second = 0; second <= 86399; second += 7)
        day.push_back(static_cast<float>(second + second % 100 / 100.0));
    readsBack(day);
}

// Only "&H" followed by at most eight hex digits is read, lowercase included as in "&Hc0". A
// different prefix, a sign, spaces, "0x" or a ninth digit is refused.
TEST(Conversions, ParseColourTextReadsAmpersandHAndHexDigitsOnly)
{
    struct Row {
        QString Text;
        std::optional<Colour> Expected;
    };
    const Row rows[] = {
        {u"&H000000C0"_s, 0x000000C0},
        {u"&H00FFFFFF"_s, 0x00FFFFFF},
        {u"&H00008000"_s, 0x00008000},
        {u"&H80000008"_s, 0x80000008},
        {u"&Hc0"_s, 0xC0},
        {u""_s, std::nullopt},
        {u"&H"_s, std::nullopt},
        {u"H000000C0"_s, std::nullopt},
        {u"&000000C0"_s, std::nullopt},
        {u"#000000C0"_s, std::nullopt},
        {u"&H00GG0000"_s, std::nullopt},
        {u"&H0000000C0"_s, std::nullopt},
        {u"&H 00000C0"_s, std::nullopt},
        {u"&H+00000C0"_s, std::nullopt},
        {u"&H0x0000C0"_s, std::nullopt},
        {u"&H000000C0 "_s, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text.toStdString());
        EXPECT_EQ(ParseColourText(row.Text), row.Expected);
    }
}

// Sums outside -32768 to 32767 stop at the nearer limit: 32765 + 3 gives 32767, and -32767 - 3
// gives -32768.
TEST(Conversions, AddSaturatedStopsAtTheSixteenBitLimits)
{
    struct Row {
        std::int16_t Counter, Amount, Expected;
    };
    const Row rows[] = {
        {0, 1, 1},         {5, 3, 8},         {5, -3, 2},           {32766, 1, 32767},
        {32767, 1, 32767}, {32765, 3, 32767}, {-32768, -1, -32768}, {-32767, -3, -32768},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.Counter << " + " << row.Amount);
        EXPECT_EQ(AddSaturated(row.Counter, row.Amount), row.Expected);
    }
}

}  // namespace
}  // namespace zanmor

/*
 * Pins the exam's pure rules. They are which pool position a random value draws, how the "50/n"
 * progress replaces a question's leading number, and which picture-folder prefix a bank index
 * gets. They also cover how times are stored as text and rounded into whole seconds, and the
 * countdown, elapsed and time-out captions. Each test is table-driven with a SCOPED_TRACE naming
 * the case. The last test measures each verdict colour against the window greys with the
 * relative-luminance contrast ratio, and checks that a pass stays green and a fail stays red.
 */
#include "exam/ExamRules.h"

#include "app/Controls.h"
#include "app/Conversions.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// The largest float below 1, i.e. 1 - 2^-24, the highest value a uniform draw in [0, 1) can
// return.
constexpr float LargestBelowOne = 0x1.fffffep-1f;

TEST(ExamDrawPosition, NeverPositionZeroAndNothingWithoutASecondEntry)
{
    struct Case {
        int Count;
        float R;
        std::optional<int> Position;
    };
    // The cases fit truncating 1 + r × (count - 1): with 596 entries r = 0.5 gives 298.5, hence
    // 298, and r just below 1 gives 595.99996, hence 595; a result equal to count, or fewer than
    // two entries, yields no position.
    const Case cases[] = {
        {596, 0.0f, 1},               // r = 0 gives the second entry, never the first
        {596, LargestBelowOne, 595},  // the last entry, never past it
        {596, 0.5f, 298},
        {253, 0.0f, 1},
        {253, LargestBelowOne, 252},
        {2, 0.0f, 1},
        {2, 0.75f, 1},
        {2, LargestBelowOne, std::nullopt},  // single precision rounds 1 + r up to 2: drawn again
        {1, 0.0f, std::nullopt},             // a single entry offers no position
        {1, LargestBelowOne, std::nullopt},
        {0, 0.0f, std::nullopt},
        {0, 0.5f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " entries, r = " << c.R);
        // An empty optional tells the caller to draw again rather than take any entry.
        EXPECT_EQ(ExamDrawPosition(c.Count, c.R), c.Position);
    }
}

TEST(ExamCaption, ProgressReplacesTheNumberUpToTheFirstDotOfTheFirstFiveCharacters)
{
    struct Case {
        QString Text;
        int ExamNumber;
        QString Caption;
    };
    // The first dot within the first five characters (counted from 1) and everything before it
    // give way to "50/n", and the rest stays, space included: in "12.4. Két pont" the dot at 3
    // wins, so "4. Két pont" follows "50/3".
    const Case cases[] = {
        {u"12. Mit jelez a tábla?"_s, 7, u"50/7 Mit jelez a tábla?"_s},
        {u"1. Első"_s, 1, u"50/1 Első"_s},
        {u"1119. Utolsó"_s, 50, u"50/50 Utolsó"_s},      // the dot at position 5
        {u"12.4. Két pont"_s, 3, u"50/34. Két pont"_s},  // dots at 3 and 5: cut after 3
        {u"Kérdés. Pont később"_s, 9, u"Kérdés. Pont később"_s},
        {u"12345. Hat"_s, 9, u"12345. Hat"_s},  // the dot at position 6 is too late
        {u"1."_s, 2, u"50/2"_s},
        {u"ab"_s, 2, u"ab"_s},
        {QString(), 2, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExamCaption(c.Text, c.ExamNumber), c.Caption) << c.Text.toStdString();
}

TEST(ExamPicturePrefix, SwitchesToTheDrivingTheoryBankAtIndex1120)
{
    // Indices 0 to 1119 are the 1120 general-rules questions; from 1120 on they belong to the
    // second bank.
    EXPECT_EQ(ExamPicturePrefix(0), u"1_"_s);
    EXPECT_EQ(ExamPicturePrefix(1119), u"1_"_s);
    EXPECT_EQ(ExamPicturePrefix(1120), u"2_"_s);
    EXPECT_EQ(ExamPicturePrefix(1306), u"2_"_s);
}

TEST(ExamTimes, KeptAsTextAndReadBack)
{
    // TimeText writes the shortest decimal that reads back to the same value, and ReadTime takes
    // empty text as 0.
    EXPECT_EQ(TimeText(45000.25), u"45000.25"_s);
    EXPECT_EQ(TimeText(86399.99), u"86399.99"_s);
    EXPECT_EQ(TimeText(0.5), u"0.5"_s);
    EXPECT_DOUBLE_EQ(ReadTime(u"45000.25"_s), 45000.25);
    EXPECT_DOUBLE_EQ(ReadTime(u"0"_s), 0.0);
    EXPECT_DOUBLE_EQ(ReadTime(QString()), 0.0);
}

TEST(ExamTimes, WholeSecondsRoundHalfToEvenAndNeverBackwards)
{
    struct Case {
        double Then, Now;
        int Seconds;
    };
    // Worked numbers: 59.6 s rounds to 60, 1.5 s to 2 and 2.5 s also to 2. A negative span gives
    // 0, and 43000 s caps at 32767, the largest signed 16-bit value.
    const Case cases[] = {
        {45000.0, 45000.4, 0}, {45000.0, 45059.6, 60}, {45000.0, 45000.5, 0},   // halves go to the even neighbour
        {45000.0, 45001.5, 2}, {45000.0, 45002.5, 2},  {86395.0, 86405.0, 10},  // the steady clock knows no midnight
        {45000.0, 44990.0, 0},                                                  // never backwards
        {0.0, 43000.0, 32767},                                                  // more than 16 bits hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Then << " to " << c.Now);
        EXPECT_EQ(WholeSecondsBetween(c.Then, c.Now), c.Seconds);
    }
    // SecondsBetween keeps the fraction that WholeSecondsBetween rounds away.
    EXPECT_DOUBLE_EQ(SecondsBetween(100.25, 115.75), 15.5);
}

TEST(ExamCaptions, CountdownAndElapsedTime)
{
    EXPECT_EQ(CountdownCaption(60), u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(CountdownCaption(0), u"A hátralévő idő: 0mp"_s);
    EXPECT_EQ(ElapsedCaption(TwoDigits(0), TwoDigits(5)), u"Az eltelt idő: 00:05mp"_s);
    // TwoDigits pads to at least two digits, so a minute count of 100 keeps all three.
    EXPECT_EQ(ElapsedCaption(TwoDigits(100), TwoDigits(59)), u"Az eltelt idő: 100:59mp"_s);
    EXPECT_EQ(TimeOutCaption, u"Kifutottál az időből!"_s);
}

TEST(ExamVerdict, EachRowByErrorPoints)
{
    // Colours are kept as "&H" text in BBGGRR order; ParseColourText turns them into a Colour with
    // red in the low byte.
    const QString green = u"&H00006000"_s;
    const QString red = u"&H000000A0"_s;
    struct Case {
        int ErrorPoints, Good, Bad;
        QString Text, Colour;
    };
    // Rows bracket each boundary: up to 9 error points the praise text, 10 a borderline pass still
    // in green, 11 a borderline fail in red, and from 12 the failure text; only the outer texts
    // quote the good and bad counts.
    const Case cases[] = {
        {0, 50, 0,
         u"Gratulálok 50 kérdésböl 50 kérdésre jol válaszoltál és 0 nem ez összesen 0 hibapontot jelent! Ezzel a "
         u"tudással már le lehet vizsgázni! Amennyiben van már jogositványod ugy nem kell féljél mert tisztában "
         u"vagy a szabályokkal!"_s,
         green},
        {9, 43, 7,
         u"Gratulálok 50 kérdésböl 43 kérdésre jol válaszoltál és 7 nem ez összesen 9 hibapontot jelent! Ezzel a "
         u"tudással már le lehet vizsgázni! Amennyiben van már jogositványod ugy nem kell féljél mert tisztában "
         u"vagy a szabályokkal!"_s,
         green},
        {10, 42, 8,
         u"Határeset ezzel a 10 hibaponttal még pont átcsusztál ajállom még 1x töltsd ki a biztonság kedvéért mert "
         u"tudod gyakorlat teszi a mestert!"_s,
         green},
        {11, 41, 9, u"Határeset ezzel a 11 hibaponttal már megbuktál ezért rádfér a gyakorlás!"_s, red},
        {12, 40, 10,
         u"Sajnálom 50 kérdésböl 10 kérdésre rosszul válaszoltál és ez 12 hibapontot jelent! Ezzel a tudással még "
         u"nem lehet levizsgázni! Amennyiben van már jogositványod a saját biztonságod érdekében még gyakorolj!"_s,
         red},
        {70, 0, 50,
         u"Sajnálom 50 kérdésböl 50 kérdésre rosszul válaszoltál és ez 70 hibapontot jelent! Ezzel a tudással még "
         u"nem lehet levizsgázni! Amennyiben van már jogositványod a saját biztonságod érdekében még gyakorolj!"_s,
         red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ErrorPoints << " error points");
        const auto verdict = VerdictFor(c.ErrorPoints, c.Good, c.Bad);
        EXPECT_EQ(verdict.Text, c.Text);
        EXPECT_EQ(verdict.Colour, c.Colour);
    }
}

// Relative luminance of a 0x00BBGGRR colour, as the web's contrast rule defines it.
double Luminance(Colour colour)
{
    // Linearises one 0 to 255 sRGB channel: a low value is divided by 12.92, a higher one raised
    // to the 2.4 power.
    const auto channel = [](unsigned value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Red sits in the low byte and blue in the third, matching the BBGGRR layout.
    return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel((colour >> 8) & 0xFF) +
           0.0722 * channel((colour >> 16) & 0xFF);
}

// Before, the green verdict stood at 1.19:1 on the grey window, and could hardly be read.
TEST(ExamVerdict, ColoursReadOnTheWindowsGrey)
{
    // The window's grey on the desktops the trainer runs on.
    for (const Colour grey : {Colour{0x00F0F0F0}, Colour{0x00EFEFEF}, Colour{0x00D4D0C8}}) {
        // Good and bad counts are passed as zero because only the colour is measured here.
        for (const int errorPoints : {0, 10, 11, 12}) {
            SCOPED_TRACE(testing::Message() << std::hex << grey << std::dec << ", " << errorPoints << " error points");
            const Colour text = ParseColourText(VerdictFor(errorPoints, 0, 0).Colour).value();
            // The grey is taken as the lighter colour, so the ratio is grey over text; 4.5:1 is
            // the usual minimum for normal-sized text.
            const double ratio = (Luminance(grey) + 0.05) / (Luminance(text) + 0.05);
            EXPECT_GE(ratio, 4.5);
            // Still green for a pass and red for a fail.
            const unsigned red = text & 0xFF, green = (text >> 8) & 0xFF, blue = (text >> 16) & 0xFF;
            // Ten error points is still a pass, so it must stay green like 0.
            if (errorPoints <= 10)
                EXPECT_TRUE(green > red && green > blue);
            else
                EXPECT_TRUE(red > green && red > blue);
        }
    }
}

}  // namespace
}  // namespace zanmor

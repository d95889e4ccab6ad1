#pragma once

// Small bank files for the checker's tests, and how to expect its findings.
#include "BankCheck.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace zanmor::check::fixtures {

inline const QString Motor = u"Speciális kérdés csak motorosoknak"_s;
inline const QString AutoB = u"Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell"_s;

inline QString PictureLine(const QString& name)
{
    // The lead-in is 24 characters, padded to 33, so the picture name starts at column 34. A
    // longer lead-in is not cut.
    return u"A kérdéshez tartozó kép:"_s.leftJustified(33) + name;
}

inline QString OrderLine(const QString& order)
{
    // No blank follows the colon, so the order starts at column 18, right after the 17-character
    // lead-in.
    return u"A helyes sorrend:"_s + order;
}

// A question of n options, b the right one, with the closing line.
inline QStringList Question(int number, const QString& picture = {}, int options = 3)
{
    QStringList lines{u"%1. Kérdés száma %1?"_s.arg(number), u"a) Első."_s, u"b) Második."_s};
    if (options == 3)
        lines << u"c) Harmadik."_s;
    lines << u"Helyes válasz: b"_s;
    if (!picture.isEmpty())
        lines << PictureLine(picture);
    return lines << QString();
}

inline QStringList Questions(int count, int first = 1)
{
    QStringList lines;
    for (int number = first; number < first + count; ++number)
        lines += Question(number);
    return lines;
}

struct Expected {
    int Line;
    Severity Level;
    QString Says;  // a part of the text
};

// One finding among others, where a fault throws the reading of the lines after it out of step.
inline void ExpectFinding(const std::vector<Finding>& found, const Expected& expected)
{
    const bool present = std::any_of(found.begin(), found.end(), [&](const Finding& finding) {
        return finding.Line == expected.Line && finding.Level == expected.Level && finding.Text.contains(expected.Says);
    });
    EXPECT_TRUE(present) << "line " << expected.Line << " should say: " << expected.Says.toStdString();
}

// Exactly these findings, in any order.
inline void ExpectFindings(const std::vector<Finding>& found, const std::vector<Expected>& expected)
{
    QString all;
    for (const Finding& finding : found)
        all += Describe(finding) + u'\n';
    // On a count mismatch, ASSERT_EQ leaves this function at once and prints every finding.
    ASSERT_EQ(found.size(), expected.size()) << all.toStdString();
    // Marks findings already matched, so two equal expectations need two distinct findings rather
    // than both matching the first.
    std::vector<bool> used(found.size());
    for (const Expected& wanted : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const Finding& finding) {
            return !used[static_cast<std::size_t>(&finding - found.data())] && finding.Line == wanted.Line &&
                   finding.Level == wanted.Level && finding.Text.contains(wanted.Says);
        });
        ASSERT_NE(match, found.end()) << "line " << wanted.Line << " should say: " << wanted.Says.toStdString()
                                      << "\nfound:\n"
                                      << all.toStdString();
        used[static_cast<std::size_t>(match - found.begin())] = true;
    }
}

inline std::vector<Finding> Check(const QByteArray& bytes, BankFormat format = BankFormat::Plain,
                                  BankRole role = BankRole::Other)
{
    // Every finding names the file "bank.dat". Tests compare only line, level and text.
    return CheckBankFile(u"bank.dat"_s, bytes, format, role);
}

inline constexpr auto Error = Severity::Error;
inline constexpr auto Warning = Severity::Warning;
inline constexpr auto Note = Severity::Note;

}  // namespace zanmor::check::fixtures

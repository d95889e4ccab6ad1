#include "CheckFixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace zanmor::check {
namespace {

using namespace fixtures;
using testing::BankBytes;

TEST(CheckBankFile, AWellMadeBankHasNothingToSay)
{
    QStringList general = Question(1, u"tabla.bmp"_s);
    general << Motor << u"2. Motoros kérdés?"_s << u"a) Igen."_s << u"b) Nem."_s << u"Helyes válasz: a"_s << QString();
    general << u"3.   Az áthaladás sorrendje:"_s << OrderLine(u"B, A"_s) << PictureLine(u"k.bmp"_s) << QString();
    general << QString() << QString();  // blank lines after the last question end the bank
    ExpectFindings(Check(BankBytes(general), BankFormat::GeneralRules, BankRole::GeneralRules), {});
    ExpectFindings(Check(BankBytes(Questions(3)), BankFormat::Plain, BankRole::DrivingTheory), {});
}

TEST(CheckBankFile, EncodingAndLineEnds)
{
    const QByteArray good = BankBytes(Questions(2));
    QByteArray utf8 = Questions(2).join(u"\r\n"_s).toUtf8();
    utf8.replace("Első", "Mitől");
    QByteArray undefined = good;
    undefined.insert(undefined.indexOf("a) ") + 3, '\x81');
    QByteArray control = good;
    control.insert(control.indexOf(". ") + 2, '\x01');
    QByteArray bareLf = good;
    bareLf.replace("\r\n", "\n");
    // Before, with CR line ends the UTF-8 fault was named at line 1, and its example was not what
    // the trainer shows: "Å‘" for the trainer's "Ĺ‘".
    const QStringList ascii{u"1. Kerdes?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes valasz: a"_s, QString()};
    const QByteArray utf8Cr = (ascii + QStringList{u"2. Mitől függ?"_s} + ascii.sliced(1)).join(u'\r').toUtf8();
    QStringList longLines = Question(1);
    longLines[1] = u"a) "_s + QString(MaxLineCharacters - 3, u'x');  // all of it kept
    longLines[2] = u"b) "_s + QString(MaxLineCharacters - 2, u'x');  // its last character cut

    struct Case {
        const char* Name;
        QByteArray Bytes;
        std::vector<fixtures::Expected> Expected;
    };
    const Case cases[] = {
        {"UTF-8 saved by mistake", utf8, {{1, Error, u"UTF-8"_s}}},
        {"byte-order mark", "\xEF\xBB\xBF" + good, {{1, Error, u"byte-order mark"_s}}},
        {"undefined byte", undefined, {{2, Error, u"0x81"_s}}},
        {"control character", control, {{1, Error, u"0x01"_s}}},
        {"LF alone", bareLf, {{1, Warning, u"12 lines end without CR LF"_s}}},
        {"empty", QByteArray(), {{0, Error, u"empty"_s}}},
        {"UTF-8 with CR line ends", utf8Cr, {{6, Error, u"would show \"Mitől\" as \"MitĹ‘l\""_s}}},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF" + utf8, {{1, Error, u"UTF-8 text with a byte-order mark"_s}}},
        {"a line longer than the trainer keeps",
         BankBytes(longLines),
         {{3, Error,
           u"this line has %1 characters, and the trainer keeps only the first %2"_s.arg(
               QString::number(MaxLineCharacters + 1), QString::number(MaxLineCharacters))}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectFindings(Check(c.Bytes), c.Expected);
    }
}

TEST(CheckBankFile, RecordShapes)
{
    struct Case {
        const char* Name;
        QStringList Lines;
        std::vector<fixtures::Expected> Expected;
    };
    const QString shortLeadIn = u"A kérdéshez tartozó kép: tabla.bmp"_s;
    const Case cases[] = {
        {"option without its letter",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"B) Nem."_s, u"Helyes válasz: a"_s, QString()},
         {{3, Error, u"\"b)\""_s}}},
        {"answer naming no option",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: c"_s, QString()},
         {{4, Error, u"names \"c\""_s}}},
        {"third option with a capital letter, read as the answer",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"C) Talán."_s, u"Helyes válasz: a"_s, QString()},
         {{4, Warning, u"read as the answer line"_s}, {4, Error, u"names \".\""_s}, {5, Warning, u"not empty"_s}}},
        {"picture name before column 34",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, shortLeadIn, QString()},
         {{5, Error, u"column 34"_s}}},
        {"picture outside the picture folder",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, PictureLine(u"../titok.bmp"_s),
          QString()},
         {{5, Error, u"outside the picture folder"_s}}},
        {"empty question line in the middle",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString(), QString(), u"a) x"_s,
          u"b) y"_s, u"Helyes válasz: a"_s, QString(), u"3. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s,
          u"Helyes válasz: a"_s, QString()},
         {{6, Error, u"never shown"_s}}},
        {"the same question twice",
         Question(1) + Question(2) + Question(1),
         {{13, Error, u"the same question as at line 1"_s}}},
        {"file ending inside a question", {u"1. Kérdés?"_s, u"a) Igen."_s}, {{1, Error, u"ends inside"_s}}},
        // Before: "names \"\"", and the options of the question after it judged as a question.
        {"answer line missing",
         Question(1).mid(0, 4) + QStringList{QString()} + Question(2) + Question(3),
         {{5, Error,
           u"the answer line is missing: the trainer takes this empty line for it; the question at line 6, "
           u"\"2. Kérdés száma 2?\", is taken for this one's closing line and lost"_s}}},
        {"answer line missing in the last question",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, QString()},
         {{4, Error, u"the answer line is missing"_s}}},
        // Before: a warning of a closing line that is not empty, and errors in the options after it.
        {"no closing line between two questions",
         Question(1).mid(0, 5) + Question(2) + Question(3),
         {{6, Error, u"this question is taken for the closing line of the one before, and lost"_s}}},
        // Before: not found, the options being compared in their order.
        {"the same question with its options in another order",
         Question(1) + Question(2) +
             QStringList{u"3. Kérdés száma 1?"_s, u"a) Harmadik."_s, u"b) Első."_s, u"c) Második."_s,
                         u"Helyes válasz: c"_s, QString()},
         {{13, Error, u"the same question as at line 1"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectFindings(Check(BankBytes(c.Lines)), c.Expected);
    }
    // A question without its closing line, the next one beginning with "A ": read as a picture.
    const QStringList unclosed{u"1. Kérdés?"_s,
                               u"a) Igen."_s,
                               u"b) Nem."_s,
                               u"Helyes válasz: a"_s,
                               u"A 2. kérdés szövege?"_s,
                               u"a) Igen."_s,
                               u"b) Nem."_s,
                               u"Helyes válasz: a"_s,
                               QString()};
    ExpectFinding(Check(BankBytes(unclosed)), {5, Warning, u"read as the picture line"_s});
}

TEST(CheckBankFile, GeneralRulesMarkersAndCrossingOrders)
{
    struct Case {
        const char* Name;
        QStringList Lines;
        std::vector<fixtures::Expected> Expected;
    };
    const auto crossing = [](const QString& order, const QString& picture = u"k.bmp"_s) {
        return QStringList{u"1.   Az áthaladás sorrendje:"_s, OrderLine(order), PictureLine(picture), QString()};
    };
    const Case cases[] = {
        {"two markers", QStringList{Motor, AutoB} + Question(1), {{1, Warning, u"two markers"_s}}},
        {"order in no list", crossing(u"A, D"_s), {{2, Error, u"in no answer list"_s}}},
        {"order recognised but not offered", crossing(u"(B?A)"_s), {{2, Error, u"every pick would be judged wrong"_s}}},
        {"order one column early",
         {u"1.   Az áthaladás sorrendje:"_s, u"Helyes sorrend: B, A"_s, PictureLine(u"k.bmp"_s), QString()},
         {{2, Error, u"column 18"_s}}},
        {"crossing without a picture",
         {u"1.   Az áthaladás sorrendje:"_s, OrderLine(u"B, A"_s), QString(), QString()},
         {{3, Error, u"needs its picture"_s}}},
        {"the text of a crossing question with a blank too many",
         {u"1.   Az áthaladás sorrendje: "_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString()},
         {{1, Warning, u"looks like a crossing-order question"_s}}},
        // Before: not taken for a crossing-order question at all, its order and picture judged as
        // options and the question after it lost without a word.
        {"crossing number not filling the first five characters",
         QStringList{u"32. Az áthaladás sorrendje:"_s, OrderLine(u"B, A"_s), PictureLine(u"k.bmp"_s), QString()} +
             Question(33),
         {{1, Error,
           u"write it \"32.  Az áthaladás sorrendje:\", the number and its dot filling the first five "
           u"characters; the question at line 5"_s}}},
        {"crossing number of four digits",
         {u"1072. Az áthaladás sorrendje:"_s, OrderLine(u"B, A"_s), PictureLine(u"k.bmp"_s), QString()},
         {{1, Error, u"give it a number below 1000"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectFindings(Check(BankBytes(c.Lines), BankFormat::GeneralRules, BankRole::GeneralRules), c.Expected);
    }
    // A marker the trainer does not know is shown as the question; in a plain bank, any marker is.
    ExpectFinding(Check(BankBytes(QStringList{Motor + u'!'} + Question(1)), BankFormat::GeneralRules),
                  {1, Error, u"marker line the trainer does not know"_s});
    ExpectFinding(Check(BankBytes(QStringList{Motor} + Question(1))),
                  {1, Error, u"belong to the general-rules bank"_s});
}

TEST(CheckBankFile, WhatTheTrainerWouldDoOtherwiseThanMeant)
{
    // The exam shows a question without a dot early in its text without its place.
    QStringList undotted{u"Kérdés szám nélkül?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString()};
    ExpectFindings(Check(BankBytes(undotted), BankFormat::Plain, BankRole::DrivingTheory),
                   {{1, Warning, u"without its place"_s}});
    ExpectFindings(Check(BankBytes(undotted), BankFormat::Plain, BankRole::WorkSafety), {});

    // Random practice in the driving-theory bank draws questions 2 to 189.
    const QByteArray long2 = BankBytes(Questions(192));
    ExpectFindings(Check(long2, BankFormat::Plain, BankRole::DrivingTheory),
                   {{6 * 189 + 1, Warning, u"questions 190 to 192 come only in order"_s}});

    // The trainer's own work-safety bank of 241 questions asks its last only in order, as the trainer
    // always has. Before, it was warned of as "this one and the 0 after it come only in order".
    ExpectFindings(Check(BankBytes(Questions(241)), BankFormat::Plain, BankRole::WorkSafety), {});
    ExpectFindings(Check(BankBytes(Questions(242)), BankFormat::Plain, BankRole::WorkSafety),
                   {{6 * 241 + 1, Warning, u"question 242 comes only in order"_s}});

    // Past the capacity of 1501 questions.
    ExpectFindings(Check(BankBytes(Questions(1502))), {{6 * 1501 + 1, Error, u"question 1502 is past the 1501"_s}});
    // Before, 10 questions and 8000 blank lines gave "question 1502 is past the 1501" at a blank line.
    ExpectFindings(Check(BankBytes(Questions(10) + QStringList(8000, QString()))), {});
    ExpectFindings(Check(BankBytes(Questions(1501) + QStringList(10, QString()))), {});
    // A first question line that is empty is said at its line; before, at none.
    ExpectFindings(Check(BankBytes(QStringList{QString()} + Questions(2))), {{1, Error, u"holds no question"_s}});
}

// The exam shows a question as "50/" and its place, then what follows the first dot among its first
// five characters: "1072.Ön a..." is shown "50/21Ön a...".
TEST(CheckBankFile, AQuestionTheExamDrawsKeepsABlankAfterItsPlace)
{
    const QStringList options{u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString()};
    const int line1072 = 6 * 1071 + 1;
    ExpectFindings(Check(BankBytes(Questions(1071) + QStringList{u"1072.Ön a képen látható helyen áll?"_s} + options),
                         BankFormat::GeneralRules, BankRole::GeneralRules),
                   {{line1072, Warning, u"shows this question as \"50/21Ön a képen"_s}});
    // A crossing-order question's number and dot take its first five characters.
    const QStringList crossing{u"1072.Az áthaladás sorrendje:"_s, OrderLine(u"B, A"_s), PictureLine(u"k.bmp"_s),
                               QString()};
    ExpectFindings(Check(BankBytes(Questions(1071) + crossing), BankFormat::GeneralRules, BankRole::GeneralRules),
                   {{line1072, Warning, u"give it a number below 1000"_s}});

    // "2.dat" stands at exam numbers from 1121 on: its first question is never drawn, its second is.
    const QStringList theory =
        QStringList{u"1.Első kérdés?"_s} + options + QStringList{u"2.Második kérdés?"_s} + options;
    ExpectFindings(Check(BankBytes(theory), BankFormat::Plain, BankRole::DrivingTheory),
                   {{6, Warning, u"\"50/21Második kérdés?\""_s}});
    ExpectFindings(Check(BankBytes(theory), BankFormat::Plain, BankRole::WorkSafety), {});
}

TEST(CheckBankFile, AnyBytesAtAllAreCheckedWithoutFault)
{
    // Bytes the format gives meaning to, mixed so that records fall apart in every way.
    const QByteArray pieces[] = {"\r\n",
                                 "\n",
                                 "\r",
                                 "A ",
                                 "c)",
                                 "a)",
                                 "12. ",
                                 "   Az \xE1thalad\xE1s sorrendje:",
                                 "Speci\xE1lis k\xE9rd\xE9s csak motorosoknak",
                                 "B, A",
                                 ":",
                                 "\x81",
                                 "\xC5\x91",
                                 "x"};
    std::mt19937 dice(1501);
    for (int file = 0; file < 300; ++file) {
        QByteArray bytes;
        const int length = static_cast<int>(dice() % 200);
        for (int i = 0; i < length; ++i)
            bytes += pieces[dice() % std::size(pieces)];
        for (const BankFormat format : {BankFormat::Plain, BankFormat::GeneralRules}) {
            for (const Finding& finding : Check(bytes, format, BankRole::GeneralRules))
                EXPECT_GE(finding.Line, 0);
        }
    }
}

}  // namespace
}  // namespace zanmor::check

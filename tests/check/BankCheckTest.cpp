#include "BankCheck.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace zanmor::check {
namespace {

using testing::BankBytes;

const QString Motor = u"Speciális kérdés csak motorosoknak"_s;
const QString AutoB = u"Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell"_s;

QString PictureLine(const QString& name)
{
    return u"A kérdéshez tartozó kép:"_s.leftJustified(33) + name;
}

QString OrderLine(const QString& order)
{
    return u"A helyes sorrend:"_s + order;
}

// A question of n options, b the right one, with the closing line.
QStringList Question(int number, const QString& picture = {}, int options = 3)
{
    QStringList lines{u"%1. Kérdés száma %1?"_s.arg(number), u"a) Első."_s, u"b) Második."_s};
    if (options == 3)
        lines << u"c) Harmadik."_s;
    lines << u"Helyes válasz: b"_s;
    if (!picture.isEmpty())
        lines << PictureLine(picture);
    return lines << QString();
}

QStringList Questions(int count, int first = 1)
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
void ExpectFinding(const std::vector<Finding>& found, const Expected& expected)
{
    const bool present = std::any_of(found.begin(), found.end(), [&](const Finding& finding) {
        return finding.Line == expected.Line && finding.Level == expected.Level && finding.Text.contains(expected.Says);
    });
    EXPECT_TRUE(present) << "line " << expected.Line << " should say: " << expected.Says.toStdString();
}

// Exactly these findings, in any order.
void ExpectFindings(const std::vector<Finding>& found, const std::vector<Expected>& expected)
{
    QString all;
    for (const Finding& finding : found)
        all += Describe(finding) + u'\n';
    ASSERT_EQ(found.size(), expected.size()) << all.toStdString();
    std::vector<bool> used(found.size());
    for (const Expected& wanted : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const Finding& finding) {
            return !used[static_cast<std::size_t>(&finding - found.data())] && finding.Line == wanted.Line &&
                   finding.Level == wanted.Level && finding.Text.contains(wanted.Says);
        });
        ASSERT_NE(match, found.end()) << "line " << wanted.Line << " should say: " << wanted.Says.toStdString()
                                      << "\nfound:\n" << all.toStdString();
        used[static_cast<std::size_t>(match - found.begin())] = true;
    }
}

std::vector<Finding> Check(const QByteArray& bytes, BankFormat format = BankFormat::Plain, BankRole role = BankRole::Other)
{
    return CheckBankFile(u"bank.dat"_s, bytes, format, role);
}

constexpr auto Error = Severity::Error;
constexpr auto Warning = Severity::Warning;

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

    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"UTF-8 saved by mistake", utf8, {{1, Error, u"UTF-8"_s}}},
        {"byte-order mark", "\xEF\xBB\xBF" + good, {{1, Error, u"byte-order mark"_s}}},
        {"undefined byte", undefined, {{2, Error, u"0x81"_s}}},
        {"control character", control, {{1, Error, u"0x01"_s}}},
        {"LF alone", bareLf, {{1, Warning, u"12 line(s) end without CR LF"_s}}},
        {"empty", QByteArray(), {{0, Error, u"empty"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFindings(Check(c.bytes), c.expected);
    }
}

TEST(CheckBankFile, RecordShapes)
{
    struct Case {
        const char* name;
        QStringList lines;
        std::vector<Expected> expected;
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
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, PictureLine(u"../titok.bmp"_s), QString()},
         {{5, Error, u"outside the picture folder"_s}}},
        {"empty question line in the middle",
         {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString(), QString(), u"a) x"_s,
          u"b) y"_s, u"Helyes válasz: a"_s, QString(), u"3. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s,
          u"Helyes válasz: a"_s, QString()},
         {{6, Error, u"never shown"_s}}},
        {"the same question twice", Question(1) + Question(2) + Question(1),
         {{13, Error, u"the same question as at line 1"_s}}},
        {"file ending inside a question", {u"1. Kérdés?"_s, u"a) Igen."_s}, {{1, Error, u"ends inside"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFindings(Check(BankBytes(c.lines)), c.expected);
    }
    // A question without its closing line, the next one beginning with "A ": read as a picture.
    const QStringList unclosed{u"1. Kérdés?"_s, u"a) Igen."_s,  u"b) Nem."_s, u"Helyes válasz: a"_s,
                               u"A 2. kérdés szövege?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString()};
    ExpectFinding(Check(BankBytes(unclosed)), {5, Warning, u"read as the picture line"_s});
}

TEST(CheckBankFile, GeneralRulesMarkersAndCrossingOrders)
{
    struct Case {
        const char* name;
        QStringList lines;
        std::vector<Expected> expected;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFindings(Check(BankBytes(c.lines), BankFormat::GeneralRules, BankRole::GeneralRules), c.expected);
    }
    // A marker the trainer does not know is shown as the question; in a plain bank, any marker is.
    ExpectFinding(Check(BankBytes(QStringList{Motor + u'!'} + Question(1)), BankFormat::GeneralRules),
                  {1, Error, u"marker line the trainer does not know"_s});
    ExpectFinding(Check(BankBytes(QStringList{Motor} + Question(1))), {1, Error, u"belong to the general-rules bank"_s});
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
                   {{6 * 189 + 1, Warning, u"questions 2 to 189 only: this one and the 2 after it"_s}});

    // Past the capacity of 1501 questions.
    ExpectFindings(Check(BankBytes(Questions(1502))), {{6 * 1501 + 1, Error, u"question 1502 is past the 1501"_s}});
}

TEST(CheckBankFile, AnyBytesAtAllAreCheckedWithoutFault)
{
    // Bytes the format gives meaning to, mixed so that records fall apart in every way.
    const QByteArray pieces[] = {"\r\n", "\n", "\r", "A ", "c)", "a)", "12. ", "   Az \xE1thalad\xE1s sorrendje:",
                                 "Speci\xE1lis k\xE9rd\xE9s csak motorosoknak", "B, A", ":", "\x81", "\xC5\x91", "x"};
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

class CheckFolder : public ::testing::Test {
protected:
    std::vector<Finding> Run() { return CheckProgramFolder(Folder.Path()); }

    testing::TestFolder Folder;
};

TEST_F(CheckFolder, PicturesBothWaysRoundAndMissingBanks)
{
    Folder.WriteBank(u"1.dat"_s, Questions(1120));
    Folder.WriteBank(u"2.dat"_s, Question(1, u"fek.bmp"_s) + Question(2, u"nincs.bmp"_s) + Questions(187, 3));
    Folder.WritePicture(u"2_fek.bmp"_s);
    Folder.WritePicture(u"2_regi.bmp"_s);
    Folder.WritePicture(u"kep.bmp"_s);
    std::vector<Finding> found = Run();
    ExpectFindings(found, {{0, Error, u"missing"_s},
                           {0, Warning, u"no question shows this picture"_s},
                           {0, Warning, u"belongs to no bank"_s},
                           {13, Error, u"kep/2_nincs.bmp is missing"_s}});
    const QStringList files{found[0].File, found[1].File, found[2].File, found[3].File};
    for (const QString& file : {u"5.dat"_s, u"kep/2_regi.bmp"_s, u"kep/kep.bmp"_s, u"2.dat"_s})
        EXPECT_TRUE(files.contains(file)) << file.toStdString();
}

TEST_F(CheckFolder, ExamNumbersThatAddressNoQuestionAndTheMgvQuestions)
{
    QStringList general = Questions(1100);
    general << AutoB;  // question 1101 lies among the Mgv questions
    general += Questions(10, 1101);
    Folder.WriteBank(u"1.dat"_s, general);
    Folder.WriteBank(u"2.dat"_s, Questions(150));
    Folder.WriteBank(u"5.dat"_s, Questions(3));
    ExpectFindings(Run(), {{0, Warning, u"holds 1110 questions; the exam counts on 1120"_s},
                           {0, Warning, u"the first 1111: the exam passes them over"_s},
                           {0, Warning, u"the first 151: the exam passes them over"_s},
                           {6 * 1100 + 1, Warning, u"question 1101 is one of the Mgv questions (1095 to 1112)"_s}});
}

TEST(CheckCommand, ReportsFileAndLineAndFailsOnAnError)
{
    testing::TestFolder folder;
    folder.WriteBank(u"1.dat"_s, Questions(1120));
    folder.WriteBank(u"2.dat"_s, Questions(189));
    folder.WriteBank(u"5.dat"_s, Questions(3));
    const auto run = [](const QStringList& arguments) {
        QProcess check;
        check.start(QString::fromUtf8(ZANMOR_CHECK), arguments);
        check.waitForFinished();
        return std::pair{check.exitCode(), QString::fromUtf8(check.readAllStandardOutput())};
    };
    auto [status, output] = run({folder.Path()});
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_TRUE(output.endsWith(u"0 error(s), 0 warning(s)\n"_s)) << output.toStdString();

    folder.WriteBank(u"5.dat"_s, {u"1. Kérdés?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: d"_s, QString()});
    std::tie(status, output) = run({folder.Path()});
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(output.startsWith(folder.Path() + u"/5.dat:4: error: the answer line names \"d\""_s)) << output.toStdString();

    // Single files: "1.dat" is read as a general-rules bank, another name as a plain one unless told.
    const QString crossing = QDir(folder.Path()).filePath(u"sajat.dat"_s);
    QFile file(crossing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BankBytes({u"1.   Az áthaladás sorrendje:"_s, OrderLine(u"B, A"_s), PictureLine(u"k.bmp"_s), QString()}));
    file.close();
    std::tie(status, output) = run({crossing});
    EXPECT_EQ(status, 1) << output.toStdString();
    std::tie(status, output) = run({u"--format"_s, u"general-rules"_s, crossing});
    EXPECT_EQ(status, 0) << output.toStdString();
    std::tie(status, output) = run({u"--format"_s, u"other"_s, crossing});
    EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace zanmor::check

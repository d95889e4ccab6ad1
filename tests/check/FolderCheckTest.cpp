#include "CheckFixtures.h"
#include "picture/PictureFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>

#include <sys/stat.h>

namespace zanmor::check {
namespace {

using namespace fixtures;
using testing::BankBytes;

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
    // Questions the bank lacks are said where they would follow: after the last question's closing line.
    ExpectFindings(Run(), {{6 * 1110 + 1, Warning, u"holds 1110 questions; the exam counts on 1120"_s},
                           {6 * 1110 + 1, Warning, u"the first 1111: the exam passes them over"_s},
                           {6 * 150, Warning, u"the first 151: the exam passes them over"_s},
                           {6 * 1100 + 1, Warning, u"question 1101 is one of the Mgv questions (1095 to 1112)"_s}});
}

// Before, a bank saved as UTF-8 gave, besides its one error, an error for every picture "missing"
// under its mis-decoded name and a warning for every picture of its own in kep/.
TEST_F(CheckFolder, ABankSavedAsUtf8GivesItsOneError)
{
    Folder.WriteBank(u"1.dat"_s, Questions(1120));
    const QStringList theory = Question(1, u"fék.bmp"_s) + Question(2, u"tábla.bmp"_s) + Questions(187, 3);
    Folder.WriteBytes(u"2.dat"_s, (theory.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    Folder.WriteBank(u"5.dat"_s, Questions(3));
    Folder.WritePicture(u"2_fék.bmp"_s);
    Folder.WritePicture(u"2_tábla.bmp"_s);
    ExpectFindings(Run(), {{1, Error, u"UTF-8"_s}});
}

// Before, a bank over the trainer's 4 MiB passed with 0 errors, and any file was read whole: 160 MiB
// of line ends ended the checker for want of memory, and a pipe held it for ever.
TEST_F(CheckFolder, BankFilesAreReadOnlyAsTheTrainerReadsThem)
{
    Folder.WriteBank(u"1.dat"_s, Questions(1120));
    Folder.WriteBytes(u"2.dat"_s, QByteArray(MaxBankFileBytes + 1, '\n'));
    const QString pipe = Folder.Path() + u"/5.dat"_s;
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Folder.WritePicture(u"5_munka.bmp"_s);  // of the bank that cannot be read: not judged by it
    ExpectFindings(Run(), {{0, Error, u"too large for a bank file"_s}, {0, Error, u"not a regular file"_s}});

    // A file named on the command line alike.
    const QString device = Folder.Path() + u"/vegtelen.dat"_s;
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, device));
    for (const QString& path : {pipe, device}) {
        SCOPED_TRACE(path.toStdString());
        ExpectFindings(CheckSingleFile(path, BankFormat::Plain, BankRole::Other),
                       {{0, Error, u"not a regular file"_s}});
    }
    ExpectFindings(CheckSingleFile(Folder.Path() + u"/2.dat"_s, BankFormat::Plain, BankRole::DrivingTheory),
                   {{0, Error, u"too large for a bank file"_s}});
    // The bound itself is within what the trainer reads: a last line as long as that, cut.
    QByteArray full = BankBytes(Questions(2));
    full += QByteArray(MaxBankFileBytes - full.size(), 'x');
    Folder.WriteBytes(u"2.dat"_s, full);
    ExpectFindings(CheckSingleFile(Folder.Path() + u"/2.dat"_s, BankFormat::Plain, BankRole::Other),
                   {{13, Error, u"the trainer keeps only the first"_s}, {13, Error, u"ends inside this question"_s}});
}

// A picture that is there but cannot be shown is as bad as a missing one: the trainer says
// "fájl nem található!" for it. Before, only a missing picture was an error.
TEST_F(CheckFolder, APictureTheTrainerCannotShowIsAnError)
{
    struct Case {
        QString Name;
        std::function<void(const QString& path)> Make;
        QString Says;  // empty for a picture the trainer shows
    };
    const Case cases[] = {
        {u"jo.bmp"_s, [&](const QString&) { Folder.WritePicture(u"2_jo.bmp"_s); }, QString()},
        {u"nincs.bmp"_s, [](const QString&) {}, u"is missing"_s},
        {u"ures.jpg"_s, [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); }, u"is empty, damaged"_s},
        {u"szoveg.png"_s, [&](const QString&) { Folder.WriteBytes(u"kep/2_szoveg.png"_s, "no picture here"); },
         u"is empty, damaged or not a picture"_s},
        {u"nagy.jpg"_s,
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MaxPictureFileBytes + 1));
         },
         u"is larger than the trainer reads"_s},
        {u"mappa.bmp"_s, [](const QString& path) { QDir().mkpath(path); }, u"is not a regular file"_s},
    };
    QStringList bank;
    std::vector<Expected> expected;
    for (const Case& c : cases) {
        c.Make(Folder.Path() + u"/kep/2_"_s + c.Name);
        const int number = static_cast<int>(&c - cases) + 1;
        if (!c.Says.isEmpty())
            expected.push_back({static_cast<int>(bank.size()) + 6, Error, u"kep/2_%1 %2"_s.arg(c.Name, c.Says)});
        bank += Question(number, c.Name);
    }
    Folder.WriteBank(u"2.dat"_s, bank);
    ExpectFindings(CheckSingleFile(Folder.Path() + u"/2.dat"_s, BankFormat::Plain, BankRole::DrivingTheory), expected);
    // In the folder, the same, besides the banks it lacks and what the exam misses.
    const auto found = Run();
    for (const Expected& picture : expected)
        ExpectFinding(found, picture);
}

// Before, a single file's pictures were not looked for at all: a missing one gave 0 errors.
TEST(CheckSingleFile, LooksForItsPicturesInTheKepBesideItOrSaysItDidNot)
{
    testing::TestFolder folder;
    folder.WriteBank(u"sajat.dat"_s, Question(1, u"van.bmp"_s) + Question(2, u"nincs.bmp"_s));
    folder.WritePicture(u"2_van.bmp"_s);
    // A file of no known role: its pictures could be those of 2.dat or of 5.dat.
    ExpectFindings(CheckSingleFile(folder.Path() + u"/sajat.dat"_s, BankFormat::Plain, BankRole::Other),
                   {{13, Error, u"the picture kep/2_nincs.bmp or kep/5_nincs.bmp is missing"_s}});
    ExpectFindings(CheckSingleFile(folder.Path() + u"/sajat.dat"_s, BankFormat::Plain, BankRole::WorkSafety),
                   {{6, Error, u"kep/5_van.bmp is missing"_s}, {13, Error, u"kep/5_nincs.bmp is missing"_s}});

    folder.WriteBank(u"masik/2.dat"_s, Question(1) + Question(2, u"nincs.bmp"_s) + Question(3, u"sincs.bmp"_s));
    ExpectFindings(CheckSingleFile(folder.Path() + u"/masik/2.dat"_s, BankFormat::Plain, BankRole::DrivingTheory),
                   {{12, Note, u"the pictures are not checked: there is no folder \"kep\" beside this file"_s}});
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
    EXPECT_TRUE(output.startsWith(folder.Path() + u"/5.dat:4: error: the answer line names \"d\""_s))
        << output.toStdString();

    // Single files: "1.dat" is read as a general-rules bank, another name as a plain one unless told.
    const QString crossing = QDir(folder.Path()).filePath(u"sajat.dat"_s);
    QFile file(crossing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        BankBytes({u"1.   Az áthaladás sorrendje:"_s, OrderLine(u"B, A"_s), PictureLine(u"k.bmp"_s), QString()}));
    file.close();
    folder.WritePicture(u"1_k.bmp"_s);  // the picture is looked for in the kep/ beside the file
    std::tie(status, output) = run({crossing});
    EXPECT_EQ(status, 1) << output.toStdString();
    std::tie(status, output) = run({u"--format"_s, u"general-rules"_s, crossing});
    EXPECT_EQ(status, 0) << output.toStdString();
    std::tie(status, output) = run({u"--format"_s, u"other"_s, crossing});
    EXPECT_EQ(status, 2);
}

// Before, bank text and file names were printed as they were: a bank could set the terminal's title
// or clear its screen.
TEST(CheckCommand, PrintsControlCharactersOfBankTextAndFileNamesEscaped)
{
    testing::TestFolder folder;
    const QString name = u"cim\x1b]0;x\x07.dat"_s;
    folder.WriteBytes(name, "1. K\xE9rd\xE9s?\r\na) Igen.\r\nb) Nem.\r\nHelyes v\xE1lasz: a\r\n\x1b[2J\r\n");
    QProcess check;
    check.start(QString::fromUtf8(ZANMOR_CHECK), {QDir(folder.Path()).filePath(name)});
    ASSERT_TRUE(check.waitForFinished());
    const QString output = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_FALSE(output.contains(u'\x1b') || output.contains(u'\x07')) << output.toStdString();
    EXPECT_TRUE(output.contains(u"cim\\x1b]0;x\\x07.dat:5: warning:"_s)) << output.toStdString();
    EXPECT_TRUE(output.contains(u"\"\\x1b[2J\""_s)) << output.toStdString();
}

}  // namespace
}  // namespace zanmor::check

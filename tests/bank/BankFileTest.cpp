#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

QString PictureLine(const QString& name)
{
    return u"A kérdéshez tartozó kép:"_s.leftJustified(33) + name;
}

class BankFile : public ::testing::Test {
protected:
    BankFile()
    {
        Sys.Folder = Folder.Path();
        Form.Form_Load();
    }

    testing::FakePlatform Sys;
    testing::TestFolder Folder;
    Form1 Form{Sys};
};

TEST_F(BankFile, LoadReadsTheFileFromTheProgramFolderAndYieldsOnceAfterReading)
{
    Folder.WriteBank(u"5.dat"_s, {u"1. Mi a tűzoltó készülék?"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: b"_s,
                                  QString(), u"2. Második"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, QString()});
    QString seenWhileYielding;
    Sys.OnDoEvents = [&] { seenWhileYielding = Form.QuestionBank[1].Text; };

    const std::optional<int> next = Form.LoadBankFile(u"5.dat"_s, BankFormat::Plain, 0);

    EXPECT_EQ(next, 2);
    EXPECT_EQ(Form.QuestionBank[0].Text, u"1. Mi a tűzoltó készülék?"_s);
    EXPECT_EQ(Sys.Yields, 1);
    EXPECT_EQ(seenWhileYielding, u"2. Második"_s) << "the pause comes after the last record";
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(BankFile, MissingFileIsReportedAndLeavesTheBankAlone)
{
    Form.QuestionBank[0].Text = u"korábbi kérdés"_s;

    EXPECT_EQ(Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, 0), std::nullopt);

    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_EQ(Sys.Messages[0].Prompt,
              u"2.dat\r\n\r\nfájl nem található!\r\nHa kijavitottad a hibát probálkozz újra!"_s);
    EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
    EXPECT_EQ(Sys.Messages[0].Title, u"Hiba!"_s);
    EXPECT_EQ(Form.QuestionBank[0].Text, u"korábbi kérdés"_s);
    EXPECT_EQ(Sys.Yields, 0);
}

// A folder chosen at the start is not the one the learner expects to be read: the messages say
// where the program looked.
TEST_F(BankFile, InAChosenFolderTheMessagesNameTheWholePathTried)
{
    Sys.Chosen = true;
    Folder.WriteBytes(u"5.dat"_s, {});

    EXPECT_EQ(Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, 0), std::nullopt);
    EXPECT_EQ(Form.LoadBankFile(u"5.dat"_s, BankFormat::Plain, 0), std::nullopt);

    ASSERT_EQ(Sys.Messages.size(), 2u);
    EXPECT_EQ(Sys.Messages[0].Prompt.split(u"\r\n"_s).first(), Folder.Path() + u"/2.dat"_s);
    EXPECT_EQ(Sys.Messages[1].Prompt.split(u"\r\n"_s).first(), Folder.Path() + u"/5.dat"_s);
}

// A folder whose name a path cannot hold (not UTF-8) is read through a path of another name; the
// message names it as the learner gave it, not by that path.
TEST_F(BankFile, AFolderReadUnderAnotherPathIsNamedAsGiven)
{
    Sys.Chosen = true;
    Sys.Shown = u"/media/k\uFFFDrd\uFFFDsek"_s;

    EXPECT_EQ(Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, 0), std::nullopt);

    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_EQ(Sys.Messages[0].Prompt.split(u"\r\n"_s).first(), Sys.Shown + u"/2.dat"_s);
}

// Files that are there but are no bank: each is named with what is wrong, none is read for long,
// and the caller gets no index, so the learner is led back as with a missing file.
TEST_F(BankFile, FileThatIsNoBankIsReportedWithWhatIsWrong)
{
    const QString notRegular = u"Ez nem kérdésfájl: mappa, eszköz vagy más különleges fájl áll a helyén."_s;
    const QString tooLarge = u"A fájl túl nagy egy kérdésbankhoz (legfeljebb 4 MB lehet)."_s;
    const QString noQuestion = u"A fájlban nincs egyetlen kérdés sem."_s;
    struct Case {
        const char* What;
        std::function<void(const testing::TestFolder& folder, const QString& path)> Make;
        QString Message;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const auto&, const QString& path) { QDir().mkdir(path); }, notRegular},
        {"a link to an endless device", [](const auto&, const QString& path) { QFile::link(u"/dev/zero"_s, path); },
         notRegular},
        {"a pipe without a writer",
         [](const auto&, const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0600); }, notRegular},
        {"an empty file", [](const auto& folder, const QString&) { folder.WriteBytes(u"2.dat"_s, {}); }, noQuestion},
        {"only blank lines", [](const auto& folder, const QString&) { folder.WriteBytes(u"2.dat"_s, "\r\n\r\n\r\n"); },
         noQuestion},
        {"a file over the bound",
         [](const auto& folder, const QString&) {
             folder.WriteBytes(u"2.dat"_s, QByteArray(MaxBankFileBytes + 1, 'x'));
         },
         tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        testing::TestFolder folder;
        Sys.Folder = folder.Path();
        Sys.Messages.clear();
        c.Make(folder, folder.Path() + u"/2.dat"_s);

        EXPECT_EQ(Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, 0), std::nullopt);

        ASSERT_EQ(Sys.Messages.size(), 1u);
        EXPECT_EQ(Sys.Messages[0].Prompt.split(u"\r\n"_s),
                  (QStringList{u"2.dat"_s, QString(), c.Message, u"Ha kijavitottad a hibát probálkozz újra!"_s}));
        EXPECT_EQ(Sys.Messages[0].Style, MsgBoxStyle::CriticalOkOnly);
    }
}

TEST_F(BankFile, ALineWithoutEndIsKeptOnlyAsFarAsAQuestionCanBeLong)
{
    Folder.WriteBytes(u"2.dat"_s, "1. " + QByteArray(MaxBankFileBytes - 3, 'x'));

    EXPECT_EQ(Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, 0), 1);

    EXPECT_EQ(Form.QuestionBank[0].Text.size(), MaxLineCharacters);
    EXPECT_TRUE(Sys.Messages.empty());
}

TEST_F(BankFile, FileNotFoundMessageStartsWithTheGivenPicturePath)
{
    const QString path = Folder.Path() + u"/kep/2_hiányzó.jpg"_s;
    Form.ShowFileNotFound(path);
    ASSERT_EQ(Sys.Messages.size(), 1u);
    EXPECT_EQ(Sys.Messages[0].Prompt.split(u"\r\n"_s),
              (QStringList{path, QString(), u"fájl nem található!"_s, u"Ha kijavitottad a hibát probálkozz újra!"_s}));
}

TEST_F(BankFile, LoadAfterClearBankLeavesNothingOfAnEarlierLoad)
{
    Folder.WriteBank(u"1.dat"_s, {u"Speciális kérdés csak motorosoknak"_s, u"1. K"_s, u"a) x"_s, u"b) y"_s, u"c) z"_s,
                                  u"Helyes válasz: c"_s, PictureLine(u"m.jpg"_s), QString(), u"2. K"_s, u"a) x"_s,
                                  u"b) y"_s, u"Helyes válasz: a"_s, QString(), u"3. K"_s, u"a) x"_s, u"b) y"_s,
                                  u"Helyes válasz: a"_s, QString()});
    Folder.WriteBank(u"2.dat"_s, {u"Jármű kérdés"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: b"_s, QString()});
    ClearBank(Form.QuestionBank);
    ASSERT_EQ(Form.LoadBankFile(u"1.dat"_s, BankFormat::GeneralRules, 0), 3);

    ClearBank(Form.QuestionBank);
    ASSERT_EQ(Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, 0), 1);

    const QuestionRecord& first = Form.QuestionBank[0];
    EXPECT_EQ(first.Text, u"Jármű kérdés"_s);
    EXPECT_TRUE(first.Category.isEmpty());
    EXPECT_TRUE(first.OptionC.isEmpty()) << "a two-option question shows no third option";
    EXPECT_TRUE(first.Picture.isEmpty());
    EXPECT_TRUE(Form.QuestionBank[1].Text.isEmpty());
    EXPECT_TRUE(Form.QuestionBank[2].Text.isEmpty());
}

TEST_F(BankFile, ExamBanksFollowEachOtherWithoutAGap)
{
    QStringList general;
    for (int n = 1; n <= 4; ++n)
        general << u"%1. Általános"_s.arg(n) << u"a) x"_s << u"b) y"_s << u"Helyes válasz: a"_s << QString();
    general << u"0005.Az áthaladás sorrendje:"_s << u"Helyes sorrend:  A, B"_s << PictureLine(u"k5.jpg"_s) << QString();
    Folder.WriteBank(u"1.dat"_s, general);
    Folder.WriteBank(u"2.dat"_s, {u"Jármű 1"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: b"_s, QString(), u"Jármű 2"_s,
                                  u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, QString()});

    ClearBank(Form.QuestionBank);
    const std::optional<int> afterGeneral = Form.LoadBankFile(u"1.dat"_s, BankFormat::GeneralRules, 0);
    ASSERT_EQ(afterGeneral, 5);
    const std::optional<int> afterDriving = Form.LoadBankFile(u"2.dat"_s, BankFormat::Plain, *afterGeneral);

    EXPECT_EQ(afterDriving, 7);
    EXPECT_EQ(Form.QuestionBank[4].Answer, u"A, B"_s);
    EXPECT_EQ(Form.QuestionBank[5].Text, u"Jármű 1"_s);
    EXPECT_EQ(Form.QuestionBank[6].Text, u"Jármű 2"_s);
    EXPECT_TRUE(Form.QuestionBank[7].Text.isEmpty());
    EXPECT_EQ(Sys.Yields, 2);
}

}  // namespace
}  // namespace zanmor

#include "StartOptions.h"
#include "QtPlatform.h"
#include "app/Form1.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

class StartOptionsTest : public ::testing::Test {
protected:
    StartOptionsTest() { qunsetenv(FolderVariable); }
    ~StartOptionsTest() override { qunsetenv(FolderVariable); }

    // The arguments as the system hands them over, in its bytes.
    static StartOptions Read(const QStringList& options)
    {
        QByteArrayList arguments{"zanmor"};
        for (const QString& option : options)
            arguments << QFile::encodeName(option);
        return ReadStartOptions(arguments);
    }

    testing::TestFolder Folder;
};

TEST_F(StartOptionsTest, TheFolderComesFromTheCommandLineOrElseTheEnvironment)
{
    const auto bytes = [](const QString& path) { return QFile::encodeName(QDir::cleanPath(path)); };
    EXPECT_EQ(Read({}).Folder, QByteArray()) << "the program's own folder";
    EXPECT_EQ(Read({}).ExitNow, std::nullopt);

    EXPECT_EQ(Read({u"--folder"_s, Folder.Path()}).Folder, bytes(Folder.Path()));
    EXPECT_EQ(Read({u"--folder="_s + Folder.Path() + u"/kep/.."_s}).Folder, bytes(Folder.Path()));
    // Qt's own options are left to QApplication, which takes them out when the window starts.
    const StartOptions withQtOptions = Read({u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"--reverse"_s,
                                             u"-qwindowtitle"_s, u"Iskola"_s, u"--folder"_s, Folder.Path()});
    EXPECT_EQ(withQtOptions.ExitNow, std::nullopt);
    EXPECT_EQ(withQtOptions.Folder, bytes(Folder.Path()));

    QDir(Folder.Path()).mkdir(u"iskola"_s);
    QDir::setCurrent(Folder.Path());
    EXPECT_EQ(Read({u"--folder"_s, u"iskola"_s}).Folder, bytes(Folder.Path() + u"/iskola"_s))
        << "a relative folder is taken from where the program was started";

    qputenv(FolderVariable, Folder.Path().toLocal8Bit() + "/iskola");
    EXPECT_EQ(Read({}).Folder, bytes(Folder.Path() + u"/iskola"_s));
    EXPECT_EQ(Read({u"--folder"_s, Folder.Path()}).Folder, bytes(Folder.Path())) << "the option wins";
    qputenv(FolderVariable, "");
    EXPECT_EQ(Read({}).Folder, QByteArray()) << "an empty variable names no folder";
}

// Each of these ends the start before a window opens, with its exit status.
TEST_F(StartOptionsTest, HelpVersionAndWhatCannotBeUsedEndTheStart)
{
    Folder.WriteBytes(u"1.dat"_s, "x");
    struct Case {
        QStringList Options;
        const char* Environment;  // ZANMOR_FOLDER, or none
        int Exit;
    };
    const QString file = Folder.Path() + u"/1.dat"_s;
    const Case cases[] = {
        {{u"--help"_s}, nullptr, 0},
        {{u"--version"_s}, nullptr, 0},
        {{u"--folder"_s, Folder.Path() + u"/nincs"_s}, nullptr, 1},
        {{u"--folder"_s, file}, nullptr, 1},
        {{u"--folder="_s}, nullptr, 1},
        {{}, "/nincs/ilyen/mappa", 1},
        {{u"--mappa"_s, Folder.Path()}, nullptr, 2},
        {{u"--folder"_s}, nullptr, 2},
        {{Folder.Path()}, nullptr, 2},
    };
    for (const Case& c : cases) {
        if (c.Environment)
            qputenv(FolderVariable, c.Environment);
        else
            qunsetenv(FolderVariable);
        EXPECT_EQ(Read(c.Options).ExitNow, c.Exit) << c.Options.join(u' ').toStdString();
    }
}

// The real platform with its message boxes noted instead of shown: a bank not found fails the test
// instead of waiting for a click.
class NotingPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void MsgBox(const QString& prompt, MsgBoxStyle, const QString&) override { Messages << prompt; }

    QStringList Messages;
};

// A driving-theory bank in which every question is the same, so that whichever is drawn shows it,
// and its picture.
void WriteSchoolBank(const testing::TestFolder& folder)
{
    QStringList bank;
    for (int number = 1; number <= 240; ++number) {
        bank << u"%1. A mappa kérdése"_s.arg(number) << u"a) igen"_s << u"b) nem"_s << u"Helyes válasz: a"_s
             << u"A kérdéshez tartozó kép:"_s.leftJustified(33) + u"iskola.jpg"_s << QString();
    }
    folder.WriteBank(u"2.dat"_s, bank);
    folder.WritePicture(u"2_iskola.jpg"_s);
}

// The driving-theory practice started over the platform shows the school's question and picture.
void ExpectTheSchoolQuestion(NotingPlatform& platform, const QString& picture)
{
    Form1 form(platform);
    form.Form_Load();

    form.Command1_Click();

    EXPECT_EQ(platform.Messages, QStringList());
    EXPECT_TRUE(form.Label1.Caption.endsWith(u"A mappa kérdése"_s)) << form.Label1.Caption.toStdString();
    EXPECT_EQ(form.Picture1.Picture, picture);
    EXPECT_TRUE(form.Picture1.Visible);
}

// The program over a chosen folder reads its banks and pictures there, not beside the executable.
TEST_F(StartOptionsTest, TheChosenFolderHoldsTheBanksAndPicturesRead)
{
    WriteSchoolBank(Folder);
    NotingPlatform platform(QFile::encodeName(Folder.Path()));
    ASSERT_TRUE(platform.FolderChosen());
    ExpectTheSchoolQuestion(platform, Folder.Path() + u"/kep/2_iskola.jpg"_s);
}

// "kérdések" in Latin-2, as an old archive or a FAT stick names a folder: no UTF-8. Its name was
// decoded as UTF-8, which lost its bytes, and the folder was reported missing.
TEST_F(StartOptionsTest, AFolderNamedInLatin2IsReadFrom)
{
    testing::TestFolder school;
    WriteSchoolBank(school);
    const QByteArray folder = QFile::encodeName(Folder.Path()) + "/k\xe9rd\xe9sek";
    ASSERT_EQ(std::rename(QFile::encodeName(school.Path()).constData(), folder.constData()), 0);
    const QString current = QDir::currentPath();
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(current);
        // Back under its own name, where its removal finds it.
        std::rename(folder.constData(), QFile::encodeName(school.Path()).constData());
    });

    qputenv(FolderVariable, folder);
    EXPECT_EQ(Read({}).ExitNow, std::nullopt);
    EXPECT_EQ(Read({}).Folder, folder);
    qunsetenv(FolderVariable);
    const StartOptions options = ReadStartOptions({"zanmor", "--folder", folder});
    ASSERT_EQ(options.ExitNow, std::nullopt);
    ASSERT_EQ(options.Folder, folder);

    NotingPlatform platform(options.Folder);
    EXPECT_EQ(platform.ShownFolder(), QFile::decodeName(folder)) << "messages name the folder as it was given";
    ExpectTheSchoolQuestion(platform, platform.AppPath() + u"/kep/2_iskola.jpg"_s);
}

// The program itself, started with no display at all (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM),
// as over SSH, in a script or in a package check. It reached for the window system before reading its
// options, and each of these ended in an abort (SIGABRT) instead of its answer.
TEST(StartWithoutDisplay, HelpVersionAndUnusableFoldersAreAnsweredOnTheTerminal)
{
    testing::TestFolder folder;
    const QString missing = folder.Path() + u"/nincs"_s;
    const QString version = u"zanmor [0-9]+\\.[0-9]+\n"_s;
    struct Case {
        QStringList Arguments;
        QString Variable;  // ZANMOR_FOLDER; null: not set
        int Exit;
        QString Out;  // patterns of the whole output
        QString Err;
    };
    const Case cases[] = {
        {{u"--help"_s}, {}, 0, u"Usage: .+ \\[options\\]\n.*  --folder <DIR> .*"_s, {}},
        {{u"--help-all"_s}, {}, 0, u"Usage: .+ \\[options\\]\n.*  --folder <DIR> .*"_s, {}},
        {{u"--version"_s}, {}, 0, version, {}},
        // Qt's own options do not make it reach for a display either.
        {{u"-platform"_s, u"xcb"_s, u"-style"_s, u"fusion"_s, u"--version"_s}, {}, 0, version, {}},
        {{u"--folder"_s, missing}, {}, 1, {}, u"zanmor: the folder %1 does not exist\n"_s},
        {{u"--folder"_s, QString()}, {}, 1, {}, u"zanmor: no folder was given with --folder\n"_s},
        {{}, missing, 1, {}, u"zanmor: ZANMOR_FOLDER=%1: the folder does not exist\n"_s},
        {{u"--mappa"_s}, {}, 2, {}, u"zanmor: Unknown option 'mappa'\\.\n\nUsage: .*"_s},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", FolderVariable})
        environment.remove(QString::fromLatin1(name));
    const auto matches = [](const QString& pattern, const QString& text) {
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                  QRegularExpression::DotMatchesEverythingOption)
            .match(text)
            .hasMatch();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString() + " ZANMOR_FOLDER=" + c.Variable.toStdString());
        QProcessEnvironment withVariable = environment;
        if (!c.Variable.isNull())
            withVariable.insert(QString::fromLatin1(FolderVariable), c.Variable);
        QProcess program;
        program.setProcessEnvironment(withVariable);
        program.start(QString::fromUtf8(ZANMOR_PROGRAM), c.Arguments);
        ASSERT_TRUE(program.waitForFinished());
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());

        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.Exit);
        EXPECT_TRUE(matches(c.Out, out)) << out.toStdString();
        EXPECT_TRUE(matches(QString(c.Err).replace(u"%1"_s, QRegularExpression::escape(missing)), err))
            << err.toStdString();
    }
}

}  // namespace
}  // namespace zanmor

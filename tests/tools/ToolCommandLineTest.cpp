// The tools' command lines, run as the build and the scripts run them: --help, the calls that work,
// and a wrong call answered with what is wrong and the usage, with exit status 2.
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Call {
    const char* Name;
    const char* Tool;
    QStringList Arguments;  // "SOURCE" stands for a bank source, "DIR" for an empty folder
    int Status;
    QString Says;  // the start of standard error, or of standard output when the call works
};

void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.Name;
}

class ToolCommandLine : public ::testing::TestWithParam<Call> {};

TEST_P(ToolCommandLine, AnswersAsTheUsageSays)
{
    const Call& call = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile source(folder.filePath(u"s.txt"_s));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("topic: tablak\nrule: 1. §\nKérdés?\na) igen\nb) nem\n= a\n");
    source.close();
    QStringList arguments = call.Arguments;
    arguments.replaceInStrings(u"SOURCE"_s, source.fileName());
    arguments.replaceInStrings(u"DIR"_s, folder.path());

    QProcess tool;
    tool.start(QString::fromUtf8(call.Tool), arguments);
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), call.Status);
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    if (call.Status == 2) {
        EXPECT_TRUE(err.contains(call.Says)) << err.toStdString();
        EXPECT_TRUE(err.contains(u"\n\nUsage: "_s)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    } else {
        EXPECT_TRUE(out.startsWith(call.Says)) << out.toStdString() << err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolCommandLine,
    ::testing::Values(
        Call{"BankcHelp", ZANMOR_BANKC, {u"--help"_s}, 0, u"Usage: "_s},
        Call{"BankcTopics", ZANMOR_BANKC, {u"plain"_s, u"--topics"_s, u"SOURCE"_s}, 0, u"| topic | questions |"_s},
        Call{"BankcWritesTheBank", ZANMOR_BANKC, {u"general-rules"_s, u"DIR/1.dat"_s, u"SOURCE"_s}, 0, QString()},
        Call{"BankcWithoutArguments", ZANMOR_BANKC, {}, 2, u"bankc: too few arguments"_s},
        Call{"BankcWithoutSource", ZANMOR_BANKC, {u"plain"_s, u"DIR/2.dat"_s}, 2, u"bankc: too few arguments"_s},
        Call{"BankcTopicsWithoutSource", ZANMOR_BANKC, {u"plain"_s, u"--topics"_s}, 2, u"bankc: too few arguments"_s},
        Call{"BankcUnknownFormat",
             ZANMOR_BANKC,
             {u"odd"_s, u"DIR/2.dat"_s, u"SOURCE"_s},
             2,
             u"bankc: \"odd\" is no bank format: plain or general-rules"_s},
        Call{"BankcUnknownOption",
             ZANMOR_BANKC,
             {u"plain"_s, u"--topic"_s, u"SOURCE"_s},
             2,
             u"bankc: Unknown option 'topic'."_s},
        Call{"PicturegenHelp", ZANMOR_PICTUREGEN, {u"-h"_s}, 0, u"Usage: "_s},
        Call{"PicturegenPaintsASource",
             ZANMOR_PICTUREGEN,
             {u"DIR/window"_s, u"DIR/kep"_s, u"1_=SOURCE"_s},
             0,
             QString()},
        Call{"PicturegenWithoutPictureDir", ZANMOR_PICTUREGEN, {u"DIR"_s}, 2, u"picturegen: no WINDOW_DIR"_s},
        Call{"PicturegenSourceWithoutPrefix",
             ZANMOR_PICTUREGEN,
             {u"DIR/window"_s, u"DIR/kep"_s, u"SOURCE"_s},
             2,
             u"is not PREFIX=SOURCE"_s},
        Call{"PicturegenSheetWithoutSource",
             ZANMOR_PICTUREGEN,
             {u"--sheet"_s, u"DIR/sheet.png"_s},
             2,
             u"picturegen: --sheet OUT.png takes one SOURCE"_s},
        Call{"ScreenshotsHelp", ZANMOR_SCREENSHOTS, {u"--help"_s}, 0, u"Usage: "_s},
        Call{"ScreenshotsWithoutOutputDir",
             ZANMOR_SCREENSHOTS,
             {u"DIR"_s},
             2,
             u"screenshots: the call names PROGRAM_DIR and OUTPUT_DIR"_s},
        // Before, the checker left an unknown option at exit status 1, which also means "errors found".
        Call{"CheckHelp", ZANMOR_CHECK, {u"--help"_s}, 0, u"Usage: "_s},
        Call{"CheckUnknownOption", ZANMOR_CHECK, {u"--folder"_s, u"DIR"_s}, 2, u"zanmor-check: Unknown option"_s},
        Call{"CheckWithoutPaths", ZANMOR_CHECK, {}, 2, u"zanmor-check: no folder or file to check"_s},
        Call{"CheckUnknownFormat",
             ZANMOR_CHECK,
             {u"--format"_s, u"odd"_s, u"SOURCE"_s},
             2,
             u"zanmor-check: --format takes \"general-rules\" or \"plain\""_s}),
    [](const ::testing::TestParamInfo<Call>& call) { return std::string(call.param.Name); });

}  // namespace

// Compiles readable demo bank sources into the trainer's bank file format:
//   bankc plain|general-rules OUTPUT SOURCE...
// or, with --topics in place of OUTPUT, prints the bank's topic table instead of writing it.
#include "BankSource.h"
#include "commandline/ToolCommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Reads every source as UTF-8 and compiles them all in one call. It then either prints the topic
// table or writes the bank. A failed read, any compile error or a failed write prints a "bankc: "
// message on stderr and returns 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption topicsOption(
        u"topics"_s, u"Print the bank's topic table, in place of OUTPUT, instead of writing the bank."_s);
    parser.addOption(topicsOption);
    const std::optional<int> status = commandline::Parse(
        parser,
        u"Compiles readable bank sources (data/banks/*.txt) into a Zanmor bank file, numbering the questions in "
        u"the sources' order."_s,
        {{u"kind"_s, u"The bank's format: plain, or general-rules (that of 1.dat)."_s, u"plain|general-rules"_s},
         {u"output"_s, u"The bank file to write."_s, u"OUTPUT"_s},
         {u"sources"_s, u"The sources, in the order that numbers their questions."_s, u"SOURCE..."_s}});
    // A value from commandline::Parse means the run ends here, and that value is returned as the
    // exit code.
    if (status)
        return *status;
    const QStringList arguments = parser.positionalArguments();
    const bool topics = parser.isSet(topicsOption);
    // With --topics there is no OUTPUT, so the sources start one place earlier. "plain a.txt" has
    // its source at index 1, while "plain out.dat a.txt" has it at index 2. The test below demands
    // at least one source either way.
    const qsizetype firstSource = topics ? 1 : 2;
    if (arguments.size() <= firstSource)
        return commandline::WrongCall(parser, u"too few arguments"_s);
    const QString& kind = arguments[0];
    if (kind != u"plain"_s && kind != u"general-rules"_s)
        return commandline::WrongCall(parser, u"\"%1\" is no bank format: plain or general-rules"_s.arg(kind));

    QTextStream err(stderr);
    std::vector<Source> sources;
    for (const QString& path : arguments.sliced(firstSource)) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            err << "bankc: cannot read " << source.fileName() << '\n';
            return 1;
        }
        sources.push_back({source.fileName(), QString::fromUtf8(source.readAll())});
    }
    const CompileResult result =
        CompileBank(sources, kind == u"plain"_s ? SourceKind::Plain : SourceKind::GeneralRules);
    for (const QString& error : result.Errors)
        err << "bankc: " << error << '\n';
    // Every error is printed before this test, so one run lists them all, and no output is written
    // if there is any.
    if (!result.Errors.isEmpty())
        return 1;
    if (topics) {
        QTextStream(stdout) << TopicTable(result);
        return 0;
    }
    QFile output(arguments[1]);
    // A short write is treated like a failed open, so a partly written bank still ends with status
    // 1.
    if (!output.open(QIODevice::WriteOnly) || output.write(result.Bank) != result.Bank.size()) {
        err << "bankc: cannot write " << output.fileName() << '\n';
        return 1;
    }
    return 0;
}

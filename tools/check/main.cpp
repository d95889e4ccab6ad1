// zanmor-check: tells a bank author what is wrong with bank files before a learner meets it.
//   zanmor-check FOLDER          the bank files and pictures the trainer would read there
//   zanmor-check FILE...         single bank files ("1.dat" is a general-rules bank)
#include "BankCheck.h"
#include "commandline/ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    using namespace zanmor::check;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"zanmor-check"_s);
    // A damaged picture is a finding of its own; the decoders' own complaints would only garble it.
    QLoggingCategory::setFilterRules(u"qt.gui.imageio*=false"_s);
    QCommandLineParser parser;
    const QCommandLineOption formatOption(u"format"_s,
                                          u"Read single files as \"general-rules\" (the format of 1.dat) or \"plain\"; "
                                          u"by default a file named 1.dat is general-rules and any other plain."_s,
                                          u"format"_s);
    parser.addOption(formatOption);
    const std::optional<int> status = commandline::Parse(
        parser,
        u"Checks Zanmor bank files: a program folder (its 1.dat, 2.dat, 5.dat and kep/), or single bank files. "
        u"Every problem is reported as file:line: what is wrong, or as file: what is wrong when it concerns the "
        u"file as a whole; the exit status is 1 when there is an error, 2 for wrong arguments."_s,
        {{u"paths"_s, u"A program folder, or bank files."_s, u"FOLDER | FILE..."_s}});
    if (status)
        return *status;

    QTextStream out(stdout);
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        return commandline::WrongCall(parser, u"no folder or file to check"_s);
    const QString format = parser.value(formatOption);
    if (!format.isEmpty() && format != u"general-rules" && format != u"plain")
        return commandline::WrongCall(parser, u"--format takes \"general-rules\" or \"plain\""_s);

    std::vector<Finding> findings;
    if (paths.size() == 1 && QFileInfo(paths[0]).isDir()) {
        findings = CheckProgramFolder(paths[0]);
        for (Finding& finding : findings)
            finding.File = QDir(paths[0]).filePath(finding.File);
    } else {
        for (const QString& path : paths) {
            const zanmor::BankRole role = RoleOfFileName(path);
            const zanmor::BankInfo* known = zanmor::FindBank(role);
            const bool generalRules = format.isEmpty() ? known && known->Format == zanmor::BankFormat::GeneralRules
                                                       : format == u"general-rules";
            const auto found = CheckSingleFile(
                path, generalRules ? zanmor::BankFormat::GeneralRules : zanmor::BankFormat::Plain, role);
            findings.insert(findings.end(), found.begin(), found.end());
        }
    }

    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.File, a.Line) < std::tie(b.File, b.Line);
    });
    int errors = 0;
    int warnings = 0;
    for (const Finding& finding : findings) {
        out << Describe(finding) << u'\n';
        errors += finding.Level == Severity::Error;
        warnings += finding.Level == Severity::Warning;
    }
    out << u"%1 error(s), %2 warning(s)\n"_s.arg(errors).arg(warnings);
    return errors > 0 ? 1 : 0;
}

#include "ToolCommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace commandline {

std::optional<int> Parse(QCommandLineParser& parser, const QString& description, const std::vector<Argument>& arguments)
{
    parser.setApplicationDescription(description);
    for (const Argument& argument : arguments)
        parser.addPositionalArgument(argument.Name, argument.Description, argument.Syntax);
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(QCoreApplication::arguments()))
        return WrongCall(parser, parser.errorText());
    // "--help-all", which the help names, would add Qt's own options, which no tool takes.
    if (parser.isSet(help) || parser.isSet(u"help-all"_s)) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    return std::nullopt;
}

int WrongCall(const QCommandLineParser& parser, const QString& what)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << what << "\n\n" << parser.helpText();
    return 2;
}

}  // namespace commandline

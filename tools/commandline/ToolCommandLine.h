#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <vector>

// The tools' command lines. Each tool names its options and arguments to a
// QCommandLineParser; these answer --help and a wrong call alike in every tool.
namespace commandline {

// One of a tool's arguments after its options.
struct Argument {
    QString Name;  // in the help's list of arguments
    QString Description;
    QString Syntax;  // in the usage line
};

// Describes the tool and its arguments to parser, which has its options, adds --help and parses the
// application's arguments. Returns the exit status when the tool ends here: 0 after printing the
// usage for --help, 2 after a wrong call (see WrongCall).
std::optional<int> Parse(QCommandLineParser& parser, const QString& description,
                         const std::vector<Argument>& arguments);

// Ends a call that the tool cannot use: says what is wrong and shows the usage, on standard error.
// Returns the exit status, 2.
int WrongCall(const QCommandLineParser& parser, const QString& what);

}  // namespace commandline

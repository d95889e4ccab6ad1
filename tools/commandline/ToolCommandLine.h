#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>

// The build-time tools' command lines. Each tool names its options and arguments to a
// QCommandLineParser; these answer --help and a wrong call alike in every tool.
namespace commandline {

// Adds --help and parses the application's arguments. Returns the exit status when the tool ends
// here: 0 after printing the usage for --help, 2 after a wrong call (see WrongCall).
std::optional<int> Parse(QCommandLineParser& parser);

// Ends a call that the tool cannot use: says what is wrong and shows the usage, on standard error.
// Returns the exit status, 2.
int WrongCall(const QCommandLineParser& parser, const QString& what);

}  // namespace commandline

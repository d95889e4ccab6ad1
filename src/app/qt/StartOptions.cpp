#include "StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// Qt's own options, which QApplication takes out of the arguments when the window starts
// (QGuiApplication's, QApplication's and the X11 platform's): they must not end the start as unknown.
const QStringList QtOptionsWithValue = u"platform platformpluginpath platformtheme plugin qwindowgeometry "
                                       u"qwindowicon qwindowtitle session display geometry title icon name style "
                                       u"stylesheet qmljsdebugger"_s.split(u' ');
const QStringList QtSwitches = u"reverse widgetcount sync testability nograb dograb"_s.split(u' ');

// The arguments are parsed as Latin-1, one character a byte, so that a folder's name comes back byte
// for byte whatever its encoding. What is shown of them is decoded as the system decodes file names.
QString Shown(const QString& latin1)
{
    return QFile::decodeName(latin1.toLatin1());
}

// Why a folder cannot hold the banks, or nothing when it can be read. Asked of the system by the
// folder's bytes: a QString cannot name a folder whose name is not UTF-8.
std::optional<QString> FolderProblem(const QByteArray& folder)
{
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0)
        return errno == EACCES ? u"cannot be read"_s : u"does not exist"_s;
    if (!S_ISDIR(status.st_mode))
        return u"is not a folder"_s;
    if (::access(folder.constData(), R_OK | X_OK) != 0)
        return u"cannot be read"_s;
    return std::nullopt;
}

// The folder from the root, without "." and ".." steps, still in its own bytes.
QByteArray AbsoluteFolder(const QByteArray& folder)
{
    QString path = QString::fromLatin1(folder);
    if (!path.startsWith(u'/')) {
        std::error_code error;
        const std::string current = std::filesystem::current_path(error).native();
        path = QString::fromLatin1(current.data(), static_cast<qsizetype>(current.size())) + u'/' + path;
    }
    return QDir::cleanPath(path).toLatin1();
}

}  // namespace

StartOptions ReadStartOptions(const QByteArrayList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, as "-platform"; "-h" and "-v" still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"Zanmor: a trainer for the Hungarian driving-licence theory exam. It reads the question banks "
        u"1.dat, 2.dat and 5.dat and the picture folder kep/ from the program's own folder (%1), or from "
        u"the folder given with --folder or in the environment variable %2."_s.arg(
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), QLatin1StringView(FolderVariable)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption folderOption(u"folder"_s, u"Read the banks and pictures from <DIR>."_s, u"DIR"_s);
    parser.addOption(folderOption);
    for (const QString& name : QtOptionsWithValue) {
        QCommandLineOption option(name, QString(), u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : QtSwitches) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList bytes;
    for (const QByteArray& argument : arguments)
        bytes << QString::fromLatin1(argument);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString program = QFileInfo(Shown(bytes.value(0, u"zanmor"_s))).fileName();
    if (!parser.parse(bytes)) {
        err << program << ": " << Shown(parser.errorText()) << "\n\n" << parser.helpText();
        return {{}, 2};
    }
    // "--help-all", which the help names, would add Qt's own options: the ones above are all a user
    // of the trainer needs.
    if (parser.isSet(help) || parser.isSet(u"help-all"_s)) {
        out << parser.helpText();
        return {{}, 0};
    }
    if (parser.isSet(version)) {
        out << program << ' ' << QCoreApplication::applicationVersion() << '\n';
        return {{}, 0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << program << ": unexpected argument \"" << Shown(parser.positionalArguments().first()) << "\"\n\n"
            << parser.helpText();
        return {{}, 2};
    }

    // An empty variable names no folder; an empty option is a mistake. A folder that cannot be used
    // is named as it came, with the variable when it came from there.
    const bool fromOption = parser.isSet(folderOption);
    const QByteArray folder = fromOption ? parser.value(folderOption).toLatin1() : qgetenv(FolderVariable);
    if (folder.isEmpty()) {
        if (!fromOption)
            return {};
        err << program << ": no folder was given with --folder\n";
        return {{}, 1};
    }
    if (const auto problem = FolderProblem(folder)) {
        if (fromOption)
            err << program << ": the folder " << QFile::decodeName(folder) << ' ' << *problem << '\n';
        else
            err << program << ": " << FolderVariable << '=' << QFile::decodeName(folder) << ": the folder " << *problem
                << '\n';
        return {{}, 1};
    }
    return {AbsoluteFolder(folder), std::nullopt};
}

}  // namespace zanmor

#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

namespace zanmor {

// The environment variable that names the folder of the banks, for a menu entry of its own.
inline constexpr char FolderVariable[] = "ZANMOR_FOLDER";

// What the command line and the environment ask of a start.
struct StartOptions {
    // The folder to read the banks and pictures from, absolute, in the bytes the system names it by
    // (which need not be UTF-8); empty: the program's own.
    QByteArray Folder;
    std::optional<int> ExitNow;  // set when the program ends before its window: help, version or an error
};

// Reads "--folder DIR", "--help" and "--version" (Qt's command-line parser) and ZANMOR_FOLDER, which
// the command line overrides. The arguments are the program's as the system hands them over, not
// yet decoded; Qt's own options (-platform, -style, -display, ...) are passed over and left to
// QApplication. Help and the version go to standard output; an unknown option or a folder that
// cannot be used is said on standard error, with the usage for an option. Needs a QCoreApplication
// for the program's name and folder, and no display.
StartOptions ReadStartOptions(const QByteArrayList& arguments);

}  // namespace zanmor

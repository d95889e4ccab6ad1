#pragma once

#include "MainWindow.h"
#include "QtPlatform.h"
#include "app/Form1.h"

namespace zanmor {

// The running program: the Qt platform, the main window model and its widgets, wired together.
// Needs a QApplication.
class Trainer {
public:
    // Reads the banks and pictures from the chosen folder (StartOptions::Folder), or from the
    // program's own when none is.
    explicit Trainer(const QByteArray& chosenFolder = {});
    void Show() { Window.show(); }
    MainWindow& View() { return Window; }
    Form1& Model() { return Form; }

private:
    QtPlatform Platform;
    Form1 Form;
    MainWindow Window;
};

// The program's name and version, which message boxes and --version show; needs no application object.
void NameApplication();
// Application-wide settings the windows rely on: NameApplication() and the font. Needs a QApplication.
void PrepareApplication();

}  // namespace zanmor

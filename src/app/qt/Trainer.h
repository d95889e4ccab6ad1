#pragma once

#include "MainWindow.h"
#include "QtPlatform.h"
#include "app/Form1.h"

namespace zanmor {

// The running program: the Qt platform, the main window model and its widgets, wired together.
// Needs a QApplication.
class Trainer {
public:
    Trainer();
    void Show() { Window.show(); }
    MainWindow& View() { return Window; }
    Form1& Model() { return Form; }

private:
    QtPlatform Platform;
    Form1 Form;
    MainWindow Window;
};

// Application-wide settings the windows rely on: the name message boxes show and the font.
void PrepareApplication();

}  // namespace zanmor

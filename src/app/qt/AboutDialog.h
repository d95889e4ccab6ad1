#pragma once

#include "FormView.h"
#include "Timers.h"

#include <QDialog>
#include <QTimer>

namespace zanmor {

class Form2;
class QtPlatform;

// Draws the About window model as a modal dialog and forwards its button and timer.
class AboutDialog : public QDialog {
public:
    AboutDialog(Form2& form, QtPlatform& platform, QWidget* parent);
    void Redraw();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form2& Model;
    FormView View;
    QTimer Ticker;
};

}  // namespace zanmor

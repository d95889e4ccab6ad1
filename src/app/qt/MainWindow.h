#pragma once

#include "FormView.h"
#include "Timers.h"

#include <QTimer>
#include <QWidget>

namespace zanmor {

class Form1;

// Draws the main window model and forwards clicks, typing, pointer moves, keys and timer
// ticks to its handlers.
class MainWindow : public QWidget {
public:
    MainWindow(Form1& form, FormView::PictureSource pictures);
    void Redraw();
    FormView& View() { return View_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form1& Model;
    FormView View_;
    QTimer Ticker;
};

}  // namespace zanmor

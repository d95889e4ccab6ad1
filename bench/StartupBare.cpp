// The floor of start-up: a bare window with one label, shown and quit at its first paint as the
// trainer is.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(u"Zanmor - Teszt"_s, &window);
    zanmor::bench::QuitAtFirstPaint quit(window, clock);
    window.show();
    return QApplication::exec();
}

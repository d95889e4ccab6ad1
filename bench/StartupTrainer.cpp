// The trainer as main.cpp starts it, quitting as soon as its window has been painted once.
#include "FirstPaint.h"
#include "Trainer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    zanmor::PrepareApplication();
    zanmor::Trainer trainer;
    zanmor::bench::QuitAtFirstPaint quit(trainer.View(), clock);
    trainer.Show();
    return QApplication::exec();
}

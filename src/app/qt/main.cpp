#include "Trainer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zanmor::PrepareApplication();
    zanmor::Trainer trainer;
    trainer.Show();
    return QApplication::exec();
}

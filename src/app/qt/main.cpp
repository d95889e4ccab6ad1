#include "StartOptions.h"
#include "Trainer.h"

#include <QApplication>
#include <QByteArrayList>

#include <vector>

int main(int argc, char** argv)
{
    // The options are read before the window system is reached, so that help, the version and a
    // folder that cannot be used need no display. QApplication takes Qt's own options out after.
    const QByteArrayList arguments(argv, argv + argc);
    zanmor::StartOptions options;
    {
        int coreArgc = argc;  // QCoreApplication keeps and may shorten its own copy of the list
        std::vector<char*> coreArgv(argv, argv + argc + 1);
        const QCoreApplication core(coreArgc, coreArgv.data());
        zanmor::NameApplication();
        options = zanmor::ReadStartOptions(arguments);
    }
    if (options.ExitNow)
        return *options.ExitNow;

    QApplication app(argc, argv);
    zanmor::PrepareApplication();
    zanmor::Trainer trainer(options.Folder);
    trainer.Show();
    return QApplication::exec();
}

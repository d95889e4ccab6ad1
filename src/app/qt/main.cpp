#include "ClickLabel.h"
#include "MainWindow.h"
#include "QtPlatform.h"
#include "app/Form1.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zanmor::ApplicationTitle);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 8));
    zanmor::InstallClickLabelAccessibility();

    zanmor::QtPlatform platform;
    zanmor::Form1 form(platform);
    form.Form_Load();
    zanmor::MainWindow window(form, platform);
    platform.SetMainWindow(&window);
    platform.SetRedraw([&window] { window.Redraw(); });
    window.show();
    return QApplication::exec();
}

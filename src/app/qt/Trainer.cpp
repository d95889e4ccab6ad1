#include "Trainer.h"

#include "ClickLabel.h"

#include <QApplication>
#include <QFont>

namespace zanmor {

namespace {
// The main window's model is loaded before its widgets are made, as the window shows it.
Form1& Loaded(Form1& form)
{
    form.Form_Load();
    return form;
}
}  // namespace

Trainer::Trainer(const QByteArray& chosenFolder)
    : Platform(chosenFolder), Form(Platform),
      Window(Loaded(Form), [this](const QString& path) { return Platform.Picture(path); })
{
    Platform.SetMainWindow(&Window);
    Platform.SetRedraw([this] { Window.Redraw(); });
}

void NameApplication()
{
    QCoreApplication::setApplicationName(ApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANMOR_VERSION));
}

void PrepareApplication()
{
    NameApplication();
    // A compact sans-serif with every Hungarian letter, close in width to the classic 8 point
    // dialog font the layout was made for.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 8));
    InstallClickLabelAccessibility();
}

}  // namespace zanmor

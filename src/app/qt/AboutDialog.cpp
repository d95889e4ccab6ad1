#include "AboutDialog.h"

#include "QtPlatform.h"
#include "app/Form2.h"

#include <QCloseEvent>

namespace zanmor {

AboutDialog::AboutDialog(Form2& form, QtPlatform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Model(form), View(this, [&platform](const QString& path) { return platform.Picture(path); })
{
    setWindowTitle(Model.Window.Caption);
    setWindowIcon(platform.Picture(Model.Window.Icon));
    setModal(true);
    for (Control* control : Model.Controls()) {
        ControlEvents events;
        if (control == &Model.Command1)
            events.Click = [this] { Model.Command1_Click(); };
        View.Add(*control, events);
    }
    View.SetAfterEvent([this] { Redraw(); });
    PlaceWindow(*this, Model.Window, View.Scale());
    StartTimer(Ticker, Model.Timer1, [this] {
        Model.Timer1_Timer();
        Redraw();
    });
    Redraw();
    if (QWidget* ok = View.WidgetOf(Model.Command1))
        ok->setFocus();
}

void AboutDialog::Redraw()
{
    View.Sync();
    if (Model.Unloaded)
        accept();
}

void AboutDialog::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window as "Ok." does.
    Model.Command1_Click();
    QDialog::closeEvent(event);
}

}  // namespace zanmor

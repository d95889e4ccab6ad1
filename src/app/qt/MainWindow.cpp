#include "MainWindow.h"

#include "app/Form1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zanmor {

MainWindow::MainWindow(Form1& form, FormView::PictureSource pictures)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Model(form), View_(this, pictures)
{
    setWindowTitle(Model.Window.Caption);
    setWindowIcon(pictures(Model.Window.Icon));
    setMouseTracking(true);
    // The window itself holds the focus until the learner tabs to a control, and takes it back at
    // a click on anything that does not keep it (a button, an option box): Enter then goes to the
    // default button, the one that shows it takes Enter.
    setFocusPolicy(Qt::ClickFocus);

    const QHash<const Control*, std::function<void()>> clicks = {
        {&Model.Command1, [this] { Model.Command1_Click(); }},   {&Model.Command9, [this] { Model.Command9_Click(); }},
        {&Model.Command4, [this] { Model.Command4_Click(); }},   {&Model.Command6, [this] { Model.Command6_Click(); }},
        {&Model.Command11, [this] { Model.Command11_Click(); }}, {&Model.Command7, [this] { Model.Command7_Click(); }},
        {&Model.Combo1, [this] { Model.Combo1_Click(); }},       {&Model.Command2, [this] { Model.Command2_Click(); }},
        {&Model.Command10, [this] { Model.Command10_Click(); }}, {&Model.Command3, [this] { Model.Command3_Click(); }},
        {&Model.Command5, [this] { Model.Command5_Click(); }},   {&Model.Command8, [this] { Model.Command8_Click(); }},
        {&Model.Check1, [this] { Model.Check1_Click(); }},       {&Model.Label3(0), [this] { Model.Label3_Click(0); }},
        {&Model.Label3(1), [this] { Model.Label3_Click(1); }},   {&Model.Label3(2), [this] { Model.Label3_Click(2); }},
    };
    for (Control* control : Model.Controls()) {
        ControlEvents events;
        events.Click = clicks.value(control);
        if (control == &Model.Label12) {
            events.Click = [this] { Model.Label12_Click(); };
            events.MouseMove = [this] { Model.Label12_MouseMove(); };
            events.IsLink = true;
        }
        if (control == &Model.Text1)
            events.Edit = [this](const QString& text) { Model.SetText1(text); };
        View_.Add(*control, events);
    }
    View_.AddLines(Model.Lines());
    View_.SetAfterEvent([this] { Redraw(); });
    for (int i = 0; i <= 2; ++i) {
        if (QWidget* box = View_.WidgetOf(Model.Label3(i)))
            box->setAccessibleName(QString(QChar(u'a' + i)));
    }

    PlaceWindow(*this, Model.Window, View_.Scale());
    // A child named as the model names it, like the widgets of the controls.
    Ticker.setParent(this);
    Ticker.setObjectName(QStringLiteral("Timer1"));
    StartTimer(Ticker, Model.Timer1, [this] {
        Model.Timer1_Timer();
        Redraw();
    });
    Redraw();
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::Redraw()
{
    View_.Sync();
    if (Model.Unloaded)
        close();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button, which the learner tabbed to and which shows its focus
    // frame, and the model's default button otherwise; a, b and c click the option of that slot.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (const Control* focused = View_.ControlOf(focusWidget());
            focused && focused->Kind == ControlKind::Button && View_.Click(*focused))
            return;
        if (const Control* button = Model.DefaultButton(); button && View_.Click(*button))
            return;
    }
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_C && event->modifiers() == Qt::NoModifier) {
        if (View_.Click(Model.Label3(event->key() - Qt::Key_A)))
            return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Only the bare window surface resets the pointer; over a control it keeps its shape.
    if (!childAt(event->position().toPoint()))
        Model.Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Model.Unloaded = true;
    QWidget::closeEvent(event);
}

}  // namespace zanmor

#include "FormView.h"

#include "ClickLabel.h"
#include "Colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// Paints the model's lines over the controls; clicks pass through it.
class LineLayer : public QWidget {
public:
    LineLayer(QWidget* parent, QList<Line*> lines, const Twips& scale)
        : QWidget(parent), Lines(std::move(lines)), Scale(scale)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const Line* line : Lines) {
            if (!line->Visible)
                continue;
            painter.setPen(QPen(ToQColor(line->BorderColor, palette()), line->BorderWidth));
            painter.drawLine(Scale.Px(line->X1), Scale.Px(line->Y1), Scale.Px(line->X2), Scale.Px(line->Y2));
        }
    }

private:
    QList<Line*> Lines;
    Twips Scale;
};

QString Displayed(const QString& caption)
{
    QString text = caption;
    return text.replace(u"\r\n"_s, u"\n"_s);
}

template <typename Value, typename Setter>
void SetIfChanged(const Value& current, const Value& wanted, Setter set)
{
    if (current != wanted)
        set(wanted);
}

}  // namespace

FormView::FormView(QWidget* surface, PictureSource pictures)
    : Surface(surface), Pictures(std::move(pictures)), Scale_(Twips::ForScreenOf(surface))
{
}

void FormView::Forward(const std::function<void()>& handler)
{
    if (!handler || Syncing)
        return;
    handler();
    if (AfterEvent)
        AfterEvent();
}

void FormView::Add(Control& control, ControlEvents events)
{
    QWidget* widget = nullptr;
    switch (control.Kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(Surface);
        // A click does not take the focus, so Enter goes on to the default button, which shows that
        // it takes Enter; a button the learner tabbed to shows its focus frame and takes Enter itself.
        button->setFocusPolicy(Qt::TabFocus);
        QObject::connect(button, &QPushButton::clicked, button, [this, &control] { Click(control); });
        widget = button;
        break;
    }
    case ControlKind::Label:
        if (events.Click || events.MouseMove) {
            auto* label = new ClickLabel(events.IsLink ? QAccessible::Link : QAccessible::Button, Surface);
            QObject::connect(label, &ClickLabel::clicked, label, [this, &control] { Click(control); });
            QObject::connect(label, &ClickLabel::hovered, label,
                             [this, &control] { Forward(Events[&control].MouseMove); });
            widget = label;
        } else {
            widget = new QLabel(Surface);
        }
        break;
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(Surface);
        // toggled fires for the mouse, the keyboard and assistive tools alike.
        QObject::connect(box, &QCheckBox::toggled, box, [this, &control](bool ticked) {
            if (Syncing)
                return;
            control.Value = ticked ? 1 : 0;
            Forward(Events[&control].Click);
        });
        widget = box;
        break;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(Surface);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &control](const QString& text) {
            if (const auto& edited = Events[&control].Edit)
                Forward([&] { edited(text); });
        });
        widget = edit;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(Surface);
        combo->setEditable(false);
        QObject::connect(combo, &QComboBox::activated, combo, [this, &control](int index) {
            control.ListIndex = index;
            control.Text = control.Items.value(index);
            Forward(Events[&control].Click);
        });
        widget = combo;
        break;
    }
    case ControlKind::PictureBox:
    case ControlKind::Image: {
        auto* label = new QLabel(Surface);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(control.Kind == ControlKind::PictureBox);
        label->setScaledContents(control.Kind == ControlKind::Image);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = label;
        break;
    }
    case ControlKind::Shape: {
        auto* frame = new QFrame(Surface);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = frame;
        break;
    }
    case ControlKind::ListBox:
        return;
    }
    widget->setObjectName(control.Name);
    if (control.TabIndex < 0)
        widget->setFocusPolicy(Qt::NoFocus);
    Order.append(&control);
    Widgets.insert(&control, widget);
    Events.insert(&control, std::move(events));
}

void FormView::AddLines(const QList<Line*>& lines)
{
    Lines = lines;
    LineLayer = new class LineLayer(Surface, lines, Scale_);
}

const Control* FormView::ControlOf(const QWidget* widget) const
{
    for (auto it = Widgets.cbegin(); it != Widgets.cend(); ++it) {
        if (it.value() == widget)
            return it.key();
    }
    return nullptr;
}

bool FormView::Click(const Control& control)
{
    if (!control.Visible || !control.Enabled)
        return false;
    Forward(Events.value(&control).Click);
    return true;
}

void FormView::Sync()
{
    Syncing = true;
    if (!TabOrderSet) {
        // Focus order follows the model's tab indices, which never change.
        QList<Control*> focusable;
        for (Control* control : Order) {
            if (control->TabIndex >= 0)
                focusable.append(control);
        }
        std::sort(focusable.begin(), focusable.end(),
                  [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
        for (qsizetype i = 1; i < focusable.size(); ++i)
            QWidget::setTabOrder(Widgets.value(focusable[i - 1]), Widgets.value(focusable[i]));
        TabOrderSet = true;
    }
    const bool focusReleased = ReleaseLostFocus();
    for (Control* control : Order) {
        const auto synced = Synced.constFind(control);
        if (synced != Synced.constEnd() && *synced == *control)
            continue;
        SyncWidget(*control, Widgets.value(control));
        Synced.insert(control, *control);
    }
    if (focusReleased)
        FocusDefaultButton();
    if (LineLayer) {
        QList<Line> lines;
        for (const Line* line : Lines)
            lines.append(*line);
        if (lines != SyncedLines || LineLayer->geometry() != Surface->rect()) {
            LineLayer->setGeometry(Surface->rect());
            LineLayer->raise();
            LineLayer->update();
            SyncedLines = lines;
        }
    }
    Syncing = false;
}

bool FormView::ReleaseLostFocus()
{
    // Qt would pass the focus of a widget that is hidden or disabled to the next one in the tab
    // chain, where Enter would press "Újrakezdés" or "About" without a sign of it.
    const Control* focused = ControlOf(Surface->focusWidget());
    if (!focused || (focused->Visible && focused->Enabled))
        return false;
    Surface->setFocus(Qt::OtherFocusReason);
    return true;
}

void FormView::FocusDefaultButton()
{
    for (const Control* control : Order) {
        if (control->Kind == ControlKind::Button && control->Default && control->Visible && control->Enabled) {
            Widgets.value(control)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void FormView::SyncWidget(Control& control, QWidget* widget)
{
    const QRect place(Scale_.Px(control.Left), Scale_.Px(control.Top), Scale_.Px(control.Width),
                      Scale_.Px(control.Height));
    SetIfChanged(widget->isEnabled(), control.Enabled, [&](bool v) { widget->setEnabled(v); });

    // Add made each control's widget by its kind.
    switch (control.Kind) {
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(widget);
        SetIfChanged(button->text(), control.Caption, [&](const QString& v) { button->setText(v); });
        button->setDefault(control.Default);
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        SetIfChanged(box->text(), control.Caption, [&](const QString& v) { box->setText(v); });
        box->setChecked(control.Value == 1);
        break;
    }
    case ControlKind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setMaxLength(control.MaxLength > 0 ? control.MaxLength : 32767);
        SetIfChanged(edit->text(), control.Text, [&](const QString& v) { edit->setText(v); });
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(widget);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown.append(combo->itemText(i));
        if (shown != control.Items) {
            combo->clear();
            combo->addItems(control.Items);
        }
        combo->setCurrentIndex(control.ListIndex);
        break;
    }
    case ControlKind::Label:
        SyncLabel(control, static_cast<QLabel*>(widget));
        break;
    case ControlKind::PictureBox:
    case ControlKind::Image:
        SyncPicture(control, static_cast<QLabel*>(widget), place.size());
        break;
    case ControlKind::Shape:
    case ControlKind::ListBox:
        break;
    }

    if (control.AutoSize) {
        widget->move(place.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(place);
    }
    SetIfChanged(widget->isVisibleTo(Surface), control.Visible, [&](bool v) { widget->setVisible(v); });
}

void FormView::SyncLabel(const Control& control, QLabel* label)
{
    SetIfChanged(label->text(), Displayed(control.Caption), [&](const QString& v) { label->setText(v); });
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(control.WordWrap);
    label->setAlignment((control.TextAlign == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setFrameStyle(control.BorderSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    QFont font = label->font();
    font.setBold(control.Bold);
    font.setUnderline(control.Underline);
    SetIfChanged(label->font(), font, [&](const QFont& v) { label->setFont(v); });
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(control.ForeColor, Surface->palette()));
    SetIfChanged(label->palette(), palette, [&](const QPalette& v) { label->setPalette(v); });
}

void FormView::SyncPicture(const Control& control, QLabel* picture, QSize size)
{
    // A hidden picture is loaded when it is first shown, which keeps it out of start-up.
    if (control.Visible && (ShownPictures.value(&control) != control.Picture || picture->size() != size)) {
        QPixmap pixmap = control.Picture.isEmpty() ? QPixmap() : Pictures(control.Picture);
        // A question picture larger than its box is shrunk to fit rather than cut off, in the
        // screen's own pixels, so that a picture drawn at twice its size stays sharp on a
        // high-density screen.
        if (control.Kind == ControlKind::PictureBox && !pixmap.isNull() &&
            (pixmap.width() > size.width() || pixmap.height() > size.height())) {
            const qreal ratio = picture->devicePixelRatioF();
            pixmap = pixmap.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(ratio);
        }
        picture->setPixmap(pixmap);
        ShownPictures.insert(&control, control.Picture);
    }
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, ToQColor(control.BackColor, Surface->palette()));
    picture->setPalette(palette);
}

}  // namespace zanmor

#include "ClickLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace zanmor {

ClickLabel::ClickLabel(QAccessible::Role role, QWidget* parent) : QLabel(parent), Role(role)
{
    setMouseTracking(true);
}

void ClickLabel::click()
{
    if (isEnabled() && isVisible())
        emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    Pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release over the label, as with a button.
    if (Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    Pressed = false;
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered();
    event->accept();
}

namespace {

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, label->accessibleRole()) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return Label()->text();
        return own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            Label()->click();
    }

private:
    ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* ClickLabelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

}  // namespace

void InstallClickLabelAccessibility()
{
    QAccessible::installFactory(ClickLabelFactory);
}

}  // namespace zanmor

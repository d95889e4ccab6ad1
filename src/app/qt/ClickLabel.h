#pragma once

#include <QAccessible>
#include <QLabel>

namespace zanmor {

// A label the learner can click: the option click boxes and the credits link. Screen readers
// see it as a button (or link) with a press action, so it works without a mouse too.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QAccessible::Role role, QWidget* parent = nullptr);
    QAccessible::Role accessibleRole() const { return Role; }

public slots:
    void click();

signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QAccessible::Role Role;
    bool Pressed = false;
};

// Makes the accessibility layer describe ClickLabels with their press action. Call once.
void InstallClickLabelAccessibility();

}  // namespace zanmor

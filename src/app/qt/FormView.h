#pragma once

#include "Twips.h"
#include "app/Controls.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace zanmor {

// What the learner can do to one control, forwarded to the model's handlers.
struct ControlEvents {
    std::function<void()> Click;               // buttons, clickable labels, check boxes (after the tick changed)
    std::function<void()> MouseMove;           // pointer over a clickable label
    std::function<void(const QString&)> Edit;  // text typed into a text box
    bool IsLink = false;                       // a clickable label that opens an address
};

// Draws a window model's controls as widgets on a surface, keeps them in step with the model,
// and forwards the learner's doings to the handlers. Decides nothing itself.
class FormView {
public:
    using PictureSource = std::function<QPixmap(const QString&)>;

    FormView(QWidget* surface, PictureSource pictures);

    // Creates the widget of a control; hidden working lists get none.
    void Add(Control& control, ControlEvents events = {});
    void AddLines(const QList<Line*>& lines);
    // Runs after every forwarded event, so the window can redraw and react.
    void SetAfterEvent(std::function<void()> afterEvent) { AfterEvent = std::move(afterEvent); }

    // Model to widgets: only what changed since the last time, so that a yield of a handler that
    // changed nothing redraws nothing. A focused control that the model hides or disables passes
    // the focus to the default button, or to the window, never along the tab chain.
    void Sync();
    // Runs a control's click as the learner would: only while it is visible and enabled.
    bool Click(const Control& control);
    QWidget* WidgetOf(const Control& control) const { return Widgets.value(&control); }
    // The control a widget draws; null for any other widget.
    const Control* ControlOf(const QWidget* widget) const;
    const Twips& Scale() const { return Scale_; }

private:
    void SyncWidget(Control& control, QWidget* widget);
    void SyncLabel(const Control& control, QLabel* label);
    void SyncPicture(const Control& control, QLabel* picture, QSize size);
    void Forward(const std::function<void()>& handler);
    // Takes the focus off a control the model is about to hide or disable; true when it did.
    bool ReleaseLostFocus();
    // Gives the focus to the default button once it can take it.
    void FocusDefaultButton();

    QWidget* Surface;
    PictureSource Pictures;
    Twips Scale_;
    QList<Control*> Order;
    QHash<const Control*, QWidget*> Widgets;
    QHash<const Control*, ControlEvents> Events;
    QHash<const Control*, QString> ShownPictures;
    QHash<const Control*, Control> Synced;  // each control as it was last drawn
    QWidget* LineLayer = nullptr;
    QList<Line*> Lines;
    QList<Line> SyncedLines;
    std::function<void()> AfterEvent;
    bool Syncing = false;
    bool TabOrderSet = false;
};

}  // namespace zanmor

#pragma once

#include "app/Platform.h"
#include "app/Random.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace zanmor {

// The platform of the real program: the system clock, Qt's event loop, message boxes,
// picture loading and the desktop's web browser.
class QtPlatform : public Platform {
public:
    // Reads the banks and pictures from the chosen folder, named in the system's bytes (see
    // StartOptions), or from the program's own when none is.
    explicit QtPlatform(const QByteArray& chosenFolder = {});

    // Redraws every window from its model; runs before events are let in or a box is shown,
    // so the learner sees what the handler has done so far.
    void SetRedraw(std::function<void()> redraw) { Redraw = std::move(redraw); }
    // The window message boxes and the About window belong to.
    void SetMainWindow(QWidget* window) { MainWindow = window; }

    float Timer() override;
    double SteadySeconds() override;
    void Randomize() override;
    float Rnd() override;
    void DoEvents() override;
    void MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title) override;
    bool LoadPicture(const QString& path) override;
    QString AppPath() override;
    bool FolderChosen() override { return !ChosenFolder.isEmpty(); }
    QString ShownFolder() override { return FolderChosen() ? ChosenFolderName : AppPath(); }
    void OpenUrl(const QString& url) override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    void SetMousePointer(MousePointer shape) override;
    void ShowModal(Form2& form) override;

    // A picture by path: the question picture LoadPicture read last, or one stored with the
    // program; a null picture for anything else.
    QPixmap Picture(const QString& path);

private:
    void RedrawNow();

    static constexpr qint64 YieldGapNanoseconds = 1'000'000;

    SeededRandom Random;
    QElapsedTimer Steady;
    QElapsedTimer LastYield;  // since events were last let in
    std::function<void()> Redraw;
    QPointer<QWidget> MainWindow;
    QString ChosenFolder;                     // the path the files are opened by; empty: the program's own folder
    QString ChosenFolderName;                 // the chosen folder as messages name it
    QHash<QString, QPixmap> QuestionPicture;  // the one LoadPicture read last, by its path
    QHash<QString, QPixmap> StoredPictures;   // the window's own, by resource path
    bool PointerOverridden = false;
};

}  // namespace zanmor

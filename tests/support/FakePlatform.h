#pragma once

#include "app/Form2.h"
#include "app/Platform.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace zanmor::testing {

// A scripted platform: the test sets the clock, the random draws, the screen and the folder,
// and reads back every message box, picture load, pointer change and opened address.
class FakePlatform : public Platform {
public:
    struct Message {
        QString Prompt;
        MsgBoxStyle Style;
        QString Title;
    };

    float Time = 45000.0f;   // the wall clock, seconds since midnight
    double Steady = 1000.0;  // the clock that only goes forward
    // Time passes: both clocks move on, the wall clock past midnight too.
    void Pass(double seconds);
    std::deque<float> Draws;  // Rnd() takes them in order; 0 once they run out
    int RndCalls = 0;
    int Reseeds = 0;
    int Yields = 0;
    std::function<void()> OnDoEvents;  // runs inside each DoEvents
    std::vector<Message> Messages;
    std::function<void(const Message&)> OnMsgBox;  // runs while the box is open
    QStringList PicturesTried;
    std::set<QString> UnreadablePictures;  // files that exist but cannot be decoded
    QString Folder;
    bool Chosen = false;  // the folder was chosen at the start
    QString Shown;        // the folder as messages name it; empty: Folder
    QStringList OpenedUrls;
    int Width = 15360;
    int Height = 11520;
    std::vector<MousePointer> Pointers;
    int ModalShows = 0;
    std::function<void(Form2&)> OnShowModal;  // the learner's doings in the About window

    float Timer() override { return Time; }
    double SteadySeconds() override { return Steady; }
    void Randomize() override { ++Reseeds; }
    float Rnd() override;
    void DoEvents() override;
    void MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title) override;
    bool LoadPicture(const QString& path) override;
    QString AppPath() override { return Folder; }
    bool FolderChosen() override { return Chosen; }
    QString ShownFolder() override { return Shown.isEmpty() ? Folder : Shown; }
    void OpenUrl(const QString& url) override { OpenedUrls.append(url); }
    int ScreenWidth() override { return Width; }
    int ScreenHeight() override { return Height; }
    void SetMousePointer(MousePointer shape) override { Pointers.push_back(shape); }
    void ShowModal(Form2& form) override;
};

}  // namespace zanmor::testing

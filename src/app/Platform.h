#pragma once

#include <QString>

namespace zanmor {

class Form2;

// Icon and buttons of a message box; only the two kinds the trainer shows.
enum class MsgBoxStyle {
    OkOnly,          // plain box, no icon
    CriticalOkOnly,  // stop icon
};

// Application-wide mouse pointer shapes, numbered as the window toolkit numbers them.
enum class MousePointer {
    Default = 0,
    UpArrow = 10,
};

// Everything the trainer takes from its surroundings. The Qt application implements it;
// tests script it, so no handler reads the real clock, dice, screen or disk folder.
class Platform {
public:
    virtual ~Platform() = default;

    // Time of day in seconds since midnight, with fractions; it seeds the dice.
    virtual float Timer() = 0;
    // Seconds on a clock that only goes forward, from any start: the exam is timed on it, so that
    // midnight, a change to summer time or a clock set by hand or by the network never moves it.
    virtual double SteadySeconds() = 0;
    // Reseeds the random generator from the time of day.
    virtual void Randomize() = 0;
    // Next random value, uniform in [0, 1); never 1.
    virtual float Rnd() = 0;
    // Lets pending events (clicks, timer ticks) run once, inside the caller.
    virtual void DoEvents() = 0;
    // Modal message box; returns when the learner closes it.
    virtual void MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title) = 0;
    // Loads a picture file for display; false when it is missing or unreadable.
    virtual bool LoadPicture(const QString& path) = 0;
    // The folder the banks and pictures are read from, without a trailing separator: the program
    // file's own, or one chosen when the program was started.
    virtual QString AppPath() = 0;
    // True when the folder was chosen at the start: messages then name the whole path tried, so
    // that it is clear where the program looked.
    virtual bool FolderChosen() = 0;
    // The folder as messages name it: AppPath(), unless that is only a way in to a folder whose name
    // a path cannot hold as it is.
    virtual QString ShownFolder() { return AppPath(); }
    // Asks the desktop to open a web address; failures are not reported.
    virtual void OpenUrl(const QString& url) = 0;
    virtual int ScreenWidth() = 0;   // twips
    virtual int ScreenHeight() = 0;  // twips
    virtual void SetMousePointer(MousePointer shape) = 0;
    // Shows the About window modally; returns once it has been unloaded.
    virtual void ShowModal(Form2& form) = 0;
};

}  // namespace zanmor

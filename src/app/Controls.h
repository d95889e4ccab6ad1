#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace zanmor {

// Colour values as the window stores them: 0x00BBGGRR, or one of the system colours below,
// which the drawing layer takes from the desktop's palette.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour WindowText = 0x80000008;
inline constexpr Colour WindowBackground = 0x80000005;
inline constexpr Colour ButtonFace = 0x8000000F;
inline constexpr Colour Black = 0x00000000;
inline constexpr Colour Red = 0x000000FF;    // red 255, green 0, blue 0
inline constexpr Colour Green = 0x0000C000;  // green 192: the tick
inline constexpr Colour DarkRed = 0x000000C0;
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour DarkGreen = 0x00008000;
}  // namespace colours

enum class ControlKind { Button, Label, CheckBox, TextBox, ComboBox, ListBox, PictureBox, Image, Shape };

enum class Alignment { Left, Center };

// One control of a window, as a plain bag of the properties the trainer reads and writes.
// Places and sizes are in twips, relative to the window's client area.
struct Control {
    QString Name;  // "Command4", "Label3(0)"
    ControlKind Kind = ControlKind::Label;
    QString Caption;  // buttons, labels, check boxes
    QString Text;     // text box, drop-down list
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Enabled = true;
    int TabIndex = -1;     // order among the controls that take the focus; -1 none
    bool Default = false;  // the button Enter presses
    int Value = 0;         // check box: 1 ticked, 0 not
    int MaxLength = 0;     // text box: 0 unlimited
    QStringList Items;     // list entries
    int ListIndex = -1;    // picked list entry, -1 none
    QString Picture;       // file or resource path of an image or picture box; empty none
    Colour ForeColor = colours::WindowText;
    Colour BackColor = colours::ButtonFace;
    bool BorderSingle = false;
    bool Bold = false;
    bool Underline = false;
    bool AutoSize = false;  // a label that sizes itself to its caption
    bool WordWrap = false;
    Alignment TextAlign = Alignment::Left;

    bool operator==(const Control&) const = default;
};

// A straight line drawn over the window, from (X1, Y1) to (X2, Y2) in twips.
struct Line {
    QString Name;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    Colour BorderColor = colours::WindowText;
    int BorderWidth = 1;  // pixels
    bool Visible = true;

    bool operator==(const Line&) const = default;
};

struct Timer {
    int Interval = 0;  // milliseconds; 0 does not tick
};

// The window itself: caption, icon and outer rectangle on the screen in twips.
struct WindowSettings {
    QString Caption;
    QString Icon;
    double Left = 0;  // the centring may leave half a twip
    double Top = 0;
    int Width = 0;   // outer
    int Height = 0;  // outer
    bool CanMinimize = true;
};

// The border a fixed-single window adds around its client area, in twips; the outer size
// is what the window settings and the screen placement work with.
inline constexpr int FrameWidth = 90;
inline constexpr int FrameHeight = 315;

// Screens taller than this get the large layout and a centred window; others a window at the top.
inline constexpr int LargeScreenHeight = 7201;

// Centres the window horizontally; vertically 183 twips above the centre on a large screen,
// at the top edge otherwise.
void PlaceOnScreen(WindowSettings& window, int screenWidth, int screenHeight);

// Elements addressed by index from First, as control arrays are: Label2(1) to Label2(3).
template <int First, int Count>
class ControlArray {
public:
    Control& operator()(int index) { return Items.at(Slot(index)); }
    const Control& operator()(int index) const { return Items.at(Slot(index)); }
    static constexpr int Lower() { return First; }
    static constexpr int Upper() { return First + Count - 1; }
    std::array<Control, Count> Items;

private:
    static std::size_t Slot(int index)
    {
        if (index < First || index >= First + Count)
            throw std::out_of_range("control array index");
        return static_cast<std::size_t>(index - First);
    }
};

}  // namespace zanmor

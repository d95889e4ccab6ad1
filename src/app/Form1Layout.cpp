#include "app/Form1.h"
#include "app/Layout.h"
#include "app/Texts.h"

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

using namespace layout;

constexpr auto Button = ControlKind::Button;
constexpr auto Label = ControlKind::Label;
constexpr auto CheckBox = ControlKind::CheckBox;
constexpr auto TextBox = ControlKind::TextBox;
constexpr auto ComboBox = ControlKind::ComboBox;
constexpr auto ListBox = ControlKind::ListBox;
constexpr auto PictureBox = ControlKind::PictureBox;
constexpr auto Image = ControlKind::Image;
constexpr auto Shape = ControlKind::Shape;

constexpr Colour Tick = colours::Green;
constexpr Colour Cross = colours::Red;
constexpr Colour Pen = colours::WindowText;

// The two places of the statistics lines that the exam screen swaps.
constexpr int AnsweredTop = 1104;
constexpr int ErrorPointsTop = 1440;

}  // namespace

Form1::Form1(Platform& platform) : Sys(platform)
{
    Window.Caption = u"Zanmor - Teszt v.:1.60 - By Bodrin"_s;
    Window.Icon = u":/pictures/icon.png"_s;
    Window.Width = 9528 + FrameWidth;
    Window.Height = 6444 + FrameHeight;

    // clang-format off
    //  control       name           kind        caption                                              left   top  width height  state
    // Choice of modes
    Lay(Command4,     u"Command4"_s,  Button,     u"Általános Zanmor"_s,                               120,   120, 6132,  612, Shown);
    Lay(Command1,     u"Command1"_s,  Button,     u"Járművezetés elmélete! (2002 Frissités!)"_s,       120,   960, 6132,  612, Shown);
    Lay(Command9,     u"Command9"_s,  Button,     u"Munkavédelem, tűzvédelem, szállítás."_s,           120,  1800, 6132,  612, Shown);
    Lay(Command11,    u"Command11"_s, Button,     u"TESZT (Általános, műszaki kérdések nélkül!)"_s,    120,  2640, 6132,  612, Shown);
    // Special categories of the general-rules mode
    Lay(Check2,       u"Check2"_s,    CheckBox,   u"Speciális kérdések motorkerékpárra"_s,             120,   240, 4092,  192, Hidden | Ticked);
    Lay(Check3,       u"Check3"_s,    CheckBox,   u"Speciális kérdések Mgv kategoriára"_s,             120,   580, 3612,  192, Hidden | Ticked);
    Lay(Check4,       u"Check4"_s,    CheckBox,   u"Speciális kérdések Személygépkocsi kategoriára!"_s, 120,  900, 4332,  192, Hidden | Ticked);
    Lay(Command6,     u"Command6"_s,  Button,     u"Ok."_s,                                            120,  5880, 2172,  372, Hidden);
    // Question area
    Lay(Label1,       u"Label1"_s,    Label,      QString(),                                           120,   120, 6252,  972, Hidden | Bold | Wrapped);
    Lay(Label3(0),    u"Label3(0)"_s, Label,      QString(),                                           120,  1080,  372,  372, Hidden | Bordered);
    Lay(Label3(1),    u"Label3(1)"_s, Label,      QString(),                                           120,  1800,  372,  372, Hidden | Bordered);
    Lay(Label3(2),    u"Label3(2)"_s, Label,      QString(),                                           120,  2520,  372,  372, Hidden | Bordered);
    Lay(Label2(1),    u"Label2(1)"_s, Label,      QString(),                                          1320,  1080, 5052,  612, Hidden | Wrapped);
    Lay(Label2(2),    u"Label2(2)"_s, Label,      QString(),                                          1320,  1800, 4932,  612, Hidden | Wrapped);
    Lay(Label2(3),    u"Label2(3)"_s, Label,      QString(),                                          1320,  2520, 4932,  732, Hidden | Wrapped);
    Lay(Picture1,     u"Picture1"_s,  PictureBox, QString(),                                           120,  3120, 2772, 1212, Hidden | WhiteBackground);
    Lay(Combo1,       u"Combo1"_s,    ComboBox,   QString(),                                           120,   480, 3852,  288, Hidden);
    Lay(Command7,     u"Command7"_s,  Button,     u"Kész!"_s,                                         4080,   480, 2172,  300, Hidden);
    Lay(Label10,      u"Label10"_s,   Label,      QString(),                                           120,   840,  576,  192, Hidden | SizedToText);
    Lay(Label11,      u"Label11"_s,   Label,      QString(),                                           120,  1920,  576,  192, Hidden | SizedToText);
    Lay(Label16,      u"Label16"_s,   Label,      QString(),                                           720,  3360, 5532,  972, Hidden | BlackText | Wrapped);
    Lay(Label4,       u"Label4"_s,    Label,      u"Label4"_s,                                        8640,  4920,  732,  252, Hidden);
    // Statistics and start number
    Lay(Shape1,       u"Shape1"_s,    Shape,      QString(),                                          6480,   120, 2892, 2172, Shown);
    Lay(Label7,       u"Label7"_s,    Label,      u"Label7"_s,                                        6600,   240,  492,  192, Underlined | SizedToText);
    Lay(Label5,       u"Label5"_s,    Label,      u"Label5"_s,                                        6600,   516,  492,  192, SizedToText);
    Lay(Label6,       u"Label6"_s,    Label,      u"Label6"_s,                                        6600,   804,  492,  192, SizedToText);
    Lay(Label8,       u"Label8"_s,    Label,      u"Label8"_s,                                        6600, AnsweredTop,     492,  192, SizedToText);
    Lay(Label13,      u"Label13"_s,   Label,      QString(),                                          6600, ErrorPointsTop,  576,  192, Hidden | SizedToText);
    Lay(Label14,      u"Label14"_s,   Label,      QString(),                                          6600,  1680,  576,  192, Hidden | BlackText | SizedToText);
    Lay(Label15,      u"Label15"_s,   Label,      QString(),                                          6600,  1920,  576,  192, Hidden | SizedToText);
    Lay(Label9,       u"Label9"_s,    Label,      u"Az első kérdés száma:"_s,                         6600,  1476, 1620,  192, SizedToText);
    Lay(Text1,        u"Text1"_s,     TextBox,    QString(),                                          8280,  1420,  612,  288, Shown);
    Lay(Command10,    u"Command10"_s, Button,     u"+"_s,                                             9000,  1440,  252,  252, Disabled);
    Lay(Check1,       u"Check1"_s,    CheckBox,   u"Véletlenszerű kérdések!"_s,                       6600,  1900, 2652,  192, Ticked);
    // Pictures and credits
    Lay(Image1,       u"Image1"_s,    Image,      QString(),                                          6480,  2400, 2940, 1092, Shown);
    Lay(Image2,       u"Image2"_s,    Image,      QString(),                                          6480,  2400, 2940, 1092, Hidden);
    Lay(Label12,      u"Label12"_s,   Label,      texts::Credits(),                                   6480,  3600, 2892, 2172, Bordered | Wrapped);
    // Bottom buttons
    Lay(Command2,     u"Command2"_s,  Button,     u"Ok."_s,                                            120,  5880, 2172,  372, Disabled | Default);
    Lay(Command3,     u"Command3"_s,  Button,     u"Újrakezdés"_s,                                    2520,  5880, 2172,  372, Disabled);
    Lay(Command8,     u"Command8"_s,  Button,     u"About"_s,                                         4800,  5880, 2172,  372, Shown);
    Lay(Command5,     u"Command5"_s,  Button,     u"Kilépés"_s,                                       7200,  5880, 2172,  372, Shown);
    // Hidden working lists
    Lay(List1,        u"List1"_s,     ListBox,    QString(),                                          6960,  4080, 1452,  624, Hidden);
    Lay(List2,        u"List2"_s,     ListBox,    QString(),                                          7320,  4080, 1812,  240, Hidden);
    Lay(List3,        u"List3"_s,     ListBox,    QString(),                                          7560,  4080, 1452,  240, Hidden);
    Lay(List4,        u"List4"_s,     ListBox,    QString(),                                          7440,  4080, 1572,  240, Hidden);
    Lay(List5,        u"List5"_s,     ListBox,    QString(),                                          7560,  4080, 1452,  240, Hidden);
    Lay(List6,        u"List6"_s,     ListBox,    QString(),                                          7680,  4080, 1332,  240, Hidden);

    // Mark lines, at option slot 1 until an answer moves them.
    //  line    name         X1    Y1    X2    Y2   colour  width
    Lay(Line1, u"Line1"_s,  120, 1080,  480, 1440, Pen,    1);
    Lay(Line2, u"Line2"_s,  120, 1440,  480, 1080, Pen,    1);
    Lay(Line3, u"Line3"_s,  600, 1080,  960, 1440, Cross,  2);
    Lay(Line4, u"Line4"_s,  960, 1080,  600, 1440, Cross,  2);
    Lay(Line5, u"Line5"_s,  720, 1440,  600, 1320, Tick,   2);
    Lay(Line6, u"Line6"_s, 1080, 1080,  720, 1440, Tick,   2);
    // clang-format on

    // Focus order: the mode buttons first, as the learner meets them.
    int tab = 0;
    for (Control* control : {&Command4, &Command1, &Command9, &Command11, &Check2, &Check3, &Check4, &Combo1, &Command7,
                             &Text1, &Command10, &Check1, &Command6, &Command2, &Command3, &Command8, &Command5})
        control->TabIndex = tab++;

    Text1.Text = u"1"_s;
    Text1.MaxLength = 4;
    Image1.Picture = u":/pictures/title.jpg"_s;
    Image2.Picture = u":/pictures/banner.bmp"_s;
    LayExamPools();
}

void Form1::ApplyLargeLayout()
{
    struct Place {
        Control& control;
        int left, top, width, height;
    };
    // clang-format off
    //  control                left   top  width height
    const Place places[] = {
        {Shape1,               Shape1.Left, Shape1.Top, 3735, Shape1.Height},
        {Image1,               6480,  2400, 3705,  1335},
        {Image2,               6480,  2400, 3705,  1335},
        {Label12,              6480,  3840, 3735,  2175},
        {Command6,              120,  6120, Command6.Width, Command6.Height},
        {Command2,              120,  6120, Command2.Width, Command2.Height},
        {Command3,             2760,  6120, Command3.Width, Command3.Height},
        {Command8,             5400,  6120, Command8.Width, Command8.Height},
        {Command5,             8040,  6120, Command5.Width, Command5.Height},
    };
    // clang-format on
    for (const Place& place : places) {
        place.control.Left = place.left;
        place.control.Top = place.top;
        place.control.Width = place.width;
        place.control.Height = place.height;
    }
    Window.Width = 10410;
    Window.Height = 6945;
}

void Form1::PlaceStatisticsLines(bool examScreen)
{
    // On the exam screen the error points stand right under the wrong answers, the answered count
    // below them.
    Label8.Top = examScreen ? ErrorPointsTop : AnsweredTop;
    Label13.Top = examScreen ? AnsweredTop : ErrorPointsTop;
}

QList<Control*> Form1::Controls()
{
    return {&Command4,  &Command1,  &Command9,  &Command11, &Check2,    &Check3,    &Check4,    &Command6,
            &Label1,    &Label3(0), &Label3(1), &Label3(2), &Label2(1), &Label2(2), &Label2(3), &Picture1,
            &Combo1,    &Command7,  &Label10,   &Label11,   &Label16,   &Label4,    &Shape1,    &Label7,
            &Label5,    &Label6,    &Label8,    &Label13,   &Label14,   &Label15,   &Label9,    &Text1,
            &Command10, &Check1,    &Image1,    &Image2,    &Label12,   &Command2,  &Command3,  &Command8,
            &Command5,  &List1,     &List2,     &List3,     &List4,     &List5,     &List6};
}

QList<Line*> Form1::Lines()
{
    return {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6};
}

void Form1::SetDefault(Control& button, bool isDefault)
{
    if (isDefault) {
        for (Control* control : Controls())
            control->Default = false;
    }
    button.Default = isDefault;
}

Control* Form1::DefaultButton()
{
    for (Control* control : Controls()) {
        if (control->Default)
            return control;
    }
    return nullptr;
}

}  // namespace zanmor

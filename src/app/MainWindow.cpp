#include "app/Form1.h"
#include "app/Texts.h"

namespace zanmor {

void PlaceOnScreen(WindowSettings& window, int screenWidth, int screenHeight)
{
    window.Left = screenWidth / 2.0 - window.Width / 2.0;
    window.Top = screenHeight > LargeScreenHeight ? screenHeight / 2.0 - window.Height / 2.0 - 183 : 0.0;
}

void Form1::Form_Load()
{
    StartPending = false;
    ErrorPoints = 0;
    PointWeight = 1;
    Timer1.Interval = 976;
    Label11.Caption = texts::CrossingLegend();
    if (Sys.ScreenHeight() > LargeScreenHeight)
        ApplyLargeLayout();
    PlaceOnScreen(Window, Sys.ScreenWidth(), Sys.ScreenHeight());
    Label5.Caption = texts::Counted(texts::GoodCaption, 0);
    Label6.Caption = texts::Counted(texts::BadCaption, 0);
    Label7.Caption = texts::StatisticsHeading;
    Label8.Caption = texts::Counted(texts::AnsweredCaption, 0);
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

void Form1::Form_MouseMove()
{
    Sys.SetMousePointer(MousePointer::Default);
}

void Form1::Command5_Click()
{
    Unloaded = true;
}

}  // namespace zanmor

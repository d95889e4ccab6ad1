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

void Form1::Form_MouseMove()
{
    Sys.SetMousePointer(MousePointer::Default);
}

void Form1::Command5_Click()
{
    Unloaded = true;
}

}  // namespace zanmor

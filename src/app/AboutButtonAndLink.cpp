#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Texts.h"

namespace zanmor {

void Form1::Command8_Click()
{
    Form2 about(Sys);
    about.Form_Load();
    about.Check1.Value = 1;
    Sys.ShowModal(about);
}

void Form1::Label12_MouseMove()
{
    Sys.SetMousePointer(MousePointer::UpArrow);
}

void Form1::Label12_Click()
{
    Sys.OpenUrl(texts::HomePage);
}

}  // namespace zanmor

#include "app/Form1.h"

namespace zanmor {

void Form1::Timer1_Timer()
{
    // The clock runs only on the exam screen, where the countdown is shown.
    if (!Label14.Visible)
        return;
}

}  // namespace zanmor

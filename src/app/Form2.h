#pragma once

#include "app/Controls.h"
#include "app/Platform.h"

#include <QList>

#include <cstdint>

namespace zanmor {

// The About window, created afresh each time "About" opens it.
class Form2 {
public:
    explicit Form2(Platform& platform);
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    WindowSettings Window;
    Control Image1, Label2, Label4, Label3, Label1, Command1, Check1;
    Timer Timer1;
    std::int16_t ColorStep = 0;
    bool Unloaded = false;

    QList<Control*> Controls();

    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();

private:
    Platform& Sys;
};

}  // namespace zanmor

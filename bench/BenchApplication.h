#pragma once

#include <QApplication>

namespace zanmor::bench {

// The application the yields run the event loop of, and the windows draw on; made once, at the
// first benchmark that needs it. It is never destroyed: torn down after main has returned, once the
// accessibility layer was on, Qt 6.4 crashes in its clean-up.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "zanmor_bench";
    static char* argv[] = {name, nullptr};
    static const QApplication* app = new QApplication(argc, argv);
    (void)app;
}

}  // namespace zanmor::bench

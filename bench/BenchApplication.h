#pragma once

#include <QApplication>

namespace zanmor::bench {

// The application the yields run the event loop of, and the windows draw on; made once, at the
// first benchmark that needs it.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "zanmor_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

}  // namespace zanmor::bench

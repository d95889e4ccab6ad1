#pragma once

#include "app/Controls.h"

#include <QTimer>

#include <functional>

namespace zanmor {

// Starts a model timer that ticks: each tick runs the handler. A timer of interval 0 stays still.
void StartTimer(QTimer& ticker, const Timer& timer, std::function<void()> onTick);

}  // namespace zanmor

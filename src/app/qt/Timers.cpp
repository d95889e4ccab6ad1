#include "Timers.h"

namespace zanmor {

void StartTimer(QTimer& ticker, const Timer& timer, std::function<void()> onTick)
{
    if (timer.Interval <= 0)
        return;
    ticker.setInterval(timer.Interval);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, std::move(onTick));
    ticker.start();
}

}  // namespace zanmor

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace zanmor::bench {

// Ends the application once its window has painted for the first time: the first paint event
// of the window asks for a quit behind the painting under way, so its children are painted and
// the picture is handed to the screen before the event loop stops. Prints the time from the
// clock's start (the top of main) to that paint, for the start-up driver to read.
class QuitAtFirstPaint : public QObject {
public:
    QuitAtFirstPaint(QWidget& window, const QElapsedTimer& clock) : Clock(clock)
    {
        window.installEventFilter(this);
        // A window that never shows must not hang the driver.
        QTimer::singleShot(30000, this, [] {
            std::fputs("no paint within 30 s\n", stderr);
            QCoreApplication::exit(2);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            std::printf("first paint %.3f ms after main\n", static_cast<double>(Clock.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& Clock;
    bool Painted = false;
};

}  // namespace zanmor::bench

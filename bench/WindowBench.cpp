// "Ok." in the exam on the real window, as a screen reader user meets it: the trainer shown, and
// the accessibility bridge to screen readers on, so every change of a control goes out on the
// accessibility bus. The first question of a block (11, 21, 31), whose pool is copied with a yield
// per entry, against an ordinary question. scripts/bench.sh runs it on a virtual X display with the
// bridge on: the offscreen platform has no bridge.
#include "BenchApplication.h"
#include "BenchBanks.h"
#include "Trainer.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

// The bridge comes up once the accessibility bus has answered.
bool BridgeOn()
{
    const QDeadlineTimer deadline(3000);
    while (!QAccessible::isActive() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return QAccessible::isActive();
}

// The trainer shown with an exam under way, its first question answered.
class ShownExam {
public:
    ShownExam() : Shown((zanmor::bench::EnsureApplication(), QFile::encodeName(zanmor::bench::ExamFolder())))
    {
        Shown.Show();
        Begin();
    }

    zanmor::Form1& Form() { return Shown.Model(); }
    // A click on a control, as the window forwards it: the handler, then the redraw.
    void Click(const zanmor::Control& control) { Shown.View().View().Click(control); }
    // The exam begun anew: it leaves the questions it asked out of its pools, so a fresh one now and
    // then keeps every copy at its full length.
    void Begin()
    {
        Click(Form().Command3);
        Click(Form().Command11);
        Click(Form().Label3(0));
        QCoreApplication::processEvents();
    }

private:
    zanmor::Trainer Shown;
};

// "Ok." putting up the question given as the argument, with the paint it asks for.
void BM_Window_Ok(benchmark::State& state)
{
    const auto question = static_cast<std::int16_t>(state.range(0));
    ShownExam exam;
    zanmor::Form1& form = exam.Form();
    const bool bridge = BridgeOn();
    int iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++iterations % 100 == 0)
            exam.Begin();
        form.ExamNumber = static_cast<std::int16_t>(question - 1);
        state.ResumeTiming();
        exam.Click(form.Command2);
        QCoreApplication::processEvents();
        state.PauseTiming();
        exam.Click(form.Label3(0));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (form.ExamNumber != question)
        state.SkipWithError("Ok. did not put up the question");
    state.counters["screen_reader_bridge"] = bridge ? 1 : 0;
}
// 15: an ordinary question; 11, 21 and 31: the first of a block.
BENCHMARK(BM_Window_Ok)->Arg(15)->Arg(11)->Arg(21)->Arg(31)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// The exam's start and its largest refill, beside the start of a practice run, on the real
// platform: the yields of the refill are Qt's own event processing, as in the program.
#include "BenchApplication.h"
#include "BenchBanks.h"
#include "QtPlatform.h"
#include "app/Form1.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using zanmor::bench::EnsureApplication;

class FolderPlatform : public zanmor::QtPlatform {
public:
    QString AppPath() override { return zanmor::bench::ExamFolder(); }
};

// A loaded main window on the real platform, random order off as a learner leaves it.
struct Window {
    FolderPlatform Sys;
    zanmor::Form1 Form{Sys};

    Window()
    {
        EnsureApplication();
        Form.Form_Load();
    }
};

// The floor: the general-rules practice run started from its categories ("1.dat" loaded, the
// first question shown).
void BM_Exam_PracticeStart(benchmark::State& state)
{
    Window window;
    zanmor::Form1& form = window.Form;
    for (auto _ : state) {
        state.PauseTiming();
        form.Command3_Click();
        form.Command4_Click();
        state.ResumeTiming();
        form.Command6_Click();
    }
    if (form.ModeKey != u"Alt" || form.Label1.Caption.isEmpty())
        state.SkipWithError("the general-rules run did not start");
}
BENCHMARK(BM_Exam_PracticeStart)->Unit(benchmark::kMicrosecond)->UseRealTime();

// "TESZT": both banks loaded, the pool of the first block copied with its yields, question 1 shown.
void BM_Exam_Start(benchmark::State& state)
{
    Window window;
    zanmor::Form1& form = window.Form;
    for (auto _ : state) {
        state.PauseTiming();
        form.Command3_Click();
        state.ResumeTiming();
        form.Command11_Click();
    }
    if (form.ExamNumber != 1 || form.List2.Items.size() != 252)
        state.SkipWithError("the exam did not start");
}
BENCHMARK(BM_Exam_Start)->Unit(benchmark::kMicrosecond)->UseRealTime();

// "Ok." after question 30: the 596 entries of the last block copied with their yields, question 31
// shown.
void BM_Exam_RefillAt31(benchmark::State& state)
{
    Window window;
    zanmor::Form1& form = window.Form;
    form.Command11_Click();
    form.Label3_Click(0);
    int iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The exam leaves the questions it asked out of the pool: a fresh one now and then keeps
        // the copy at its full length.
        if (++iterations % 100 == 0) {
            form.Command3_Click();
            form.Command11_Click();
            form.Label3_Click(0);
        }
        form.ExamNumber = 30;
        state.ResumeTiming();
        form.Command2_Click();
    }
    if (form.ExamNumber != 31 || form.List2.Items.size() < 500)
        state.SkipWithError("the refill at question 31 did not run");
}
BENCHMARK(BM_Exam_RefillAt31)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// Loading a full bank file and one question-and-answer step of the main window model, each beside
// what it cannot be faster than. scripts/bench.sh prints the ratios with their goals.
#include "BenchBanks.h"
#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString BankName = u"2.dat"_s;
constexpr int RecordCount = zanmor::QuestionBank::Capacity;  // 1501: a full bank

// The program folder every benchmark works in: the bank file and the question pictures.
struct ProgramFolder {
    zanmor::testing::TestFolder Folder;
    QString BankPath;

    ProgramFolder()
    {
        QStringList pictures;
        Folder.WriteBank(BankName, zanmor::bench::BankLines(RecordCount, &pictures));
        for (const QString& picture : pictures)
            Folder.WritePicture(u"2_"_s + picture);
        BankPath = Folder.Path() + u'/' + BankName;
    }
};

// Made at the first benchmark that needs it, removed at exit.
const ProgramFolder& Program()
{
    static const ProgramFolder folder;
    return folder;
}

// ---- Bank loading ----

// The floor: the file's bytes read and decoded, nothing split or stored.
void BM_BankLoad_Floor(benchmark::State& state)
{
    const QString& path = Program().BankPath;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the bank file cannot be opened");
            break;
        }
        QStringDecoder decoder("windows-1250");
        QString text = decoder.decode(file.readAll());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BankLoad_Floor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a practice run does: the bank emptied (not timed), then the file loaded through the model.
void BM_BankLoad_LoadBankFile(benchmark::State& state)
{
    zanmor::testing::FakePlatform sys;
    sys.Folder = Program().Folder.Path();
    zanmor::Form1 form(sys);
    form.Form_Load();
    for (auto _ : state) {
        state.PauseTiming();
        zanmor::ClearBank(form.QuestionBank);
        state.ResumeTiming();
        const auto next = form.LoadBankFile(BankName, zanmor::BankFormat::Plain, 0);
        benchmark::DoNotOptimize(next);
        if (next != RecordCount) {
            state.SkipWithError("the bank did not load whole");
            break;
        }
    }
}
BENCHMARK(BM_BankLoad_LoadBankFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From bytes already in memory: the decode alone, and the whole of ReadBank (decode, split, store),
// to tell the splitting and storing apart from the reading of the file.
void BM_BankLoad_DecodeOnly(benchmark::State& state)
{
    QFile file(Program().BankPath);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the bank file cannot be opened");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        QStringDecoder decoder("windows-1250");
        QString text = decoder.decode(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BankLoad_DecodeOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BankLoad_ReadBankFromBytes(benchmark::State& state)
{
    QFile file(Program().BankPath);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the bank file cannot be opened");
        return;
    }
    const QByteArray bytes = file.readAll();
    zanmor::QuestionBank bank;
    for (auto _ : state) {
        state.PauseTiming();
        zanmor::ClearBank(bank);
        state.ResumeTiming();
        benchmark::DoNotOptimize(zanmor::ReadBank(bytes, zanmor::BankFormat::Plain, bank, 0));
    }
}
BENCHMARK(BM_BankLoad_ReadBankFromBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- One question and its answer ----

// A loaded window in the vehicle-knowledge mode with random order on (as it starts): each
// iteration presents a random question and clicks the first option.
void BM_Model_QuestionAndAnswer(benchmark::State& state)
{
    zanmor::testing::FakePlatform sys;
    sys.Folder = Program().Folder.Path();
    zanmor::Form1 form(sys);
    form.Form_Load();

    // Fixed random draws, handed out again and again; a question takes up to four.
    std::mt19937 dice(239);
    std::uniform_real_distribution<float> uniform(0.0f, 0.99999f);
    std::vector<float> draws(4096);
    for (float& draw : draws)
        draw = uniform(dice);
    const auto refill = [&] {
        if (sys.Draws.size() < 8) {
            sys.Draws.insert(sys.Draws.end(), draws.begin(), draws.end());
            sys.PicturesTried.clear();
        }
    };

    refill();
    form.Command1_Click();  // loads 2.dat and shows the first question
    if (form.ModeKey != u"Jarmuel" || form.Check1.Value != 1 || form.Label1.Caption.isEmpty()) {
        state.SkipWithError("the vehicle-knowledge mode did not start");
        return;
    }
    form.Label3_Click(0);

    for (auto _ : state) {
        refill();
        form.KerdesJE();
        form.Label3_Click(0);
    }
    if (!sys.Messages.empty())
        state.SkipWithError("a message box was shown: a question picture was not found");
    benchmark::DoNotOptimize(form.GoodCount);
}
BENCHMARK(BM_Model_QuestionAndAnswer)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// The ratios against the floors are worked out by scripts/bench.sh from the results file.
BENCHMARK_MAIN();

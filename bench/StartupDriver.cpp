// Starts startup_trainer and startup_bare in turn on the offscreen platform, each the given number
// of times, and prints their median wall times (process start to exit) and the ratio of the two.
//
//   startup_driver [runs] [folder of the two programs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double Goal = 1.3;
constexpr int WarmUpRuns = 2;

struct Timing {
    double WallMs = 0.0;   // process start to exit, as the driver sees it
    double PaintMs = 0.0;  // top of main to first paint, as the program reports it
};

struct Program {
    QString Name;
    QString Path;
    std::vector<Timing> Timings;
};

std::optional<Timing> RunOnce(const Program& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program.Path);

    QElapsedTimer clock;
    clock.start();
    process.start();
    const bool finished = process.waitForFinished(60000);
    const double wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%s)\n%s%s", qPrintable(program.Name), qPrintable(process.errorString()),
                     qPrintable(output), qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        if (!finished)
            process.kill();
        return std::nullopt;
    }
    static const QRegularExpression paintLine(u"first paint ([0-9.]+) ms"_s);
    const auto match = paintLine.match(output);
    return Timing{wallMs, match.hasMatch() ? match.captured(1).toDouble() : 0.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::vector<double> Wall(const Program& program)
{
    std::vector<double> values;
    for (const Timing& timing : program.Timings)
        values.push_back(timing.WallMs);
    return values;
}

std::vector<double> Paint(const Program& program)
{
    std::vector<double> values;
    for (const Timing& timing : program.Timings)
        values.push_back(timing.PaintMs);
    return values;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? arguments.at(1).toInt() : 20;
    const QString folder = arguments.size() > 2 ? arguments.at(2) : QStringLiteral(ZANMOR_STARTUP_DIR);
    if (runs < 1) {
        std::fprintf(stderr, "usage: startup_driver [runs] [folder of startup_trainer and startup_bare]\n");
        return 2;
    }

    Program trainer{u"startup_trainer"_s, folder + u"/startup_trainer"_s, {}};
    Program bare{u"startup_bare"_s, folder + u"/startup_bare"_s, {}};

    // The first starts fill the page cache and the font cache; they are not counted.
    for (int i = 0; i < WarmUpRuns; ++i) {
        if (!RunOnce(bare) || !RunOnce(trainer))
            return 1;
    }
    // Alternating, each one first every other round, so that drifts of the machine hit both alike.
    for (int i = 0; i < runs; ++i) {
        Program* order[] = {&bare, &trainer};
        if (i % 2)
            std::swap(order[0], order[1]);
        for (Program* program : order) {
            const auto timing = RunOnce(*program);
            if (!timing)
                return 1;
            program->Timings.push_back(*timing);
        }
    }

    std::printf("Start-up on the offscreen platform, %d runs each (median, min, max wall ms; median ms from main to "
                "first paint):\n",
                runs);
    for (const Program* program : {&bare, &trainer}) {
        const auto wall = Wall(*program);
        std::printf("  %-16s wall %7.1f  min %7.1f  max %7.1f   paint %7.1f\n", qPrintable(program->Name), Median(wall),
                    *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()),
                    Median(Paint(*program)));
    }
    const double ratio = Median(Wall(trainer)) / Median(Wall(bare));
    const double paintRatio = Median(Paint(trainer)) / Median(Paint(bare));
    std::printf("  trainer / bare   wall %.2fx   goal <= %.1fx: %s   (main to first paint %.2fx)\n", ratio, Goal,
                ratio <= Goal ? "met" : "MISSED", paintRatio);
    return 0;
}

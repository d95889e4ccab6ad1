// The memory the trainer keeps while a learner goes through every question picture: the shown
// window steps through the three banks in order, and the resident size after the first picture is
// held against the size after the last.
//   picture_memory [FOLDER]      the banks and pictures of FOLDER (the demo banks by default)
//   picture_memory --photos N    N questions, each with a photo of 1600 x 1200 pixels of its own
#include "Trainer.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

double ResidentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A driving-theory bank of count questions, each with a camera-sized photo of its own.
void WritePhotoBank(const zanmor::testing::TestFolder& folder, int count)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number) {
        const QString name = u"foto%1.jpg"_s.arg(number);
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(number * 7 % 360, 120, 200));
        QPainter(&photo).drawText(photo.rect(), Qt::AlignCenter, QString::number(number));
        photo.save(folder.Path() + u"/kep/2_"_s + name, "JPG");
        lines << u"%1. Kérdés a képről"_s.arg(number) << u"a) Igen."_s << u"b) Nem."_s << u"Helyes válasz: a"_s
              << u"A kérdéshez tartozó kép:"_s.leftJustified(33) + name << QString();
    }
    folder.WriteBank(u"2.dat"_s, lines);
}

class Walk {
public:
    explicit Walk(const QString& folder) : Folder(folder), Shown(QFile::encodeName(folder)) { Shown.Show(); }

    // Every question of the banks the folder holds, in order, from the first.
    void ThroughEveryBank()
    {
        zanmor::Form1& form = Shown.Model();
        form.Check1.Value = 0;
        form.Check1_Click();
        const std::pair<QString, void (zanmor::Form1::*)()> modes[] = {
            {u"2.dat"_s, &zanmor::Form1::Command1_Click},
            {u"5.dat"_s, &zanmor::Form1::Command9_Click},
            {u"1.dat"_s, &zanmor::Form1::Command4_Click},
        };
        for (const auto& [bank, start] : modes) {
            if (!QFileInfo::exists(Folder + u'/' + bank))
                continue;
            (form.*start)();
            if (start == &zanmor::Form1::Command4_Click)
                form.Command6_Click();
            Drawn();
            // In order, the run comes back to question 2 after the last one.
            for (int step = 0; step < zanmor::QuestionBank::Capacity && form.Label1.Visible; ++step) {
                form.Command2_Click();
                Drawn();
                if (form.CurrentIndex == 1 && step > 0)
                    break;
            }
            form.Command3_Click();
        }
    }

    int Pictures = 0;
    double AfterFirst = 0;

private:
    // The window drawn as the learner sees it, and the picture counted when a new one is up.
    void Drawn()
    {
        Shown.View().Redraw();
        QCoreApplication::processEvents();
        const zanmor::Control& picture = Shown.Model().Picture1;
        if (!picture.Visible || picture.Picture == Last)
            return;
        Last = picture.Picture;
        if (++Pictures == 1)
            AfterFirst = ResidentMiB();
    }

    QString Folder;
    zanmor::Trainer Shown;
    QString Last;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zanmor::PrepareApplication();
    const QStringList arguments = QApplication::arguments();
    std::unique_ptr<zanmor::testing::TestFolder> photos;
    QString folder = arguments.value(1, QStringLiteral(ZANMOR_PROGRAM_DIR));
    if (arguments.value(1) == u"--photos") {
        photos = std::make_unique<zanmor::testing::TestFolder>();
        photos->WritePicture(u"2_seed.bmp"_s);  // makes kep/
        WritePhotoBank(*photos, arguments.value(2, u"600"_s).toInt());
        folder = photos->Path();
    }

    Walk walk(folder);
    walk.ThroughEveryBank();
    const double afterAll = ResidentMiB();
    QTextStream out(stdout);
    out << "pictures shown: " << walk.Pictures << " (" << folder << ")\n";
    if (walk.Pictures == 0)
        return 1;
    out << u"resident memory after the first: %1 MiB, after all: %2 MiB = %3x   goal <= 1.2x: %4\n"_s
               .arg(walk.AfterFirst, 0, 'f', 1)
               .arg(afterAll, 0, 'f', 1)
               .arg(afterAll / walk.AfterFirst, 0, 'f', 3)
               .arg(afterAll <= 1.2 * walk.AfterFirst ? u"met"_s : u"MISSED"_s);
    return 0;
}

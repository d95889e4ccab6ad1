// Photographs the trainer for the README: the start screen, a judged question with a picture, an
// answered crossing-order question, an exam question with its countdown and an exam's verdict.
// screenshots PROGRAM_DIR OUTPUT_DIR
#include "MainWindow.h"
#include "QtPlatform.h"
#include "Trainer.h"
#include "app/Form1.h"
#include "commandline/ToolCommandLine.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The real platform, reading the banks of the given program folder, on a clock of its own: the
// exam's countdown shows what the pictures ask for, and the random draws, seeded from the clock,
// are the same at every run.
class FolderPlatform : public zanmor::QtPlatform {
public:
    explicit FolderPlatform(const QByteArray& folder) : QtPlatform(folder) {}
    float Timer() override { return Clock; }
    double SteadySeconds() override { return Clock; }

    float Clock = 36000.0f;
};

bool Save(zanmor::MainWindow& window, const QDir& folder, const QString& name)
{
    window.Redraw();
    QApplication::processEvents();
    return window.grab().save(folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const std::optional<int> status = commandline::Parse(
        parser,
        u"Takes the README's pictures of the Zanmor window, started on the banks and pictures of PROGRAM_DIR, into "
        u"OUTPUT_DIR."_s,
        {{u"program-dir"_s, u"The program folder: 1.dat, 2.dat, 5.dat and kep/."_s, u"PROGRAM_DIR"_s},
         {u"output-dir"_s, u"Where the pictures go."_s, u"OUTPUT_DIR"_s}});
    if (status)
        return *status;
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2)
        return commandline::WrongCall(parser, u"the call names PROGRAM_DIR and OUTPUT_DIR"_s);
    zanmor::PrepareApplication();
    const QDir output(arguments[1]);
    FolderPlatform platform(QFile::encodeName(arguments[0]));
    zanmor::Form1 form(platform);
    form.Form_Load();
    zanmor::MainWindow window(form, [&platform](const QString& path) { return platform.Picture(path); });
    platform.SetMainWindow(&window);
    window.show();
    bool ok = Save(window, output, u"start.png"_s);

    // The first work-safety question with a picture, answered wrongly.
    form.Check1.Value = 0;
    form.Check1_Click();
    form.Command9_Click();
    int index = 0;
    while (index < zanmor::QuestionBank::Capacity && !form.QuestionBank[index].Text.isEmpty() &&
           form.QuestionBank[index].Picture.isEmpty())
        ++index;
    form.SetText1(QString::number(index + 1));
    form.Command10_Click();
    const int right = form.Label4.Caption.toInt();
    form.Label3_Click(right == 1 ? 1 : 0);
    ok = Save(window, output, u"judged.png"_s) && ok;

    // The first crossing-order question of the general rules, answered rightly.
    form.Command3_Click();
    form.Command4_Click();
    form.Command6_Click();
    index = 0;
    while (index < zanmor::QuestionBank::Capacity && !form.QuestionBank[index].Text.isEmpty() &&
           !zanmor::IsCrossingQuestion(form.QuestionBank[index].Text))
        ++index;
    form.SetText1(QString::number(index + 1));
    form.Command10_Click();
    form.Combo1.ListIndex = static_cast<int>(form.Combo1.Items.indexOf(form.QuestionBank[index].Answer));
    form.Combo1.Text = form.QuestionBank[index].Answer;
    form.Combo1_Click();
    form.Command7_Click();
    ok = Save(window, output, u"crossing.png"_s) && ok;

    // An exam question with a picture, 13 seconds after it appeared.
    form.Command3_Click();
    form.Command11_Click();
    while (!form.Picture1.Visible && form.ExamNumber < 10) {
        form.Label3_Click(form.Label4.Caption.toInt() - 1);
        form.Command2_Click();
    }
    platform.Clock += 13;
    form.Timer1_Timer();
    ok = Save(window, output, u"exam.png"_s) && ok;

    // The verdict of an exam with a few faults, one of them in the block worth 3 points.
    for (int step = 0; step < 100 && !form.Label16.Visible; ++step) {
        platform.Clock += 6 + static_cast<float>(step % 7);
        form.Timer1_Timer();
        const bool wrong = form.ExamNumber == 8 || form.ExamNumber == 17 || form.ExamNumber == 26;
        if (form.Combo1.Visible) {
            const QString answer = form.QuestionBank[form.CurrentIndex].Answer;
            const QString other = form.Combo1.Items.value(form.Combo1.Items.value(0) == answer ? 1 : 0);
            const QString picked = wrong ? other : answer;
            form.Combo1.ListIndex = static_cast<int>(form.Combo1.Items.indexOf(picked));
            form.Combo1.Text = picked;
            form.Combo1_Click();
            form.Command7_Click();
        } else {
            const int rightSlot = form.Label4.Caption.toInt();
            form.Label3_Click(wrong ? rightSlot % 2 : rightSlot - 1);
        }
        platform.Clock += 2;
        if (!form.Label16.Visible)
            form.Command2_Click();
    }
    ok = form.Label16.Visible && Save(window, output, u"verdict.png"_s) && ok;
    return ok ? 0 : 1;
}

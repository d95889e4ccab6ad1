// Photographs the trainer for the README: the start screen, a judged question with a picture,
// and an answered crossing-order question. screenshots PROGRAM_DIR OUTPUT_DIR
#include "MainWindow.h"
#include "QtPlatform.h"
#include "Trainer.h"
#include "app/Form1.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The real platform, reading the banks of the given program folder.
class FolderPlatform : public zanmor::QtPlatform {
public:
    explicit FolderPlatform(QString folder) : Folder(std::move(folder)) {}
    QString AppPath() override { return Folder; }

private:
    QString Folder;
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
    if (argc != 3) {
        QTextStream(stderr) << "usage: screenshots PROGRAM_DIR OUTPUT_DIR\n";
        return 2;
    }
    zanmor::PrepareApplication();
    const QDir output(QString::fromLocal8Bit(argv[2]));
    FolderPlatform platform(QString::fromLocal8Bit(argv[1]));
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
    return ok ? 0 : 1;
}

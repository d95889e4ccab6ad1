#include "widgets/WindowFixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// Every file below a folder with its size, time of change and content digest.
QMap<QString, QString> Snapshot(const QString& folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString state = u"%1 %2"_s.arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
        QFile file(info.filePath());
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            state +=
                u' ' + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        files.insert(info.filePath(), state);
    }
    return files;
}

class ReadOnly : public testing::WindowFixture {};

// The trainer only reads its folder: a run through every mode, the exam and the About window
// leaves every file as it was and adds none.
TEST_F(ReadOnly, ARunThroughEveryModeLeavesTheProgramFolderAsItWas)
{
    QStringList general;
    for (int number = 1; number <= 30; ++number)
        general << u"%1. Általános kérdés"_s.arg(number) << u"a) Igen."_s << u"b) Nem."_s << u"Helyes válasz: a"_s
                << QString();
    Folder.WriteBank(u"1.dat"_s, general);
    // No pictures: loading one pulls in image plugins whose thread-local storage LeakSanitizer
    // cannot walk at exit, and reading a picture writes nothing either.
    for (const QString& bank : {u"2.dat"_s, u"5.dat"_s})
        Folder.WriteBank(bank, {u"1. Kérdés"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s, QString()});
    Open();
    const QMap<QString, QString> before = Snapshot(Folder.Path());

    for (auto start : {&Form1::Command4_Click, &Form1::Command1_Click, &Form1::Command9_Click}) {
        (Form.*start)();
        QCoreApplication::processEvents();
        Form.Label3_Click(0);
        Form.Command2_Click();
        Form.Command3_Click();
    }
    Form.Command8_Click();
    Form.Command11_Click();
    Form.Label3_Click(1);
    Form.Command2_Click();
    Form.Command3_Click();
    QCoreApplication::processEvents();

    EXPECT_EQ(Snapshot(Folder.Path()), before);
}

}  // namespace
}  // namespace zanmor

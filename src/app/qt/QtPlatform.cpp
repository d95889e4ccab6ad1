#include "QtPlatform.h"

#include "AboutDialog.h"
#include "Twips.h"
#include "picture/PictureFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTime>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zanmor {

QtPlatform::QtPlatform(const QByteArray& chosenFolder)
    : ChosenFolder(QFile::decodeName(chosenFolder)), ChosenFolderName(ChosenFolder)
{
    Steady.start();
    // A path is a QString, which holds only a UTF-8 name: a folder named in Latin-2 (an old archive,
    // a FAT stick) is entered instead, and its files are opened by paths from there.
    if (!chosenFolder.isEmpty() && QFile::encodeName(ChosenFolder) != chosenFolder &&
        ::chdir(chosenFolder.constData()) == 0)
        ChosenFolder = u"."_s;
}

float QtPlatform::Timer()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

double QtPlatform::SteadySeconds()
{
    // From the program's start: small numbers keep their fractions when the exam writes them out.
    return static_cast<double>(Steady.elapsed()) / 1000.0;
}

void QtPlatform::Randomize()
{
    Random.Seed(Timer());
}

float QtPlatform::Rnd()
{
    return Random.Next();
}

void QtPlatform::RedrawNow()
{
    if (Redraw)
        Redraw();
}

void QtPlatform::DoEvents()
{
    // A handler that yields in a loop (a pool copy yields once for each of up to 596 entries) would
    // spend far more on the event loop than on its work. Letting events in at most once a
    // millisecond keeps input flowing and the window answering, faster than anyone can tell.
    if (LastYield.isValid() && LastYield.nsecsElapsed() < YieldGapNanoseconds)
        return;
    RedrawNow();
    QCoreApplication::processEvents();
    LastYield.start();
}

void QtPlatform::MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title)
{
    RedrawNow();
    QMessageBox box(style == MsgBoxStyle::CriticalOkOnly ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    QString(prompt).replace(u"\r\n"_s, u"\n"_s), QMessageBox::Ok, MainWindow);
    box.exec();
}

bool QtPlatform::LoadPicture(const QString& path)
{
    const PictureFile picture = ReadPictureFile(path);
    if (picture.Problem)
        return false;
    // Only the question picture on screen is kept: a run through a bank of photos would otherwise
    // keep every one it showed.
    QuestionPicture = {{path, QPixmap::fromImage(picture.Image)}};
    return true;
}

QPixmap QtPlatform::Picture(const QString& path)
{
    if (const auto shown = QuestionPicture.constFind(path); shown != QuestionPicture.constEnd())
        return *shown;
    // Anything else is a picture stored with the program; a file on disk is read only by
    // LoadPicture, which refuses what could block the window.
    if (!path.startsWith(u":/"))
        return {};
    auto found = StoredPictures.constFind(path);
    if (found == StoredPictures.constEnd())
        found = StoredPictures.insert(path, QPixmap(path));
    return *found;
}

QString QtPlatform::AppPath()
{
    // Qt finds the program file from the running process, through any link that started it.
    return FolderChosen() ? ChosenFolder : QCoreApplication::applicationDirPath();
}

void QtPlatform::OpenUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

int QtPlatform::ScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(Twips(screen->logicalDotsPerInch()).FromPx(screen->geometry().width())) : 0;
}

int QtPlatform::ScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(Twips(screen->logicalDotsPerInch()).FromPx(screen->geometry().height())) : 0;
}

void QtPlatform::SetMousePointer(MousePointer shape)
{
    if (PointerOverridden) {
        QGuiApplication::restoreOverrideCursor();
        PointerOverridden = false;
    }
    if (shape == MousePointer::UpArrow) {
        QGuiApplication::setOverrideCursor(Qt::UpArrowCursor);
        PointerOverridden = true;
    }
}

void QtPlatform::ShowModal(Form2& form)
{
    RedrawNow();
    AboutDialog dialog(form, *this, MainWindow);
    dialog.exec();
}

}  // namespace zanmor

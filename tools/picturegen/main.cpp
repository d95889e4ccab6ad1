// Paints the trainer's pictures: picturegen WINDOW_DIR PICTURE_DIR [CROSSING_SOURCE]
// writes the window pictures into WINDOW_DIR and the question pictures into PICTURE_DIR; the
// crossing pictures are drawn from the scenes of the general-rules bank source.
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

namespace {

bool Write(const Picture& picture, const QDir& folder)
{
    QImage image(picture.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        picture.Draw(painter, picture.Size);
    }
    const QString path = folder.filePath(QString::fromUtf8(picture.FileName));
    QImageWriter writer(path);
    if (path.endsWith(QStringLiteral(".jpg")))
        writer.setQuality(92);
    if (path.endsWith(QStringLiteral("icon.png"))) {
        // The window icon keeps to the sixteen standard colours.
        const QList<QRgb> sixteen = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                     0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                     0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
        image = image.convertToFormat(QImage::Format_Indexed8, sixteen, Qt::ThresholdDither);
    }
    if (!writer.write(image)) {
        QTextStream(stderr) << "picturegen: cannot write " << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Painting text needs the font database, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        QTextStream(stderr) << "usage: picturegen WINDOW_DIR PICTURE_DIR [CROSSING_SOURCE]\n";
        return 2;
    }
    const QDir windowDir(QString::fromLocal8Bit(argv[1]));
    const QDir pictureDir(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(windowDir.path()) || !QDir().mkpath(pictureDir.path()))
        return 1;
    bool ok = true;
    for (const Picture& picture : WindowPictures())
        ok = Write(picture, windowDir) && ok;
    for (const auto* set : {&GeneralPictures(), &DrivingPictures(), &WorkSafetyPictures()}) {
        for (const Picture& picture : *set)
            ok = Write(picture, pictureDir) && ok;
    }
    if (argc == 4) {
        QFile source(QString::fromLocal8Bit(argv[3]));
        if (!source.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "picturegen: cannot read " << source.fileName() << '\n';
            return 1;
        }
        QStringList errors;
        for (const Picture& picture : CrossingPictures(QString::fromUtf8(source.readAll()), errors))
            ok = Write(picture, pictureDir) && ok;
        for (const QString& error : errors)
            QTextStream(stderr) << "picturegen: " << source.fileName() << ": " << error << '\n';
        ok = ok && errors.isEmpty();
    }
    return ok ? 0 : 1;
}

#include "picture/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zanmor {

PictureFile ReadPictureFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, PictureProblem::Missing};
    // A named pipe or a device would block the window in open() or read().
    if (!info.isFile())
        return {{}, PictureProblem::NotARegularFile};
    if (info.size() > MaxPictureFileBytes)
        return {{}, PictureProblem::TooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, PictureProblem::Unreadable};
    // Read as much as the file said it holds, and a byte more to see it has not grown past the
    // bound since: a buffer of the bound's size for every picture costs a run through a bank dearly.
    QByteArray bytes = file.read(std::min(info.size(), MaxPictureFileBytes) + 1);
    if (bytes.size() > MaxPictureFileBytes)
        return {{}, PictureProblem::TooLarge};

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A photo straight from a camera is far larger than any picture box: it is decoded at a size
    // that still fills the box sharply on a high-density screen (a JPEG directly at that size).
    const QSize size = reader.size();
    if (size.width() > LargestPictureSide || size.height() > LargestPictureSide)
        reader.setScaledSize(size.scaled(LargestPictureSide, LargestPictureSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (!image.isNull())
        return {image, std::nullopt};
    // Decoded whole first, a picture of this many pixels passes the reader's memory limit.
    const qint64 wholeBytes = qint64{size.width()} * size.height() * 4;
    const bool tooManyPixels = size.isValid() && QImageReader::allocationLimit() > 0 &&
                               wholeBytes > qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    return {{}, tooManyPixels ? PictureProblem::TooManyPixels : PictureProblem::NotAPicture};
}

QString Describe(PictureProblem problem)
{
    switch (problem) {
    case PictureProblem::Missing:
        return u"is missing"_s;
    case PictureProblem::NotARegularFile:
        return u"is not a regular file"_s;
    case PictureProblem::TooLarge:
        return u"is larger than the trainer reads (%1 MiB)"_s.arg(MaxPictureFileBytes / (1024 * 1024));
    case PictureProblem::Unreadable:
        return u"cannot be read"_s;
    case PictureProblem::NotAPicture:
        return u"is empty, damaged or not a picture (JPEG, BMP or PNG)"_s;
    case PictureProblem::TooManyPixels:
        return u"has too many pixels to be decoded; save it smaller, or as a JPEG"_s;
    }
    return {};
}

}  // namespace zanmor

#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reading a question picture as the trainer shows it. The trainer and the bank checker share it,
// so that the checker calls an error exactly what the learner would meet as a missing picture.
namespace zanmor {

// The most of a picture file that is read. A camera photo of 40 megapixels is about 15 MB; a file
// far larger is no question picture, and reading it whole would hold the window.
inline constexpr qint64 MaxPictureFileBytes = 32 * 1024 * 1024;
// The longest side a question picture is decoded at: three times the largest picture box of the
// window (2772 twips, 185 pixels), for screens of up to 300 % scaling, rounded up.
inline constexpr int LargestPictureSide = 600;

enum class PictureProblem {
    Missing,          // no such file
    NotARegularFile,  // a folder, a pipe, a device: opening it could wait for ever
    TooLarge,         // more than MaxPictureFileBytes
    Unreadable,       // there, but it cannot be opened
    NotAPicture,      // empty, or no picture the decoders know, or damaged
    TooManyPixels,    // a picture whose format cannot be decoded at a reduced size, too large to decode whole
};

struct PictureFile {
    QImage Image;  // at most LargestPictureSide on its longer side; null when there is a problem
    std::optional<PictureProblem> Problem;
};

// Reads and decodes a picture file. Only a regular file is opened, and at most MaxPictureFileBytes
// of it are read; a picture larger than LargestPictureSide is decoded at that size.
PictureFile ReadPictureFile(const QString& path);

// What is wrong, in the words of the bank checker.
QString Describe(PictureProblem problem);

}  // namespace zanmor

#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

namespace zanmor::testing {

namespace {
// The smallest valid BMP: one white pixel, 24 bits.
const QByteArray OnePixelBmp = QByteArray::fromHex(
    "424d3a0000000000000036000000280000000100000001000000010018000000000004000000130b0000130b00000000000000000000"
    "ffffff00");
}  // namespace

TestFolder::TestFolder()
{
    QDir(Dir.path()).mkdir(QStringLiteral("kep"));
}

void TestFolder::WriteBank(const QString& name, const QStringList& lines) const
{
    WriteBytes(name, BankBytes(lines));
}

void TestFolder::WriteBytes(const QString& name, const QByteArray& bytes) const
{
    const QString path = QDir(Dir.path()).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void TestFolder::WritePicture(const QString& name) const
{
    WriteBytes(QStringLiteral("kep/") + name, OnePixelBmp);
}

QByteArray BankBytes(const QStringList& lines)
{
    QStringEncoder encoder("windows-1250");
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encoder.encode(line) + QByteArray("\r\n");
    return bytes;
}

}  // namespace zanmor::testing

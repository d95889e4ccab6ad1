#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zanmor::testing {

// A throw-away program folder for one test, with bank files and pictures written into it.
class TestFolder {
public:
    TestFolder();
    QString Path() const { return Dir.path(); }
    // Writes a bank file; lines are joined with CR LF and the text is stored in Windows-1250.
    void WriteBank(const QString& name, const QStringList& lines) const;
    void WriteBytes(const QString& name, const QByteArray& bytes) const;
    // Writes a small valid picture under kep/.
    void WritePicture(const QString& name) const;

private:
    QTemporaryDir Dir;
};

// Text as a bank file stores it: Windows-1250, lines ended by CR LF.
QByteArray BankBytes(const QStringList& lines);

}  // namespace zanmor::testing

#pragma once

#include "BankCheck.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace zanmor::check {

// A bank file read as the trainer reads it, with the lines behind every record.
struct LoadedBank {
    QString File;
    BankFormat Format = BankFormat::Plain;
    BankRole Role = BankRole::Other;
    std::unique_ptr<QuestionBank> Records = std::make_unique<QuestionBank>();
    std::vector<RecordLines> Lines;  // one for every record read, those past the capacity too
    QStringList Raw;                 // the file's lines, decoded
    int Questions = 0;               // records before the first empty question line

    const QuestionRecord& operator[](int index) const { return (*Records)[index]; }
    QString RawLine(int number) const { return number >= 1 && number <= Raw.size() ? Raw[number - 1] : QString(); }
};

LoadedBank LoadBank(const QString& file, const QByteArray& content, BankFormat format, BankRole role);

// The checks of one file, findings appended to out.
void CheckContent(const LoadedBank& bank, const QByteArray& content, std::vector<Finding>& out);

// The prefix of picture names of a bank's role ("1_"), empty for a file of no known role.
QString PicturePrefix(BankRole role);

}  // namespace zanmor::check

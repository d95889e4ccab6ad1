#include "app/Form1.h"
#include "app/Texts.h"

#include <QFile>

namespace zanmor {

std::optional<int> Form1::LoadBankFile(const QString& fileName, BankFormat format, int firstIndex)
{
    QFile file(Sys.AppPath() + u'/' + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileNotFound(fileName);
        return std::nullopt;
    }
    const int next = ReadBank(file.readAll(), format, QuestionBank, firstIndex);
    Sys.DoEvents();
    return next;
}

void Form1::ShowFileNotFound(const QString& firstLine)
{
    Sys.MsgBox(texts::FileNotFoundText(firstLine), MsgBoxStyle::CriticalOkOnly, texts::ErrorTitle);
}

}  // namespace zanmor

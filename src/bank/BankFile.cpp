#include "app/Form1.h"
#include "app/Texts.h"

#include <QFile>
#include <QFileInfo>

namespace zanmor {

std::optional<int> Form1::LoadBankFile(const QString& fileName, BankFormat format, int firstIndex)
{
    const QString path = Sys.AppPath() + u'/' + fileName;
    // In the program's own folder the file's name says enough; in a chosen one, the whole path.
    const QString shown = Sys.FolderChosen() ? Sys.ShownFolder() + u'/' + fileName : fileName;
    const QFileInfo info(path);
    // Only a regular file is read, and only up to the bound: a link to an endless device or a pipe
    // without a writer would otherwise hold the window for ever.
    if (info.exists() && !info.isFile()) {
        ShowUnusableBank(shown, texts::NotARegularFile());
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileNotFound(shown);
        return std::nullopt;
    }
    const QByteArray content = file.read(MaxBankFileBytes + 1);
    if (content.size() > MaxBankFileBytes) {
        ShowUnusableBank(shown, texts::BankTooLarge());
        return std::nullopt;
    }
    const int next = ReadBank(content, format, QuestionBank, firstIndex);
    Sys.DoEvents();
    // A run on an empty bank would show a blank question without a word of why.
    if (!QuestionBank.Holds(firstIndex) || QuestionBank[firstIndex].Text.isEmpty()) {
        ShowUnusableBank(shown, texts::BankWithoutQuestions());
        return std::nullopt;
    }
    return next;
}

void Form1::ShowUnusableBank(const QString& fileName, const QString& what)
{
    Sys.MsgBox(texts::UnusableBankText(fileName, what), MsgBoxStyle::CriticalOkOnly, texts::ErrorTitle);
}

void Form1::ShowFileNotFound(const QString& firstLine)
{
    Sys.MsgBox(texts::FileNotFoundText(firstLine), MsgBoxStyle::CriticalOkOnly, texts::ErrorTitle);
}

}  // namespace zanmor

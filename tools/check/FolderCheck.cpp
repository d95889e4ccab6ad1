// Bank files as the trainer opens them: a program folder with its three banks and pictures, or a
// single file named on the command line.
#include "BankCheck.h"

#include "LoadedBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

QString TooLarge(const QString& size)
{
    return u"too large for a bank file (%1 bytes): the trainer refuses a bank of more than %2 MiB"_s.arg(size).arg(
        MaxBankFileBytes / (1024 * 1024));
}

// The file's bytes as the trainer reads a bank, or no value after a finding that says why they
// cannot be read. Only a regular file is opened: a pipe or a device could hold the reading for
// ever; and no more is read than the trainer reads.
std::optional<QByteArray> ReadBankFile(const QString& path, const QString& name, const QString& missing,
                                       std::vector<Finding>& out)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        out.push_back({name, 0, Severity::Error, missing});
        return std::nullopt;
    }
    if (!info.isFile()) {
        out.push_back({name, 0, Severity::Error, u"not a regular file: the trainer refuses it as a bank"_s});
        return std::nullopt;
    }
    if (info.size() > MaxBankFileBytes) {
        out.push_back({name, 0, Severity::Error, TooLarge(QString::number(info.size()))});
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.push_back({name, 0, Severity::Error, u"cannot be read: %1"_s.arg(file.errorString())});
        return std::nullopt;
    }
    // The file may have grown since its size was asked: the bound holds for what is read.
    QByteArray content = file.read(MaxBankFileBytes + 1);
    if (content.size() > MaxBankFileBytes) {
        out.push_back({name, 0, Severity::Error, TooLarge(u"more than %1"_s.arg(MaxBankFileBytes))});
        return std::nullopt;
    }
    return content;
}

}  // namespace

std::vector<Finding> CheckProgramFolder(const QString& folder)
{
    std::vector<Finding> findings;
    std::vector<LoadedBank> banks;
    banks.reserve(std::size(Banks));
    QStringList unjudged;  // picture prefixes of banks that could not be read as meant
    for (const BankInfo& entry : Banks) {
        const QString name = entry.FileName.toString();
        const auto content = ReadBankFile(QDir(folder).filePath(name), name,
                                          u"missing: the trainer cannot start this bank's mode"_s, findings);
        if (!content) {
            unjudged << entry.PicturePrefix.toString();
            continue;
        }
        banks.push_back(LoadBank(name, *content, entry.Format, entry.Role));
        CheckContent(banks.back(), *content, findings);
        if (banks.back().Utf8) {
            unjudged << entry.PicturePrefix.toString();
            banks.pop_back();
        }
    }
    std::vector<const LoadedBank*> judged;
    for (const LoadedBank& bank : banks)
        judged.push_back(&bank);
    CheckPictureFolder(folder, judged, unjudged, findings);
    const auto general =
        std::find_if(banks.begin(), banks.end(), [](const auto& b) { return b.Role == BankRole::GeneralRules; });
    const auto theory =
        std::find_if(banks.begin(), banks.end(), [](const auto& b) { return b.Role == BankRole::DrivingTheory; });
    if (general != banks.end() && theory != banks.end())
        CheckExam(*general, *theory, findings);
    return findings;
}

std::vector<Finding> CheckSingleFile(const QString& path, BankFormat format, BankRole role)
{
    std::vector<Finding> findings;
    const auto content = ReadBankFile(path, path, u"no such file"_s, findings);
    if (!content)
        return findings;
    const LoadedBank bank = LoadBank(path, *content, format, role);
    CheckContent(bank, *content, findings);
    if (bank.Utf8)
        return findings;

    const QDir pictures(QFileInfo(path).absoluteDir().filePath(u"kep"_s));
    if (pictures.exists()) {
        PictureVerdicts verdicts;
        CheckNamedPictures(bank, pictures, verdicts, nullptr, findings);
        return findings;
    }
    for (int index = 0; index < bank.Questions; ++index) {
        if (!bank[index].Picture.isEmpty()) {
            Reporter(bank, findings)
                .Note(bank.At(index).Picture, u"the pictures are not checked: there is no folder \"kep\" beside this "
                                              u"file"_s);
            break;
        }
    }
    return findings;
}

}  // namespace zanmor::check

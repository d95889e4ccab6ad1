#include "BankCheck.h"

#include "LoadedBank.h"
#include "exam/ExamPools.h"
#include "exam/ExamRules.h"
#include "practice/QuestionRanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

// Larger than any bank of 1501 questions can be, even with very long lines.
constexpr qint64 LargestBank = 64 * 1024 * 1024;

struct BankInFolder {
    QString Name;
    BankFormat Format;
    BankRole Role;
};

const BankInFolder Banks[] = {
    {u"1.dat"_s, BankFormat::GeneralRules, BankRole::GeneralRules},
    {u"2.dat"_s, BankFormat::Plain, BankRole::DrivingTheory},
    {u"5.dat"_s, BankFormat::Plain, BankRole::WorkSafety},
};

// The file's bytes, or no value after a finding that says why they cannot be read.
std::optional<QByteArray> ReadFile(const QString& path, const QString& name, std::vector<Finding>& out)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        out.push_back({name, 0, Severity::Error, u"missing: the trainer cannot start this bank's mode"_s});
        return std::nullopt;
    }
    if (!info.isFile()) {
        out.push_back({name, 0, Severity::Error, u"not a regular file"_s});
        return std::nullopt;
    }
    if (info.size() > LargestBank) {
        out.push_back({name, 0, Severity::Error, u"too large for a bank file (%1 bytes)"_s.arg(info.size())});
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.push_back({name, 0, Severity::Error, u"cannot be read: %1"_s.arg(file.errorString())});
        return std::nullopt;
    }
    return file.readAll();
}

// Pictures named by the questions and pictures in kep/: both ways round.
void CheckPictures(const QString& folder, const std::vector<LoadedBank>& banks, std::vector<Finding>& out)
{
    const QDir pictures(QDir(folder).filePath(u"kep"_s));
    QSet<QString> named;
    for (const LoadedBank& bank : banks) {
        for (int index = 0; index < bank.Questions; ++index) {
            const QString& picture = bank[index].Picture;
            if (picture.isEmpty() || picture.contains(u'/') || picture.contains(u'\\'))
                continue;
            const QString file = PicturePrefix(bank.Role) + picture;
            named.insert(file);
            if (!QFileInfo(pictures.filePath(file)).isFile())
                out.push_back({bank.File, bank.Lines[static_cast<std::size_t>(index)].Picture, Severity::Error,
                               u"the picture kep/%1 is missing"_s.arg(file)});
        }
    }
    const QStringList present = pictures.entryList(QDir::Files, QDir::Name);
    for (const QString& file : present) {
        if (!named.contains(file))
            out.push_back({u"kep/"_s + file, 0, Severity::Warning,
                           file.startsWith(u"1_") || file.startsWith(u"2_") || file.startsWith(u"5_")
                               ? u"no question shows this picture"_s
                               : u"belongs to no bank: picture names begin with 1_, 2_ or 5_"_s});
    }
}

// What the exam makes of "1.dat" and "2.dat": it reads them by fixed numbers, "2.dat" from 1121 on.
void CheckExam(const LoadedBank& general, const LoadedBank& theory, std::vector<Finding>& out)
{
    constexpr int ExamQuestions = ExamSecondBankStart;  // of "1.dat"
    if (general.Questions != ExamQuestions)
        out.push_back({general.File, 0, Severity::Warning,
                       general.Questions < ExamQuestions
                           ? u"holds %1 questions; the exam counts on %2, and passes over the numbers that address "
                             u"none"_s.arg(general.Questions).arg(ExamQuestions)
                           : u"holds %1 questions; the exam asks only the first %2"_s.arg(general.Questions).arg(ExamQuestions)});
    const int theoryRoom = QuestionBank::Capacity - ExamSecondBankStart;
    if (theory.Questions > theoryRoom)
        out.push_back({theory.File, 0, Severity::Warning,
                       u"holds %1 questions; the exam has room for the first %2"_s.arg(theory.Questions).arg(theoryRoom)});

    // Every number of every pool should address a question of its bank.
    QSet<int> numbers;
    for (const auto pool : {pools::List5, pools::List3, pools::List4, pools::List6}) {
        for (const QString& entry : PoolEntries(pool))
            numbers.insert(entry.toInt());
    }
    for (int number = pools::FromQuestion31.First; number <= pools::FromQuestion31.Last; ++number)
        numbers.insert(number);
    struct Missing {
        int Count = 0;
        int First = 0;
    } missingGeneral, missingTheory;
    for (const int number : numbers) {
        const bool inGeneral = number <= ExamQuestions;
        const int question = inGeneral ? number : number - ExamQuestions;  // within its bank
        Missing& missing = inGeneral ? missingGeneral : missingTheory;
        if (question > (inGeneral ? general.Questions : theory.Questions)) {
            missing.First = missing.Count == 0 ? question : std::min(missing.First, question);
            ++missing.Count;
        }
    }
    for (const auto& [bank, missing] : {std::pair{&general, missingGeneral}, std::pair{&theory, missingTheory}}) {
        if (missing.Count > 0)
            out.push_back({bank->File, 0, Severity::Warning,
                           u"%1 of the question numbers the exam draws address no question here, the first %2: the "
                           u"exam passes them over"_s.arg(missing.Count).arg(missing.First)});
    }

    // The Mgv questions are told by their place; a marker there narrows them further.
    for (int index = ranges::MgvFirst; index <= ranges::MgvLast && index < general.Questions; ++index) {
        if (!general[index].Category.isEmpty())
            out.push_back({general.File, general.Lines[static_cast<std::size_t>(index)].First, Severity::Warning,
                           u"question %1 is one of the Mgv questions (%2 to %3) and carries a marker too: it is shown "
                           u"only when both categories are ticked"_s.arg(index + 1).arg(ranges::MgvFirst + 1).arg(ranges::MgvLast + 1)});
    }
}

}  // namespace

std::vector<Finding> CheckProgramFolder(const QString& folder)
{
    std::vector<Finding> findings;
    std::vector<LoadedBank> banks;
    for (const BankInFolder& entry : Banks) {
        const auto content = ReadFile(QDir(folder).filePath(entry.Name), entry.Name, findings);
        if (!content)
            continue;
        banks.push_back(LoadBank(entry.Name, *content, entry.Format, entry.Role));
        CheckContent(banks.back(), *content, findings);
    }
    CheckPictures(folder, banks, findings);
    const auto general = std::find_if(banks.begin(), banks.end(), [](const auto& b) { return b.Role == BankRole::GeneralRules; });
    const auto theory = std::find_if(banks.begin(), banks.end(), [](const auto& b) { return b.Role == BankRole::DrivingTheory; });
    if (general != banks.end() && theory != banks.end())
        CheckExam(*general, *theory, findings);
    return findings;
}

}  // namespace zanmor::check

#pragma once

#include "BankCheck.h"
#include "picture/PictureFile.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// What the checks of zanmor-check share among themselves, by topic: the bytes of a file, its
// records, its pictures, and the exam.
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
    // Saved as UTF-8: every text and picture name read from it is mis-decoded, so nothing is judged
    // by them.
    bool Utf8 = false;

    const QuestionRecord& operator[](int index) const { return (*Records)[index]; }
    const RecordLines& At(int index) const { return Lines[static_cast<std::size_t>(index)]; }
    QString RawLine(int number) const { return number >= 1 && number <= Raw.size() ? Raw[number - 1] : QString(); }
    // The last line a record took, its closing line when it has one.
    int LastLine(int index) const;
    // Whether every line of a record is empty: blank lines after the last question.
    bool Blank(int index) const;
    // The last line of the last question, where questions the bank lacks would follow; 0 without one.
    int EndOfQuestions() const { return Questions > 0 ? LastLine(Questions - 1) : 0; }
};

LoadedBank LoadBank(const QString& file, const QByteArray& content, BankFormat format, BankRole role);

class Reporter {
public:
    Reporter(const LoadedBank& bank, std::vector<Finding>& out) : Bank(bank), Out(out) {}

    void Error(int line, const QString& text) { Out.push_back({Bank.File, line, Severity::Error, text}); }
    void Warning(int line, const QString& text) { Out.push_back({Bank.File, line, Severity::Warning, text}); }
    void Note(int line, const QString& text) { Out.push_back({Bank.File, line, Severity::Note, text}); }

private:
    const LoadedBank& Bank;
    std::vector<Finding>& Out;
};

// The checks of one file's content, findings appended to out.
void CheckContent(const LoadedBank& bank, const QByteArray& content, std::vector<Finding>& out);

// Bytes: whether they hold UTF-8 text (after a byte-order mark, if any), and the checks of the
// encoding, the line ends and the line lengths.
bool LooksLikeUtf8(const QByteArray& content);
void CheckBytes(const QByteArray& content, bool utf8, Reporter& report);

// The checks of one question's record. True when the record took the author's next question as
// its closing line: the record after it is that question's remains, and judging it would only
// repeat this finding.
bool CheckRecord(const LoadedBank& bank, int index, Reporter& report);

// A line quoted in a finding, cut short when long.
QString Excerpt(const QString& text, int length = 40);

// Pictures already read, by path: a picture that several questions show is read once.
using PictureVerdicts = QHash<QString, std::optional<PictureProblem>>;

// The pictures a bank names, read from the folder as the trainer reads them. A file of no known
// role is looked for under each prefix its format allows. Names found go to named when given.
void CheckNamedPictures(const LoadedBank& bank, const QDir& pictures, PictureVerdicts& verdicts, QSet<QString>* named,
                        std::vector<Finding>& out);
// A program folder's pictures: those its banks name, and those in its "kep" that no question
// shows, except under the prefixes of banks that could not be judged.
void CheckPictureFolder(const QString& folder, const std::vector<const LoadedBank*>& banks,
                        const QStringList& unjudgedPrefixes, std::vector<Finding>& out);

// Whether the exam draws the question of this number (counted from 1) of a bank of this role.
bool ExamDraws(BankRole role, int question);
// How the exam shows a question: its place at the first dot among its first five characters.
void CheckExamCaption(const LoadedBank& bank, int index, Reporter& report);
// What the exam makes of "1.dat" and "2.dat" together.
void CheckExam(const LoadedBank& general, const LoadedBank& theory, std::vector<Finding>& out);

}  // namespace zanmor::check

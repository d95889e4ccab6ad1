#pragma once

#include "bank/BankFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zanmor {

struct QuestionRecord {
    QString Text;
    QString Category;  // "Motor", "Auto" or empty
    QString OptionA;
    QString OptionB;
    QString OptionC;  // empty for a question with two options
    QString Answer;   // ordinary question: its last character is the right option's letter
    QString Picture;  // tail of the picture file name; empty without a picture
};

// The fixed store of questions, indices 0 to 1500. The number of loaded records is not kept:
// a record with an empty Text lies past the loaded questions.
class QuestionBank {
public:
    static constexpr int Capacity = 1501;

    QuestionRecord& operator[](int index) { return Records.at(static_cast<std::size_t>(index)); }
    const QuestionRecord& operator[](int index) const { return Records.at(static_cast<std::size_t>(index)); }
    static constexpr bool Holds(int index) { return index >= 0 && index < Capacity; }

    std::array<QuestionRecord, Capacity> Records;
};

void ClearBank(QuestionBank& bank);

// Where the lines of one record stand in its file, numbered from 1; 0 where the record has no such
// line. Bank authors' tools point at them.
struct RecordLines {
    int First = 0;   // the record's first line: a marker line or the question
    int Marker = 0;  // the last marker line of a general-rules question
    int Text = 0;
    int OptionA = 0;
    int OptionB = 0;
    int OptionC = 0;
    int Answer = 0;
    int Picture = 0;
    int Closing = 0;  // the line that ends the record, not read
};

// The most a bank file may hold. A full bank of 1501 records of real questions is about 1.5 MB
// (a long question, three options and the short lines, some 1000 bytes a record); the bound leaves
// room for more than twice that, and keeps a damaged or wrong file from filling the memory.
constexpr qint64 MaxBankFileBytes = 4 * 1024 * 1024;
// The most of a line the reader keeps. The longest real question is a few hundred characters; a
// line far longer (a file without line ends) is cut, so that showing it costs no more than
// showing a long question.
constexpr int MaxLineCharacters = 1000;

// Reads bank file content (Windows-1250 bytes) into the bank from firstIndex on and returns the
// index after the last record read. Malformed content never fails: short lines leave their field
// empty, a file ending mid-record leaves the rest of that record empty, lines are kept up to
// MaxLineCharacters, and records past the bank's capacity are read and dropped. When lines is given, it receives the
// lines of every record read, the dropped ones included.
int ReadBank(const QByteArray& content, BankFormat format, QuestionBank& bank, int firstIndex,
             std::vector<RecordLines>* lines = nullptr);

// The lines of bank file content as the reader sees them: decoded, without their line ends.
QStringList BankFileLines(const QByteArray& content);

// A general-rules question whose text, after a five-character prefix, asks for the crossing order.
bool IsCrossingQuestion(const QString& text);

}  // namespace zanmor

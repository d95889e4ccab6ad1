#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace zanmor {

struct QuestionRecord {
    QString Text;
    QString Category;  // "Motor", "Auto" or empty
    QString OptionA;
    QString OptionB;
    QString OptionC;   // empty for a question with two options
    QString Answer;    // ordinary question: its last character is the right option's letter
    QString Picture;   // tail of the picture file name; empty without a picture
};

enum class BankFormat { Plain, GeneralRules };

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

// Reads bank file content (Windows-1250 bytes) into the bank from firstIndex on and returns the
// index after the last record read. Malformed content never fails: short lines leave their field
// empty, a file ending mid-record leaves the rest of that record empty, and records past the
// bank's capacity are read and dropped.
int ReadBank(const QByteArray& content, BankFormat format, QuestionBank& bank, int firstIndex);

// A general-rules question whose text, after a five-character prefix, asks for the crossing order.
bool IsCrossingQuestion(const QString& text);

}  // namespace zanmor

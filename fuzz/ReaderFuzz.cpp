// Fuzz target: arbitrary bytes as a bank file of either format, read by the bank reader alone
// (ReadBank with the record lines the checker asks for, and BankFileLines), without the window
// model behind it: thousands of inputs a second where WindowFuzz.cpp runs tens. The first byte
// chooses the format, as in WindowFuzz.cpp, so both start from the same seeds, and where the
// records go: from the bank's start, or near its end, so that records past its capacity are read
// and dropped.
#include "bank/QuestionBank.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// What the reader promises, checked on every input: a broken promise ends the run as a crash.
void Require(bool promise)
{
    if (!promise)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    // Not copied, and so not followed by the terminating zero a QByteArray keeps: a read past the
    // end is caught.
    const QByteArray content =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const zanmor::BankFormat format = choice & 1 ? zanmor::BankFormat::GeneralRules : zanmor::BankFormat::Plain;
    const int firstIndex = choice & 2 ? zanmor::QuestionBank::Capacity - 3 : 0;

    static zanmor::QuestionBank bank;  // 1501 records, made once
    zanmor::ClearBank(bank);
    std::vector<zanmor::RecordLines> lines;
    const int next = zanmor::ReadBank(content, format, bank, firstIndex, &lines);
    const QStringList fileLines = zanmor::BankFileLines(content);

    Require(next - firstIndex == static_cast<int>(lines.size()));
    Require(fileLines.isEmpty() == content.isEmpty());
    // Every record begins after the one before, its line numbers lie within the file, and the lines
    // they name are the ones its fields hold, as bank authors are shown them.
    const auto lineAt = [&](int number) { return fileLines.value(number - 1); };
    int last = 0;
    for (int index = firstIndex; const zanmor::RecordLines& at : lines) {
        Require(at.First > last);
        for (const int number :
             {at.First, at.Marker, at.Text, at.OptionA, at.OptionB, at.OptionC, at.Answer, at.Picture, at.Closing}) {
            Require(number >= 0 && number <= fileLines.size());
            last = std::max(last, number);
        }
        if (zanmor::QuestionBank::Holds(index)) {
            const zanmor::QuestionRecord& record = bank[index];
            Require(record.Text == lineAt(at.Text));
            Require(record.OptionA == lineAt(at.OptionA));
            Require(record.OptionC == lineAt(at.OptionC));
        }
        ++index;
    }
    for (int index = 0; index < zanmor::QuestionBank::Capacity; ++index) {
        const zanmor::QuestionRecord& record = bank[index];
        if (index < firstIndex)
            Require(record.Text.isEmpty());
        for (const QString* field :
             {&record.Text, &record.OptionA, &record.OptionB, &record.OptionC, &record.Answer, &record.Picture})
            Require(field->size() <= zanmor::MaxLineCharacters);
    }
    return 0;
}

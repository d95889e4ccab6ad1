#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The exam's small rules as plain functions: the draw, the caption, the picture folder, the clock
// arithmetic and the verdict.
namespace zanmor {

// The exam bank holds "1.dat" from index 0 and "2.dat" from this index on.
inline constexpr int ExamSecondBankStart = 1120;

// The mode key of the exam, beside those of the practice modes (bank/Banks.h).
inline constexpr QStringView ExamModeKey = u"Teszt";

// The position drawn from a working pool of count entries: Int((count - 1) * r + 1) in single
// precision, so 1 to count - 1; position 0 is never drawn. No value when the pool offers no
// position (a single entry or none).
std::optional<int> ExamDrawPosition(int count, float r);

// The question text with the exam's progress in place of its own number: at the first "." among
// its first five characters, "50/" and the question's place replace everything up to the dot.
// A text without such a dot is shown whole.
QString ExamCaption(const QString& text, int examNumber);

// Picture names of the bank an exam index belongs to begin with this.
QString ExamPicturePrefix(int index);

// Times as the exam keeps them: seconds of the steady clock as text, up to seven significant
// digits, and read back; a text that is no number reads as 0.
QString TimeText(double seconds);
double ReadTime(const QString& text);

// Seconds from one reading of the steady clock to a later one; never below 0.
double SecondsBetween(double then, double now);
// The same in whole seconds, halves to the even neighbour, at most 32767.
std::int16_t WholeSecondsBetween(double then, double now);

// A number written with at least two digits: "05", "59", "100".
QString TwoDigits(int number);

QString CountdownCaption(int remainingSeconds);
QString ElapsedCaption(const QString& minutes, const QString& seconds);
inline const QString TimeOutCaption = QStringLiteral("Kifutottál az időből!");

// Colours of the exam's captions, as the window takes them.
namespace exam_colours {
inline const QString Black = QStringLiteral("&H00000000");
inline const QString Red = QStringLiteral("&H000000FF");
// The verdict's green and red, dark enough to read on the window's grey (at least 4.5:1); the pure
// green of old read at 1.2:1.
inline const QString VerdictGreen = QStringLiteral("&H00006000");
inline const QString VerdictRed = QStringLiteral("&H000000A0");
}  // namespace exam_colours

struct ExamVerdict {
    QString Text;
    QString Colour;  // "&H00BBGGRR"
};

// The verdict after the 50th question: passed with 10 error points or fewer, with its own texts
// for exactly 10 and exactly 11.
ExamVerdict VerdictFor(int errorPoints, int goodCount, int badCount);

}  // namespace zanmor

#pragma once

#include <QString>

// The bank file's fixed texts and columns, as the trainer reads them, bankc writes them and
// zanmor-check holds a bank against them.
namespace zanmor {

enum class BankFormat { Plain, GeneralRules };

namespace format {

// The marker lines before a special question of the general-rules bank. The category-B marker is
// accepted in two spellings.
inline const QString MotorMarker = QStringLiteral("Speciális kérdés csak motorosoknak");
inline const QString AutoMarker = QStringLiteral("Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell");
inline const QString AutoMarkerUnaccented =
    QStringLiteral("Speciális kérdés csak a \"B\" és az arra épülő kategoriákhoz kell");
// How every marker line begins: a line so beginning is meant as one.
inline const QString MarkerLeadIn = QStringLiteral("Speciális kérdés csak");

// A crossing-order question's text, after the number, its dot and blanks in exactly the first
// CrossingNumberWidth characters.
inline const QString CrossingQuestion = QStringLiteral("Az áthaladás sorrendje:");
inline constexpr int CrossingNumberWidth = 5;

// The lead-ins of the answer and picture lines. The trainer reads an ordinary answer line's last
// character only; it cuts a crossing order's line after CrossingAnswerPrefix characters and a
// picture line after PicturePrefix, so the lead-ins are written padded with blanks to them.
inline const QString AnswerLeadIn = QStringLiteral("Helyes válasz:");
inline const QString OrderLeadIn = QStringLiteral("A helyes sorrend:");
inline const QString PictureLeadIn = QStringLiteral("A kérdéshez tartozó kép:");
inline constexpr int CrossingAnswerPrefix = 17;
inline constexpr int PicturePrefix = 33;

}  // namespace format

}  // namespace zanmor

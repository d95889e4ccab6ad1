#pragma once

#include <QString>

namespace zanmor {

// A random question index from 1 to range, as Int(r * range + 1) in single precision.
int RandomQuestionIndex(float r, int range);

// A random position among count items, as Int(r * count): 0 to count - 1.
int DrawPosition(float r, int count);

// Whether an option, as it stands in the bank (beginning with its letter), is the one whose
// letter ends the answer line. Case-sensitive; an empty option or answer names nothing.
bool MatchesAnswer(const QString& option, const QString& answer);

// The option shown under the letter of its slot: "a)" in place of its own first two characters.
// A line too short to lose its letter is shown whole behind the new one.
QString Reletter(const QString& option, const QString& slotLetter);

}  // namespace zanmor

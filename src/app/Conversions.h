#pragma once

#include "app/Controls.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zanmor {

// The whole number nearest to value, halves to the even neighbour; no value when the result
// does not fit a 16-bit signed integer (or value is not a number).
std::optional<std::int16_t> RoundToInt16(double value);

// A text read as a number: blanks around it, an optional sign, digits with an optional decimal
// point (written "." or ","), and an optional exponent. No value for anything else, and for
// numbers too large for a double.
std::optional<double> ParseNumber(const QString& text);

// A single-precision number as text with up to seven significant digits, as times of day are
// kept; ParseNumber reads it back.
QString FormatSingle(float value);

// "&H" followed by hexadecimal digits (00, blue, green, red) as a colour value.
std::optional<Colour> ParseColourText(const QString& text);

// Adds to a 16-bit counter; a counter that reaches 32767 stays there rather than wrap around.
std::int16_t AddSaturated(std::int16_t counter, std::int16_t amount);

}  // namespace zanmor

#include "app/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zanmor {

std::optional<std::int16_t> RoundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double rounded = std::round(value);  // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<double> ParseNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(trimmed.size()));
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype at) {
        qsizetype end = at;
        while (end < trimmed.size() && trimmed[end] >= u'0' && trimmed[end] <= u'9')
            ascii.push_back(static_cast<char>(trimmed[end++].unicode()));
        return end - at;
    };
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
        if (trimmed[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    qsizetype mantissaDigits = digitsFrom(i);
    i += mantissaDigits;
    if (i < trimmed.size() && (trimmed[i] == u'.' || trimmed[i] == u',')) {
        ascii.push_back('.');
        const qsizetype fraction = digitsFrom(i + 1);
        mantissaDigits += fraction;
        i += 1 + fraction;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
            ascii.push_back(static_cast<char>(trimmed[i++].unicode()));
        const qsizetype exponent = digitsFrom(i);
        if (exponent == 0)
            return std::nullopt;
        i += exponent;
    }
    if (i != trimmed.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc{} || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatSingle(float value)
{
    return QString::number(static_cast<double>(value), 'g', 7);
}

std::optional<Colour> ParseColourText(const QString& text)
{
    if (!text.startsWith(QStringLiteral("&H")) || text.size() < 3 || text.size() > 10)
        return std::nullopt;
    // toUInt alone would also take blanks, a sign and a "0x" prefix.
    for (const QChar c : QStringView(text).sliced(2)) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return std::nullopt;
    }
    bool ok = false;
    const Colour value = text.sliced(2).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value;
}

std::int16_t AddSaturated(std::int16_t counter, std::int16_t amount)
{
    const int sum = counter + amount;
    if (sum > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (sum < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(sum);
}

}  // namespace zanmor

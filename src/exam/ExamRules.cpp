#include "exam/ExamRules.h"

#include "app/Conversions.h"
#include "bank/Banks.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace zanmor {

std::optional<int> ExamDrawPosition(int count, float r)
{
    const float scaled = static_cast<float>(count - 1) * r + 1.0f;
    const int position = static_cast<int>(std::floor(scaled));
    if (position < 0 || position >= count)
        return std::nullopt;
    return position;
}

QString ExamCaption(const QString& text, int examNumber)
{
    const qsizetype dot = text.left(5).indexOf(u'.');
    if (dot < 0)
        return text;
    return u"50/"_s + QString::number(examNumber) + text.sliced(dot + 1);
}

QString ExamPicturePrefix(int index)
{
    return BankOf(index < ExamSecondBankStart ? BankRole::GeneralRules : BankRole::DrivingTheory)
        .PicturePrefix.toString();
}

QString TimeText(double seconds)
{
    return FormatSingle(static_cast<float>(seconds));
}

double ReadTime(const QString& text)
{
    return ParseNumber(text).value_or(0.0);
}

double SecondsBetween(double then, double now)
{
    return std::max(now - then, 0.0);
}

std::int16_t WholeSecondsBetween(double then, double now)
{
    constexpr double Largest = std::numeric_limits<std::int16_t>::max();
    return RoundToInt16(std::min(SecondsBetween(then, now), Largest)).value_or(std::int16_t{0});
}

QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString CountdownCaption(int remainingSeconds)
{
    return u"A hátralévő idő: "_s + QString::number(remainingSeconds) + u"mp"_s;
}

QString ElapsedCaption(const QString& minutes, const QString& seconds)
{
    return u"Az eltelt idő: "_s + minutes + u':' + seconds + u"mp"_s;
}

ExamVerdict VerdictFor(int errorPoints, int goodCount, int badCount)
{
    struct Row {
        int Lowest, Highest;  // error points the row applies to
        QString Text;         // {good}, {bad} and {points} stand for the numbers
        QString Colour;
    };
    constexpr int Any = std::numeric_limits<int>::max();
    const QString& green = exam_colours::VerdictGreen;
    const QString& red = exam_colours::VerdictRed;
    // clang-format off
    // Tried in this order; exactly one row applies.
    static const Row rows[] = {
        {10,   10,  u"Határeset ezzel a 10 hibaponttal még pont átcsusztál ajállom még 1x töltsd ki a biztonság "
                    u"kedvéért mert tudod gyakorlat teszi a mestert!"_s,                                  green},
        {11,   11,  u"Határeset ezzel a 11 hibaponttal már megbuktál ezért rádfér a gyakorlás!"_s,       red},
        {-Any,  9,  u"Gratulálok 50 kérdésböl {good} kérdésre jol válaszoltál és {bad} nem ez összesen {points} "
                    u"hibapontot jelent! Ezzel a tudással már le lehet vizsgázni! Amennyiben van már "
                    u"jogositványod ugy nem kell féljél mert tisztában vagy a szabályokkal!"_s,           green},
        {12,   Any, u"Sajnálom 50 kérdésböl {bad} kérdésre rosszul válaszoltál és ez {points} hibapontot jelent! "
                    u"Ezzel a tudással még nem lehet levizsgázni! Amennyiben van már jogositványod a saját "
                    u"biztonságod érdekében még gyakorolj!"_s,                                            red},
    };
    // clang-format on
    for (const Row& row : rows) {
        if (errorPoints >= row.Lowest && errorPoints <= row.Highest) {
            QString text = row.Text;
            text.replace(u"{good}"_s, QString::number(goodCount))
                .replace(u"{bad}"_s, QString::number(badCount))
                .replace(u"{points}"_s, QString::number(errorPoints));
            return {text, row.Colour};
        }
    }
    return {};
}

}  // namespace zanmor

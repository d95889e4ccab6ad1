#include "practice/Dealing.h"

#include <algorithm>

namespace zanmor {

int RandomQuestionIndex(float r, int range)
{
    const float scaled = r * static_cast<float>(range) + 1.0f;
    return std::clamp(static_cast<int>(scaled), 1, range);
}

int DrawPosition(float r, int count)
{
    const float scaled = r * static_cast<float>(count);
    return std::clamp(static_cast<int>(scaled), 0, count - 1);
}

bool MatchesAnswer(const QString& option, const QString& answer)
{
    return !option.isEmpty() && !answer.isEmpty() && option.front() == answer.back();
}

QString Reletter(const QString& option, const QString& slotLetter)
{
    return slotLetter + (option.size() < 2 ? option : option.sliced(2));
}

}  // namespace zanmor

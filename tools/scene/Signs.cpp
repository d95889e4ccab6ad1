// The sign catalogue: finding a sign by its name, checking its values, drawing it in a box. The
// faces are in SignsRules.cpp and SignsWarnings.cpp, the plates in SignsPlates.cpp.
#include "Signs.h"

#include "SignsDraw.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace scene {

namespace {

using signs::SignEntry;
using signs::Value;

// Searches the rule, warning and information lists in that order and returns the first entry whose
// name matches exactly, so a name repeated in a later list is never reached; nullptr when no list
// has it.
const SignEntry* Find(const QString& name)
{
    for (const auto* list : {&signs::RuleSigns(), &signs::WarningSigns(), &signs::InformationSigns()}) {
        for (const SignEntry& entry : *list) {
            if (name == QLatin1StringView(entry.Name))
                return &entry;
        }
    }
    return nullptr;
}

// A number with one decimal at most (a point, as the source writes it) within a range.
bool Decimal(const QString& text, double least, double most)
{
    // The form allows one to three digits and at most one digit after a point, so "7.5" and "60"
    // pass while "7.25" and "7,5" fail; the range then rejects, for example, "60.5" as tonnes.
    static const QRegularExpression form(u"^[0-9]{1,3}(\\.[0-9])?$"_s);
    const double value = text.toDouble();
    return form.match(text).hasMatch() && value >= least && value <= most;
}

bool Whole(const QString& text, int least, int most)
{
    // No leading zero and at most four digits, so the number stays small; the range applies after
    // the form, so "135" passes the form but fails a speed's 130.
    static const QRegularExpression form(u"^[1-9][0-9]{0,3}$"_s);
    const int value = text.toInt();
    return form.match(text).hasMatch() && value >= least && value <= most;
}

bool TownName(const QString& text)
{
    // A name of letters, maybe two words or a hyphen; longer ones would shrink on the board.
    static const QRegularExpression form(u"^\\p{Lu}[\\p{L}\\- ]{0,15}$"_s);
    // The form caps the name at 16 characters, starting with an upper-case letter; the two extra
    // checks reject "Szeged " with its trailing space and any doubled space between words.
    return form.match(text).hasMatch() && !text.endsWith(u' ') && !text.contains(u"  "_s);
}

bool Valid(Value kind, const QString& value)
{
    switch (kind) {
    // A sign without a value accepts none; CheckSign settles None before it calls this.
    case Value::None:
        return false;
    case Value::Speed:
        // Speeds must also be multiples of 5: "45" passes, "42" fails.
        return Whole(value, 5, 130) && value.toInt() % 5 == 0;
    case Value::Tonnes:
        return Decimal(value, 0.5, 60);
    case Value::Metres:
        return Decimal(value, 0.5, 9.9);
    case Value::Percent:
        return Whole(value, 1, 30);
    case Value::Bars:
        return Whole(value, 1, 3);
    case Value::Town:
        return TownName(value);
    case Value::Side:
        return value == u"left"_s || value == u"right"_s;
    }
    // Reached only for a kind outside the enumerators.
    return false;
}

// What a value must be, for the message, and its placeholder in the names' list.
QString Need(Value kind)
{
    switch (kind) {
    case Value::None:
        return {};
    case Value::Speed:
        return u"a whole number from 5 to 130 in steps of 5"_s;
    case Value::Tonnes:
        return u"tonnes from 0.5 to 60 with one decimal at most, e.g. 7.5"_s;
    case Value::Metres:
        return u"metres from 0.5 to 9.9 with one decimal at most, e.g. 3.5"_s;
    case Value::Percent:
        return u"a whole percentage from 1 to 30"_s;
    case Value::Bars:
        return u"its number of bars: 1, 2 or 3"_s;
    case Value::Town:
        return u"a town name in quotes, a capital and at most 16 letters, e.g. \"Szeged\""_s;
    case Value::Side:
        return u"the side of the lane that ends: left or right"_s;
    }
    return {};
}

QString Placeholder(Value kind)
{
    // Speed and Percent share " N"; the leading space lets SignNames append the placeholder
    // straight to the name.
    switch (kind) {
    case Value::None:
        return {};
    case Value::Speed:
    case Value::Percent:
        return u" N"_s;
    case Value::Tonnes:
        return u" TONNES"_s;
    case Value::Metres:
        return u" METRES"_s;
    case Value::Bars:
        return u" 1|2|3"_s;
    case Value::Town:
        return u" \"Name\""_s;
    case Value::Side:
        return u" left|right"_s;
    }
    return {};
}

}  // namespace

// Checks in order: a name at all, a known name, then the value; a sign without a value must come
// as one word, a sign with one as exactly two, so a Speed sign with "40" passes while "42" or "40
// km" gets the Need message.
QString CheckSign(const QStringList& words)
{
    if (words.isEmpty())
        return u"a sign needs its name"_s;
    const SignEntry* entry = Find(words[0]);
    if (!entry)
        return u"unknown sign \"%1\""_s.arg(words[0]);
    if (entry->Kind == Value::None)
        return words.size() == 1 ? QString() : u"%1 takes no value"_s.arg(words[0]);
    if (words.size() != 2 || !Valid(entry->Kind, words[1]))
        return u"%1 needs %2"_s.arg(words[0], Need(entry->Kind));
    return {};
}

double SignAspect(const QStringList& words)
{
    // value(0) gives an empty string for empty words, which matches no entry, so an empty or
    // unknown list gets aspect 1 instead of failing.
    const SignEntry* entry = Find(words.value(0));
    if (!entry)
        return 1;
    // A zero aspect in the entry hands the choice to the town board, whose width follows its name.
    return entry->Aspect > 0 ? entry->Aspect : signs::TownBoardAspect(words);
}

void DrawSign(QPainter& painter, const QRectF& box, const QStringList& words)
{
    // Invalid words draw nothing; passing the check also guarantees below that words[0] exists and
    // Find succeeds.
    if (!CheckSign(words).isEmpty())
        return;
    // Saving and restoring keep EnterUnits' translation and scale, and whatever the face sets, out
    // of the caller's painter.
    painter.save();
    signs::EnterUnits(painter, box, SignAspect(words));
    Find(words[0])->Draw(painter, words);
    painter.restore();
}

QStringList SignNames()
{
    // Names come in catalogue order, each followed by its placeholder, so a Speed entry gives its
    // name then " N" and an entry without a value gives its name alone.
    QStringList names;
    for (const auto* list : {&signs::RuleSigns(), &signs::WarningSigns(), &signs::InformationSigns()}) {
        for (const SignEntry& entry : *list)
            names.append(QLatin1StringView(entry.Name) + Placeholder(entry.Kind));
    }
    return names;
}

}  // namespace scene

// The additional plates under a sign: a white plate with a black rim and a text or pictogram,
// drawn 100 units high like the signs. Their texts fill two thirds of the plate's height: a plate
// under a small sign is only about 24 drawn pixels high.
#include "Signs.h"

#include "SignsDraw.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scene {

namespace {

using namespace signs;

// Every plate's first word must be one of these; CheckPlate lists them in this order when it
// rejects a kind.
const QStringList Kinds = {u"distance"_s,  u"length"_s,          u"time"_s, u"vehicle"_s, u"course"_s,
                           u"direction"_s, u"except-bicycles"_s, u"text"_s};
const QStringList VehicleKinds = {u"lorry"_s, u"car"_s, u"bus"_s, u"motorcycle"_s, u"tractor"_s, u"trailer"_s};
// The order matches the ends table in Course, which looks each arm up by Arms.indexOf.
const QStringList Arms = {u"south"_s, u"east"_s, u"north"_s, u"west"_s};
// PlateAspect and DrawPlate both use this, so the width a plate is given matches the text box
// later drawn in it.
constexpr double TextHeight = 64;

bool Metres(const QString& text)
{
    // One to four digits with no leading zero: "7" and "9999" pass, while "0", "07" and "10000"
    // fail.
    static const QRegularExpression form(u"^[1-9][0-9]{0,3}$"_s);
    return form.match(text).hasMatch();
}

// "8-18", "6:30-20": hours of the day, the end after the start.
bool TimeRange(const QString& text)
{
    // Minutes are optional on either side; a missing one is captured empty and toInt turns it into
    // 0. Example: "6:30-20" gives from 390 and to 1200, so it passes; "20-8" and "8-25" fail,
    // while "8-24" passes because 1440 is allowed.
    static const QRegularExpression form(u"^([0-9]{1,2})(?::([0-5][0-9]))?-([0-9]{1,2})(?::([0-5][0-9]))?$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const int from = match.captured(1).toInt() * 60 + match.captured(2).toInt();
    const int to = match.captured(3).toInt() * 60 + match.captured(4).toInt();
    return from < to && to <= 24 * 60;
}

// The text a plate shows, empty for the plates of pictograms.
QString PlateText(const QStringList& words)
{
    // Expects words that CheckPlate accepted, so words[1] exists for each kind read below.
    const QString& kind = words[0];
    if (kind == u"distance"_s || kind == u"length"_s)
        return words[1] + u" m"_s;
    if (kind == u"time"_s)
        return QString(words[1]).replace(u'-', u'\u2013') + u" h"_s;
    if (kind == u"text"_s)
        return words[1];
    // Pictogram plates and unknown kinds get an empty text, and PlateAspect gives them a fixed
    // width.
    return {};
}

void Course(QPainter& painter, const QStringList& arms)
{
    const QPointF ends[] = {{0, 38}, {38, 0}, {0, -38}, {-38, 0}};
    // The side roads first, so the main road's thick lines cover the middle.
    for (qsizetype i = arms.size() - 1; i >= 0; --i) {
        const QPointF end = ends[Arms.indexOf(arms[i])];
        // The first two arms are the main road, drawn 14 wide; the side arms are 6 wide.
        Bar(painter, {QPointF(0, 0), end}, i < 2 ? 14 : 6, Black);
    }
}

}  // namespace

// Returns an empty string when the words are valid, otherwise a message for the user; DrawPlate
// draws nothing unless this is empty.
QString CheckPlate(const QStringList& words)
{
    if (words.isEmpty())
        return u"a plate needs its kind"_s;
    const QString& kind = words[0];
    if (!Kinds.contains(kind))
        return u"unknown plate \"%1\" (%2)"_s.arg(kind, Kinds.join(u", "_s));
    if (kind == u"course"_s) {
        QStringList arms = words.sliced(1);
        const bool known = std::all_of(arms.begin(), arms.end(), [](const QString& arm) { return Arms.contains(arm); });
        // Because sliced makes a copy, removeDuplicates leaves words unchanged. It returns how
        // many entries it dropped, so "course south south east" fails here. Short-circuiting means
        // it runs only once the count and the names have passed.
        if (arms.size() < 3 || arms.size() > 4 || !known || arms.removeDuplicates() > 0)
            return u"course needs three or four different arms (south, east, north, west), the main road's two first"_s;
        return {};
    }
    if (kind == u"except-bicycles"_s)
        return words.size() == 1 ? QString() : u"except-bicycles takes no value"_s;
    // value(1) is empty when there is no second word, and one requires exactly one value, so a
    // missing or extra word fails each check below.
    const QString value = words.value(1);
    const bool one = words.size() == 2;
    if ((kind == u"distance"_s || kind == u"length"_s) && !(one && Metres(value)))
        return u"%1 needs whole metres from 1 to 9999"_s.arg(kind);
    if (kind == u"time"_s && !(one && TimeRange(value)))
        return u"time needs hours of the day, e.g. 8-18 or 6:30-20"_s;
    if (kind == u"vehicle"_s && !(one && VehicleKinds.contains(value)))
        return u"vehicle needs one of %1"_s.arg(VehicleKinds.join(u", "_s));
    if (kind == u"direction"_s && !(one && (value == u"left"_s || value == u"right"_s)))
        return u"direction needs left or right"_s;
    // The text may not start or end with spaces and may have at most 16 UTF-16 code units; an
    // empty text passes.
    if (kind == u"text"_s && !(one && value.trimmed() == value && value.size() <= 16))
        return u"text needs a short text in quotes, at most 16 letters"_s;
    return {};
}

// Width over height; the plate is 100 units high, so its width is this times 100.
double PlateAspect(const QStringList& words)
{
    const QString& kind = words.value(0);
    if (kind == u"course"_s)
        return 1;
    if (kind == u"vehicle"_s || kind == u"direction"_s)
        return 1.8;
    if (kind == u"except-bicycles"_s)
        return (TextAspect(u"kivéve"_s) * TextHeight * 0.8 + 108) / 100;
    const QString text = PlateText(words);
    if (text.isEmpty())
        return 2;
    // A length plate gets 30 more units for its arrows, which DrawPlate puts at the left edge and
    // moves the text 26 past.
    const double arrows = kind == u"length"_s ? 30 : 0;
    // The 24 is a 12-unit margin on each side; the floor of 1.4 keeps a short text such as "5 m"
    // on a plate at least 140 wide.
    return std::max(1.4, (TextAspect(text) * TextHeight + 24 + arrows) / 100);
}

void DrawPlate(QPainter& painter, const QRectF& box, const QStringList& words)
{
    if (!CheckPlate(words).isEmpty())
        return;
    const double aspect = PlateAspect(words);
    const double half = aspect * 50;
    const QString& kind = words[0];
    // This save and the restore at the end keep EnterUnits and the mirroring of a left arrow from
    // reaching the caller's painter.
    painter.save();
    EnterUnits(painter, box, aspect);
    WhiteBoard(painter, half, 5, 8);
    if (kind == u"course"_s) {
        Course(painter, words.sliced(1));
    } else if (kind == u"vehicle"_s) {
        Vehicle(painter, QRectF(-half + 16, -30, half * 2 - 32, 60), words[1], Black);
    } else if (kind == u"direction"_s) {
        if (words[1] == u"left"_s)
            painter.scale(-1, 1);
        Arrow(painter, {{-half + 16, 0}, {half - 14, 0}}, 16, 34, Black);
    } else if (kind == u"except-bicycles"_s) {
        // The bicycle takes the last 96 units (a 12 gap, a 72 box and a 12 margin); the word fills
        // the space from the left margin up to split.
        const double split = half - 96;
        Text(painter, QRectF(-half + 12, -TextHeight * 0.4, split + half - 12, TextHeight * 0.8), u"kivéve"_s, Black);
        Bicycle(painter, QRectF(split + 12, -32, 72, 64), Black);
    } else {
        double left = -half + 12;
        if (kind == u"length"_s) {
            // The arrows up and down: the rule holds for that length from the sign on.
            Arrow(painter, {{-half + 24, 0}, {-half + 24, -38}}, 6, 16, Black);
            Arrow(painter, {{-half + 24, 0}, {-half + 24, 38}}, 6, 16, Black);
            left += 26;
        }
        Text(painter, QRectF(left, -TextHeight / 2, half - 12 - left, TextHeight), PlateText(words), Black);
    }
    painter.restore();
}

// One usage line per kind, in Kinds order; the capitals and the bar-separated lists describe the
// values CheckPlate accepts.
QStringList PlateNames()
{
    return {u"distance METRES"_s,
            u"length METRES"_s,
            u"time FROM-TO"_s,
            u"vehicle lorry|car|bus|motorcycle|tractor|trailer"_s,
            u"course ARM ARM ARM [ARM]"_s,
            u"direction left|right"_s,
            u"except-bicycles"_s,
            u"text \"Text\""_s};
}

}  // namespace scene

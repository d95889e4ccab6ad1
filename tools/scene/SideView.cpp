// The side view: vehicles seen from the side on a road, and diagrams of objects, gauges and
// marks. A picture is one panel or two side by side (for comparisons), each laid out on a grid:
// "at X" runs from 0 (left edge) to 100 (right edge) of its panel, "up Y" from 0 (bottom) to 100
// (top) of the picture; the road lies at up 12. Vehicles stand on the road and objects sit in the
// middle of the panel unless "up" moves them. Every text is a few big words: the picture speaks by
// its drawing, and never prints the answer of its question. Every line form, with an example, is
// listed in docs/scenes.md; a panel holds at most 6 items, which must not overlap nor leave it.
#include "Scene.h"
#include "SideBlocks.h"
#include "SidePanels.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scene {
namespace {

using side::Mark;
using side::MarkKind;
using side::Object;
using side::ObjectKind;
using side::Vehicle;
using side::VehicleKind;
using sidepanels::Panel;
using sidepanels::Placed;

constexpr int MaxPanels = 2;
constexpr int MaxItems = 6;
constexpr int MaxTextLetters = 16;

const QStringList VehicleNames = {u"car"_s, u"van"_s, u"lorry"_s, u"tractor"_s, u"motorcycle"_s};
const QStringList ObjectNames = {u"gauge"_s,   u"tyre"_s,   u"battery"_s,      u"extinguisher"_s, u"fire-triangle"_s,
                                 u"goggles"_s, u"gloves"_s, u"hazard-plate"_s, u"gears"_s,        u"warning-triangle"_s,
                                 u"obstacle"_s};
const QStringList MarkNames = {u"text"_s, u"marker"_s, u"arrow"_s, u"distance"_s, u"band"_s};

// Looks the name up in a list that runs parallel to the colour table, so both must keep the same
// order and length. For example, "grey" is at index 4 and gives (150, 150, 160). Any name not in
// the list gives nullopt.
std::optional<QColor> ColourNamed(const QString& name)
{
    static const QStringList names = {u"blue"_s, u"red"_s,    u"yellow"_s, u"green"_s,
                                      u"grey"_s, u"orange"_s, u"white"_s,  u"black"_s};
    static const QColor colours[] = {{40, 110, 200},  {205, 40, 40},  {235, 185, 40},  {35, 150, 65},
                                     {150, 150, 160}, {240, 140, 20}, {255, 255, 255}, {30, 30, 30}};
    const qsizetype index = names.indexOf(name);
    return index < 0 ? std::nullopt : std::optional<QColor>(colours[index]);
}

// Turns a side-view scene's lines into panels. It works on one line at a time, and its members At,
// Words and Next hold that line's number, its words and the reading position. Failed stays set
// once any complaint is made, so Read returns nothing. Because each option loop stops on Failed,
// later lines have their first word checked but none of their other words read.
class SideReader {
public:
    explicit SideReader(Problems& problems) : Errors(problems) {}

    // Checks each line in order. A "side" or "panel" line opens a panel, and any other word adds
    // an item to the last panel. The panels are laid out only when no line has failed.
    std::optional<std::vector<Panel>> Read(const std::vector<Line>& lines)
    {
        for (const Line& line : lines) {
            // Reading restarts at index 1 for each line, because index 0 is the word that chose
            // the branch.
            At = line.Number;
            Words = line.Words;
            Next = 1;
            const QString& what = Words[0];
            if (what == u"side"_s) {
                // A "side" line must come first and only once. After it, each "panel" line adds a
                // panel until MaxPanels is reached.
                if (!Panels.empty())
                    Fail(u"a second \"side\" line"_s);
                else
                    NewPanel();
            } else if (what == u"panel"_s) {
                if (Panels.size() == MaxPanels)
                    Fail(u"a side view has at most %1 panels"_s.arg(MaxPanels));
                else
                    NewPanel();
            } else if (Panels.empty()) {
                // Reading stops here, because each later branch writes into Panels.back(), which
                // does not exist yet.
                Fail(u"the scene begins with a \"side\" line"_s);
                return std::nullopt;
            } else if (Panels.back().Items() == MaxItems) {
                // The limit is checked before the line's words are read, so the seventh item line
                // is refused whatever it holds.
                Fail(u"a panel holds at most %1 items"_s.arg(MaxItems));
            } else if (VehicleNames.contains(what)) {
                VehicleLine();
            } else if (ObjectNames.contains(what)) {
                ObjectLine();
            } else if (MarkNames.contains(what)) {
                MarkLine();
            } else {
                Fail(u"unknown scene word \"%1\""_s.arg(what));
            }
        }
        if (Failed)
            return std::nullopt;
        // The layout can fail on items it places. It reports through FailAt with each item's own
        // line, because At still holds the last line read.
        sidepanels::LayOut(Panels, [this](int line, const QString& what) { FailAt(line, what); });
        return Failed ? std::nullopt : std::optional<std::vector<Panel>>(Panels);
    }

private:
    void Fail(const QString& what)
    {
        Errors.Add(At, what);
        Failed = true;
    }
    void FailAt(int line, const QString& what)
    {
        Errors.Add(line, what);
        Failed = true;
    }

    bool More() const { return Next < Words.size(); }
    // Past the end this returns an empty word. Number, Either, Colour and the gear check then
    // complain about "" instead of reading out of range.
    QString Take() { return More() ? Words[Next++] : QString(); }

    // The next word as one of two: 0 for the first, 1 for the second; anything else is refused
    // with the complaint ("a beam is \"low\" or \"high\"").
    std::optional<int> Either(const QString& first, const QString& second, const QString& complaint)
    {
        // The word is used up even when refused. The caller gets nullopt, and Failed is already
        // set.
        const QString word = Take();
        if (word == first || word == second)
            return word == first ? 0 : 1;
        Fail(u"%1, not \"%2\""_s.arg(complaint, word));
        return std::nullopt;
    }

    std::optional<double> Number(const QString& word, double low, double high, const QString& what)
    {
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < low || value > high) {
            Fail(u"%1 is a number from %2 to %3, not \"%4\""_s.arg(what).arg(low).arg(high).arg(word));
            return std::nullopt;
        }
        return value;
    }

    std::optional<QString> Text(const QString& what, int most = MaxTextLetters)
    {
        if (!More()) {
            Fail(u"\"%1\" needs a text after it"_s.arg(what));
            return std::nullopt;
        }
        const QString text = Take();
        // QString::size counts UTF-16 units, so "most" is the limit on those units. Callers pass 6
        // for a gauge's unit, 4 for an extinguisher label and 2 for a marker.
        if (text.size() > most) {
            Fail(
                u"the text \"%1\" is longer than %2 letters and does not read at the shown size"_s.arg(text).arg(most));
            return std::nullopt;
        }
        return text;
    }

    std::optional<QColor> Colour()
    {
        const QString word = Take();
        // The colour word is used up even when it is unknown, so reading goes on from the word
        // after it.
        const std::optional<QColor> colour = ColourNamed(word);
        if (!colour)
            Fail(u"unknown colour \"%1\""_s.arg(word));
        return colour;
    }

    // The words every placed item shares: "at X", "up Y"; true when the word was one of them.
    bool Position(const QString& word, Placed& placed, bool& hasAt)
    {
        // This returns true for "at" or "up" even when the number after it was refused, so the
        // caller does not also report the word as unknown. Only "at" sets hasAt.
        if (word == u"at"_s) {
            hasAt = true;
            if (const std::optional<double> x = Number(Take(), 0, 100, u"\"at\""_s))
                placed.X = *x;
            return true;
        }
        if (word == u"up"_s) {
            if (const std::optional<double> y = Number(Take(), 0, 100, u"\"up\""_s))
                placed.Y = *y;
            return true;
        }
        return false;
    }

    void Unknown(const QString& word) { Fail(u"unknown word \"%1\" in a %2 line"_s.arg(word, Words[0])); }

    void NewPanel()
    {
        Panel panel;
        panel.Line = At;
        side::Ground& ground = panel.Ground;
        // Words like road, water and night can come in any order and may repeat.
        while (More() && !Failed) {
            const QString word = Take();
            if (word == u"road"_s) {
                ground.Road = true;
            } else if (word == u"water"_s) {
                // Water implies a road, and so does a slope (see the line below the slope sign).
                ground.Water = ground.Road = true;
            } else if (word == u"night"_s) {
                ground.Night = true;
            } else if (word == u"slope"_s) {
                const std::optional<int> up = Either(u"up"_s, u"down"_s, u"a slope goes \"up\" or \"down\""_s);
                if (!up)
                    break;
                const QString size = Take();
                bool ok = false;
                const int percent = size.toInt(&ok);
                if (!ok || percent < 1 || percent > 30) {
                    Fail(u"a slope is 1 to 30 %, not \"%1\""_s.arg(size));
                    break;
                }
                // The slope is stored with its direction as the sign. For example, "slope down 8"
                // gives -8 and "slope up 12" gives 12.
                ground.Slope = *up == 0 ? percent : -percent;
                ground.Road = true;
            } else {
                Unknown(word);
            }
        }
        // The panel is added even when one of its words failed; Read then returns nothing anyway.
        Panels.push_back(panel);
    }

    void VehicleLine()
    {
        // The item keeps its line number and kind word, so later complaints, such as those from
        // layout, can name it. X starts at 0, and the three optional coordinates start empty.
        Placed placed{At, Words[0], 0, {}, {}, {}};
        Vehicle vehicle;
        // The kind comes from the word's index, so VehicleNames must list the words in the order
        // of VehicleKind.
        vehicle.Kind = static_cast<VehicleKind>(VehicleNames.indexOf(Words[0]));
        vehicle.Colour = *ColourNamed(u"blue"_s);
        bool hasAt = false;
        bool labelled = false;
        while (More() && !Failed) {
            const QString word = Take();
            if (Position(word, placed, hasAt)) {
                // Vehicles are placed by "at" alone. Any "up", whether before or after "at",
                // leaves Y set and is refused.
                if (placed.Y)
                    Fail(u"a vehicle stands on the road: no \"up\""_s);
            } else if (word == u"facing"_s) {
                // When the word is neither left nor right, the comparison is false and the vehicle
                // faces right. The complaint is already recorded.
                vehicle.FacingLeft = Either(u"left"_s, u"right"_s, u"a vehicle faces \"left\" or \"right\""_s) == 0;
            } else if (word == u"colour"_s) {
                if (const std::optional<QColor> colour = Colour())
                    vehicle.Colour = *colour;
            } else if (word == u"small"_s || word == u"large"_s) {
                // When both size words appear, the last one wins.
                vehicle.Scale = word == u"small"_s ? 0.7 : 1.3;
            } else if (word == u"roof-box"_s) {
                vehicle.RoofBox = true;
            } else if (word == u"trailer"_s) {
                vehicle.Trailer = true;
            } else if (word == u"load"_s) {
                if (const std::optional<double> count = Number(Take(), 1, 3, u"a load's boxes"_s))
                    vehicle.Load = static_cast<int>(*count);
                // Number accepts any value from 1 to 3, and the cast would truncate 2.5 to 2. So a
                // dot in the word just read is refused, which covers "2.0" too. Load stays 0 when
                // Number itself failed, so only one complaint is made.
                if (vehicle.Load != 0 && Words[Next - 1].contains(u'.'))
                    Fail(u"a load is a whole number of boxes"_s);
            } else if (word == u"overhang"_s) {
                vehicle.Overhang = true;
            } else if (word == u"straps"_s) {
                vehicle.Straps = true;
            } else if (word == u"sliding"_s) {
                vehicle.Sliding = true;
            } else if (word == u"on"_s) {
                if (const auto on = Either(u"jack"_s, u"stands"_s, u"a vehicle stands \"on jack\" or \"on stands\""_s))
                    vehicle.Lifted = *on == 0 ? side::Lift::Jack : side::Lift::Stands;
            } else if (word == u"beam"_s) {
                if (const auto beam = Either(u"low"_s, u"high"_s, u"a beam is \"low\" or \"high\""_s))
                    vehicle.Lamps = *beam == 0 ? side::Beam::Low : side::Beam::High;
            } else if (word == u"exhaust"_s) {
                vehicle.Exhaust = true;
            } else if (word == u"garage"_s) {
                vehicle.Garage = true;
            } else if (word == u"braking"_s) {
                vehicle.Braking = true;
            } else if (word == u"moving"_s) {
                vehicle.Moving = true;
            } else if (word == u"label"_s) {
                labelled = true;
                if (const std::optional<QString> text = Text(word))
                    vehicle.MovingLabel = *text;
            } else if (word == u"tow"_s) {
                if (const auto tow = Either(u"rope"_s, u"bar"_s, u"a vehicle tows with a \"rope\" or a \"bar\""_s))
                    vehicle.Towing = *tow == 0 ? side::Tow::Rope : side::Tow::Bar;
            } else if (word == u"flag"_s) {
                vehicle.Flag = true;
            } else {
                Unknown(word);
            }
        }
        if (Failed)
            return;
        // These checks run in order after every word has been read: first a position, then a label
        // only together with "moving", then the shared vehicle check, whose non-empty text is the
        // complaint.
        if (!hasAt)
            return Fail(u"\"%1\" needs \"at X\""_s.arg(Words[0]));
        if (labelled && !vehicle.Moving)
            return Fail(u"a vehicle's label names its \"moving\" arrow"_s);
        if (const QString refused = side::VehicleRefuses(vehicle); !refused.isEmpty())
            return Fail(refused);
        Panels.back().Vehicles.emplace_back(placed, vehicle);
    }

    void Zone(Object& gauge, const QColor& colour)
    {
        // A zone is two numbers following its colour word. The end is read only when the start is
        // valid. Whether the range fits the gauge is checked after the whole line has been read.
        const std::optional<double> from = Number(Take(), 0, 1e6, u"a zone's start"_s);
        const std::optional<double> to = from ? Number(Take(), 0, 1e6, u"a zone's end"_s) : std::nullopt;
        if (from && to)
            gauge.Zones.push_back({*from, *to, colour});
    }

    void ObjectLine()
    {
        Placed placed{At, Words[0], 0, {}, {}, {}};
        Object object;
        // As with vehicles, ObjectNames must list the words in the order of ObjectKind.
        object.Kind = static_cast<ObjectKind>(ObjectNames.indexOf(Words[0]));
        const bool gauge = object.Kind == ObjectKind::Gauge;
        if (gauge) {
            if (Words.size() < 4 || Words[2] != u"of"_s)
                return Fail(u"the line reads \"scene: gauge VALUE of MAX at X\""_s);
            // MAX is read first so that it can bound VALUE. For example, "gauge 35 of 30" refuses
            // the 35.
            const std::optional<double> maximum = Number(Words[3], 0.1, 100000, u"a gauge's MAX"_s);
            const std::optional<double> value =
                maximum ? Number(Words[1], 0, *maximum, u"a gauge's VALUE"_s) : std::nullopt;
            if (!maximum || !value)
                return;
            object.Maximum = *maximum;
            object.Value = *value;
            // The default step is the largest power of ten not above MAX, made smaller until the
            // dial has at least four parts. For MAX 250: 100 gives 2.5 parts, so it is halved to
            // 50 (5 parts). For MAX 120: 1.2 parts is below 2, so it is divided by 5 to 20 (6
            // parts). For MAX 8 the step stays 1.
            object.Step = std::pow(10, std::floor(std::log10(*maximum)));
            if (*maximum / object.Step < 4)
                object.Step /= *maximum / object.Step < 2 ? 5 : 2;
            // The option loop then starts after the fixed "VALUE of MAX" words.
            Next = 4;
        }
        if (object.Kind == ObjectKind::HazardPlate) {
            // The hazard number is two or three digits with an optional leading X, and the
            // substance number is exactly four digits.
            static const QRegularExpression hazard(u"^X?[0-9]{2,3}$"_s), substance(u"^[0-9]{4}$"_s);
            if (Words.size() < 3 || !hazard.match(Words[1]).hasMatch() || !substance.match(Words[2]).hasMatch())
                return Fail(u"the line reads \"scene: hazard-plate 33 1203 at X\": a hazard number of two or three "
                            "digits over a four-digit substance number"_s);
            object.Label = Words[1];
            object.Lower = Words[2];
            Next = 3;
        }
        // Three empty sides are made up front so that "left", "right" and "base" can write to
        // indexes 0, 1 and 2.
        if (object.Kind == ObjectKind::FireTriangle)
            object.Sides = {QString(), QString(), QString()};
        bool hasAt = false;
        // A word that belongs to one object kind is reported as unknown on any other kind. The
        // result tells the caller whether to apply it.
        const auto only = [&](ObjectKind kind, const QString& word) {
            if (object.Kind != kind)
                Unknown(word);
            return object.Kind == kind;
        };
        while (More() && !Failed) {
            const QString word = Take();
            if (Position(word, placed, hasAt)) {
                if (placed.Y && side::StandsOnGround(object.Kind))
                    Fail(u"a %1 stands on the road: no \"up\""_s.arg(Words[0]));
            } else if (word == u"small"_s || word == u"large"_s) {
                object.Scale = word == u"small"_s ? 0.7 : 1.25;
            } else if (gauge && word == u"step"_s) {
                // An explicit step overrides the derived one, but must still pass the division
                // check at the end of the line.
                if (const std::optional<double> step = Number(Take(), 0.01, object.Maximum, u"a gauge's step"_s))
                    object.Step = *step;
            } else if (gauge && word == u"unit"_s) {
                if (const std::optional<QString> text = Text(word, 6))
                    object.Unit = *text;
            } else if (gauge && (word == u"green"_s || word == u"yellow"_s || word == u"red"_s)) {
                // The colour word names both the option and the zone's colour, so it must be one
                // of ColourNamed's names.
                Zone(object, *ColourNamed(word));
            } else if (gauge && (word == u"hose"_s || word == u"zoom"_s)) {
                object.Linked = word == u"hose"_s ? side::Link::Hose : side::Link::Zoom;
            } else if (word == u"water"_s) {
                if (only(ObjectKind::Tyre, word))
                    object.Water = true;
            } else if (word == u"cables"_s) {
                if (only(ObjectKind::Battery, word))
                    object.Cables = true;
            } else if (word == u"label"_s) {
                if (only(ObjectKind::Extinguisher, word))
                    if (const std::optional<QString> text = Text(word, 4))
                        object.Label = *text;
            } else if (word == u"left"_s || word == u"right"_s || word == u"base"_s) {
                if (only(ObjectKind::FireTriangle, word))
                    if (const std::optional<QString> text = Text(word))
                        object.Sides[word == u"left"_s ? 0 : word == u"right"_s ? 1 : 2] = *text;
            } else if (word == u"chosen"_s) {
                if (only(ObjectKind::Gears, word)) {
                    // The gear is taken as it is and then checked, so a missing word is refused as
                    // "".
                    object.Chosen = Take();
                    if (!QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"R"_s}.contains(object.Chosen))
                        Fail(u"the gears are 1 to 5 and R, not \"%1\""_s.arg(object.Chosen));
                }
            } else {
                Unknown(word);
            }
        }
        if (Failed)
            return;
        if (!hasAt)
            return Fail(u"\"%1\" needs \"at X\""_s.arg(Words[0]));
        if (gauge) {
            // The step must divide MAX into a whole number of parts, within 1e-6, and into no more
            // than 10. For example, MAX 100 with step 30 gives 3.33 parts and is refused, while
            // step 10 gives exactly 10 and is accepted.
            const double divisions = object.Maximum / object.Step;
            if (std::abs(divisions - std::round(divisions)) > 1e-6 || divisions > 10)
                return Fail(u"a gauge's step divides its MAX into at most 10 parts"_s);
            for (const side::Zone& zone : object.Zones)
                if (zone.From >= zone.To || zone.To > object.Maximum)
                    return Fail(u"a zone runs from a lower to a higher value within 0 to %1"_s.arg(object.Maximum));
            if (object.Linked != side::Link::None) {
                const auto& objects = Panels.back().Objects;
                // The link always joins to the object added just before in the same panel. So the
                // tyre or extinguisher line must come directly before the gauge, and an item on
                // another line kind does not count as "before".
                if (objects.empty() || !side::HasPort(objects.back().second.Kind))
                    return Fail(u"a hose or zoom joins the gauge to a tyre or an extinguisher on the line before"_s);
            }
        }
        Panels.back().Objects.emplace_back(placed, object);
    }

    void MarkLine()
    {
        Placed placed{At, Words[0], 0, {}, {}, {}};
        Mark mark;
        mark.Kind = static_cast<MarkKind>(MarkNames.indexOf(Words[0]));
        // The default ink is white on a night panel, so marks stay visible there.
        mark.Colour = Panels.back().Ground.Night ? Qt::white : side::Ink;
        const bool span =
            mark.Kind == MarkKind::Arrow || mark.Kind == MarkKind::Distance || mark.Kind == MarkKind::Band;
        bool hasAt = false, hasFrom = false, hasTo = false, hasColour = false;
        // A text or marker takes its text directly after the kind word, before any option. A
        // marker allows only 2 letters.
        if (mark.Kind == MarkKind::Text || mark.Kind == MarkKind::Marker) {
            if (const std::optional<QString> text = Text(Words[0], mark.Kind == MarkKind::Marker ? 2 : MaxTextLetters))
                mark.Text = *text;
        }
        bool lastTo = false;  // "up" after "to" places the arrow's head
        while (More() && !Failed) {
            const QString word = Take();
            if (span && (word == u"from"_s || word == u"to"_s)) {
                // For "from" or "to", the complaint names that word in quotes. "from" sets X and
                // "to" sets ToX.
                const std::optional<double> x = Number(Take(), 0, 100, u"\""_s + word + u'"');
                lastTo = word == u"to"_s;
                (lastTo ? hasTo : hasFrom) = true;
                if (x && lastTo)
                    placed.ToX = *x;
                else if (x)
                    placed.X = *x;
            } else if (span && word == u"up"_s && lastTo && mark.Kind == MarkKind::Arrow) {
                if (const std::optional<double> y = Number(Take(), 0, 100, u"\"up\""_s))
                    placed.ToY = *y;
            } else if (!span && word == u"at"_s) {
                Position(word, placed, hasAt);
            } else if (word == u"up"_s) {
                Position(word, placed, hasAt);
            } else if (word == u"colour"_s) {
                hasColour = true;
                if (const std::optional<QColor> colour = Colour())
                    mark.Colour = *colour;
            } else if (span && word == u"label"_s) {
                if (const std::optional<QString> text = Text(word))
                    mark.Text = *text;
            } else if (mark.Kind == MarkKind::Distance && word == u"dashed"_s) {
                mark.Dashed = true;
            } else {
                Unknown(word);
            }
        }
        if (Failed)
            return;
        // A span needs both ends and a height. A text or marker needs "at" and "up", because "up"
        // has no default on the mark's side.
        if (span && (!hasFrom || !hasTo || !placed.Y))
            return Fail(u"the line reads \"scene: %1 from X to X up Y\""_s.arg(Words[0]));
        if (!span && (!hasAt || !placed.Y))
            return Fail(u"the line reads \"scene: %1 \"TEXT\" at X up Y\""_s.arg(Words[0]));
        if (mark.Kind == MarkKind::Band && !hasColour)
            return Fail(u"a band needs its colour"_s);
        // A span is refused when its two ends share X and the head adds no other height. For
        // example, "arrow from 30 up 40 to 30 up 70" passes because it rises from 40 to 70, while
        // "from 30 to 30 up 40" does not.
        if (span && *placed.ToX == placed.X && (!placed.ToY || *placed.ToY == *placed.Y))
            return Fail(u"the %1 has no length"_s.arg(Words[0]));
        Panels.back().Marks.emplace_back(placed, mark);
    }

    Problems& Errors;
    std::vector<Panel> Panels;
    QStringList Words;
    qsizetype Next = 1;
    int At = 0;
    bool Failed = false;
};

}  // namespace

// The panels are read and laid out first. On success they move into the returned Painting, which
// paints them on each call. On failure the complaints stay in problems.
std::optional<Painting> ReadSide(const std::vector<Line>& lines, Problems& problems)
{
    std::optional<std::vector<Panel>> panels = SideReader(problems).Read(lines);
    if (!panels)
        return std::nullopt;
    return Painting([panels = std::move(*panels)](QPainter& painter) { sidepanels::PaintPanels(painter, panels); });
}

}  // namespace scene

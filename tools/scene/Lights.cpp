// Signal heads: three round lamps (red at the top, yellow, green at the bottom), heads of arrow
// lamps, the additional green arrow beside the lowest lamp, and the pedestrians' two lamps. Drawn
// in units like the signs: the head 100 units high.
#include "Lights.h"

#include "SignsDraw.h"

using namespace Qt::StringLiterals;

namespace scene {

namespace {

using namespace signs;

const QColor Housing(30, 30, 30);
const QColor DarkLamp(78, 78, 78);
const QColor LitRed(240, 32, 32);
const QColor LitYellow(255, 188, 0);
const QColor LitGreen(24, 205, 96);

// The round lamps' states. Names puts them first, then the arrow names, then red+green-right, then
// the pedestrians' two states.
const QStringList RoundStates = {u"red"_s, u"red-yellow"_s, u"green"_s, u"yellow"_s, u"flashing-yellow"_s, u"off"_s};
const QStringList ArrowColours = {u"red"_s, u"yellow"_s, u"green"_s};
const QStringList ArrowWays = {u"left"_s, u"straight"_s, u"right"_s};
const QString RedGreenRight = u"red+green-right"_s;
const QStringList PedestrianStates = {u"pedestrian-red"_s, u"pedestrian-green"_s};

// Builds the full list on each call: six round states, nine COLOUR-WAY names (three colours by
// three ways, such as "yellow-straight"), red+green-right and the two pedestrian states, 18 names
// in all.
QStringList Names()
{
    QStringList names = RoundStates;
    for (const QString& colour : ArrowColours) {
        for (const QString& way : ArrowWays)
            names.append(colour + u'-' + way);
    }
    names.append(RedGreenRight);
    names.append(PedestrianStates);
    return names;
}

// The dark housing behind a group of lamps; save and restore keep the cleared pen from reaching
// the lamps drawn after it.
void Head(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Housing);
    painter.drawRoundedRect(rect, 7, 7);
    painter.restore();
}

// An arrow lamp: a black disc with a bold arrow, lit or dark.
void ArrowLamp(QPainter& painter, QPointF centre, const QString& way, const QColor& colour)
{
    Disc(painter, centre, 14.5, QColor(12, 12, 12));
    painter.save();
    painter.translate(centre);
    if (way == u"straight"_s)
        painter.rotate(90);
    else if (way == u"right"_s)
        painter.scale(-1, 1);
    Arrow(painter, {{12, 0}, {-12.5, 0}}, 7.5, 13, colour);
    painter.restore();
}

void Rays(QPainter& painter, QPointF centre, const QColor& colour)
{
    // Eight short strokes, 45 degrees apart and offset by 22.5, so that none is level or upright.
    // They run from radius 13.5 to 18.5, clear of the 11-unit lamp they surround.
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 45 + 22.5);
        Stroke(painter, {{13.5, 0}, {18.5, 0}}, 3.2, colour);
        painter.restore();
    }
}

// A housing 54 units wide by 100 high, which is where LightAspect's 0.54 for these states comes
// from. The upper figure is lit red unless green is set; the walker below is lit green only when
// it is.
void Pedestrian(QPainter& painter, bool green)
{
    Head(painter, QRectF(-27, -50, 54, 100));
    Disc(painter, {0, -24}, 21, QColor(12, 12, 12));
    Disc(painter, {0, 24}, 21, QColor(12, 12, 12));
    // The standing figure above, the walking one below.
    const QColor stand = green ? DarkLamp : LitRed;
    Disc(painter, {0, -38}, 3.6, stand);
    Stroke(painter, {{0, -32}, {0, -19}}, 7, stand);
    Stroke(painter, {{-3, -18}, {-3, -7}}, 4.5, stand);
    Stroke(painter, {{3, -18}, {3, -7}}, 4.5, stand);
    Stroke(painter, {{-6, -31}, {-7, -20}}, 3.5, stand);
    Stroke(painter, {{6, -31}, {7, -20}}, 3.5, stand);
    Walker(painter, QRectF(-11, 7, 22, 34), green ? LitGreen : DarkLamp);
}

}  // namespace

// The first word is checked before the count, so "purple extra" is reported as an unknown light,
// not as too many words.
QString CheckLight(const QStringList& words)
{
    if (words.isEmpty())
        return u"a light needs its state"_s;
    if (!Names().contains(words[0]))
        return u"unknown light \"%1\""_s.arg(words[0]);
    if (words.size() > 1)
        return u"a light takes one state, not \"%1\""_s.arg(words.join(u' '));
    return {};
}

// The round and arrow heads are 42 by 100 units. The 0.76 is wide enough for the main head plus
// the extra head beside it, which together span 73 units.
double LightAspect(const QStringList& words)
{
    const QString& state = words.value(0);
    if (state == RedGreenRight)
        return 0.76;
    if (PedestrianStates.contains(state))
        return 0.54;
    return 0.42;
}

void DrawLight(QPainter& painter, const QRectF& box, const QStringList& words)
{
    // Invalid words draw nothing and report nothing; callers get the reason from CheckLight.
    if (!CheckLight(words).isEmpty())
        return;
    const QString& state = words[0];
    painter.save();
    EnterUnits(painter, box, LightAspect(words));
    const QPointF lamps[] = {{0, -32}, {0, 0}, {0, 32}};
    if (PedestrianStates.contains(state)) {
        Pedestrian(painter, state == PedestrianStates[1]);
    } else if (const qsizetype dash = state.indexOf(u'-');
               dash > 0 && ArrowWays.contains(state.sliced(dash + 1)) && ArrowColours.contains(state.first(dash))) {
        const QString colour = state.first(dash);
        const QString way = state.sliced(dash + 1);
        Head(painter, QRectF(-21, -50, 42, 100));
        const QColor lit[] = {LitRed, LitYellow, LitGreen};
        // The lamps run red, yellow, green from the top, as ArrowColours does; only the lamp whose
        // colour matches carries the lit arrow.
        for (int lamp = 0; lamp < 3; ++lamp)
            ArrowLamp(painter, lamps[lamp], way, ArrowColours[lamp] == colour ? lit[lamp] : DarkLamp);
    } else {
        if (state == RedGreenRight) {
            // The additional arrow lamp stands to the right of the lowest lamp.
            painter.translate(-16, 0);
            Head(painter, QRectF(18, 14, 34, 36));
            ArrowLamp(painter, {35, 32}, u"right"_s, LitGreen);
        }
        Head(painter, QRectF(-21, -50, 42, 100));
        // "off" lights none of the three lamps; red+green-right lights the round red lamp as well
        // as its green arrow.
        const bool red = state == u"red"_s || state == u"red-yellow"_s || state == RedGreenRight;
        const bool yellow = state == u"yellow"_s || state == u"red-yellow"_s || state == u"flashing-yellow"_s;
        const bool green = state == u"green"_s;
        Disc(painter, lamps[0], 14.5, red ? LitRed : DarkLamp);
        Disc(painter, lamps[2], 14.5, green ? LitGreen : DarkLamp);
        if (state == u"flashing-yellow"_s) {
            // Rays round a smaller lamp: a learner reads "flashing", not just "yellow".
            Disc(painter, lamps[1], 11, LitYellow);
            Rays(painter, lamps[1], LitYellow);
        } else {
            Disc(painter, lamps[1], 14.5, yellow ? LitYellow : DarkLamp);
        }
    }
    painter.restore();
}

QStringList LightNames()
{
    return Names();
}

}  // namespace scene

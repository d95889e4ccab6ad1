// The roundabout: its arms, the signs at their entries and its users with their ways round the
// ring, anticlockwise seen from above (the forms are listed in RoadView.cpp).
#include "Paint.h"
#include "RoadView.h"
#include "Signs.h"

#include <QLineF>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace roadview {

namespace {

using scene::Line;

// Every position below is measured in the picture's pixels from Centre, where the ring sits in the
// middle of the picture.
constexpr double Width = scene::DrawnSize.width();
constexpr double Height = scene::DrawnSize.height();
constexpr QPointF Centre(Width / 2, Height / 2);
constexpr double Outer = 50;  // the ring's outer kerb
constexpr double Inner = 25;  // the island's kerb
// Middle, 37.5, lies halfway across the ring's carriageway; users in the ring stand on this radius
// and their paths run along it.
constexpr double Middle = (Outer + Inner) / 2;
constexpr double Lane = 22;    // an arm's lane
constexpr double Scale = 0.8;  // road users are drawn smaller than on a stretch of road
constexpr double SignBox = scene::SignPixels + 2;
// Multiplies degrees into radians; dividing an arc length by Middle and then by Radians turns it
// into degrees of the ring.
constexpr double Radians = std::numbers::pi / 180;
// An arm's number is its index here, so KindWord-style lookups by indexOf give the number that
// Angle, Out and Right take.
const QStringList ArmNames = {u"east"_s, u"south"_s, u"west"_s, u"north"_s};  // at 0, 90, 180, 270 degrees

using paint::Asphalt;
using paint::Grass;
using paint::Marking;

// Degrees with y pointing down the picture, so 90 is south and a growing angle turns clockwise on
// screen; going anticlockwise round the ring therefore means a falling angle, as Lay does.
double Angle(int arm)
{
    return arm * 90.0;
}
// Outwards along an arm, and to the right of a driver coming in on it.
QPointF Out(int arm)
{
    return {std::cos(Angle(arm) * Radians), std::sin(Angle(arm) * Radians)};
}
// Out turned a quarter: for the east arm Out is (1, 0) and Right is (0, -1), up the picture, which
// is the right hand of a driver heading west into the ring.
QPointF Right(int arm)
{
    return {std::sin(Angle(arm) * Radians), -std::cos(Angle(arm) * Radians)};
}
// Angles below 0 or above 360 work unchanged through cos and sin, which Lay relies on when its
// loop runs below zero.
QPointF OnRing(double degrees, double r)
{
    return Centre + QPointF(std::cos(degrees * Radians), std::sin(degrees * Radians)) * r;
}

// One user line as read; the fields after the marker comment are filled by Lay and then used by
// Check and Draw.
struct RingUser {
    // Kept so that Check can report this user's problems against its own line.
    int LineNumber = 0;
    QString Mark;
    Kind Vehicle = Kind::Car;
    bool InRing = false;
    int Arm = 0;
    // Empty when the line gave no exit; Lay then stops the path at its entry points and Draw draws
    // no arrow.
    std::optional<int> Exit;
    Blink Indicator = Blink::None;
    // Laid out:
    QPointF At;
    // Degrees for QPainter::rotate, in the same screen convention as Angle.
    double Heading = 0;
    QRectF MarkBox;
    QPolygonF Path;
};

struct Roundabout {
    // All four arrays are indexed by arm number; an empty Signs entry means that arm has no sign,
    // and SignLines only serves to name lines in errors.
    std::array<bool, 4> Arms{};
    std::array<QStringList, 4> Signs;
    std::array<int, 4> SignLines{};
    std::vector<RingUser> Users;
};

QRectF SignBoxAt(int arm)
{
    // Near the ring on the north and south arms, whose verges are short; further out east and west.
    const bool across = arm == 1 || arm == 3;
    // For the east arm this puts the sign's centre 72 pixels right of Centre and 46 up, on the
    // verge beside the entry lane.
    const QPointF at = Centre + Out(arm) * (across ? Outer + 8 : Outer + 22) + Right(arm) * (across ? 56 : 46);
    return {at - QPointF(SignBox / 2, SignBox / 2), QSizeF(SignBox, SignBox)};
}

// Places a user and builds its path, which runs anticlockwise, so the angles along it fall from
// from towards the exit.
void Lay(RingUser& user)
{
    const QSizeF size = Size(user.Vehicle) * Scale;
    const QSizeF mark = paint::MarkSize(user.Mark);
    double from = 0;  // where its way round the ring begins
    if (user.InRing) {
        const double angle = Angle(user.Arm);
        user.At = OnRing(angle, Middle);
        // The tangent pointing anticlockwise: at the east arm (0) the heading is -90, up the
        // picture.
        user.Heading = angle - 90;
        // The mark behind it along the ring.
        const double back = (size.width() / 2 + 4 + mark.width() / 2) / Middle / Radians;
        user.MarkBox = QRectF(OnRing(angle + back, Middle) - QPointF(mark.width() / 2, mark.height() / 2), mark);
        user.Path << OnRing(angle - size.width() / 2 / Middle / Radians - 3, Middle);
        // The path begins 3 degrees ahead of the user's nose: half its length in degrees less than
        // its own angle, then 3 more.
        from = angle - size.width() / 2 / Middle / Radians - 3;
    } else {
        const double along = Outer + 4 + size.width() / 2;
        user.At = Centre + Out(user.Arm) * along + Right(user.Arm) * (Lane / 2);
        // Facing the centre, on the lane to the right of the incoming driver.
        user.Heading = Angle(user.Arm) + 180;
        // Behind it on its arm (only the long east and west arms hold a waiting user).
        const QPointF markAt =
            Centre + Out(user.Arm) * (along + size.width() / 2 + 4 + mark.width() / 2) + Right(user.Arm) * (Lane / 2);
        user.MarkBox = QRectF(markAt - QPointF(mark.width() / 2, mark.height() / 2), mark);
        const QPointF nose = Centre + Out(user.Arm) * (Outer + 2) + Right(user.Arm) * (Lane / 2);
        user.Path << nose;
        // The path joins the ring 28 degrees anticlockwise of the arm, 2 pixels outside Middle.
        from = Angle(user.Arm) - 28;
        user.Path << OnRing(from, Middle + 2);
    }
    if (!user.Exit)
        return;
    // Degrees of anticlockwise travel from from to the exit, in 0 to 360: waiting on the east arm
    // (from -28) with exit north (270) gives fmod(422, 360) = 62, and the ring part then runs from
    // -28 down to -64.
    double turn = std::fmod(from - Angle(*user.Exit) + 720, 360.0);
    // An exit under 40 degrees ahead leaves no room to turn off, so the path goes once more round:
    // a bus in the ring at the south arm has from about 36.9, and exit east gives 36.9 + 360.
    if (turn < 40)
        turn += 360;
    // The ring part ends 26 degrees short of the exit arm, where the path turns off towards it.
    const double to = from - turn + 26;
    for (double a = from; a > to; a -= 4)
        user.Path << OnRing(a, Middle);
    user.Path << OnRing(to, Middle);
    // Minus Right is the right hand of a driver leaving along Out, so the path leaves on the
    // outbound lane.
    user.Path << Centre + Out(*user.Exit) * (Outer + 4) - Right(*user.Exit) * (Lane / 2);
    user.Path << Centre + Out(*user.Exit) * (Outer + 22) - Right(*user.Exit) * (Lane / 2);
}

// Reads a scene line by line into Result, reporting each problem through Errors at line At; it
// carries on after a failure so that one pass reports every problem, and Read returns nothing if
// any was found.
class Reader {
public:
    explicit Reader(scene::Problems& problems) : Errors(problems) {}

    std::optional<Roundabout> Read(const std::vector<Line>& lines)
    {
        for (const Line& line : lines) {
            At = line.Number;
            W = line.Words;
            // The first line is always taken as the roundabout line; Arms checks it only from its
            // second word on.
            if (&line == &lines.front())
                Arms();
            else if (W[0] == u"road"_s || W[0] == u"roundabout"_s)
                Fail(u"a second \"%1\" line"_s.arg(W[0]));
            else if (W[0] == u"sign"_s)
                Sign();
            else if (W[0] == u"user"_s)
                User();
            else
                Fail(u"unknown scene word \"%1\""_s.arg(W[0]));
        }
        for (int arm = 0; arm < 4; ++arm) {
            // At names the sign's own line; for an arm without a sign it is 0, but no error is
            // raised then.
            At = Result.SignLines[arm];
            if (!Result.Signs[arm].isEmpty() && !QRectF(0, 0, Width, Height).contains(SignBoxAt(arm)))
                Fail(u"the sign of the %1 arm is off the picture"_s.arg(ArmNames[arm]));
        }
        // Check compares laid-out users with one another, so it runs only when every line was read
        // without fault.
        if (!Failed)
            Check();
        return Failed ? std::nullopt : std::optional<Roundabout>(Result);
    }

private:
    void Fail(const QString& what)
    {
        Errors.Add(At, what);
        Failed = true;
    }
    // Tells apart a word that is no arm name and an arm the roundabout lacks; either is reported
    // and yields nothing.
    std::optional<int> Arm(const QString& word)
    {
        const qsizetype arm = ArmNames.indexOf(word);
        if (arm < 0) {
            Fail(u"\"%1\" is no arm (south, east, north, west)"_s.arg(word));
            return std::nullopt;
        }
        if (!Result.Arms[arm]) {
            Fail(u"the roundabout has no %1 arm"_s.arg(word));
            return std::nullopt;
        }
        return static_cast<int>(arm);
    }

    void Arms()
    {
        // Two leading words plus three or four arm names; on a bad form all arms are cleared so
        // that later lines naming an arm fail too.
        if (W.size() < 5 || W.size() > 6 || W[1] != u"arms"_s) {
            Fail(u"the line reads \"scene: roundabout arms ARM ARM ARM [ARM]\""_s);
            Result.Arms.fill(false);
            Failed = true;
            return;
        }
        for (const QString& word : W.sliced(2)) {
            const qsizetype arm = ArmNames.indexOf(word);
            if (arm < 0)
                Fail(u"\"%1\" is no arm (south, east, north, west)"_s.arg(word));
            else if (Result.Arms[arm])
                Fail(u"the %1 arm is named twice"_s.arg(word));
            else
                Result.Arms[arm] = true;
        }
    }

    void Sign()
    {
        if (W.size() < 3)
            return Fail(u"the line reads \"scene: sign ARM NAME [VALUES]\""_s);
        const std::optional<int> arm = Arm(W[1]);
        const QStringList words = W.sliced(2);
        // Checked even when the arm was bad, so that a line with both faults reports both.
        const QString wrong = scene::CheckSign(words);
        if (!wrong.isEmpty())
            return Fail(wrong);
        if (!arm)
            return;
        // One sign per arm; a second is refused rather than replacing the first.
        if (!Result.Signs[*arm].isEmpty())
            return Fail(u"the %1 arm has a sign already"_s.arg(W[1]));
        Result.Signs[*arm] = words;
        Result.SignLines[*arm] = At;
    }

    void User()
    {
        const QString form = u"user MARK KIND arm|ring ARM [exit ARM] [indicator left|right]"_s;
        // Only W[3] is checked before indexing up to W[4], which the size test of at least 5
        // allows.
        if (W.size() < 5 || (W[3] != u"arm"_s && W[3] != u"ring"_s))
            return Fail(u"the line reads \"scene: %1\""_s.arg(form));
        RingUser user;
        user.LineNumber = At;
        user.Mark = W[1];
        const std::optional<Kind> kind = KindWord(W[2]);
        if (!kind || *kind == Kind::Tram || *kind == Kind::Pedestrian)
            return Fail(u"unknown kind of road user in a roundabout \"%1\""_s.arg(W[2]));
        user.Vehicle = *kind;
        user.InRing = W[3] == u"ring"_s;
        const std::optional<int> arm = Arm(W[4]);
        if (!arm)
            return;
        user.Arm = *arm;
        if (!user.InRing && (user.Arm == 1 || user.Arm == 3))
            return Fail(
                u"the north and south arms are too short to show a user waiting there; it waits east or west, or is in the ring"_s);
        // Options come in pairs from word 5 on; a later exit replaces an earlier one, and W.value
        // gives an empty string past the end, so an indicator without a value falls to the form
        // error.
        for (qsizetype i = 5; i < W.size(); i += 2) {
            if (W[i] == u"exit"_s && i + 1 < W.size()) {
                const std::optional<int> exit = Arm(W[i + 1]);
                if (!exit)
                    return;
                user.Exit = exit;
            } else if (W[i] == u"indicator"_s && (W.value(i + 1) == u"left"_s || W.value(i + 1) == u"right"_s)) {
                user.Indicator = W[i + 1] == u"left"_s ? Blink::Left : Blink::Right;
            } else {
                return Fail(u"the line reads \"scene: %1\""_s.arg(form));
            }
        }
        // Two users may share an arm only if one waits on it and the other is in the ring beside
        // it.
        for (const RingUser& other : Result.Users) {
            if (other.Mark == user.Mark)
                return Fail(u"the mark %1 is used twice"_s.arg(user.Mark));
            if (other.Arm == user.Arm && other.InRing == user.InRing)
                return Fail(u"%1 and %2 stand at one place"_s.arg(other.Mark, user.Mark));
        }
        // Laid out before it is stored, so that Check sees each user's places and path.
        Lay(user);
        Result.Users.push_back(user);
    }

    void Check()
    {
        const QRectF canvas(0, 0, Width, Height);
        for (RingUser& user : Result.Users) {
            At = user.LineNumber;
            if (!canvas.contains(user.MarkBox) || !canvas.contains(user.At))
                Fail(u"the mark of %1 is off the picture"_s.arg(user.Mark));
            for (const RingUser& other : Result.Users) {
                if (&other == &user)
                    continue;
                // Users lie in order in the vector, so comparing addresses reports each pair once,
                // at the later user's line.
                if (other.MarkBox.intersects(user.MarkBox) && &other < &user)
                    Fail(u"the marks of %1 and %2 overlap"_s.arg(other.Mark, user.Mark));
                // The end of the path may not come within 4 pixels of another user's mark.
                if (!user.Path.isEmpty() && user.Exit &&
                    other.MarkBox.adjusted(-4, -4, 4, 4).contains(user.Path.back()))
                    Fail(u"the path of %1 ends on the mark of %2"_s.arg(user.Mark, other.Mark));
                if (user.Exit && other.Exit && *user.Exit == *other.Exit && &other < &user)
                    Fail(u"the paths of %1 and %2 end at one place"_s.arg(other.Mark, user.Mark));
            }
            for (int arm = 0; arm < 4; ++arm) {
                // The mark is shrunk by one pixel so that a mark only touching the sign's box is
                // allowed.
                if (!Result.Signs[arm].isEmpty() && SignBoxAt(arm).intersects(user.MarkBox.adjusted(1, 1, -1, -1)))
                    Fail(u"the mark of %1 stands on the sign of line %2"_s.arg(user.Mark).arg(Result.SignLines[arm]));
            }
        }
    }

    // Belongs to the caller and must outlive the Reader.
    scene::Problems& Errors;
    Roundabout Result;
    QStringList W;
    int At = 0;
    bool Failed = false;
};

// The order of drawing is the order of layers: grass, the road, its markings, the island, the path
// arrows, the users over them, then the signs and last the marks, so that nothing covers a mark.
void Draw(QPainter& painter, const Roundabout& r)
{
    painter.fillRect(QRectF(0, 0, Width, Height), Grass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Asphalt);
    for (int arm = 0; arm < 4; ++arm) {
        if (!r.Arms[arm])
            continue;
        // Each arm is a strip Lane wide on either side of its centre line, 400 pixels out from
        // Centre; the ring's disc then covers the strips' inner ends.
        const QPointF out = Out(arm) * 400, right = Right(arm) * Lane;
        painter.drawPolygon(QPolygonF{Centre + right, Centre + out + right, Centre + out - right, Centre - right});
    }
    painter.drawEllipse(Centre, Outer, Outer);
    for (int arm = 0; arm < 4; ++arm) {
        if (!r.Arms[arm])
            continue;
        // The arm's dashed centre line and the give-way line across its entry.
        QPen dashes(Marking, 2.6, Qt::SolidLine, Qt::FlatCap);
        // A QPen dash pattern is in units of the pen's width, so this gives 12-pixel dashes and
        // 8-pixel gaps.
        dashes.setDashPattern({12 / 2.6, 8 / 2.6});
        painter.setPen(dashes);
        painter.drawLine(Centre + Out(arm) * (Outer + 14), Centre + Out(arm) * 400);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Marking);
        // Blocks start at 2, 9 and 16 pixels from the centre line (23 + 4 would pass 21), each 5
        // long and 4 wide, across the entry lane only.
        for (double across = 2; across + 4 <= Lane - 1; across += 7) {
            const QPointF at = Centre + Out(arm) * (Outer + 4) + Right(arm) * across;
            const QPointF along = Out(arm) * 2.5, side = Right(arm) * 2;
            painter.drawPolygon(QPolygonF{at - along, at + along, at + along + side * 2, at - along + side * 2});
        }
    }
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(120, 175, 100));
    painter.drawEllipse(Centre, Inner, Inner);
    for (const RingUser& user : r.Users) {
        if (user.Exit)
            DrawPathArrow(painter, user.Path, user.Mark);
    }
    for (const RingUser& user : r.Users)
        DrawUser(painter, user.At, user.Heading, user.Vehicle, user.Mark, user.Indicator, Scale);
    for (int arm = 0; arm < 4; ++arm) {
        if (!r.Signs[arm].isEmpty())
            scene::DrawSign(painter, SignBoxAt(arm), r.Signs[arm]);
    }
    for (const RingUser& user : r.Users)
        paint::Mark(painter, user.MarkBox.center(), user.Mark, paint::MarkColour(user.Mark));
}

}  // namespace

std::optional<scene::Painting> ReadRoundabout(const std::vector<scene::Line>& lines, scene::Problems& problems)
{
    const std::optional<Roundabout> read = Reader(problems).Read(lines);
    if (!read)
        return std::nullopt;
    // The lambda holds its own copy of the Roundabout, so drawing does not depend on the Reader or
    // on read.
    return [r = *read](QPainter& painter) { Draw(painter, r); };
}

}  // namespace roadview

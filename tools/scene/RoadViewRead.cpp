// Reading a stretch of road from its scene lines (the forms are listed in RoadView.cpp).
#include "Lights.h"
#include "RoadView.h"
#include "Signs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace roadview {

namespace {

using scene::Line;

const QStringList StyleWords = {u"none"_s,         u"solid"_s,        u"dashed"_s,
                                u"double-solid"_s, u"solid-dashed"_s, u"dashed-solid"_s};
const QStringList PathWords = {u"straight"_s,   u"left-lane"_s, u"right-lane"_s, u"overtake"_s, u"turn-left"_s,
                               u"turn-right"_s, u"wide"_s,      u"tight"_s,      u"north"_s,    u"south"_s};
const QStringList ArrowWords = {u"straight"_s,      u"left"_s,           u"right"_s,
                                u"straight-left"_s, u"straight-right"_s, u"left-right"_s};

class Reader {
public:
    explicit Reader(scene::Problems& problems) : Errors(problems) {}

    std::optional<Road> Read(const std::vector<Line>& lines)
    {
        for (const Line& line : lines) {
            At = line.Number;
            W = line.Words;
            const QString& what = W[0];
            if (&line == &lines.front())
                RoadLine();
            else if (what == u"road"_s || what == u"roundabout"_s)
                Fail(u"a second \"%1\" line"_s.arg(what));
            else if (what == u"marking"_s)
                Marking();
            else if (what == u"edge-lines"_s)
                EdgeLines();
            else if (what == u"shoulder"_s)
                Shoulder();
            else if (what == u"lane-arrow"_s)
                LaneArrow();
            else if (what == u"zebra"_s || what == u"tram-stop"_s)
                AtOnly(what == u"zebra"_s ? Feature::Zebra : Feature::TramStop);
            else if (what == u"stop-line"_s || what == u"give-way-line"_s || what == u"bus-stop"_s)
                Across(what == u"stop-line"_s  ? Feature::StopLine
                       : what == u"bus-stop"_s ? Feature::BusStop
                                               : Feature::GiveWayLine);
            else if (what == u"hatched"_s)
                Hatched();
            else if (what == u"tram-tracks"_s)
                Tracks();
            else if (what == u"railway"_s)
                RailwayLine();
            else if (what == u"slip-road"_s)
                SlipRoad();
            else if (what == u"parking"_s)
                Parking();
            else if (what == u"side-road"_s || what == u"tree"_s)
                Beside(what == u"tree"_s ? Feature::Tree : Feature::SideRoad);
            else if (what == u"sign"_s || what == u"light"_s)
                SignOrLight(what == u"sign"_s);
            else if (what == u"user"_s)
                UserLine();
            else if (what == u"gap"_s)
                GapLine();
            else
                Fail(u"unknown scene word \"%1\""_s.arg(what));
        }
        WholeScene();
        return Failed ? std::nullopt : std::optional<Road>(Result);
    }

private:
    void Fail(const QString& what)
    {
        Errors.Add(At, what);
        Failed = true;
    }
    bool Form(bool sound, const QString& form)
    {
        if (!sound)
            Fail(u"the line reads \"scene: %1\""_s.arg(form));
        return sound;
    }
    std::optional<double> Position(const QString& word)
    {
        const std::optional<double> value = PositionWord(word);
        if (!value)
            Fail(u"\"%1\" is no position along the road (0 to 100)"_s.arg(word));
        return value;
    }
    std::optional<Dir> Direction(const QString& word)
    {
        if (word == u"east"_s || word == u"west"_s)
            return word == u"east"_s ? Dir::East : Dir::West;
        Fail(u"\"%1\" is no direction of travel (east, west)"_s.arg(word));
        return std::nullopt;
    }
    std::optional<bool> Side(const QString& word)
    {
        if (word == u"north"_s || word == u"south"_s)
            return word == u"north"_s;
        Fail(u"\"%1\" is no side of the road (north, south)"_s.arg(word));
        return std::nullopt;
    }
    int Count(Dir dir) const { return dir == Dir::East ? Result.East : Result.West; }
    QString DirName(Dir dir) const { return dir == Dir::East ? u"east"_s : u"west"_s; }
    // A lane number of a direction that the road has.
    std::optional<int> LaneNumber(Dir dir, const QString& word)
    {
        bool ok = false;
        const int n = word.toInt(&ok);
        if (!ok || n < 1 || n > Count(dir)) {
            Fail(u"the road has no lane %1 %2"_s.arg(DirName(dir), word));
            return std::nullopt;
        }
        return n;
    }
    std::optional<std::pair<double, double>> Stretch(const QString& from, const QString& to)
    {
        const std::optional<double> a = Position(from), b = Position(to);
        if (!a || !b)
            return std::nullopt;
        if (*a >= *b) {
            Fail(u"a stretch runs from west to east: \"from %1 to %2\""_s.arg(to, from));
            return std::nullopt;
        }
        return std::pair{*a, *b};
    }

    void RoadLine()
    {
        const QString form = u"road lanes EAST WEST [bend left|right]"_s;
        Result.LineNumber = At;
        if (!Form((W.size() == 4 || (W.size() == 6 && W[4] == u"bend"_s)) && W[1] == u"lanes"_s, form))
            return Stop();
        bool east = false, west = false;
        Result.East = W[2].toInt(&east);
        Result.West = W[3].toInt(&west);
        if (!east || !west || Result.East < 0 || Result.West < 0 || Result.East > 4 || Result.West > 4 ||
            Result.East + Result.West == 0)
            Fail(u"a road has 0 to 4 lanes each way, and at least one: \"lanes %1 %2\""_s.arg(W[2], W[3]));
        if (W.size() == 6) {
            if (W[5] == u"left"_s || W[5] == u"right"_s)
                Result.Bend = W[5] == u"right"_s ? 1 : -1;
            else
                Fail(u"a bend goes left or right, not \"%1\""_s.arg(W[5]));
        }
        if (Failed)
            Stop();
    }
    // A road line that cannot be read leaves nothing to check the other lines against.
    void Stop()
    {
        Failed = true;
        Result.East = Result.West = 0;
    }

    void Marking()
    {
        const QString form = u"marking centre|east N-M|west N-M STYLE [from X to Y]"_s;
        const bool centre = W.size() > 1 && W[1] == u"centre"_s;
        const qsizetype style = centre ? 2 : 3;
        if (!Form(W.size() == style + 1 ||
                      (W.size() == style + 5 && W[style + 1] == u"from"_s && W[style + 3] == u"to"_s),
                  form))
            return;
        int key = 0;
        if (centre) {
            if (Result.East == 0 || Result.West == 0)
                return Fail(u"a one-way road has no centre line"_s);
        } else {
            const std::optional<Dir> dir = Direction(W[1]);
            const QStringList pair = W[2].split(u'-');
            bool ok = pair.size() == 2;
            const int n = ok ? pair[0].toInt(&ok) : 0;
            if (!dir)
                return;
            if (!ok || pair[1] != QString::number(n + 1) || n < 1 || n + 1 > Count(*dir))
                return Fail(u"the road has no lanes %1 %2 side by side"_s.arg(W[1], W[2]));
            key = *dir == Dir::East ? n : -n;
        }
        const qsizetype kind = StyleWords.indexOf(W[style]);
        if (kind < 0)
            return Fail(u"unknown marking \"%1\" (%2)"_s.arg(W[style], StyleWords.join(u", "_s)));
        Piece piece{0, 100, static_cast<Style>(kind)};
        if (W.size() > style + 1) {
            const auto stretch = Stretch(W[style + 2], W[style + 4]);
            if (!stretch)
                return;
            piece.From = stretch->first;
            piece.To = stretch->second;
        }
        Result.Markings[key].push_back(piece);
    }

    void EdgeLines()
    {
        if (!Form(W.size() == 2, u"edge-lines solid|dashed"_s))
            return;
        if (W[1] != u"solid"_s && W[1] != u"dashed"_s)
            return Fail(u"edge lines are solid or dashed, not \"%1\""_s.arg(W[1]));
        Result.Edges = W[1] == u"solid"_s ? Style::Solid : Style::Dashed;
    }

    void Shoulder()
    {
        if (!Form(W.size() == 2, u"shoulder north|south"_s))
            return;
        if (const std::optional<bool> north = Side(W[1]))
            (*north ? Result.ShoulderNorth : Result.ShoulderSouth) = true;
    }

    void LaneArrow()
    {
        if (!Form(W.size() == 6 && W[4] == u"at"_s, u"lane-arrow east|west N DIRECTIONS at X"_s))
            return;
        Feature feature{Feature::LaneArrow, At, {}, 0, 0, {W[3]}};
        const std::optional<Dir> dir = Direction(W[1]);
        const std::optional<int> lane = dir ? LaneNumber(*dir, W[2]) : std::nullopt;
        if (!ArrowWords.contains(W[3]))
            Fail(u"unknown lane arrow \"%1\" (%2)"_s.arg(W[3], ArrowWords.join(u", "_s)));
        const std::optional<double> at = Position(W[5]);
        if (!lane || !at || !ArrowWords.contains(W[3]))
            return;
        feature.At = {Place::Lane, *dir, *lane, false};
        feature.Position = *at;
        Result.Features.push_back(feature);
    }

    void AtOnly(Feature::Type type)
    {
        if (!Form(W.size() == 3 && W[1] == u"at"_s, u"%1 at X"_s.arg(W[0])))
            return;
        if (const std::optional<double> at = Position(W[2]))
            Result.Features.push_back({type, At, {}, *at, 0, {}});
    }

    void Across(Feature::Type type)
    {
        if (!Form(W.size() == 4 && W[2] == u"at"_s, u"%1 east|west at X"_s.arg(W[0])))
            return;
        const std::optional<Dir> dir = Direction(W[1]);
        const std::optional<double> at = Position(W[3]);
        if (dir && Count(*dir) == 0)
            return Fail(u"the road has no %1bound lanes"_s.arg(W[1]));
        if (dir && at)
            Result.Features.push_back({type, At, {Place::Lane, *dir, 1, false}, *at, 0, {}});
    }

    void Hatched()
    {
        if (!Form(W.size() == 7 && W[3] == u"from"_s && W[5] == u"to"_s, u"hatched east|west N from X to Y"_s))
            return;
        const std::optional<Dir> dir = Direction(W[1]);
        const std::optional<int> lane = dir ? LaneNumber(*dir, W[2]) : std::nullopt;
        const auto stretch = Stretch(W[4], W[6]);
        if (lane && stretch)
            Result.Features.push_back(
                {Feature::Hatched, At, {Place::Lane, *dir, *lane, false}, stretch->first, stretch->second, {}});
    }

    void Tracks()
    {
        if (!Form(W.size() == 2, u"tram-tracks centre|north|south"_s))
            return;
        if (Result.TracksCentre || Result.TracksNorth)
            return Fail(u"a second \"tram-tracks\" line"_s);
        if (W[1] == u"centre"_s)
            Result.TracksCentre = true;
        else if (const std::optional<bool> north = Side(W[1]))
            Result.TracksNorth = *north;
    }

    void RailwayLine()
    {
        const QString form = u"railway at X barriers open|closed|none lights off|red|white"_s;
        if (!Form(W.size() == 7 && W[1] == u"at"_s && W[3] == u"barriers"_s && W[5] == u"lights"_s, form))
            return;
        if (Result.Rail)
            return Fail(u"a second railway crossing"_s);
        Railway rail;
        rail.LineNumber = At;
        const QStringList barriers = {u"open"_s, u"closed"_s, u"none"_s};
        const QStringList lamps = {u"off"_s, u"red"_s, u"white"_s};
        const std::optional<double> at = Position(W[2]);
        if (!barriers.contains(W[4]))
            Fail(u"barriers are open, closed or none, not \"%1\""_s.arg(W[4]));
        if (!lamps.contains(W[6]))
            Fail(u"a railway crossing's lights are off, red or white, not \"%1\""_s.arg(W[6]));
        if (!at || !barriers.contains(W[4]) || !lamps.contains(W[6]))
            return;
        rail.Position = *at;
        rail.Barriers = static_cast<decltype(rail.Barriers)>(barriers.indexOf(W[4]));
        rail.Lamps = static_cast<decltype(rail.Lamps)>(lamps.indexOf(W[6]));
        // Closed barriers stand behind flashing red lights; white means the way is free.
        if (rail.Barriers == Railway::Closed && rail.Lamps != Railway::Red)
            return Fail(u"closed barriers go with red lights"_s);
        if (rail.Barriers == Railway::Open && rail.Lamps == Railway::Off)
            return Fail(u"a crossing with barriers has lights: red or white"_s);
        Result.Rail = rail;
    }

    void SlipRoad()
    {
        if (!Form(W.size() == 6 && W[2] == u"from"_s && W[4] == u"to"_s, u"slip-road entry|exit from X to Y"_s))
            return;
        if (Result.Slip)
            return Fail(u"a second slip road"_s);
        if (W[1] != u"entry"_s && W[1] != u"exit"_s)
            return Fail(u"a slip road is an entry or an exit, not \"%1\""_s.arg(W[1]));
        if (Result.East == 0)
            return Fail(u"a slip road joins the eastbound lanes, and the road has none"_s);
        Result.SlipEntry = W[1] == u"entry"_s;
        Result.Slip = Stretch(W[3], W[5]);
    }

    void Parking()
    {
        const QString form = u"parking north|south parallel|angled from X to Y"_s;
        if (!Form(W.size() == 7 && W[3] == u"from"_s && W[5] == u"to"_s, form))
            return;
        const std::optional<bool> north = Side(W[1]);
        if (W[2] != u"parallel"_s && W[2] != u"angled"_s)
            return Fail(u"parking bays are parallel or angled, not \"%1\""_s.arg(W[2]));
        const auto stretch = Stretch(W[4], W[6]);
        if (!north || !stretch)
            return;
        auto& bays = *north ? Result.ParkingNorth : Result.ParkingSouth;
        if (bays)
            return Fail(u"a second parking line on the %1 side"_s.arg(W[1]));
        bays = stretch;
        (*north ? Result.AngledNorth : Result.AngledSouth) = W[2] == u"angled"_s;
    }

    void Beside(Feature::Type type)
    {
        if (!Form(W.size() == 4 && W[2] == u"at"_s, u"%1 north|south at X"_s.arg(W[0])))
            return;
        const std::optional<bool> north = Side(W[1]);
        const std::optional<double> at = Position(W[3]);
        if (north && at)
            Result.Features.push_back({type, At, {Place::Verge, Dir::East, 0, *north}, *at, 0, {}});
    }

    void SignOrLight(bool sign)
    {
        const QString form = sign ? u"sign east|west NAME [VALUES] at X"_s : u"light east|west STATE at X"_s;
        if (!Form(W.size() >= 5 && W[W.size() - 2] == u"at"_s, form))
            return;
        const std::optional<Dir> dir = Direction(W[1]);
        const QStringList words = W.sliced(2, W.size() - 4);
        const QString wrong = sign ? scene::CheckSign(words) : scene::CheckLight(words);
        if (!wrong.isEmpty())
            Fail(wrong);
        const std::optional<double> at = Position(W.back());
        if (dir && at && wrong.isEmpty())
            Result.Features.push_back(
                {sign ? Feature::Sign : Feature::Light, At, {Place::Verge, *dir, 0, *dir == Dir::West}, *at, 0, words});
    }

    // The place words of a user line from index i; moves i past them.
    std::optional<roadview::Across> UserPlace(qsizetype& i)
    {
        const QString place = W.value(i);
        roadview::Across across;
        if (place == u"lane"_s || place == u"track"_s) {
            const std::optional<Dir> dir = Direction(W.value(i + 1));
            if (!dir)
                return std::nullopt;
            across.Direction = *dir;
            if (place == u"track"_s) {
                across.Where = Place::Track;
                i += 2;
                if (!Result.TracksCentre && !Result.TracksNorth) {
                    Fail(u"the road has no tram tracks"_s);
                    return std::nullopt;
                }
                return across;
            }
            const std::optional<int> lane = LaneNumber(*dir, W.value(i + 2));
            i += 3;
            if (!lane)
                return std::nullopt;
            across.Number = *lane;
            return across;
        }
        if (place == u"slip-road"_s) {
            ++i;
            if (!Result.Slip) {
                Fail(u"the road has no slip road"_s);
                return std::nullopt;
            }
            across.Where = Place::Slip;
            return across;
        }
        if (place == u"parking"_s || place == u"verge"_s) {
            const std::optional<bool> north = Side(W.value(i + 1));
            i += 2;
            if (!north)
                return std::nullopt;
            across.Where = place == u"parking"_s ? Place::Parking : Place::Verge;
            across.North = *north;
            if (across.Where == Place::Parking && !(*north ? Result.ParkingNorth : Result.ParkingSouth)) {
                Fail(u"the road has no parking bays on the %1 side"_s.arg(W[i - 1]));
                return std::nullopt;
            }
            return across;
        }
        Fail(u"the line reads \"scene: user MARK KIND lane|track|slip-road|parking|verge ... at X ...\""_s);
        return std::nullopt;
    }

    void UserLine()
    {
        if (W.size() < 5)
            return void(Form(false, u"user MARK KIND lane east|west N at X [path ...] [indicator ...]"_s));
        User user;
        user.LineNumber = At;
        user.Mark = W[1];
        const std::optional<Kind> kind = KindWord(W[2]);
        if (!kind)
            return Fail(u"unknown kind of road user \"%1\" (%2)"_s.arg(W[2], KindWords().join(u", "_s)));
        user.Vehicle = *kind;
        if (user.Mark.size() > 2)
            return Fail(u"a mark is one or two letters, not \"%1\""_s.arg(user.Mark));
        qsizetype i = 3;
        const std::optional<roadview::Across> place = UserPlace(i);
        if (!place)
            return;
        user.At = *place;
        if (W.value(i) != u"at"_s)
            return void(Form(false, u"user MARK KIND %1 at X ..."_s.arg(W.sliced(3, i - 3).join(u' '))));
        const std::optional<double> at = Position(W.value(i + 1));
        if (!at)
            return;
        user.Position = *at;
        for (i += 2; i < W.size(); ++i) {
            const QString& word = W[i];
            if (word == u"path"_s) {
                if (!user.Paths.empty())
                    return Fail(u"one \"path\" word names all of a user's paths"_s);
                while (i + 1 < W.size() && PathWords.contains(W[i + 1]))
                    user.Paths.push_back(static_cast<Path>(PathWords.indexOf(W[++i])));
                if (user.Paths.empty() || user.Paths.size() > 2)
                    return Fail(u"\"path\" is followed by one or two of: %1"_s.arg(PathWords.join(u", "_s)));
            } else if (word == u"indicator"_s) {
                const QStringList blinks = {u"left"_s, u"right"_s, u"hazard"_s};
                const qsizetype blink = blinks.indexOf(W.value(i + 1));
                if (blink < 0)
                    return Fail(u"\"indicator\" is followed by left, right or hazard"_s);
                user.Indicator = static_cast<Blink>(blink + 1);
                ++i;
            } else if (word == u"reversing"_s) {
                user.Reversing = true;
            } else if (word == u"mirrors"_s) {
                user.Mirrors = true;
            } else {
                return Fail(u"unknown word \"%1\" in a user line"_s.arg(word));
            }
        }
        CheckUser(user);
    }

    void CheckUser(const User& user)
    {
        const bool pedestrian = user.Vehicle == Kind::Pedestrian;
        const bool tram = user.Vehicle == Kind::Tram;
        if (tram != (user.At.Where == Place::Track))
            return Fail(tram ? u"a tram runs on a track"_s : u"only trams run on the tracks"_s);
        if (!pedestrian && user.At.Where == Place::Verge)
            return Fail(u"only pedestrians walk on the verge"_s);
        if (pedestrian && user.At.Where != Place::Verge && user.At.Where != Place::Lane)
            return Fail(u"a pedestrian walks on a verge or across a lane"_s);
        if (user.At.Where == Place::Parking && (!user.Paths.empty() || user.Reversing))
            return Fail(u"a parked user has no path"_s);
        for (const Path path : user.Paths) {
            const bool across = path == Path::North || path == Path::South;
            if (across != pedestrian)
                return Fail(pedestrian ? u"a pedestrian walks north or south"_s
                                       : u"north and south are pedestrians' paths"_s);
            if ((path == Path::Wide || path == Path::Tight) && Result.Bend == 0)
                return Fail(u"wide and tight are paths in a bend"_s);
        }
        if (user.Mirrors && (pedestrian || user.At.Where == Place::Parking))
            return Fail(u"mirrors are shown around a moving vehicle"_s);
        for (const User& other : Result.Users) {
            if (other.Mark == user.Mark)
                return Fail(u"the mark %1 is used twice"_s.arg(user.Mark));
        }
        Result.Users.push_back(user);
    }

    void GapLine()
    {
        if (!Form(W.size() == 4, u"gap MARK MARK \"TEXT\""_s))
            return;
        Result.Gaps.push_back({At, W[1], W[2], W[3]});
    }

    // What only the whole scene shows.
    void WholeScene()
    {
        for (const Gap& gap : Result.Gaps) {
            At = gap.LineNumber;
            const auto find = [&](const QString& mark) {
                return std::find_if(Result.Users.begin(), Result.Users.end(),
                                    [&](const User& user) { return user.Mark == mark; });
            };
            const auto rear = find(gap.Rear), front = find(gap.Front);
            if (rear == Result.Users.end() || front == Result.Users.end()) {
                Fail(u"the gap's users %1 and %2 are not both on the road"_s.arg(gap.Rear, gap.Front));
                continue;
            }
            const bool lanes = rear->At.Where != Place::Verge && rear->At.Where != Place::Parking &&
                               front->At.Where != Place::Verge && front->At.Where != Place::Parking;
            if (!lanes || rear->At.Direction != front->At.Direction || rear->Reversing || front->Reversing ||
                rear->Vehicle == Kind::Pedestrian || front->Vehicle == Kind::Pedestrian) {
                Fail(u"a gap is measured between two users going the same way"_s);
                continue;
            }
            const double ahead = rear->At.Direction == Dir::East ? 1 : -1;
            if ((front->Position - rear->Position) * ahead <= 0)
                Fail(u"%1 is not ahead of %2"_s.arg(gap.Front, gap.Rear));
        }
        for (const Feature& feature : Result.Features) {
            At = feature.LineNumber;
            if (feature.What == Feature::TramStop && !Result.TracksCentre && !Result.TracksNorth)
                Fail(u"a tram stop stands beside tram tracks"_s);
            if (feature.What == Feature::SideRoad && Result.Bend != 0)
                Fail(u"side roads join a straight road"_s);
        }
        if (Result.Bend != 0 && (Result.Slip || Result.ParkingNorth || Result.ParkingSouth)) {
            At = FirstLine.Number;
            Fail(u"slip roads and parking bays go beside a straight road"_s);
        }
    }

public:
    Line FirstLine;

private:
    scene::Problems& Errors;
    Road Result;
    QStringList W;
    int At = 0;
    bool Failed = false;
};

}  // namespace

std::optional<scene::Painting> ReadStretch(const std::vector<scene::Line>& lines, scene::Problems& problems)
{
    Reader reader(problems);
    reader.FirstLine = lines.front();
    const std::optional<Road> road = reader.Read(lines);
    if (!road)
        return std::nullopt;
    std::vector<Placed> placed;
    const std::optional<Layout> layout = Arrange(*road, placed, problems);
    if (!layout)
        return std::nullopt;
    return [road = *road, layout = *layout, placed](QPainter& painter) { DrawRoad(painter, road, layout, placed); };
}

}  // namespace roadview

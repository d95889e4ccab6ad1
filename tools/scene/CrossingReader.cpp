// Reading a crossing's scene lines (the language is described in the header of
// data/banks/1-crossings.txt) and checking the stated order against the answer lists and the rules.
#include "CrossingScene.h"

#include "crossing/CrossingAnswerSets.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace scene::crossing {

// Turns scene lines into a checked crossing and then into a painting. SceneReader reads the lines
// one by one into a Scene and records each problem at its line number. It keeps reading after an
// error, so that every problem is reported. Once all lines are read, it checks the scene as a
// whole and compares the stated order with the matching answer list. ReadScene then has the
// rightofway solver confirm that order, SolverCrossing converts the Scene into the solver's
// Crossing, and ReadCrossing draws only a scene that passed every check and fits the picture.
// These names are in the order of Arm's values, so that ArmWord can cast an index straight to an
// Arm.
const QStringList& ArmNames()
{
    static const QStringList names = {u"south"_s, u"east"_s, u"north"_s, u"west"_s};
    return names;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Reading the source

// The road users an answer set orders: the marks its first offered order names, sorted.
QStringList UsersOf(const zanmor::CrossingAnswerSet& set)
{
    // Runs of anything but letters separate the marks; \p{L} keeps letters such as Ö, so "B,
    // (A-C)" gives B, A, C and "(A-B), Ön" gives A, B, Ön.
    static const QRegularExpression notAMark(u"[^\\p{L}]+"_s);
    QStringList users = set.Offered.front().split(notAMark, Qt::SkipEmptyParts);
    users.sort();
    return users;
}

// The trainer's answer set for a crossing's marks; none when the marks form no answer list.
const zanmor::CrossingAnswerSet* AnswerSetOf(QStringList marks)
{
    // The copy is sorted so that the comparison ignores the order in which the user lines came;
    // "C, A, B" matches a list whose first order is "B, (A-C)".
    marks.sort();
    for (const zanmor::CrossingAnswerSet& set : zanmor::CrossingAnswerSets()) {
        if (UsersOf(set) == marks)
            return &set;
    }
    return nullptr;
}

class SceneReader {
public:
    explicit SceneReader(Problems& problems) : Errors(problems) {}

    // Reads the scene lines of one crossing picture; returns the scene if it is sound.
    std::optional<Scene> Read(const std::vector<Line>& lines, const std::optional<Line>& order)
    {
        // Failed and Result are reset at the start of each call, so no error or arm from a scene
        // read earlier carries over.
        Failed = false;
        Result = Scene{};
        bool roads = false;
        for (const Line& line : lines) {
            At = line.Number;
            const QStringList& words = line.Words;
            const QString& what = words[0];
            // A missing "roads" line is reported only once: roads is set right away, and the arm
            // lines that follow are checked against the arms seen so far.
            if (!roads && what != u"roads"_s) {
                Fail(u"the scene begins with a \"roads\" line"_s);
                roads = true;
            }
            if (what == u"roads"_s) {
                if (roads)
                    Fail(u"a second \"roads\" line"_s);
                roads = true;
                Roads(words);
            } else if (what == u"main-road"_s) {
                MainRoad(words);
            } else if (what == u"sign"_s) {
                Sign(words);
            } else if (what == u"light"_s) {
                LightLine(words);
            } else if (what == u"officer"_s) {
                OfficerLine(words);
            } else if (what == u"user"_s) {
                UserLine(words);
            } else {
                Fail(u"unknown scene word \"%1\""_s.arg(what));
            }
        }
        // The whole-scene checks have no line of their own, so their problems go to the order line
        // or, when there is none, to the first scene line.
        At = order ? order->Number : lines.front().Number;
        // linesSound is taken before Check runs, so the answer-list comparison is skipped when any
        // line has failed, but not because of Check's own failures.
        Check(order, !Failed);
        return Failed ? std::nullopt : std::optional<Scene>(Result);
    }

private:
    // This records the problem at the current line and lets reading go on, so a single pass
    // reports every fault.
    void Fail(const QString& what)
    {
        Errors.Add(At, what);
        Failed = true;
    }

    std::optional<Arm> ArmWord(const QString& word)
    {
        const qsizetype index = ArmNames().indexOf(word);
        if (index < 0) {
            Fail(u"\"%1\" is no arm (south, east, north, west)"_s.arg(word));
            return std::nullopt;
        }
        return static_cast<Arm>(index);
    }

    // This relies on the "roads" line having been read first, which Read requires of the scene's
    // first line.
    std::optional<Arm> ExistingArm(const QString& word)
    {
        const std::optional<Arm> arm = ArmWord(word);
        if (arm && !Result.Has(*arm)) {
            Fail(u"the crossing has no %1 arm"_s.arg(word));
            return std::nullopt;
        }
        return arm;
    }

    // The count includes the keyword, so "main-road north south" has 3 words; form is the expected
    // line, shown to the author.
    bool Count(const QStringList& words, qsizetype count, const QString& form)
    {
        if (words.size() != count)
            Fail(u"the line reads \"scene: %1\""_s.arg(form));
        return words.size() == count;
    }

    void Roads(const QStringList& words)
    {
        // Four or five words are the keyword plus three arms for a T junction or four for a full
        // crossing. A repeated arm is reported and marked again.
        if (words.size() != 4 && words.size() != 5) {
            Fail(u"\"roads\" names three or four arms"_s);
            return;
        }
        for (const QString& word : words.sliced(1)) {
            if (const std::optional<Arm> arm = ArmWord(word)) {
                if (Result.Has(*arm))
                    Fail(u"the %1 arm is named twice"_s.arg(word));
                Result.Arms[Index(*arm)] = true;
            }
        }
    }

    void MainRoad(const QStringList& words)
    {
        if (!Count(words, 3, u"main-road ARM ARM"_s))
            return;
        if (Result.MainRoad)
            Fail(u"a second main road"_s);
        const std::optional<Arm> first = ExistingArm(words[1]);
        const std::optional<Arm> second = ExistingArm(words[2]);
        if (!first || !second)
            return;
        if (*first == *second) {
            Fail(u"the main road needs two different arms"_s);
            return;
        }
        // Both arms of the main road are marked with Control::MainRoad. A later sign line on them
        // then reports "has a sign already", and Check counts them as controlled.
        Result.MainRoad = std::array<Arm, 2>{*first, *second};
        for (Arm arm : {*first, *second}) {
            if (Result.Controls[Index(arm)] != Control::None)
                Fail(u"the %1 arm has a sign already"_s.arg(ArmNames()[Index(arm)]));
            Result.Controls[Index(arm)] = Control::MainRoad;
        }
    }

    void Sign(const QStringList& words)
    {
        if (!Count(words, 3, u"sign ARM give-way|stop"_s))
            return;
        const std::optional<Arm> arm = ExistingArm(words[1]);
        Control control = Control::None;
        if (words[2] == u"give-way"_s)
            control = Control::GiveWay;
        else if (words[2] == u"stop"_s)
            control = Control::Stop;
        else
            Fail(u"unknown sign \"%1\" (give-way, stop)"_s.arg(words[2]));
        // A bad arm or a bad sign is reported above and leaves the controls unchanged.
        if (!arm || control == Control::None)
            return;
        if (Result.Controls[Index(*arm)] != Control::None)
            Fail(u"the %1 arm has a sign already"_s.arg(words[1]));
        Result.Controls[Index(*arm)] = control;
    }

    void LightLine(const QStringList& words)
    {
        if (!Count(words, 3, u"light ARM green|red|green-left|red+green-right"_s))
            return;
        const std::optional<Arm> arm = ExistingArm(words[1]);
        const QStringList names = {u"green"_s, u"red"_s, u"green-left"_s, u"red+green-right"_s};
        const qsizetype index = names.indexOf(words[2]);
        if (index < 0)
            Fail(u"unknown light \"%1\""_s.arg(words[2]));
        if (!arm || index < 0)
            return;
        if (Result.Lights[Index(*arm)] != Light::None)
            Fail(u"the %1 arm has a light already"_s.arg(words[1]));
        // The + 1 skips Light::None: green becomes Green, red Red, green-left GreenLeftArrow and
        // red+green-right RedWithGreenRightArrow.
        Result.Lights[Index(*arm)] = static_cast<Light>(index + 1);
    }

    void OfficerLine(const QStringList& words)
    {
        if (!Count(words, 4, u"officer arms ARM ARM"_s))
            return;
        if (words[1] != u"arms"_s)
            Fail(u"the line reads \"scene: officer arms ARM ARM\""_s);
        if (Result.Officer)
            Fail(u"a second officer"_s);
        // ArmWord, not ExistingArm, is used here, so the officer may point towards an arm the
        // crossing lacks, such as the missing one of a T junction.
        const std::optional<Arm> first = ArmWord(words[2]);
        const std::optional<Arm> second = ArmWord(words[3]);
        if (!first || !second)
            return;
        // Two arms are opposite when one is the other turned by two quarters: south with north, or
        // east with west.
        if (Turned(*first, 2) != *second) {
            Fail(u"the officer's arms point to two opposite arms"_s);
            return;
        }
        Result.Officer = std::array<Arm, 2>{*first, *second};
    }

    void UserLine(const QStringList& words)
    {
        // "user A car from south" is five words with no path; this gives a clearer message than
        // the word-count check would.
        if (words.size() == 5 && words[3] == u"from"_s) {
            Fail(u"the user %1 needs a path: straight, left or right"_s.arg(words[1]));
            return;
        }
        if (!Count(words, 6, u"user MARK car|tram|bike from ARM straight|left|right"_s))
            return;
        User user;
        user.Mark = words[1];
        const QStringList kinds = {u"car"_s, u"tram"_s, u"bike"_s};
        const QStringList paths = {u"straight"_s, u"left"_s, u"right"_s};
        const qsizetype kind = kinds.indexOf(words[2]);
        const qsizetype path = paths.indexOf(words[5]);
        if (!QStringList{u"A"_s, u"B"_s, u"C"_s, u"T"_s, u"L"_s, u"Ön"_s}.contains(user.Mark))
            Fail(u"unknown mark \"%1\" (A, B, C, T, L, Ön)"_s.arg(user.Mark));
        if (kind < 0)
            Fail(u"unknown kind of road user \"%1\" (car, tram, bike)"_s.arg(words[2]));
        if (words[3] != u"from"_s)
            Fail(u"the line reads \"scene: user MARK KIND from ARM PATH\""_s);
        if (path < 0)
            Fail(u"the user %1 needs a path: straight, left or right"_s.arg(user.Mark));
        const std::optional<Arm> arm = ExistingArm(words[4]);
        if (kind < 0 || path < 0 || !arm)
            return;
        // The lists above follow the order of Kind and Path, so the indexes convert directly; bike
        // becomes Kind::Bicycle.
        user.Vehicle = static_cast<Kind>(kind);
        user.From = *arm;
        user.Way = static_cast<Path>(path);
        if ((user.Mark == u"T"_s) != (user.Vehicle == Kind::Tram))
            Fail(u"T is the tram's mark, and only the tram's"_s);
        if ((user.Mark == u"L"_s) != (user.Vehicle == Kind::Bicycle))
            Fail(u"L is the cyclist's mark, and only the cyclist's"_s);
        if (user.Vehicle == Kind::Tram && user.Way != Path::Straight)
            Fail(u"the tram goes straight on"_s);
        // The path must end at an arm that exists, so on a T junction no one turns towards the
        // missing arm.
        if (!Result.Has(Exit(user.From, user.Way)))
            Fail(u"the path of %1 leads to a missing arm"_s.arg(user.Mark));
        // Each user already read is compared with the new one. A repeated mark and a second user
        // at the same arm are reported, and the new user is still added.
        for (const User& other : Result.Users) {
            if (other.Mark == user.Mark)
                Fail(u"the mark %1 is used twice"_s.arg(user.Mark));
            if (other.From == user.From)
                Fail(u"%1 and %2 wait at the same arm"_s.arg(other.Mark, user.Mark));
        }
        Result.Users.push_back(user);
    }

    // The checks of the whole scene, once all its lines are read; a crossing-order question's
    // order is checked against the answer list when every line was sound. An ordinary question
    // may show a crossing too: its options, not an answer list, name the users.
    void Check(const std::optional<Line>& order, bool linesSound)
    {
        const Scene& s = Result;
        // Control::MainRoad does not count as a sign here; only give-way and stop do.
        const bool signs = std::any_of(s.Controls.begin(), s.Controls.end(),
                                       [](Control c) { return c == Control::GiveWay || c == Control::Stop; });
        if (signs && !s.MainRoad)
            Fail(u"give-way and stop signs need a main road"_s);
        if (s.MainRoad) {
            for (int arm = 0; arm < 4; ++arm) {
                // The arms of the main road already hold Control::MainRoad, so only the other arms
                // need a sign.
                if (s.Arms[arm] && s.Controls[arm] == Control::None)
                    Fail(u"the %1 arm needs a give-way or stop sign"_s.arg(ArmNames()[arm]));
            }
        }
        if (s.HasLights()) {
            if (s.MainRoad || s.Officer)
                Fail(u"lights go without signs and officers"_s);
            for (int arm = 0; arm < 4; ++arm) {
                if (s.Arms[arm] && s.Lights[arm] == Light::None)
                    Fail(u"the %1 arm needs a light"_s.arg(ArmNames()[arm]));
            }
        }
        if (s.Officer && s.MainRoad)
            Fail(u"the officer goes without signs"_s);
        QStringList marks;
        for (const User& user : s.Users) {
            marks.append(user.Mark);
            // A green left arrow lets only left turns go, so anyone else waiting behind it is a
            // fault.
            if (s.Lights[Index(user.From)] == Light::GreenLeftArrow && user.Way != Path::Left)
                Fail(u"%1 waits at a left-turn light but does not turn left"_s.arg(user.Mark));
        }
        if (!order || !linesSound)
            return;
        // The stated order is the first word of the order line, in the answer lists' notation, and
        // must be one of the offered entries word for word.
        const QString& stated = order->Words.front();
        const zanmor::CrossingAnswerSet* list = AnswerSetOf(marks);
        if (!list)
            Fail(u"the marks %1 form no answer list"_s.arg(marks.join(u", "_s)));
        else if (!list->Offered.contains(stated))
            Fail(u"\"%1\" is not an entry of the answer list (%2)"_s.arg(stated, list->Offered.join(u" | "_s)));
    }

    Problems& Errors;
    Scene Result;
    int At = 0;
    bool Failed = false;
};

// ---------------------------------------------------------------------------------------------
// Checking the order against the rules

// A question's order must be the one the rules give, and the rules must give one.
bool CheckOrder(const Scene& scene, const Line& order, Problems& problems)
{
    // An order that is undecided is a fault in itself: a question's answer must follow from the
    // rules, so the reasons the solver gives are passed on.
    const rightofway::Solution solution = rightofway::Solve(SolverCrossing(scene));
    const QString& stated = order.Words.front();
    if (!solution.Decided()) {
        problems.Add(order.Number, u"the rules settle no order here: %1"_s.arg(solution.Undecided.join(u"; "_s)));
        return false;
    }
    const QStringList reasons = rightofway::Disagreements(solution, stated);
    if (!reasons.isEmpty())
        problems.Add(order.Number, u"\"%1\" is not the rules' order \"%2\": %3"_s.arg(
                                       stated, rightofway::Format(solution.Passing), reasons.join(u"; "_s)));
    // The result is true only when the solver decided an order and Disagreements found nothing
    // against the stated one.
    return reasons.isEmpty();
}

}  // namespace

std::optional<Scene> ReadScene(const std::vector<Line>& lines, const std::optional<Line>& order, Problems& problems)
{
    std::optional<Scene> read = SceneReader(problems).Read(lines, order);
    // A scene whose lines are all sound is still dropped when its stated order is not the one the
    // rules give.
    if (read && order && !CheckOrder(*read, *order, problems))
        read.reset();
    return read;
}

rightofway::Crossing SolverCrossing(const Scene& scene)
{
    rightofway::Crossing crossing;
    crossing.Arms = scene.Arms;
    for (int a = 0; a < 4; ++a) {
        const Control control = scene.Controls[a];
        // Control::MainRoad becomes Sign::None, so users on the main road carry no sign.
        // PrioritySigns then makes users behind a sign give way to them.
        crossing.Signs[a] = control == Control::GiveWay ? rightofway::Sign::GiveWay
                            : control == Control::Stop  ? rightofway::Sign::Stop
                                                        : rightofway::Sign::None;
    }
    crossing.Lights = scene.Lights;
    crossing.MainRoad = scene.MainRoad;
    crossing.Officer = scene.Officer;
    crossing.Users = scene.Users;
    return crossing;
}

}  // namespace scene::crossing

namespace scene {

std::optional<Painting> ReadCrossing(const std::vector<Line>& lines, const std::optional<Line>& order,
                                     Problems& problems)
{
    const std::optional<crossing::Scene> read = crossing::ReadScene(lines, order, problems);
    if (!read)
        return std::nullopt;
    // A scale below 1 means the scene can be drawn only smaller than a readable size, so the
    // picture is rejected and reported at the scene's first line.
    if (crossing::FitScale(*read) < 1) {
        problems.Add(lines.front().Number, u"the scene does not fit the picture at a readable size"_s);
        return std::nullopt;
    }
    // The lambda holds its own copy of the scene, so the painting stays valid after read goes out
    // of scope.
    return [scene = *read](QPainter& painter) { crossing::Draw(painter, scene); };
}

}  // namespace scene

/*
 * Decides the order in which road users pass a crossing, and checks a stated order against that
 * decision. Solve first rejects crossings that are inconsistent. It then asks Meet how each pair's
 * paths meet and Decide who gives way, and builds a waits-for graph from the answers. From that
 * graph it places users into rounds and reports a circle of waits as a deadlock. Format writes an
 * order in the answer-list notation. Disagreements parses a stated order and compares each pair's
 * stated relation with the solved one, and Explainer words the reason for every mismatch. Arms are
 * numbered from south counter-clockwise, so adding quarters turns an arm.
 */
#include "rightofway/RightOfWay.h"

#include "rightofway/Paths.h"
#include "rightofway/Rules.h"

#include <QHash>

#include <algorithm>
#include <deque>

using namespace Qt::StringLiterals;

namespace rightofway {

int Index(Arm arm)
{
    return static_cast<int>(arm);
}

Arm Turned(Arm arm, int quarters)
{
    // quarters is expected to be non-negative, since a negative sum would give a negative
    // remainder; the callers here pass 1 to 3.
    return static_cast<Arm>((Index(arm) + quarters) % 4);
}

// Straight ahead is the opposite arm, a right turn is one quarter on, and a left turn is three
// quarters on. From south (0), right leads east (1) and left leads west (3).
Arm Exit(Arm from, Path path)
{
    switch (path) {
    case Path::Straight:
        return Turned(from, 2);
    case Path::Right:
        return Turned(from, 1);
    case Path::Left:
        break;
    }
    return Turned(from, 3);
}

namespace {

// The order of the names must follow the arms' numbering, because Name indexes the array with
// Index.
const QString ArmNames[] = {u"south"_s, u"east"_s, u"north"_s, u"west"_s};

const QString& Name(Arm arm)
{
    return ArmNames[Index(arm)];
}

bool HasLights(const Crossing& crossing)
{
    return std::any_of(crossing.Lights.begin(), crossing.Lights.end(),
                       [](Light light) { return light != Light::None; });
}

// What makes a crossing no picture of a real one; the rules are not asked about such a crossing.
QStringList Problems(const Crossing& crossing)
{
    QStringList problems;
    const auto exists = [&](Arm arm) { return crossing.Arms[Index(arm)]; };
    for (int a = 0; a < 4; ++a) {
        const Arm arm = static_cast<Arm>(a);
        // A missing arm may carry neither a sign nor a light.
        if (!exists(arm) && (crossing.Signs[a] != Sign::None || crossing.Lights[a] != Light::None))
            problems.append(u"the missing %1 arm has a sign or a light"_s.arg(Name(arm)));
    }
    if (crossing.MainRoad) {
        const auto [first, second] = *crossing.MainRoad;
        if (first == second || !exists(first) || !exists(second))
            problems.append(u"the main road needs two different arms of the crossing"_s);
        for (int a = 0; a < 4; ++a) {
            const Arm arm = static_cast<Arm>(a);
            const bool main = arm == first || arm == second;
            // With a main road, every existing arm has a sign exactly when it is not one of the
            // two main-road arms. A mismatch either way is reported, with the wording chosen by
            // which side is wrong.
            if (exists(arm) && main == (crossing.Signs[a] != Sign::None))
                problems.append(main ? u"the %1 arm is on the main road and has a sign too"_s.arg(Name(arm))
                                     : u"the %1 arm has no sign though the crossing has a main road"_s.arg(Name(arm)));
        }
    }
    if (crossing.Users.empty())
        problems.append(u"nobody is at the crossing"_s);
    // Officer holds two arms, and the second must be the first turned two quarters.
    if (crossing.Officer && Turned((*crossing.Officer)[0], 2) != (*crossing.Officer)[1])
        problems.append(u"the officer's arms must point to two opposite arms"_s);
    for (std::size_t i = 0; i < crossing.Users.size(); ++i) {
        const RoadUser& user = crossing.Users[i];
        if (user.Mark.isEmpty())
            problems.append(u"a road user has no mark"_s);
        if (!exists(user.From))
            problems.append(u"%1 comes from the missing %2 arm"_s.arg(user.Mark, Name(user.From)));
        else if (!exists(Exit(user.From, user.Way)))
            problems.append(u"%1's path leads to the missing %2 arm"_s.arg(user.Mark, Name(Exit(user.From, user.Way))));
        // When an officer is present the lights are not checked; otherwise every user's arm needs
        // a light.
        if (HasLights(crossing) && !crossing.Officer) {
            const Light light = crossing.Lights[Index(user.From)];
            if (light == Light::None)
                problems.append(u"%1 has no light though the crossing has lights"_s.arg(user.Mark));
            if (light == Light::GreenLeftArrow && user.Way != Path::Left)
                problems.append(u"%1 waits at a left-turn light but does not turn left"_s.arg(user.Mark));
        }
        // Marks and arms are compared only with earlier users, so each clashing pair is reported
        // once, at the later user.
        for (std::size_t j = 0; j < i; ++j) {
            if (crossing.Users[j].Mark == user.Mark)
                problems.append(u"the mark %1 is used twice"_s.arg(user.Mark));
            if (crossing.Users[j].From == user.From)
                problems.append(u"%1 and %2 wait at the same arm"_s.arg(crossing.Users[j].Mark, user.Mark));
        }
    }
    return problems;
}

// "B", "B and C", "A, B and C".
QString Listed(const QStringList& marks)
{
    // For fewer than two items the join gives "" or the single item unchanged.
    if (marks.size() < 2)
        return marks.join(QString());
    return marks.first(marks.size() - 1).join(u", "_s) + u" and "_s + marks.back();
}

// The answer lists write a pair A first and B last: (A-B), (A-C), (C-B), (Ön-B).
int Rank(const QString& mark)
{
    // Known marks rank 0 to 4 in list order, unknown marks rank 5, and B ranks 6, so B always
    // sorts last.
    static const QStringList ranks = {u"A"_s, u"C"_s, u"L"_s, u"T"_s, u"Ön"_s};
    const qsizetype others = ranks.size();  // unknown marks, between the known ones and B
    if (mark == u"B"_s)
        return static_cast<int>(others + 1);
    const qsizetype rank = ranks.indexOf(mark);
    return static_cast<int>(rank < 0 ? others : rank);
}

void SortGroup(QStringList& group)
{
    std::sort(group.begin(), group.end(),
              [](const QString& a, const QString& b) { return Rank(a) != Rank(b) ? Rank(a) < Rank(b) : a < b; });
}

// A circle of users each waiting for the next, found among users that never get their turn.
QString Deadlock(const std::vector<std::vector<std::size_t>>& waitsFor, const std::vector<int>& round,
                 const std::vector<RoadUser>& users)
{
    // The walk starts at the first unplaced user and steps to the first unplaced user it waits
    // for. Every unplaced user waits for at least one other unplaced user, otherwise the rounds
    // would have placed it, so find_if never reaches the end.
    std::size_t at = static_cast<std::size_t>(std::find(round.begin(), round.end(), -1) - round.begin());
    std::vector<std::size_t> walk;
    // Everyone left waits for someone else left, so the walk comes back to itself.
    while (std::find(walk.begin(), walk.end(), at) == walk.end()) {
        walk.push_back(at);
        at = *std::find_if(waitsFor[at].begin(), waitsFor[at].end(),
                           [&](std::size_t other) { return round[other] < 0; });
    }
    // The circle is the tail of the walk from the first repeated user. For the walk 0, 2, 3
    // followed by 2 again, the circle is 2, 3, which reads "C gives way to D and D to C".
    const std::vector<std::size_t> circle(std::find(walk.begin(), walk.end(), at), walk.end());
    QStringList steps;
    for (std::size_t i = 0; i < circle.size(); ++i) {
        const QString& next = users[circle[(i + 1) % circle.size()]].Mark;
        steps.append(i == 0 ? u"%1 gives way to %2"_s.arg(users[circle[i]].Mark, next)
                            : u"%1 to %2"_s.arg(users[circle[i]].Mark, next));
    }
    return Listed(steps) + u": each waits for another, a deadlock"_s;
}

}  // namespace

Solution Solve(const Crossing& crossing)
{
    Solution solution;
    solution.Undecided = Problems(crossing);
    // An inconsistent crossing returns with only Undecided filled, and no yields and no passing
    // order.
    if (!solution.Undecided.isEmpty())
        return solution;
    const std::vector<RoadUser>& users = crossing.Users;
    const std::size_t count = users.size();
    std::vector<std::vector<std::size_t>> waitsFor(count);
    std::vector<bool> meetsSomebody(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            // Each unordered pair is examined once, with i < j. A pair counts as meeting whenever
            // the paths cross or merge, whatever the ruling says.
            const Meeting meeting = Meet(users[i].From, users[i].Way, users[j].From, users[j].Way);
            if (meeting != Meeting::None)
                meetsSomebody[i] = meetsSomebody[j] = true;
            const std::optional<Ruling> ruling = Decide(Pair{crossing, users[i], users[j], meeting});
            // No ruling means no rule orders this pair. An open ruling records its reason as
            // undecided and adds no wait.
            if (!ruling)
                continue;
            if (ruling->Open()) {
                solution.Undecided.append(ruling->Why);
                continue;
            }
            // The waiting user is identified by its address, so Decide's Waits must point into
            // crossing.Users itself. Anything else is taken to mean that the second user waits.
            const bool firstWaits = ruling->Waits == &users[i];
            waitsFor[firstWaits ? i : j].push_back(firstWaits ? j : i);
            solution.Yields.push_back(Yield{ruling->Waits->Mark, ruling->First->Mark, ruling->Why});
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!meetsSomebody[i])
            solution.Undecided.append(
                u"%1's path meets nobody's, and the rules do not say whether %1 goes first or together with others"_s
                    .arg(users[i].Mark));
    }
    // Each user goes as soon as everyone it waits for has gone: its round is one after theirs.
    std::vector<int> round(count, -1);
    // The loop repeats passes until one places nobody. A user is placed once everyone it waits for
    // is placed, at one more than the latest of their rounds, or at 0 if it waits for nobody. If A
    // waits for nobody, B waits for A, and C waits for A and B, the rounds are 0, 1 and 2.
    for (bool placed = true; placed;) {
        placed = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (round[i] >= 0)
                continue;
            const auto& waited = waitsFor[i];
            if (std::any_of(waited.begin(), waited.end(), [&](std::size_t other) { return round[other] < 0; }))
                continue;
            int after = 0;
            for (std::size_t other : waited)
                after = std::max(after, round[other] + 1);
            round[i] = after;
            placed = true;
        }
    }
    // Users still unplaced either sit on a circle of waits or wait behind one.
    if (std::find(round.begin(), round.end(), -1) != round.end())
        solution.Undecided.append(Deadlock(waitsFor, round, users));
    if (!solution.Undecided.isEmpty())
        return solution;
    // Every round from 0 to the highest one holds at least one user, since a user in round r waits
    // for someone in round r - 1. Resizing therefore leaves no empty group.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(round[i]);
        if (solution.Passing.size() <= at)
            solution.Passing.resize(at + 1);
        solution.Passing[at].append(users[i].Mark);
    }
    for (QStringList& group : solution.Passing)
        SortGroup(group);
    return solution;
}

QString Format(const Order& order)
{
    QStringList groups;
    // Each group is copied before sorting, so the caller's order is not reordered. A single user
    // is written bare and a larger group in parentheses: {{B}, {C, A}} gives "B, (A-C)".
    for (QStringList group : order) {
        SortGroup(group);
        groups.append(group.size() == 1 ? group.front() : u'(' + group.join(u'-') + u')');
    }
    return groups.join(u", "_s);
}

namespace {

// Marks holds the names of one comma-separated item, and ByAgreement is set when they were joined
// with '?' rather than '-'.
struct StatedGroup {
    QStringList Marks;
    bool ByAgreement = false;
};

// "A, (B-C)", "A?B, C", "(A?B)".
std::optional<std::vector<StatedGroup>> ParseOrder(const QString& text)
{
    std::vector<StatedGroup> groups;
    // Items are split at commas, and each loses at most one pair of enclosing parentheses. For
    // example, "A?B, C" gives {A, B} by agreement followed by {C}.
    for (QString item : text.split(u',')) {
        item = item.trimmed();
        if (item.startsWith(u'(') && item.endsWith(u')'))
            item = item.sliced(1, item.size() - 2);
        StatedGroup group;
        group.ByAgreement = item.contains(u'?');
        group.Marks = item.split(group.ByAgreement ? u'?' : u'-');
        for (QString& mark : group.Marks)
            mark = mark.trimmed();
        // An empty text, an empty mark, stray parentheses, or '?' mixed with '-' make the whole
        // text unreadable.
        if (group.Marks.contains(QString()) || item.contains(u'(') || item.contains(u')') ||
            (group.ByAgreement && item.contains(u'-')))
            return std::nullopt;
        groups.push_back(group);
    }
    return groups;
}

enum class Relation { Before, After, Together, ByAgreement };

class Explainer {
public:
    explicit Explainer(const Solution& solution) : Result(solution)
    {
        // Round maps each mark to the index of its passing group.
        for (std::size_t at = 0; at < solution.Passing.size(); ++at) {
            for (const QString& mark : solution.Passing[at])
                Round.insert(mark, static_cast<int>(at));
        }
    }

    // Why x and y pass in the solved relation rather than the stated one; x never passes after y.
    QString Explain(const QString& x, const QString& y, Relation stated) const
    {
        // Same round: the stated relation was before, after or by agreement, and the reason is the
        // shared set of users both waited for.
        if (Round.value(x) == Round.value(y)) {
            QStringList waited = WaitsFor(x) + WaitsFor(y);
            waited.removeDuplicates();
            SortGroup(waited);
            return u"%1 and %2 pass together: their paths do not meet, and %3"_s.arg(
                x, y,
                waited.isEmpty() ? u"neither of them gives way to anyone"_s
                                 : u"both go as soon as %1 %2 passed"_s.arg(Listed(waited),
                                                                            waited.size() == 1 ? u"has"_s : u"have"_s));
        }
        QString why;
        // The chain runs from y back to x through waits. A single wait is quoted alone, and a
        // longer chain is joined link by link.
        if (const QStringList chain = Chain(y, x); !chain.isEmpty()) {
            why = chain.size() == 1 ? chain.front() : u"%1 goes after %2: %3"_s.arg(y, x, chain.join(u", and "_s));
        } else {
            // Nothing ties y to x: y goes later as it waits for someone who goes with or after x.
            const Yield& last = LastWait(y);
            why = u"%1 goes earlier than %2, who first waits for %3: %4"_s.arg(x, y, last.To, last.Why);
        }
        if (stated == Relation::ByAgreement)
            return u"%1 and %2 need no agreement: %3"_s.arg(x, y, why);
        if (stated == Relation::Together)
            return u"%1 and %2 do not pass together: %3"_s.arg(x, y, why);
        return why;
    }

private:
    QStringList WaitsFor(const QString& mark) const
    {
        QStringList marks;
        for (const Yield& yield : Result.Yields) {
            if (yield.GivesWay == mark)
                marks.append(yield.To);
        }
        return marks;
    }

    // The reasons along the shortest chain of waits from one user to another; empty if none.
    QStringList Chain(const QString& from, const QString& to) const
    {
        // A breadth-first search over the yields, which stops once to is reached. Waits that lead
        // back to from are skipped, so from never gets an entry and the walk back through
        // reachedBy ends there.
        QHash<QString, const Yield*> reachedBy;
        std::deque<QString> queue{from};
        while (!queue.empty() && !reachedBy.contains(to)) {
            const QString at = queue.front();
            queue.pop_front();
            for (const Yield& yield : Result.Yields) {
                if (yield.GivesWay == at && yield.To != from && !reachedBy.contains(yield.To)) {
                    reachedBy.insert(yield.To, &yield);
                    queue.push_back(yield.To);
                }
            }
        }
        QStringList reasons;
        for (QString at = to; reachedBy.contains(at); at = reachedBy.value(at)->GivesWay)
            reasons.prepend(reachedBy.value(at)->Why);
        return reasons;
    }

    // A wait that holds the user back to its round: one for a user of the round before.
    const Yield& LastWait(const QString& mark) const
    {
        return *std::find_if(Result.Yields.begin(), Result.Yields.end(), [&](const Yield& yield) {
            return yield.GivesWay == mark && Round.value(yield.To) + 1 == Round.value(mark);
        });
    }

    // Result is a reference, so an Explainer must not outlive the solution it was built from.
    const Solution& Result;
    QHash<QString, int> Round;
};

}  // namespace

QStringList Disagreements(const Solution& solution, const QString& stated)
{
    // Without a decided solution there is nothing to compare, and the undecided reasons are
    // returned as they are.
    if (!solution.Decided())
        return solution.Undecided;
    const std::optional<std::vector<StatedGroup>> groups = ParseOrder(stated);
    if (!groups)
        return {u"\"%1\" is no order in the answer lists' notation"_s.arg(stated)};
    QHash<QString, int> position;
    QHash<QString, bool> agreed;
    QStringList problems;
    // A name listed twice is reported, and its last position is the one kept.
    for (std::size_t at = 0; at < groups->size(); ++at) {
        for (const QString& mark : (*groups)[at].Marks) {
            if (position.contains(mark))
                problems.append(u"the order names %1 twice"_s.arg(mark));
            position.insert(mark, static_cast<int>(at));
            agreed.insert(mark, (*groups)[at].ByAgreement);
        }
    }
    // marks lists the users round by round, each round sorted, so for i < j, x never passes after
    // y.
    QStringList marks;
    for (const QStringList& group : solution.Passing)
        marks += group;
    for (const QString& mark : position.keys()) {
        if (!marks.contains(mark))
            problems.append(u"the order names %1, who is not at the crossing"_s.arg(mark));
    }
    for (const QString& mark : marks) {
        if (!position.contains(mark))
            problems.append(u"the order leaves out %1"_s.arg(mark));
    }
    // Naming problems are sorted and returned before any pairs are compared.
    if (!problems.isEmpty()) {
        problems.sort();
        return problems;
    }
    const Explainer explainer(solution);
    QStringList reasons;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        for (qsizetype j = i + 1; j < marks.size(); ++j) {
            const QString& x = marks[i];
            const QString& y = marks[j];
            const bool together =
                std::any_of(solution.Passing.begin(), solution.Passing.end(),
                            [&](const QStringList& group) { return group.contains(x) && group.contains(y); });
            Relation told = position.value(x) < position.value(y) ? Relation::Before : Relation::After;
            if (position.value(x) == position.value(y))
                told = agreed.value(x) ? Relation::ByAgreement : Relation::Together;
            // The expected relation is Together for users of one round and Before otherwise. With
            // the solution "A, (B-C)" and the stated order "A?B, C", the pair A-B is stated by
            // agreement and the pair B-C is stated before, so both are explained.
            if (told != (together ? Relation::Together : Relation::Before))
                reasons.append(explainer.Explain(x, y, told));
        }
    }
    // Different pairs can produce the same reason text, and such a text is kept only once.
    reasons.removeDuplicates();
    return reasons;
}

}  // namespace rightofway

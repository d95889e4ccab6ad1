#include "Layout.h"

#include "exam/ExamPools.h"
#include "exam/ExamRules.h"
#include "practice/QuestionRanges.h"

#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The topics of traffic situations: right of way, lanes and turning, roundabouts, overtaking,
// trams, pedestrians and cyclists, railway crossings.
const QStringList SituationTopics = {u"elsobbseg"_s, u"keresztezodes"_s, u"savok"_s,    u"korforgalom"_s,
                                     u"elozes"_s,    u"villamos"_s,      u"gyalogos"_s, u"vasut"_s};

QString RoleName(Role role)
{
    switch (role) {
    case Role::Situation:
        return u"traffic-situation (%1)"_s.arg(SituationTopics.join(u", "_s));
    case Role::Mgv:
        return u"mgv"_s;
    case Role::Other:
        return u"other"_s;
    }
    return {};
}

// The situation questions held back for the block's numbers from CrossingNumbersBelow on: its last
// ordinary questions in the sources' order, one for each such number. The crossing-order questions
// then stand among the others, at numbers below.
std::vector<bool> HeldBackForHighNumbers(const std::vector<LaidOutQuestion>& questions,
                                         const std::vector<int>& situationNumbers)
{
    auto high = std::count_if(situationNumbers.begin(), situationNumbers.end(),
                              [](int number) { return number >= CrossingNumbersBelow; });
    std::vector<bool> heldBack(questions.size());
    for (std::size_t i = questions.size(); i-- > 0 && high > 0;) {
        if (RoleOfTopic(questions[i].Topic) == Role::Situation && !questions[i].Crossing) {
            heldBack[i] = true;
            --high;
        }
    }
    return heldBack;
}

}  // namespace

const std::vector<Role>& GeneralRulesLayout()
{
    static const std::vector<Role> layout = [] {
        std::vector<Role> roles(zanmor::ExamSecondBankStart, Role::Other);
        for (const zanmor::NumberRange& range : zanmor::pools::List4) {
            for (int number = range.First; number <= range.Last; ++number)
                roles[static_cast<std::size_t>(number - 1)] = Role::Situation;
        }
        // The Mgv range counts indices, which are record numbers less one; it wins over the pool.
        for (int index = zanmor::ranges::MgvFirst; index <= zanmor::ranges::MgvLast; ++index)
            roles[static_cast<std::size_t>(index)] = Role::Mgv;
        return roles;
    }();
    return layout;
}

Role RoleOfTopic(const QString& topic)
{
    if (topic == u"mgv"_s)
        return Role::Mgv;
    return SituationTopics.contains(topic) ? Role::Situation : Role::Other;
}

std::vector<int> LayOutGeneralRules(const std::vector<LaidOutQuestion>& questions, QStringList& errors)
{
    const std::vector<Role>& layout = GeneralRulesLayout();
    std::array<std::vector<int>, 3> free;  // by role, the record numbers in ascending order
    for (std::size_t i = 0; i < layout.size(); ++i)
        free[static_cast<std::size_t>(layout[i])].push_back(static_cast<int>(i + 1));
    // The questions take their group's numbers in the sources' order, those held back last.
    const std::vector<bool> heldBack =
        HeldBackForHighNumbers(questions, free[static_cast<std::size_t>(Role::Situation)]);
    std::vector<std::size_t> order(questions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return !heldBack[i]; });
    std::array<std::size_t, 3> taken{};
    std::vector<int> numbers(questions.size());
    for (std::size_t i : order) {
        const auto role = static_cast<std::size_t>(RoleOfTopic(questions[i].Topic));
        numbers[i] = taken[role] < free[role].size() ? free[role][taken[role]] : 0;
        ++taken[role];
    }
    bool fits = true;
    for (Role role : {Role::Situation, Role::Mgv, Role::Other}) {
        const auto r = static_cast<std::size_t>(role);
        if (taken[r] != free[r].size()) {
            errors.append(
                u"the full general-rules bank has %1 places for %2 questions, the sources hold %3"_s.arg(free[r].size())
                    .arg(RoleName(role))
                    .arg(taken[r]));
            fits = false;
        }
    }
    if (!fits)
        std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

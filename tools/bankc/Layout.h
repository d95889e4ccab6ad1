#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Where each question of the full general-rules bank stands. The exam draws its questions 21 to 30,
// worth three error points each, from fixed record numbers: those hold the traffic situations. The
// Mgv records hold the tractor questions, which are shown only to those who ask for them. Every
// other question takes the numbers left. Each group keeps the sources' order, except that the
// crossing-order questions take situation numbers below CrossingNumbersBelow.
enum class Role { Situation, Mgv, Other };

// The trainer knows a crossing-order question by its text after exactly five characters, so its
// number, the dot and a blank must fit in five: "532. Az áthaladás sorrendje:".
inline constexpr int CrossingNumbersBelow = 1000;

// A question as the layout sees it.
struct LaidOutQuestion {
    QString Topic;
    bool Crossing = false;
};

// The role of every record number of the full bank: element 0 is record 1.
const std::vector<Role>& GeneralRulesLayout();

// The role a question's topic gives it.
Role RoleOfTopic(const QString& topic);

// The record number of each question, given in the sources' order. When the roles' counts do not
// fit the layout, says which and keeps the sources' order.
std::vector<int> LayOutGeneralRules(const std::vector<LaidOutQuestion>& questions, QStringList& errors);

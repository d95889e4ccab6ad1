#pragma once

#include <QStringList>

#include <span>

namespace zanmor {

// A run of exam question numbers, both ends included.
struct NumberRange {
    int First;
    int Last;
};

// The fixed pools of the exam, as the window's hidden lists hold them: question numbers counted
// from 1 over the general-rules bank followed by the driving-theory bank, in ascending order.
namespace pools {
extern const std::span<const NumberRange> List5;  // questions 1 to 10
extern const std::span<const NumberRange> List3;  // questions 11 to 20
extern const std::span<const NumberRange> List4;  // questions 21 to 30
extern const std::span<const NumberRange> List6;  // questions 31 to 50
// Added behind List6's entries at question 31.
inline constexpr NumberRange FromQuestion31{1150, 1307};
}  // namespace pools

// Every number of the ranges, in order, as list entries in decimal.
QStringList PoolEntries(std::span<const NumberRange> ranges);

}  // namespace zanmor

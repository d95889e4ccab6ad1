#pragma once

// Which questions of each bank the practice modes reach, as indices. Bank authors' tools read them
// too, to warn of questions a learner would never meet.
namespace zanmor::ranges {

// Random draws take indices 1 to these: question 1 of a bank is asked only in order.
inline constexpr int GeneralRulesRandom = 1119;
inline constexpr int DrivingTheoryRandom = 188;
inline constexpr int WorkSafetyRandom = 239;

// The special questions of the Mgv category carry no marker: they are these records of the
// general-rules bank, both ends included.
inline constexpr int MgvFirst = 1094;
inline constexpr int MgvLast = 1111;

}  // namespace zanmor::ranges

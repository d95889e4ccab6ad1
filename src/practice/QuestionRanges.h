#pragma once

// Which questions of the general-rules bank are the Mgv category's, as indices. The random draws'
// ranges of every bank are in its row of bank/Banks.h.
namespace zanmor::ranges {

// The special questions of the Mgv category carry no marker: they are these records of the
// general-rules bank, both ends included.
inline constexpr int MgvFirst = 1094;
inline constexpr int MgvLast = 1111;

}  // namespace zanmor::ranges

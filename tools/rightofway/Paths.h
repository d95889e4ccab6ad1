#pragma once

#include "rightofway/RightOfWay.h"

namespace rightofway {

// How two paths through a crossing meet: not at all, crossing each other, or merging into the
// same exit lane.
enum class Meeting { None, Cross, Merge };

// The paths of two users coming from different arms.
Meeting Meet(Arm fromA, Path a, Arm fromB, Path b);

}  // namespace rightofway

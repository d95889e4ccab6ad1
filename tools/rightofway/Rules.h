#pragma once

#include "rightofway/Paths.h"
#include "rightofway/RightOfWay.h"

#include <optional>

namespace rightofway {

// Two users of one crossing, and how their paths meet.
struct Pair {
    const Crossing& Scene;
    const RoadUser& A;
    const RoadUser& B;
    Meeting Meets;
};

// What the rules say about a pair: one goes first and the other waits, or the rules leave the
// pair open. Why is the reason in words.
struct Ruling {
    const RoadUser* First = nullptr;  // null: left open
    const RoadUser* Waits = nullptr;
    QString Why;

    bool Open() const { return First == nullptr; }
};

// The ruling of the first rule that speaks about the pair; none when no rule does and their
// paths do not meet.
std::optional<Ruling> Decide(const Pair& pair);

}  // namespace rightofway

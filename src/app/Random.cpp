#include "app/Random.h"

#include <bit>

namespace zanmor {

void SeededRandom::Seed(float timeOfDay)
{
    // Every bit of the time counts, fractions of a second included.
    Engine.seed(std::bit_cast<std::uint32_t>(timeOfDay));
}

float SeededRandom::Next()
{
    return UnitFromBits(static_cast<std::uint32_t>(Engine()));
}

}  // namespace zanmor

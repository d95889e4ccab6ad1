#include "app/Random.h"

#include <bit>

namespace zanmor {

void SeededRandom::Seed(float timeOfDay)
{
    // Every bit of the time counts, fractions of a second included, and so does the count of
    // reseeds (spread by the golden-ratio constant).
    ++Reseeds;
    Engine.seed(std::bit_cast<std::uint32_t>(timeOfDay) ^ (Reseeds * 0x9E3779B9u));
}

float SeededRandom::Next()
{
    return UnitFromBits(static_cast<std::uint32_t>(Engine()));
}

}  // namespace zanmor

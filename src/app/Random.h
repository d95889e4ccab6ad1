#pragma once

#include <cstdint>
#include <random>

namespace zanmor {

// The trainer's random generator: a Mersenne twister reseeded from the time of day, giving
// single-precision values in [0, 1). Reseeds within one reading of the clock still start new
// sequences, so a search that reseeds before every draw does not draw the same number again.
class SeededRandom {
public:
    void Seed(float timeOfDay);
    float Next();

    // The float in [0, 1) made of the top 24 bits of a 32-bit draw; never 1, unlike
    // generate_canonical<float>, which can round up to it.
    static float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

private:
    std::mt19937 Engine;
    std::uint32_t Reseeds = 0;
};

}  // namespace zanmor

#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random source. One seed gives one run.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_generator(seed) {}

    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float value() { return Range(0.0f, 1.0f); }

    // The running engine's source.
    static Random& Get();

private:
    std::mt19937 m_generator;
};

}  // namespace engine

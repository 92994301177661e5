#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved 16-bit stereo samples at the mixing rate.
struct AudioClip {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    std::string name;  // the resource path it was loaded from
    std::vector<std::int16_t> samples;

    double length() const { return static_cast<double>(samples.size()) / (kRate * kChannels); }
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Decoded sound: interleaved 16-bit stereo samples at the mixing rate. A clip synthesised from
// a recipe knows its length at once but renders its samples the first time they are asked for,
// so a run without a sound device (headless, the tests) never pays for them.
class AudioClip {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    std::string name;  // the resource path it was loaded from

    explicit AudioClip(std::vector<std::int16_t> samples)
        : m_frames(samples.size() / kChannels), m_samples(std::move(samples)) {}
    AudioClip(std::size_t frames, std::function<std::vector<std::int16_t>()> render)
        : m_frames(frames), m_render(std::move(render)) {}

    const std::vector<std::int16_t>& samples() const {
        if (m_render) m_samples = std::exchange(m_render, nullptr)();
        return m_samples;
    }
    double length() const { return static_cast<double>(m_frames) / kRate; }

private:
    std::size_t m_frames;
    mutable std::vector<std::int16_t> m_samples;
    mutable std::function<std::vector<std::int16_t>()> m_render;
};

}  // namespace engine

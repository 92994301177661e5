#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// Where sound goes. A voice is one playing clip; 0 is no voice.
class AudioDevice {
public:
    using Voice = std::uint32_t;
    virtual ~AudioDevice() = default;

    // `source` names the player that asked (for the records of a silent device).
    virtual Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, std::string_view source) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Called once a frame with the real time that passed.
    virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine

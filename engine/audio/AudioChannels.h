#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// The voices playing, each on a channel of a fixed set, mixed into a stream of samples. Every
// channel busy, a new sound is dropped; a channel taken again no longer answers for the voice
// it played before. Not locked: the device that owns it keeps its mixing thread out while the
// game changes it.
class AudioChannels {
public:
    static constexpr std::size_t kChannels = 32;

    // A voice playing `clip` (whose samples have been rendered) at `volume` (0 to 1); 0 when
    // every channel is busy.
    AudioDevice::Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(AudioDevice::Voice voice);
    void SetPaused(AudioDevice::Voice voice, bool paused);
    void SetVolume(AudioDevice::Voice voice, float volume);
    bool IsPlaying(AudioDevice::Voice voice) const;

    // Fills `samples` interleaved stereo values with the voices playing, each at its volume,
    // and moves them on; a voice whose clip has ended (and does not loop) is over.
    void Mix(std::int16_t* out, std::size_t samples);

private:
    struct Channel {
        AudioDevice::Voice voice = 0;  // 0: free
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;  // the next sample
        int volume = 0;            // 0 to SDL_MIX_MAXVOLUME
        bool loop = false;
        bool paused = false;
    };
    Channel* Find(AudioDevice::Voice voice);
    const Channel* Find(AudioDevice::Voice voice) const;

    std::array<Channel, kChannels> m_channels;
    AudioDevice::Voice m_nextVoice = 1;
};

}  // namespace engine

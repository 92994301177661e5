#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A device that makes no sound but keeps time like a real one and remembers every clip it
// was asked to play, by the player that asked.
class NullAudioDevice final : public AudioDevice {
public:
    struct Record {
        std::string source;
        std::string clip;
        float volume;
        bool loop;
    };

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, std::string_view source) override;
    void Stop(Voice voice) override { m_voices.erase(voice); }
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void Advance(double seconds) override;

    const std::vector<Record>& records() const { return m_records; }
    // The clips played by one player, in order.
    std::vector<std::string> PlayedBy(std::string_view source) const;
    void ClearRecords() { m_records.clear(); }

private:
    struct Playing {
        double remaining;
        bool loop;
        bool paused = false;
    };
    std::unordered_map<Voice, Playing> m_voices;
    std::vector<Record> m_records;
    Voice m_next = 1;
};

}  // namespace engine

#pragma once

#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

namespace engine {

// Sound through SDL_mixer. Each voice takes a free mixer channel; a channel that finished
// and was taken again no longer answers for the old voice.
class MixerAudioDevice final : public AudioDevice {
public:
    // Null (with the reason in `problem`) when no audio device can be opened.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& problem);
    ~MixerAudioDevice() override;

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, std::string_view source) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    static constexpr int kChannels = 32;
    MixerAudioDevice();
    int ChannelOf(Voice voice) const;  // -1 when the voice is over
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

    std::vector<Voice> m_channelVoice;
    std::map<std::shared_ptr<const AudioClip>, Mix_Chunk*> m_chunks;  // clips stay alive with their chunks
    Voice m_nextSerial = 1;
};

}  // namespace engine

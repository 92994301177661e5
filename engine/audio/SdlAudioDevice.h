#pragma once

#include "engine/audio/AudioChannels.h"
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

// Sound through SDL's audio device: SDL asks for the next samples on its own thread, and the
// voices playing are mixed into them (SDL converts them when the device plays another rate or
// layout).
class SdlAudioDevice final : public AudioDevice {
public:
    // Null (with the reason in `problem`) when no audio device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& problem);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, std::string_view source) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    SdlAudioDevice() = default;
    static void Fill(void* device, Uint8* stream, int bytes);

    // Keeps SDL's thread out of the channels while the game changes them.
    class Locked {
    public:
        explicit Locked(SDL_AudioDeviceID device) : m_device(device) { SDL_LockAudioDevice(device); }
        ~Locked() { SDL_UnlockAudioDevice(m_device); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        SDL_AudioDeviceID m_device;
    };

    SDL_AudioDeviceID m_device = 0;
    AudioChannels m_channels;
};

}  // namespace engine

#include "engine/audio/SdlAudioDevice.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioClip::kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = device.get();
    device->m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device->m_device) {
        // SDL's audio stays up until SDL quits: shutting it now would wait for its device
        // watcher's next wake, a tenth of a second of the start.
        problem = SDL_GetError();
        return nullptr;
    }
    SDL_PauseAudioDevice(device->m_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_device) return;
    SDL_CloseAudioDevice(m_device);  // its thread has stopped when this returns
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* device, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(device)->m_channels.Mix(reinterpret_cast<std::int16_t*>(stream),
                                                         static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

AudioDevice::Voice SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                        std::string_view) {
    // A synthesised clip renders its samples here, on the game's thread, before it is heard.
    if (!clip || clip->samples().empty()) return 0;
    const Locked locked(m_device);
    return m_channels.Play(std::move(clip), volume, loop);
}

void SdlAudioDevice::Stop(Voice voice) {
    const Locked locked(m_device);
    m_channels.Stop(voice);
}

void SdlAudioDevice::Pause(Voice voice) {
    const Locked locked(m_device);
    m_channels.SetPaused(voice, true);
}

void SdlAudioDevice::Resume(Voice voice) {
    const Locked locked(m_device);
    m_channels.SetPaused(voice, false);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const Locked locked(m_device);
    m_channels.SetVolume(voice, volume);
}

bool SdlAudioDevice::IsPlaying(Voice voice) const {
    const Locked locked(m_device);
    return m_channels.IsPlaying(voice);
}

}  // namespace engine

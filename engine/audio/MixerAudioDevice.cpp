/*
 * Plays clips through SDL_mixer and maps its channels to voice numbers that are not reused with
 * the channel. Play wraps the clip in a chunk, lets SDL_mixer pick a channel and records the new
 * voice for it in m_channelVoice. The other calls go through ChannelOf, which turns a voice back
 * into a channel or gives -1, and then they do nothing.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A voice is (serial << 8) | channel, so a reused channel does not answer for an old voice.
AudioDevice::Voice MakeVoice(AudioDevice::Voice serial, int channel) {
    return (serial << 8) | static_cast<AudioDevice::Voice>(channel);
}
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::MixerAudioDevice() : m_channelVoice(kChannels, 0) { Mix_AllocateChannels(kChannels); }

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops before the chunks are freed and the device is closed. The clips outlive this
    // body because m_chunks is destroyed after it, so no chunk ever points at freed samples.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = m_chunks.find(clip);
    if (it != m_chunks.end()) return it->second;
    // The chunk points into the clip's samples, which the map keeps alive.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples().data()));
    // The samples are not copied, and freeing the chunk leaves them alone. One chunk serves every
    // play of the same clip object.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->samples().size() * sizeof(std::int16_t)));
    m_chunks.emplace(clip, chunk);
    return chunk;
}

AudioDevice::Voice MixerAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                          std::string_view) {
    if (!clip || clip->samples().empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
    // A mixer channel keeps the volume of its previous sound, so it is set anew on each play.
    Mix_Volume(channel, MixVolume(volume));
    const Voice voice = MakeVoice(m_nextSerial++, channel);
    m_channelVoice[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
    // The low byte is the channel: serial 1 on channel 5 gives voice 261. If serial 9 later takes
    // that channel, the table holds 2309 and 261 no longer matches.
    const int channel = static_cast<int>(voice & 0xFF);
    if (!voice || channel >= kChannels || m_channelVoice[static_cast<std::size_t>(channel)] != voice) return -1;
    // A paused channel still counts as playing here, which lets Resume find it; IsPlaying checks
    // for the pause itself.
    return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioDevice::Stop(Voice voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void MixerAudioDevice::Pause(Voice voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void MixerAudioDevice::Resume(Voice voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && !Mix_Paused(c);
}

}  // namespace engine

/*
 * Plays clips on a fixed set of channels and mixes them into one block of 16-bit samples. Play
 * claims a free channel and hands out a new voice number, which the other calls look up through
 * Find, doing nothing when no channel holds it. Mix adds up the unpaused channels, moves their
 * positions on and frees those whose clip has run out.
 */
#include "engine/audio/AudioChannels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME)); }

}  // namespace

AudioDevice::Voice AudioChannels::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const auto free = std::ranges::find(m_channels, AudioDevice::Voice{0}, &Channel::voice);
    if (free == m_channels.end()) return 0;
    const AudioDevice::Voice voice = m_nextVoice++;
    // After the counter wraps, 0 is skipped because it marks a free channel.
    if (m_nextVoice == 0) m_nextVoice = 1;
    *free = {voice, std::move(clip), 0, MixVolume(volume), loop, false};
    return voice;
}

void AudioChannels::Stop(AudioDevice::Voice voice) {
    if (Channel* channel = Find(voice)) *channel = {};
}

void AudioChannels::SetPaused(AudioDevice::Voice voice, bool paused) {
    if (Channel* channel = Find(voice)) channel->paused = paused;
}

void AudioChannels::SetVolume(AudioDevice::Voice voice, float volume) {
    if (Channel* channel = Find(voice)) channel->volume = MixVolume(volume);
}

bool AudioChannels::IsPlaying(AudioDevice::Voice voice) const {
    const Channel* channel = Find(voice);
    return channel && !channel->paused;
}

void AudioChannels::Mix(std::int16_t* out, std::size_t samples) {
    std::memset(out, 0, samples * sizeof(std::int16_t));
    for (Channel& channel : m_channels) {
        if (!channel.voice || channel.paused) continue;
        const std::vector<std::int16_t>& clip = channel.clip->samples();
        // One pass per stretch of clip, so a loop can wrap inside a block: with 512 samples asked
        // for and 100 left in the clip, it mixes 100, returns to position 0 and mixes 412 more.
        for (std::size_t done = 0; done < samples && channel.voice;) {
            const std::size_t count = std::min(samples - done, clip.size() - channel.position);
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + done),
                               reinterpret_cast<const Uint8*>(clip.data() + channel.position), AUDIO_S16SYS,
                               static_cast<Uint32>(count * sizeof(std::int16_t)), channel.volume);
            done += count;
            channel.position += count;
            if (channel.position < clip.size()) continue;
            // Clearing the channel may free the clip, but it also zeroes the voice, which ends the
            // inner loop before the samples are read again.
            if (channel.loop)
                channel.position = 0;
            else
                channel = {};
        }
    }
}

AudioChannels::Channel* AudioChannels::Find(AudioDevice::Voice voice) {
    // Without this check, voice 0 would match the first free channel.
    if (!voice) return nullptr;
    const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
    return found == m_channels.end() ? nullptr : &*found;
}

const AudioChannels::Channel* AudioChannels::Find(AudioDevice::Voice voice) const {
    return const_cast<AudioChannels*>(this)->Find(voice);
}

}  // namespace engine

/*
 * Keeps a silent account of playing voices. Play notes the request and starts a countdown of the
 * clip's length, Advance runs the countdowns, and IsPlaying reports voices still held and not
 * paused. Records outlast their voices until they are cleared.
 */
#include "engine/audio/NullAudioDevice.h"

#include <iterator>

namespace engine {

AudioDevice::Voice NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                         std::string_view source) {
    // The clip must not be null, since its name and length are read; its samples are never asked
    // for.
    m_records.push_back({std::string(source), clip->name, volume, loop});
    const Voice voice = m_next++;
    m_voices[voice] = {clip->length(), loop};
    return voice;
}

void NullAudioDevice::Pause(Voice voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = true;
}

void NullAudioDevice::Resume(Voice voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = false;
}

void NullAudioDevice::SetVolume(Voice, float) {}

bool NullAudioDevice::IsPlaying(Voice voice) const {
    const auto it = m_voices.find(voice);
    return it != m_voices.end() && !it->second.paused;
}

void NullAudioDevice::Advance(double seconds) {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Playing& p = it->second;
        // A looping voice's time never shrinks. A 0.5 s clip that does not loop has 0.2 left after
        // Advance(0.3) and is erased by the next such call.
        if (!p.paused && !p.loop) p.remaining -= seconds;
        it = p.remaining <= 0 ? m_voices.erase(it) : std::next(it);
    }
}

std::vector<std::string> NullAudioDevice::PlayedBy(std::string_view source) const {
    std::vector<std::string> clips;
    for (const Record& r : m_records)
        if (r.source == source) clips.push_back(r.clip);
    return clips;
}

}  // namespace engine

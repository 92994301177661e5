/*
 * Turns a component's play and stop requests into voices on the current engine's audio device. The
 * main clip has one voice, with 0 for none, while one-shots collect in a list. Volume is read when
 * a voice starts, so changing the field later affects only sounds started afterwards.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

namespace {
AudioDevice& Device() { return Engine::Current().audio(); }
}  // namespace

void AudioSource::Play() {
    AudioDevice& device = Device();
    if (m_voice) device.Stop(m_voice);
    m_voice = clip ? device.Play(clip, volume, loop, gameObject().name) : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    AudioDevice& device = Device();
    // Finished one-shots are dropped here, which keeps the list from growing with every shot. A 0
    // from a device that had no room goes the same way.
    std::erase_if(m_shots, [&](AudioDevice::Voice v) { return !device.IsPlaying(v); });
    m_shots.push_back(device.Play(std::move(shot), volume * volumeScale, false, gameObject().name));
}

void AudioSource::Stop() {
    AudioDevice& device = Device();
    if (m_voice) device.Stop(m_voice);
    for (AudioDevice::Voice v : m_shots) device.Stop(v);
    m_voice = 0;
    m_shots.clear();
}

void AudioSource::Pause() {
    // Only the main clip pauses; one-shots play on.
    if (m_voice) Device().Pause(m_voice);
}

void AudioSource::UnPause() {
    if (m_voice) Device().Resume(m_voice);
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = Device();
    return (m_voice && device.IsPlaying(m_voice)) ||
           std::any_of(m_shots.begin(), m_shots.end(), [&](AudioDevice::Voice v) { return device.IsPlaying(v); });
}

}  // namespace engine

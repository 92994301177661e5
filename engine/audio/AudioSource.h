#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

// A player of sound clips on one object: a main clip (which may loop) and any number of
// overlapping one-shots.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;  // kept for the callers; the mixer plays every clip at its own pitch

    void Play();                 // (re)starts the main clip from its beginning
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    void Stop();                 // stops the main clip and every one-shot
    void Pause();
    void UnPause();
    bool isPlaying() const;

    void OnDestroy() override { Stop(); }

private:
    AudioDevice::Voice m_voice = 0;
    std::vector<AudioDevice::Voice> m_shots;
};

}  // namespace engine

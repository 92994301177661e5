#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Weak.h"
#include "game/core/EnumTypes.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Music and sounds on seven fixed channels, honouring the player's music and sound settings.
class SoundManager {
public:
    // Creates "@SoundRoot" with one player per channel (once).
    void Init();

    // Plays a clip ("돌문" means "Sound/돌문") on a channel. Music replaces the current track;
    // speech stops the previous line; the loop channel loops; the others overlap one-shots.
    // False when the path is empty or the clip is missing.
    bool Play(EnumTypes::Sound type, std::string_view path, float volume = 1, float pitch = 1);
    // Starts the channel with whatever clip it holds (music or loop turned back on).
    void Play(EnumTypes::Sound type);
    void Stop(EnumTypes::Sound type);
    void Pause(EnumTypes::Sound type);
    void SetPitch(EnumTypes::Sound type, float pitch);

    // From the cache, else loaded and cached (a missing clip is remembered as missing).
    std::shared_ptr<const engine::AudioClip> GetAudioClip(std::string_view path);
    float GetAudioClipLength(std::string_view path);
    void Clear();

    engine::AudioSource* Channel(EnumTypes::Sound type) const;

private:
    std::array<engine::Weak<engine::AudioSource>, static_cast<std::size_t>(EnumTypes::Sound::Max)> _audioSources;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _audioClips;
    engine::Weak<engine::GameObject> _soundRoot;
};

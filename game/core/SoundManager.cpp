/*
 * Plays music, speech and effects through one audio source per channel, held in an array indexed
 * by the numeric value of the sound type. Init must run first: until it has filled the array,
 * Channel yields null and nothing plays. Play turns a path into a clip, sets volume and pitch on
 * the channel's source, then starts it in the way that channel needs, if the music or effect
 * setting allows. Clips fetched through GetAudioClip stay in a map until Clear empties it.
 */
#include "game/core/SoundManager.h"

#include "engine/Engine.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilsEx.h"
#include "game/progress/GameManager.h"

namespace {

constexpr std::string_view kSoundRootName = "@SoundRoot";

// The folder is added only when "Sound/" occurs nowhere in the path: "Click" becomes
// "Sound/Click", while "Sound/Click" is used as given.
std::string ClipPath(std::string_view path) {
    if (path.find("Sound/") != std::string_view::npos) return std::string(path);
    return "Sound/" + std::string(path);
}

// Without a Managers instance the answer is no, and the short circuit keeps Managers::Game() from
// being called.
bool MusicOn() { return Managers::Instance() && Managers::Game().IsBGMSound(); }
bool EffectsOn() { return Managers::Instance() && Managers::Game().IsEffectSound(); }

}  // namespace

void SoundManager::Init() {
    if (_soundRoot) return;
    engine::World& world = engine::Engine::Current().world();
    engine::GameObject* root = world.Find(kSoundRootName);
    const bool existed = root != nullptr;
    if (!existed) {
        root = &world.CreateObject(std::string(kSoundRootName));
        world.DontDestroyOnLoad(*root);
    }
    _soundRoot = root;
    // A root that already exists keeps its players; they are taken by their channel names.
    for (std::size_t i = 0; i < _audioSources.size(); ++i) {
        // One index serves both arrays, so kSoundNames must list its names in the order of the
        // Sound values.
        const std::string_view name = EnumTypes::kSoundNames[i];
        engine::GameObject* channel = existed ? UtilsEx::FindChild(*root, name) : nullptr;
        if (!channel) channel = &world.CreateObject(std::string(name), &root->transform);
        _audioSources[i] = &UtilsEx::GetOrAddComponent<engine::AudioSource>(*channel);
    }
    Channel(EnumTypes::Sound::Bgm)->loop = true;
}

engine::AudioSource* SoundManager::Channel(EnumTypes::Sound type) const {
    // The cast turns a negative value into a huge one, so a single bound check rejects it as well
    // as Max.
    const auto index = static_cast<std::size_t>(type);
    return index < _audioSources.size() ? _audioSources[index].get() : nullptr;
}

bool SoundManager::Play(EnumTypes::Sound type, std::string_view path, float volume, float pitch) {
    engine::AudioSource* player = Channel(type);
    if (path.empty() || !player) return false;
    const std::string clipPath = ClipPath(path);
    // Music is looked up afresh each time; every other clip comes through the cache.
    auto clip = type == EnumTypes::Sound::Bgm ? Managers::Resource().Load<engine::AudioClip>(clipPath)
                                              : GetAudioClip(clipPath);
    // Volume and pitch are set only after this point, so a missing clip leaves the channel as it
    // was.
    if (!clip) return false;
    player->volume = volume;
    player->pitch = pitch;
    switch (type) {
        case EnumTypes::Sound::Bgm:
            // The track stays assigned while music is off, so turning music on resumes it.
            if (player->isPlaying()) player->Stop();
            player->clip = std::move(clip);
            if (MusicOn()) player->Play();
            break;
        case EnumTypes::Sound::Speech:
            if (player->isPlaying()) player->Stop();
            player->clip = std::move(clip);
            if (EffectsOn()) player->Play();
            break;
        case EnumTypes::Sound::EffectLoop:
            player->loop = true;
            player->clip = std::move(clip);
            if (EffectsOn()) player->Play();
            break;
        default:  // Effect, UI, PlayerMovement, Monster: one-shots that overlap
            if (EffectsOn()) player->PlayOneShot(std::move(clip));
            break;
    }
    // True means that the clip was found, not that it is heard: with the setting off the result is
    // the same.
    return true;
}

void SoundManager::Play(EnumTypes::Sound type) {
    // The settings are not consulted here, so the caller decides whether the channel may sound.
    if (engine::AudioSource* player = Channel(type)) player->Play();
}

void SoundManager::Stop(EnumTypes::Sound type) {
    if (engine::AudioSource* player = Channel(type)) player->Stop();
}

void SoundManager::Pause(EnumTypes::Sound type) {
    if (engine::AudioSource* player = Channel(type)) player->Pause();
}

void SoundManager::SetPitch(EnumTypes::Sound type, float pitch) {
    if (engine::AudioSource* player = Channel(type)) player->pitch = pitch;
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetAudioClip(std::string_view path) {
    if (auto it = _audioClips.find(path); it != _audioClips.end()) return it->second;
    auto clip = Managers::Resource().Load<engine::AudioClip>(path);
    _audioClips.emplace(std::string(path), clip);
    return clip;
}

float SoundManager::GetAudioClipLength(std::string_view path) {
    const auto clip = GetAudioClip(path);
    return clip ? static_cast<float>(clip->length()) : 0.0f;
}

void SoundManager::Clear() {
    // The channels themselves are kept, so playing works afterwards without another Init, and
    // clips are loaded again on demand.
    for (const auto& player : _audioSources)
        if (player) player->Stop();
    _audioClips.clear();
}

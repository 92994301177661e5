/*
 * Fetches sound clips and object templates from the engine by path, and creates or destroys world
 * objects made from them.
 */
#include "game/core/ResourceManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClips.h"
#include "engine/content/Instantiate.h"
#include "game/core/Log.h"

// The general Load has no body in the header, so a further resource type needs its own
// specialisation here and a matching declaration there.
template <>
std::shared_ptr<const engine::AudioClip> ResourceManager::Load(std::string_view path) {
    return engine::Engine::Current().clips().Load(path);
}

template <>
std::shared_ptr<const engine::Template> ResourceManager::Load(std::string_view path) {
    return engine::Engine::Current().content().LoadTemplate(path);
}

// Callers leave the folder out: "Core/Database" is loaded as "Prefabs/Core/Database". The result
// can be null, so check it before use.
engine::GameObject* ResourceManager::Instantiate(std::string_view path, engine::Transform* parent) {
    const auto original = Load<engine::Template>("Prefabs/" + std::string(path));
    if (!original) {
        Log::Show("프리팹 로드 실패 : " + std::string(path), Log::ColorType::Red);
        return nullptr;
    }
    return Instantiate(*original, parent);
}

engine::GameObject* ResourceManager::Instantiate(const engine::Template& original, engine::Transform* parent) {
    return engine::Instantiate(original, parent);
}

// Null is accepted and ignored, so the result of a failed Instantiate can be passed straight in.
void ResourceManager::Destroy(engine::GameObject* object) {
    if (object) object->world().Destroy(*object);
}

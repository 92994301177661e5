#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentStore.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string_view>

// Loads authored content by path and makes copies of object templates.
class ResourceManager {
public:
    // Sound clips ("Sound/돌문") and templates ("Prefabs/Core/Database"); null when missing.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path);

    // A copy of the template at "Prefabs/" + path, named like the template. Logs
    // "프리팹 로드 실패 : " + path in red and gives null when there is none.
    engine::GameObject* Instantiate(std::string_view path, engine::Transform* parent = nullptr);
    engine::GameObject* Instantiate(const engine::Template& original, engine::Transform* parent);
    void Destroy(engine::GameObject* object);
    void Initialized() {}
};

template <>
std::shared_ptr<const engine::AudioClip> ResourceManager::Load(std::string_view path);
template <>
std::shared_ptr<const engine::Template> ResourceManager::Load(std::string_view path);

#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/GameObject.h"

namespace engine {

// A fresh copy of a template under `parent` (null: at the top level). Its objects get their
// messages (Awake, OnEnable) only once the whole copy and its references are in place.
// Returns null, after reporting why, when the template cannot be built at all.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

// Builds a scene's top-level objects (the old scene is already gone).
void BuildScene(const Template& scene);

}  // namespace engine

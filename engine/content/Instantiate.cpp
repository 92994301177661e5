/*
 * Runs each request in a TemplateBuild of its own, so no pending references or nesting state carry
 * over.
 */
#include "engine/content/Instantiate.h"

#include "engine/Engine.h"
#include "engine/content/TemplateBuild.h"

namespace engine {

GameObject* Instantiate(const Template& source, Transform* parent) {
    return TemplateBuild(Engine::Current()).Instantiate(source, parent);
}

void BuildScene(const Template& scene) { TemplateBuild(Engine::Current()).BuildScene(scene); }

}  // namespace engine

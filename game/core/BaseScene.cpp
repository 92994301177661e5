/*
 * Brings a scene up: the root first, then the core objects, then the scene's own start-up, whose
 * failure is logged and returned.
 */
#include "game/core/BaseScene.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/progress/GameManager.h"

#include <string>

namespace {

// Looks the object up by name first, so a core object that is already in the world is not created
// twice. The copy is renamed because Find would not match the template's own name next time.
void EnsureCoreObject(std::string_view name, std::string_view resource) {
    engine::World& world = engine::Engine::Current().world();
    if (world.Find(name)) return;
    if (engine::GameObject* created = Managers::Resource().Instantiate(resource)) created->name = std::string(name);
}

}  // namespace

void BaseScene::ReadFields(const engine::TemplateFields& fields) { fields.Read("SceneType", SceneType); }

bool BaseScene::Initialized() {
    // Must come first: EnsureCoreObject and the Game() call below go through accessors that abort
    // while no root exists.
    Managers::Initialized();
    EnsureCoreObject("@EventSystem", "Core/EventSystem");
    EnsureCoreObject("@Database", "Core/Database");
    EnsureCoreObject("@InternetTime", "Core/InternetTime");
    Managers::Game().FitToTables();
    const bool ok = Do_Initialized();
    if (!ok) Log::Show("BaseScene Initialized error : " + std::string(EnumTypes::ToString(SceneType)), Log::ColorType::Red);
    return ok;
}

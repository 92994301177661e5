/*
 * Binds the root and event listener classes to the names that content uses for them.
 */
#include "game/core/CoreTypes.h"

#include "engine/Engine.h"
#include "game/core/GameEvent.h"
#include "game/core/Managers.h"

void RegisterCoreTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<Managers>("Managers");
    registry.Register<GameEventListener>("GameEventListener");
}

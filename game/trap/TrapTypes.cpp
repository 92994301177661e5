/*
 * Ties the trap component classes to their names in the engine's component registry.
 */
#include "game/trap/TrapTypes.h"

#include "engine/Engine.h"
#include "game/trap/AutoTrap.h"
#include "game/trap/BlockZone.h"
#include "game/trap/ConditionBlockZone.h"
#include "game/trap/FallingIce.h"
#include "game/trap/FallingIceArea.h"
#include "game/trap/Thorn.h"

void RegisterTrapTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    // The string is the registry key, separate from the C++ name: renaming a class leaves its key
    // unchanged until the string is edited too.
    registry.Register<AutoTrap>("AutoTrap");
    registry.Register<BlockZone>("BlockZone");
    registry.Register<ConditionBlockZone>("ConditionBlockZone");
    registry.Register<FallingIce>("FallingIce");
    registry.Register<FallingIceArea>("FallingIceArea");
    registry.Register<Thorn>("Thorn");
}

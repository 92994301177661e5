/*
 * Registers the Database component under the name by which content refers to it.
 */
#include "game/data/DataTypes.h"

#include "engine/Engine.h"
#include "game/data/Database.h"

void RegisterDataTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<Database>("Database");
}

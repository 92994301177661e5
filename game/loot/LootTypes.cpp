/*
 * Ties each loot component to the name string under which the engine's registry knows it.
 * OpeningBox is not registered because its pure virtual event handler makes it abstract, so it
 * cannot be created by itself.
 */
#include "game/loot/LootTypes.h"

#include "engine/Engine.h"
#include "game/loot/BreakableBox.h"
#include "game/loot/Coin.h"
#include "game/loot/JewelBox.h"
#include "game/loot/ObjectSpineCollision.h"
#include "game/loot/SimpleTriggerCollision2D.h"
#include "game/loot/TreasureBox.h"

void RegisterLootTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<BreakableBox>("BreakableBox");
    registry.Register<Coin>("Coin");
    registry.Register<JewelBox>("JewelBox");
    registry.Register<ObjectSpineCollision>("ObjectSpineCollision");
    registry.Register<SimpleTriggerCollision2D>("SimpleTriggerCollision2D");
    registry.Register<TreasureBox>("TreasureBox");
}

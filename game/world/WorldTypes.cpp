/*
 * Enters eight component classes in the engine's component registry, each under a string equal to
 * its class name. Those strings are what content refers to, so a changed one, even the spelling
 * "BosstMonsterStage", no longer matches content written with the old one.
 */
#include "game/world/WorldTypes.h"

#include "engine/Engine.h"
#include "game/world/BasicMonsterStage.h"
#include "game/world/BosstMonsterStage.h"
#include "game/world/DefaultStage.h"
#include "game/world/EliteMonsterStage.h"
#include "game/world/Entrance.h"
#include "game/world/Gate.h"
#include "game/world/ObstacleStage.h"
#include "game/world/Portal.h"

void RegisterWorldTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<Gate>("Gate");
    registry.Register<Portal>("Portal");
    registry.Register<Entrance>("Entrance");
    registry.Register<DefaultStage>("DefaultStage");
    registry.Register<ObstacleStage>("ObstacleStage");
    registry.Register<BasicMonsterStage>("BasicMonsterStage");
    registry.Register<EliteMonsterStage>("EliteMonsterStage");
    registry.Register<BosstMonsterStage>("BosstMonsterStage");
}

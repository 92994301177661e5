#include "game/monster/MonsterTypes.h"

#include "engine/Engine.h"
#include "game/monster/MonsterSpineCollision.h"
#include "game/monster/Ogre.h"
#include "game/monster/Slime.h"
#include "game/monster/SpineBoneCollider.h"
#include "game/monster/Wolf.h"

void RegisterMonsterTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<MonsterSpineCollision>("MonsterSpineCollision");
    registry.Register<Ogre>("Ogre");
    registry.Register<Slime>("Slime");
    registry.Register<SpineBoneCollider>("SpineBoneCollider");
    registry.Register<Wolf>("Wolf");
}

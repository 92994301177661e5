/*
 * Enters the monster, projectile and helper components into the engine's component registry, each
 * under a name given as a string.
 */
#include "game/monster/MonsterTypes.h"

#include "engine/Engine.h"
#include "game/monster/MonsterSpineCollision.h"
#include "game/monster/Mushroom.h"
#include "game/monster/Mushroom_Bullet.h"
#include "game/monster/Ogre.h"
#include "game/monster/Slime.h"
#include "game/monster/Spider.h"
#include "game/monster/SpiderWebFX.h"
#include "game/monster/Spider_Bullet.h"
#include "game/monster/SpineBoneCollider.h"
#include "game/monster/Wolf.h"

void RegisterMonsterTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    // The string stands apart from the type: renaming a class leaves its registered name
    // unchanged. Monster itself is abstract, so the concrete kinds are registered instead.
    registry.Register<MonsterSpineCollision>("MonsterSpineCollision");
    registry.Register<Mushroom>("Mushroom");
    registry.Register<Mushroom_Bullet>("Mushroom_Bullet");
    registry.Register<Ogre>("Ogre");
    registry.Register<Slime>("Slime");
    registry.Register<Spider>("Spider");
    registry.Register<SpiderWebFX>("SpiderWebFX");
    registry.Register<Spider_Bullet>("Spider_Bullet");
    registry.Register<SpineBoneCollider>("SpineBoneCollider");
    registry.Register<Wolf>("Wolf");
}

/*
 * Gathers the type registrations of the game's folders into one call, passing the same engine to
 * each in turn.
 */
#include "game/GameTypes.h"

#include "game/camera/CameraTypes.h"
#include "game/character/CharacterTypes.h"
#include "game/core/CoreTypes.h"
#include "game/core/scenes/SceneTypes.h"
#include "game/data/DataTypes.h"
#include "game/loot/LootTypes.h"
#include "game/monster/MonsterTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/showcase/ShowcaseTypes.h"
#include "game/skill/SkillTypes.h"
#include "game/trap/TrapTypes.h"
#include "game/ui/UiTypes.h"
#include "game/ui/meta/MetaTypes.h"
#include "game/world/WorldTypes.h"

// A new group of types needs its header included above and its call added here. Nested folders
// count as groups of their own: scenes and meta are registered separately from core and ui.
void RegisterGameTypes(engine::Engine& engine) {
    RegisterCoreTypes(engine);
    RegisterSceneTypes(engine);
    RegisterDataTypes(engine);
    RegisterCharacterTypes(engine);
    RegisterSkillTypes(engine);
    RegisterMonsterTypes(engine);
    RegisterWorldTypes(engine);
    RegisterTrapTypes(engine);
    RegisterLootTypes(engine);
    RegisterCameraTypes(engine);
    RegisterServicesTypes(engine);
    RegisterShowcaseTypes(engine);
    RegisterUiTypes(engine);
    RegisterMetaTypes(engine);
}

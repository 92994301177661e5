/*
 * Binds component classes and animator behaviours to the names by which content asks for them.
 * Components go to the engine's component registry, behaviours to the one kept by the animation
 * system. The strings are the contract with content: a class may be renamed as long as its string
 * stays, but a changed string no longer matches content that uses the old one.
 */
#include "game/character/CharacterTypes.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationAssets.h"
#include "game/character/AnimationEventHandler.h"
#include "game/character/AnimationFinishDestroy.h"
#include "game/character/BasicAttackFX.h"
#include "game/character/Character.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterRaycastSystem.h"
#include "game/character/CharacterSpineCollision.h"
#include "game/character/CharacterStat.h"
#include "game/character/InteractableCollision.h"
#include "game/character/InteractionSystem.h"
#include "game/character/MonsterStat.h"
#include "game/character/MovementDustFX.h"
#include "game/character/ParticleCleanup.h"
#include "game/character/SpineAnimationBehavior.h"
#include "game/character/SpineTinitAnimation.h"
#include "game/character/StatusBar.h"

void RegisterCharacterTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    // The template argument is the class and the string its public name. Nothing ties the two
    // together, so a wrong pair still compiles and binds the name to another class.
    registry.Register<AnimationEventHandler>("AnimationEventHandler");
    registry.Register<AnimationFinishDestroy>("AnimationFinishDestroy");
    registry.Register<MovementDustFX>("MovementDustFX");
    registry.Register<ParticleCleanup>("ParticleCleanup");
    registry.Register<SpineTinitAnimation>("SpineTinitAnimation");
    registry.Register<StatusBar>("StatusBar");
    registry.Register<CharacterRaycastSystem>("CharacterRaycastSystem");
    registry.Register<InteractionSystem>("InteractionSystem");
    registry.Register<InteractableCollision>("InteractableCollision");
    registry.Register<CharacterStat>("CharacterStat");
    registry.Register<Character>("Character");
    registry.Register<CharacterController>("CharacterController");
    registry.Register<CharacterSpineCollision>("CharacterSpineCollision");
    registry.Register<BasicAttackFX>("BasicAttackFX");
    registry.Register<MonsterStat>("MonsterStat");

    // Behaviours belong to animator states, not to objects, so they need this separate registry.
    engine::StateBehaviourRegistry& behaviours = engine.animations().behaviours();
    behaviours.Register<SpineAnimationBehavior>("SpineAnimationBehavior");
    behaviours.Register<DeleteObjectOnAnimationEnd>("DeleteObjectOnAnimationEnd");
}

/*
 * Binds class names in content to C++ types, so that objects and animation states described as
 * data can be given game behaviour. Components go into the engine's component registry and
 * animation state behaviours into a separate one reached through the animations. Each call passes
 * just a type and a string, and no entry uses the result of an earlier one. The template argument
 * needs the class's header above, while the string has to match what content says; the compiler
 * checks the first but not the second.
 */
#include "game/core/GameTypes.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/core/Engine.h"
#include "game/camera/BackgroundController.h"
#include "game/camera/CameraShake.h"
#include "game/camera/LobbyBackGroundScroll.h"
#include "game/camera/MainCameraController.h"
#include "game/camera/ParallaxBackground.h"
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
#include "game/core/GameEvent.h"
#include "game/core/Managers.h"
#include "game/core/scenes/GameJumpMapScene.h"
#include "game/core/scenes/GameScene.h"
#include "game/core/scenes/LobbyScene.h"
#include "game/core/scenes/MainMenuScene.h"
#include "game/core/scenes/TitleScene.h"
#include "game/data/Database.h"
#include "game/showcase/ShowcaseDirector.h"
#include "game/ui/AutoAnimation.h"
#include "game/ui/DamageText.h"
#include "game/ui/Halftone.h"
#include "game/ui/TostMessage.h"
#include "game/ui/UI_EventHandler.h"
#include "game/ui/UI_Fader.h"
#include "game/ui/TutorialHints.h"
#include "game/ui/UI_GameScene.h"
#include "game/ui/UiTween.h"
#include "game/world/Entrance.h"
#include "game/world/Gate.h"
#include "game/world/BasicMonsterStage.h"
#include "game/world/BosstMonsterStage.h"
#include "game/world/DefaultStage.h"
#include "game/world/EliteMonsterStage.h"
#include "game/world/ObstacleStage.h"
#include "game/world/Portal.h"

// The first seven entries repeat RegisterGameComponents, and the first two repeat
// RegisterCoreTypes, so a change to one of those names has to be made in each list that has it.
void RegisterGameTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    // Having the root under a name lets content author an "@Managers" object with this component;
    // Managers::Initialized looks for an object of that name before it creates one.
    registry.Register<Managers>("Managers");
    registry.Register<GameEventListener>("GameEventListener");
    registry.Register<TitleScene>("TitleScene");
    registry.Register<LobbyScene>("LobbyScene");
    registry.Register<MainMenuScene>("MainMenuScene");
    registry.Register<GameScene>("GameScene");
    // Differs from the scene name: SceneManagerEx loads "JumpMapScene", and this string names the
    // component class.
    registry.Register<GameJumpMapScene>("GameJumpMapScene");
    registry.Register<Database>("Database");

    // From here the entries follow the source folders: character, world, camera, showcase, then
    // ui. Keeping to that order makes a forgotten class easier to spot.
    registry.Register<AnimationEventHandler>("AnimationEventHandler");
    registry.Register<AnimationFinishDestroy>("AnimationFinishDestroy");
    registry.Register<MovementDustFX>("MovementDustFX");
    registry.Register<ParticleCleanup>("ParticleCleanup");
    // The spelling is part of the key. Correcting it here alone would break the match with content
    // that uses the name as it stands.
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
    registry.Register<Gate>("Gate");
    registry.Register<Portal>("Portal");
    registry.Register<Entrance>("Entrance");
    // The five stage names are the room type names Default to BosstMonster with "Stage" added, for
    // example "BosstMonster" and "BosstMonsterStage". Recovery, Hidden and Shop have no stage
    // class in this list.
    registry.Register<DefaultStage>("DefaultStage");
    registry.Register<ObstacleStage>("ObstacleStage");
    registry.Register<BasicMonsterStage>("BasicMonsterStage");
    registry.Register<EliteMonsterStage>("EliteMonsterStage");
    registry.Register<BosstMonsterStage>("BosstMonsterStage");
    registry.Register<MainCameraController>("MainCameraController");
    registry.Register<CameraShake>("CameraShake");
    registry.Register<ParallaxBackground>("ParallaxBackground");
    registry.Register<BackgroundController>("BackgroundController");
    registry.Register<LobbyBackGroundScroll>("LobbyBackGroundScroll");
    registry.Register<ShowcaseDirector>("ShowcaseDirector");
    registry.Register<DamageText>("DamageText");
    registry.Register<UI_EventHandler>("UI_EventHandler");
    registry.Register<UI_Fader>("UI_Fader");
    registry.Register<UI_GameScene>("UI_GameScene");
    registry.Register<TutorialHints>("TutorialHints");
    registry.Register<AutoAnimation>("AutoAnimation");
    registry.Register<Halftone>("Halftone");
    registry.Register<UiTween>("UiTween");
    registry.Register<TostMessage>("TostMessage");

    // State behaviours are attached to animation states, not to world objects, so they need this
    // registry; an entry added to the component registry above would not appear here.
    engine::StateBehaviourRegistry& behaviours = engine.animations().behaviours();
    behaviours.Register<SpineAnimationBehavior>("SpineAnimationBehavior");
    // No header above carries this class's name; its declaration arrives through one of the
    // others, so take care when pruning includes.
    behaviours.Register<DeleteObjectOnAnimationEnd>("DeleteObjectOnAnimationEnd");
}

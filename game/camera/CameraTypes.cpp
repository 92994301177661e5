/*
 * Registers five component classes with the engine, each under a string equal to its class name.
 * Content refers to a class by that string, so changing one here breaks the content that still
 * uses it.
 */
#include "game/camera/CameraTypes.h"

#include "engine/Engine.h"
#include "game/camera/BackgroundController.h"
#include "game/camera/CameraShake.h"
#include "game/camera/LobbyBackGroundScroll.h"
#include "game/camera/MainCameraController.h"
#include "game/camera/ParallaxBackground.h"

void RegisterCameraTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<MainCameraController>("MainCameraController");
    registry.Register<CameraShake>("CameraShake");
    registry.Register<ParallaxBackground>("ParallaxBackground");
    registry.Register<BackgroundController>("BackgroundController");
    registry.Register<LobbyBackGroundScroll>("LobbyBackGroundScroll");
}

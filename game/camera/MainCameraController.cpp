/*
 * Moves the camera by handing each physics step to one of three boundary strategies, kept in a map
 * by type. Initialized picks the target and builds the strategies. FixedUpdate then goes through
 * SetUpBoundary, which passes the selected strategy the current settings, before asking it to
 * move. Since the settings are passed again each step, new limits from SetBoundary need no further
 * call.
 */
#include "game/camera/MainCameraController.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/JsonEnum.h"
#include "game/camera/CameraShake.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

// nlohmann::json finds this by argument-dependent lookup, so it has to stay in the namespace that
// encloses MainCameraController.
void from_json(const nlohmann::json& j, MainCameraController::CameraBoundaryType& type) {
    using Type = MainCameraController::CameraBoundaryType;
    static constexpr std::pair<Type, const char*> names[] = {
        {Type::None, "None"}, {Type::Rectangle, "Rectangle"}, {Type::Tile, "Tile"}};
    engine::EnumFromJson(j, type, names);
}

void MainCameraController::Initialized() {
    ::CharacterController* hero = Managers::Instance() ? Managers::Game().CharacterController.get() : nullptr;
    // Replaces any target set before. Without a hero the camera targets its own transform, so
    // SetUpBoundary still has something to pass on.
    player = hero ? &hero->transform() : &transform();
    // emplace leaves an existing key alone, so without the clear a second call would keep the old
    // strategies.
    _cameraTypeToBoundary.clear();
    _cameraTypeToBoundary.emplace(CameraBoundaryType::None, std::make_unique<CameraNoneBoundary>());
    _cameraTypeToBoundary.emplace(CameraBoundaryType::Rectangle, std::make_unique<CameraRectangleBoundary>());
    _cameraTypeToBoundary.emplace(CameraBoundaryType::Tile, std::make_unique<CameraTileBoundary>());
    SetUpBoundary();
}

void MainCameraController::SetBoundary(engine::Vec3 min, engine::Vec3 max) {
    minCameraBoundary = min;
    maxCameraBoundary = max;
}

ICameraBoundary* MainCameraController::SetUpBoundary() {
    const auto strategy = _cameraTypeToBoundary.find(_boundaryType);
    // A target that is gone (the hero left the run) leaves the camera where it is.
    if (strategy == _cameraTypeToBoundary.end() || !player) return nullptr;
    strategy->second->Setup(transform(), *player, smoothing, offset, SideRayDistance, UpDownRayDistance, layerMask,
                            minCameraBoundary, maxCameraBoundary);
    return strategy->second.get();
}

// Paired with OnDisable, so the transform is registered for step poses only while this component
// is enabled.
void MainCameraController::OnEnable() { engine::Engine::Current().stepPoses().Add(transform()); }

void MainCameraController::OnDisable() { engine::Engine::Current().stepPoses().Remove(transform()); }

void MainCameraController::FixedUpdate() {
    if (ICameraBoundary* boundary = SetUpBoundary()) boundary->Move();
}

void MainCameraController::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("CameraShake", CameraShake);
    fields.Read("player", player);
    fields.Read("_boundaryType", _boundaryType);
    fields.Read("smoothing", smoothing);
    fields.Read("minCameraBoundary", minCameraBoundary);
    fields.Read("maxCameraBoundary", maxCameraBoundary);
    fields.Read("layerMask", layerMask);
    fields.Read("SideRayDistance", SideRayDistance);
    fields.Read("UpDownRayDistance", UpDownRayDistance);
    fields.Read("offset", offset);
}

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/physics/LayerMask.h"
#include "game/camera/CameraBoundary.h"

#include <map>
#include <memory>

class CameraShake;

// The game camera: each physics step it moves toward the hero with one of three follow
// strategies - free, held inside the room's limits, or stopped by walls next to the hero.
// Moved in steps like the hero, it is drawn like the hero between its last two step poses, so
// the view follows the hero as drawn and the hero stands steady on screen.
class MainCameraController final : public engine::Component {
public:
    enum class CameraBoundaryType { None = 0, Rectangle = 1, Tile = 2 };

    engine::Weak<::CameraShake> CameraShake;  // this camera's shake, for heavy hits
    engine::Weak<engine::Transform> player;   // the followed target

    // Follows the hero of the run, or stands still on itself when there is none.
    void Initialized();
    // The limits of the room just built; they apply from the next step.
    void SetBoundary(engine::Vec3 min, engine::Vec3 max);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    // Fields: "CameraShake" and "player" (references), "_boundaryType" ("None", "Rectangle",
    // "Tile"), "smoothing", "minCameraBoundary", "maxCameraBoundary", "layerMask",
    // "SideRayDistance", "UpDownRayDistance", "offset".
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    // The strategy in use, set up with the current values; null before Initialized or
    // without a target.
    ICameraBoundary* SetUpBoundary();

    CameraBoundaryType _boundaryType = CameraBoundaryType::Rectangle;
    std::map<CameraBoundaryType, std::unique_ptr<ICameraBoundary>> _cameraTypeToBoundary;
    float smoothing = 0.15f;
    engine::Vec3 minCameraBoundary;
    engine::Vec3 maxCameraBoundary;
    engine::LayerMask layerMask;
    float SideRayDistance = 0;
    float UpDownRayDistance = 0;
    engine::Vec3 offset;
};

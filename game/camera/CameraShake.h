#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Camera.h"

#include <vector>

// Jolts the camera on heavy hits: small random moves in quick succession for a moment. The
// camera is not put back; its follow brings it home over the next steps.
class CameraShake final : public engine::Component {
public:
    static constexpr float kJoltInterval = 0.005f;  // seconds between jolts

    // Starts a series of jolts, ended after `duration`. Every series still running then ends
    // with it, so an earlier shake's end also ends a later one.
    void Shake();

    engine::Vec3 cameraPos;  // where the camera stood when the last shake began

    // Fields: "mainCamera" (reference; default the main camera), "shakeRange", "duration".
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    engine::Coroutine Jolts();
    engine::Coroutine StopAfterDuration();
    void Jolt();

    engine::Weak<engine::Camera> mainCamera;
    float shakeRange = 0.05f;
    float duration = 0.5f;
    std::vector<engine::CoroutineId> m_Jolts;  // the series running
};

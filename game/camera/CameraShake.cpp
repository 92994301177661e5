#include "game/camera/CameraShake.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
// Game time is summed in floating point (200 x 0.005 != 1).
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

void CameraShake::Shake() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!mainCamera) return;
    cameraPos = mainCamera->transform().position();
    m_Jolts.push_back(StartCoroutine(Jolts()));
    StartCoroutine(StopAfterDuration());
}

// A jolt at once and then one per interval of game time; a frame longer than the interval
// makes up the jolts that fell within it.
engine::Coroutine CameraShake::Jolts() {
    float due = engine::Time::time();
    while (true) {
        for (; due <= engine::Time::time() + kTimeEpsilon; due += kJoltInterval) Jolt();
        co_await engine::NextFrame{};
    }
}

engine::Coroutine CameraShake::StopAfterDuration() {
    co_await engine::WaitForSeconds{duration};
    for (const engine::CoroutineId series : m_Jolts) StopCoroutine(series);
    m_Jolts.clear();
}

void CameraShake::Jolt() {
    if (!mainCamera) return;
    engine::Random& random = engine::Random::Get();
    const float x = random.value() * 2 * shakeRange - shakeRange;
    const float y = random.value() * 2 * shakeRange - shakeRange;
    engine::Transform& camera = mainCamera->transform();
    camera.SetPosition(camera.position() + engine::Vec3{x, y, 0});
}

void CameraShake::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("mainCamera", mainCamera);
    fields.Read("shakeRange", shakeRange);
    fields.Read("duration", duration);
}

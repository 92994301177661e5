#pragma once

#include "engine/anim/Easing.h"
#include "engine/core/Math.h"
#include "game/world/InteractableObject.h"

class CharacterController;

// The icicle of a FallingIceArea: it hangs until the area plays its fall, then drops along the
// authored tween. Touching the hero it only flashes the hero's tint; it never costs hit points.
class FallingIce final : public InteractableObject {
public:
    // The authored fall: straight down in `duration` seconds along `easing`.
    struct FallTween {
        float duration = 0.5f;
        engine::Easing easing = &engine::Linear;
    };

    FallTween _fallTween;
    // How far it falls: its area sets it, from the ceiling to the floor.
    float fallDistance = 0;

    void Play();
    bool falling() const { return m_elapsed >= 0; }

    bool Interact() override;
    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;
    void Update() override;
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    CharacterController* _characterController = nullptr;
    InteractableCollision* _opponentCollider2D = nullptr;
    engine::Vec3 m_from;
    float m_elapsed = -1;  // seconds into the fall; negative while hanging
};

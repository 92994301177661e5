#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/physics/Rigidbody2D.h"

// The hero's body: its physics body and its animator, on the same object.
class Character final : public engine::Component {
public:
    engine::Rigidbody2D* Rigidbody2D() { return m_rigidbody.get(); }
    const engine::Rigidbody2D* Rigidbody2D() const { return m_rigidbody.get(); }
    engine::Animator* Animator() { return m_animator.get(); }
    const engine::Animator* Animator() const { return m_animator.get(); }

    void Initialized();
    void Release() {}

private:
    engine::Weak<engine::Rigidbody2D> m_rigidbody;
    engine::Weak<engine::Animator> m_animator;
};

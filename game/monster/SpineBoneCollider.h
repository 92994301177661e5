#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <string>

namespace engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace engine

// A monster's attack collider, carried by a bone of its skeleton: every physics step it stands
// where the bone is, and it is live only while the skeleton's slot `slot` shows something, so
// the animations say when a strike can land (the slot's attachment is an invisible marker).
class SpineBoneCollider final : public engine::Component {
public:
    bool IsLive() const { return m_live; }

    // skeleton (reference to the object with the SkeletonAnimation), bone, slot
    void ReadFields(const engine::TemplateFields& fields) override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Weak<engine::SkeletonAnimation> skeleton;
    std::string bone;
    std::string slot;
    engine::Weak<engine::Collider2D> m_collider;
    int m_bone = -1;
    int m_slot = -1;
    bool m_live = true;
};

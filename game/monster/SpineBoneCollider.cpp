/*
 * Moves a collider with a skeleton bone and switches it on and off with a slot's attachment. Start
 * resolves the bone and slot names to indices once, and FixedUpdate reads the current pose through
 * them.
 */
#include "game/monster/SpineBoneCollider.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/Collider2D.h"

void SpineBoneCollider::Start() {
    m_collider = gameObject().GetComponent<engine::Collider2D>();
    const engine::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    if (!data) return;
    m_bone = data->FindBone(bone);
    m_slot = data->FindSlot(slot);
    // Run once now, so that the collider has its place and its on or off state before its first
    // own physics step.
    FixedUpdate();
}

void SpineBoneCollider::FixedUpdate() {
    if (!skeleton || !m_collider) return;
    const engine::Skeleton& pose = skeleton->skeleton();
    const auto slots = pose.slots();
    // A negative slot index means that no slot gates the collider, so it stays live.
    const bool live = m_slot < 0 || (m_slot < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(m_slot)].attachment);
    if (live != m_live) {
        m_live = live;
        m_collider->SetEnabled(live);
    }
    // A collider moved is rebuilt before the next step: only a live one follows its bone.
    const auto bones = pose.bones();
    if (!live || m_bone < 0 || m_bone >= static_cast<int>(bones.size())) return;
    // Bone space -> skeleton space -> the monster's space, through the skeleton's own placement.
    const engine::Affine2D& world = bones[static_cast<std::size_t>(m_bone)].world;
    const engine::Transform& placed = skeleton->transform();
    // A bone at x 3 in a skeleton placed at x 1 with scale 0.5 gives 1 + 3 * 0.5 = 2.5. The
    // skeleton's own rotation is not applied.
    const engine::Vec3 at{placed.localPosition.x + world.tx * placed.localScale.x,
                          placed.localPosition.y + world.ty * placed.localScale.y, 0};
    // Writing only a changed position spares the rebuild while the bone stands still.
    if (at.x != transform().localPosition.x || at.y != transform().localPosition.y) transform().localPosition = at;
}

void SpineBoneCollider::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("skeleton", skeleton);
    fields.Read("bone", bone);
    fields.Read("slot", slot);
}

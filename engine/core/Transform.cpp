/*
 * Works out world values by walking up the parent chain when asked. Nothing is cached, so a
 * changed parent shows in its children at once and a query costs a walk to the root. Points go
 * through the LocalToWorld matrix, while rotation and lossyScale simply add and multiply the
 * parents' values. World edits the tree links, and SetParent goes through it.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) return;
    // The world values must be read before Reparent, since they depend on the old parent chain.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    gameObject().world().Reparent(*this, parent);
    if (!worldPositionStays) return;
    // Uses m_parent rather than the argument, because Reparent may refuse the move and leave the
    // old parent in place.
    localPosition = m_parent ? m_parent->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation = m_parent ? worldRotation - m_parent->rotation() : worldRotation;
    const Vec3 parentScale = m_parent ? m_parent->lossyScale() : Vec3{1, 1, 1};
    // Under a parent scale of 0 no local scale can restore the world one, so the world value is
    // kept instead of dividing by zero.
    auto ratio = [](float value, float by) { return by != 0 ? value / by : value; };
    localScale = {ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                  ratio(worldScale.z, parentScale.z)};
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

// For "a/b" the first turn finds child a and leaves "b", the second searches a's children. An
// empty path gives this transform itself, and a missing name ends the walk with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto& kids = at->m_children;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [&](const Transform* c) { return c->gameObject().name == name; });
        at = it == kids.end() ? nullptr : *it;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return gameObject().world().RootIndex(gameObject());
    const auto& kids = m_parent->m_children;
    return static_cast<int>(std::find(kids.begin(), kids.end(), this) - kids.begin());
}

Transform::Affine Transform::LocalToWorld() const {
    const float r = Radians(localRotation);
    const float cs = std::cos(r), sn = std::sin(r);
    Affine local{cs * localScale.x, -sn * localScale.y, sn * localScale.x, cs * localScale.y,
                 localPosition.x,   localPosition.y,    localPosition.z};
    if (!m_parent) return local;
    const Affine p = m_parent->LocalToWorld();
    // Parent matrix times local matrix: the local part applies first. Depth takes no part in
    // rotation or scale and just adds up.
    return {p.a * local.a + p.b * local.c,         p.a * local.b + p.b * local.d,
            p.c * local.a + p.d * local.c,         p.c * local.b + p.d * local.d,
            p.a * local.tx + p.b * local.ty + p.tx, p.c * local.tx + p.d * local.ty + p.ty,
            p.z + local.z};
}

Vec3 Transform::position() const {
    const Affine m = LocalToWorld();
    return {m.tx, m.ty, m.z};
}

void Transform::SetPosition(Vec3 world) {
    localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return localRotation + (m_parent ? m_parent->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Vec3 p = m_parent ? m_parent->lossyScale() : Vec3{1, 1, 1};
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Affine m = LocalToWorld();
    return {m.a * local.x + m.b * local.y + m.tx, m.c * local.x + m.d * local.y + m.ty, m.z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Affine m = LocalToWorld();
    const float det = m.a * m.d - m.b * m.c;
    // A zero scale somewhere up the chain flattens the plane, so there is no inverse; x and y fall
    // back to the local origin.
    if (det == 0) return {0, 0, world.z - m.z};
    const float x = world.x - m.tx, y = world.y - m.ty;
    return {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det, world.z - m.z};
}

Vec3 Transform::drawnPosition() const {
    const Vec3 at = position();
    const Vec2 offset = drawnOffset();
    return {at.x + offset.x, at.y + offset.y, at.z};
}

Vec2 Transform::drawnOffset() const {
    // The nearest registered transform decides alone. Its offset comes from world positions and so
    // already holds its parents' motion; adding theirs would count it twice.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t->m_drawnBetweenSteps) return t->m_drawnOffset;
    return {};
}

}  // namespace engine

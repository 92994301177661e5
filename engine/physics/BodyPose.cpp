/*
 * Carries position and angle both ways between a physics body and its transform, converting
 * between radians and degrees. Place and WriteBack end in Remember, which Follow compares against.
 * A moved transform must go through Follow before WriteBack, which would remember the move as
 * already handled.
 */
#include "engine/physics/BodyPose.h"

#include "engine/core/Transform.h"

#include <box2d/box2d.h>

#include <numbers>

namespace engine {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}  // namespace

void BodyPose::Place(b2Body& body, const Transform& transform) {
    const Vec3 position = transform.position();
    body.SetTransform({position.x, position.y}, transform.rotation() / kDegrees);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    Remember(body, transform);
}

void BodyPose::Follow(b2Body& body, const Transform& transform) {
    if (transform.position() != m_position || transform.rotation() != m_rotation) Place(body, transform);
}

void BodyPose::WriteBack(const b2Body& body, Transform& transform) {
    const b2Vec2 p = body.GetPosition();
    // Writing only what changed keeps a resting body from adding rounding errors to the local
    // values.
    if (p.x != m_position.x || p.y != m_position.y) transform.SetPosition({p.x, p.y, m_position.z});
    // Compared in radians against the body's own last angle, so conversion rounding cannot look
    // like a turn.
    if (body.GetAngle() != m_angle) {
        const Transform* parent = transform.parent();
        transform.localRotation = body.GetAngle() * kDegrees - (parent ? parent->rotation() : 0.0f);
    }
    Remember(body, transform);
}

void BodyPose::Remember(const b2Body& body, const Transform& transform) {
    m_position = transform.position();
    m_rotation = transform.rotation();
    m_angle = body.GetAngle();
}

}  // namespace engine

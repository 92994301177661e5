/*
 * Keeps a Box2D distance joint matching the component's fields. Each setter stores its value and
 * rebuilds the joint, while ReadFields only stores, leaving the joint to be made on enabling.
 * m_joint is null whenever there is no joint to destroy.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <utility>

namespace engine {

void DistanceJoint2D::SetConnectedBody(Rigidbody2D* body) {
    m_connectedBody = body;
    Reconnect();
}

void DistanceJoint2D::SetAnchor(Vec2 anchor) {
    m_anchor = anchor;
    Reconnect();
}

void DistanceJoint2D::SetConnectedAnchor(Vec2 anchor) {
    m_connectedAnchor = anchor;
    Reconnect();
}

void DistanceJoint2D::SetDistance(float distance) {
    m_distance = distance;
    Reconnect();
}

void DistanceJoint2D::SetEnableCollision(bool enable) {
    m_enableCollision = enable;
    Reconnect();
}

void DistanceJoint2D::ReadFields(const TemplateFields& fields) {
    fields.Read("connectedBody", m_connectedBody);
    fields.Read("anchor", m_anchor);
    fields.Read("connectedAnchor", m_connectedAnchor);
    fields.Read("distance", m_distance);
    fields.Read("enableCollision", m_enableCollision);
}

// Expects m_joint to be null, since it overwrites the pointer without destroying a joint.
void DistanceJoint2D::Connect() {
    Engine& engine = Engine::Current();
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own) {
        engine.logger().Error("DistanceJoint2D on '" + gameObject().name + "' needs a Rigidbody2D on its object");
        return;
    }
    PhysicsWorld& physics = engine.physics();
    b2DistanceJointDef def;
    def.bodyA = &own->Body();
    def.bodyB = m_connectedBody ? &m_connectedBody->Body() : &physics.ground();
    def.localAnchorA = {m_anchor.x, m_anchor.y};
    def.localAnchorB = {m_connectedAnchor.x, m_connectedAnchor.y};
    // Equal limits make the rod rigid: at a distance of 3 it neither shortens nor stretches.
    def.length = def.minLength = def.maxLength = m_distance;
    def.collideConnected = m_enableCollision;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_joint = physics.box2d().CreateJoint(&def);
}

void DistanceJoint2D::Disconnect() {
    // The exchange clears m_joint before Box2D destroys the joint, so a second call does nothing.
    if (m_joint) Engine::Current().physics().box2d().DestroyJoint(std::exchange(m_joint, nullptr));
}

void DistanceJoint2D::Reconnect() {
    // While the component is disabled a setter only stores its value; OnEnable builds the joint
    // from it later.
    if (!isActiveAndEnabled() || !IsAlive()) return;
    Disconnect();
    Connect();
}

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

// Holds a point of this object's body at a fixed distance from a point of another body, or
// from a point in the world when there is none: a rigid rod that never breaks. It needs a
// Rigidbody2D on its object, and goes when either body or its own object goes.
class DistanceJoint2D final : public Component {
public:
    Rigidbody2D* connectedBody() const { return m_connectedBody.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return m_anchor; }  // on this body: from its object's origin, turned with it, unscaled
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return m_connectedAnchor; }  // on the connected body, else a world point
    void SetConnectedAnchor(Vec2 anchor);
    float distance() const { return m_distance; }
    void SetDistance(float distance);
    bool enableCollision() const { return m_enableCollision; }  // between the two bodies
    void SetEnableCollision(bool enable);

    // connectedBody (a reference), anchor, connectedAnchor, distance, enableCollision
    void ReadFields(const TemplateFields& fields) override;
    void OnEnable() override { Connect(); }
    void OnDisable() override { Disconnect(); }

private:
    friend class PhysicsWorld;

    void Connect();
    void Disconnect();
    void Reconnect();
    void Forget() { m_joint = nullptr; }  // Box2D destroyed it with one of its bodies

    Weak<Rigidbody2D> m_connectedBody;
    Vec2 m_anchor;
    Vec2 m_connectedAnchor;
    float m_distance = 1;
    bool m_enableCollision = false;
    b2Joint* m_joint = nullptr;
};

}  // namespace engine

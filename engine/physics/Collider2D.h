#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyPose.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

// A shape in the physics world, solid or a trigger. It rides on the body of the nearest
// Rigidbody2D among its object and the object's parents; without one it is static, on a
// body of its own. The shape follows its object's transform: position, rotation and scale
// (a negative scale, of the object or of a parent, mirrors it); a change of scale, offset or
// placement under its rigidbody rebuilds it before the next step, which sends no messages.
// Disabling it (or deactivating or destroying its object) ends its contacts at once, with
// exit messages; enabling it begins them again from the next step.
class Collider2D : public Component {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    Rigidbody2D* attachedRigidbody() const { return m_rigidbody; }

    // isTrigger, offset, friction (0.4 unless authored)
    void ReadFields(const TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // What the outline stands for: the inside of a polygon, or a one-sided chain of segments
    // (open, or closed back to its first point).
    enum class OutlineKind { Polygon, Chain, Loop };

    // The outline around the object's origin, before the offset: any simple polygon (none for
    // an empty shape), or the points of a chain.
    virtual void Outline(std::vector<Vec2>& points) const = 0;
    virtual OutlineKind outlineKind() const { return OutlineKind::Polygon; }
    // Builds the shape anew after its outline changed.
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    struct Placement {  // outline space -> body space
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 operator()(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    };

    void Attach();
    void Release();
    void Reattach();  // rebuilds when the nearest rigidbody is another one
    void AddPolygons(std::vector<Vec2> outline);
    void AddChain(std::vector<Vec2> points, bool loop);
    void AddFixture(const b2Shape& shape);
    void Follow();    // before each step: catches up with the transform
    Placement CurrentPlacement() const;

    bool m_isTrigger = false;
    Vec2 m_offset;
    float m_friction = 0.4f;
    bool m_registered = false;
    Rigidbody2D* m_rigidbody = nullptr;
    b2Body* m_body = nullptr;  // the rigidbody's, or its own
    std::vector<b2Fixture*> m_fixtures;
    Placement m_placement;  // the one the fixtures were built with
    BodyPose m_ownPose;     // of a body of its own
    std::uint64_t m_fingerprint = 0;  // of its transform's placement, when it has a body of its own
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyPose.h"

#include <nlohmann/json_fwd.hpp>

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: acts over the next physics step only (force x step time); Impulse: changes the
// velocity at once (impulse / mass).
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

// None: drawn where its last physics step left it. Interpolate: drawn between its last two
// step poses (StepPoses), so that it moves on screen every frame: for what the eye follows.
enum class RigidbodyInterpolation2D { None, Interpolate };

// Authored as "Dynamic", "Kinematic", "Static"; constraints as a list of the names above;
// interpolation as "None" or "Interpolate".
void from_json(const nlohmann::json& json, RigidbodyType2D& type);
void from_json(const nlohmann::json& json, RigidbodyInterpolation2D& interpolation);
void from_json(const nlohmann::json& json, RigidbodyConstraints2D& constraints);

// A body moved by the physics world. It carries the colliders on its object and on its
// children (down to the next rigidbody). Game code may move the object's transform: the body
// jumps there before the next step, keeping its velocity; after each step the body writes
// its place back to the transform.
//
// Box2D locks only rotation; a frozen x or y is held by zeroing that velocity and restoring
// that coordinate around each step (a transform move still moves it). A body standing on
// something reports a vertical velocity of exactly 0 rather than Box2D's float noise.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);  // dynamic bodies only
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    RigidbodyConstraints2D constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    float mass() const { return m_mass; }
    void SetMass(float mass);
    RigidbodyInterpolation2D interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation);

    // bodyType, gravityScale, mass, constraints, interpolation
    void ReadFields(const TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class DistanceJoint2D;
    friend class PhysicsWorld;

    b2Body& Body();  // made on first need, where the object stands
    // Brings the Box2D body in line with the settings and the colliders it carries.
    void ApplySettings();
    // The physics step's passes.
    void FollowTransform();
    void BeforeStep();
    void AfterStep();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1;
    float m_mass = 1;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    RigidbodyInterpolation2D m_interpolation = RigidbodyInterpolation2D::None;
    b2Body* m_body = nullptr;
    BodyPose m_pose;
    Vec2 m_heldPosition;  // the frozen coordinates over a step
};

}  // namespace engine

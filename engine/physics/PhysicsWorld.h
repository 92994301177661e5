#pragma once

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsQueries.h"

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker;
class ContentStore;
class Logger;
class Rigidbody2D;

// The physics of one engine: a Box2D world (1 unit = 1 m, gravity (0, -9.81)) stepped once
// per fixed step, right after FixedUpdate. A step:
//   1. bodies and colliders catch up with their transforms (a transform moved by game code
//      teleports its body; a changed scale or placement rebuilds a collider's shape);
//   2. Box2D steps, with the rigidbodies' frozen axes held;
//   3. moving bodies write their places back to their transforms;
//   4. the trigger and collision messages of the step go out.
//
// Box2D makes contacts only where one body is dynamic. So that triggers report whatever
// moves them, a body that carries only triggers runs as a dynamic body without gravity when
// it is kinematic or has no rigidbody at all; sensors never push it. A pair reports only when
// one side has a dynamic or kinematic Rigidbody2D: static things never report to each other.
// One gap remains: a kinematic body that has solid colliders too gets no trigger contacts
// with static colliders or with other such kinematic bodies.
class PhysicsWorld {
public:
    static constexpr float gravity = -9.81f;

    PhysicsWorld(ContentStore& content, Logger& log);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsLayers& layers() const { return m_layers; }
    PhysicsQueries& queries() { return m_queries; }
    void Step(float deltaTime);

    // For the physics components.
    b2World& box2d() { return *m_world; }
    b2Body& ground() { return *m_ground; }  // a static body at the origin, for world anchors
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }
    void Add(Rigidbody2D& body) { m_bodies.push_back(&body); }
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider) { m_colliders.push_back(&collider); }
    void Remove(Collider2D& collider);
    // Sends the messages of contacts that ended outside a step (a collider disabled, a body gone).
    void DeliverContacts();

private:
    class JointWatch;

    PhysicsLayers m_layers;
    std::unique_ptr<ContactTracker> m_contacts;
    std::unique_ptr<JointWatch> m_joints;
    std::unique_ptr<b2World> m_world;  // after the listeners it calls
    PhysicsQueries m_queries{*m_world};
    b2Body* m_ground = nullptr;
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Collider2D*> m_colliders;
};

}  // namespace engine

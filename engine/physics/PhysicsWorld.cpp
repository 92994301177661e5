/*
 * Owns the Box2D world and runs each physics step over the registered rigidbodies and colliders.
 * The constructor connects the contact filter and the listeners before creating the first body.
 * Step then goes through the component lists in a fixed order around Box2D's own step. The lists
 * hold plain pointers, so a component must be removed before it goes away.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
}  // namespace

// Box2D destroys the joints of a body it destroys: their components must not keep them.
class PhysicsWorld::JointWatch final : public b2DestructionListener {
public:
    // Relies on every joint carrying its DistanceJoint2D's address as user data.
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<DistanceJoint2D*>(joint->GetUserData().pointer)->Forget();
    }
    void SayGoodbye(b2Fixture*) override {}  // colliders release their fixtures themselves
};

PhysicsWorld::PhysicsWorld(ContentStore& content, Logger& log)
    : m_contacts(std::make_unique<ContactTracker>(m_layers)),
      m_joints(std::make_unique<JointWatch>()),
      m_world(std::make_unique<b2World>(b2Vec2(0, gravity))) {
    m_layers.Load(content, log);
    m_world->SetContactFilter(m_contacts.get());
    m_world->SetContactListener(m_contacts.get());
    m_world->SetDestructionListener(m_joints.get());
    const b2BodyDef ground;
    m_ground = m_world->CreateBody(&ground);
}

// Defined here, where the types held by the unique_ptrs are complete and can be deleted.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Remove(Rigidbody2D& body) { std::erase(m_bodies, &body); }

void PhysicsWorld::Remove(Collider2D& collider) { std::erase(m_colliders, &collider); }

void PhysicsWorld::DeliverContacts() { m_contacts->Deliver(); }

void PhysicsWorld::Step(float deltaTime) {
    for (Rigidbody2D* body : m_bodies) body->FollowTransform();
    for (Collider2D* collider : m_colliders) collider->Follow();
    // Must follow the FollowTransform pass: BeforeStep records the coordinates to hold, and would
    // otherwise record those from before a teleport.
    for (Rigidbody2D* body : m_bodies) body->BeforeStep();
    m_world->Step(deltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : m_bodies) body->AfterStep();
    // Sent after the AfterStep pass, so handlers see the transforms this step produced.
    m_contacts->Deliver();
}

}  // namespace engine

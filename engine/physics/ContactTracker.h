#pragma once

#include "engine/core/Math.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;
class PhysicsLayers;

// Which colliders touch, told to the game outside Box2D's callbacks. Box2D reports contacts
// per fixture pair; a collider pair touches while any of its fixture pairs does, and the game
// hears only about changes between two deliveries, so fixtures rebuilt in between (a resized
// or mirrored collider, a body that changed type) send nothing.
//
// Also Box2D's contact filter: the layers' collision matrix, and no contact unless one side
// has a moving (dynamic or kinematic) rigidbody, since static things never report to each
// other. And the one-way platforms: colliders on objects tagged "OneWayBridge" hold a body
// only when it comes from above.
class ContactTracker final : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactTracker(const PhysicsLayers& layers) : m_layers(layers) {}

    // Sends the enter and exit messages due, to the live components of each collider's object
    // and of its rigidbody's object. A message that changes contacts (disables a collider) is
    // followed up by the same delivery.
    void Deliver();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    struct Pair {
        Collider2D* a = nullptr;  // a before b in address order
        Collider2D* b = nullptr;
        int touching = 0;         // fixture contacts touching
        bool trigger = false;     // either collider is a trigger
        bool reported = false;    // the game heard of the beginning and not yet of the end
        bool reportedTrigger = false;
        Vec2 point;
        Vec2 normal;  // from a toward b
    };

    void Touch(b2Contact& contact, int change);
    void Settle(std::size_t index);
    static void Send(const Pair& pair, bool trigger, bool enter);
    static bool IsBridgeContact(b2Contact& contact);

    const PhysicsLayers& m_layers;
    std::vector<Pair> m_pairs;
    std::vector<b2Contact*> m_bridgeContacts;  // one-way contacts now holding a body
    bool m_delivering = false;
    bool m_again = false;
};

}  // namespace engine

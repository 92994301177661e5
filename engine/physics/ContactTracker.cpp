#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

constexpr std::string_view kOneWayBridge = "OneWayBridge";
// A body rising faster than this, or with its bottom this far below the platform's top,
// passes through a one-way platform (a plain "rising" test would jitter a resting body).
constexpr float kPassingSpeed = 0.05f;
constexpr float kPassingDepth = 3 * b2_linearSlop;

Collider2D& ColliderOf(b2Fixture& fixture) {  // Box2D's user data accessor is not const
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool Moves(const Collider2D& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body && body->bodyType() != RigidbodyType2D::Static;
}

bool IsBridge(b2Fixture& fixture) { return ColliderOf(fixture).gameObject().CompareTag(kOneWayBridge); }

// The top or bottom of a fixture's true shape (without Box2D's contact skin) where its body is
// now: the fixture's own box spans the whole last step, which misleads in the time-of-impact pass.
float Edge(const b2Fixture& fixture, int32 child, bool top) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
    const float skin = fixture.GetShape()->m_radius;
    return top ? box.upperBound.y - skin : box.lowerBound.y + skin;
}

// Calls `message` on each live component of the collider's object and, when it is another
// one, of its rigidbody's object.
template <class Message>
void Notify(Collider2D& receiver, Message message) {
    GameObject* objects[] = {&receiver.gameObject(), nullptr};
    if (Rigidbody2D* body = receiver.attachedRigidbody(); body && &body->gameObject() != objects[0])
        objects[1] = &body->gameObject();
    for (GameObject* object : objects) {
        if (!object) continue;
        const auto& components = object->components();  // messages may add or remove components
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (c.IsAlive() && c.isActiveAndEnabled()) message(c);
        }
    }
}

}  // namespace

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D& first = ColliderOf(*a);
    const Collider2D& second = ColliderOf(*b);
    return m_layers.Collide(first.gameObject().layer, second.gameObject().layer) && (Moves(first) || Moves(second));
}

bool ContactTracker::IsBridgeContact(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    return !a.IsSensor() && !b.IsSensor() && IsBridge(a) != IsBridge(b);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    if (IsBridgeContact(*contact)) return;  // counted while it holds the body (PreSolve)
    Touch(*contact, +1);
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (IsBridgeContact(*contact)) {
        const auto it = std::find(m_bridgeContacts.begin(), m_bridgeContacts.end(), contact);
        if (it == m_bridgeContacts.end()) return;
        m_bridgeContacts.erase(it);
    }
    Touch(*contact, -1);
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!IsBridgeContact(*contact)) return;
    const bool bridgeIsA = IsBridge(*contact->GetFixtureA());
    const b2Fixture& bridge = bridgeIsA ? *contact->GetFixtureA() : *contact->GetFixtureB();
    const b2Fixture& rider = bridgeIsA ? *contact->GetFixtureB() : *contact->GetFixtureA();
    const int32 bridgeChild = bridgeIsA ? contact->GetChildIndexA() : contact->GetChildIndexB();
    const int32 riderChild = bridgeIsA ? contact->GetChildIndexB() : contact->GetChildIndexA();

    const float rising = rider.GetBody()->GetLinearVelocity().y - bridge.GetBody()->GetLinearVelocity().y;
    const bool holds = rising <= kPassingSpeed &&
                       Edge(rider, riderChild, false) >= Edge(bridge, bridgeChild, true) - kPassingDepth;
    if (!holds) contact->SetEnabled(false);

    const auto it = std::find(m_bridgeContacts.begin(), m_bridgeContacts.end(), contact);
    const bool counted = it != m_bridgeContacts.end();
    if (holds && !counted) {
        m_bridgeContacts.push_back(contact);
        Touch(*contact, +1);
    } else if (!holds && counted) {
        m_bridgeContacts.erase(it);
        Touch(*contact, -1);
    }
}

void ContactTracker::Touch(b2Contact& contact, int change) {
    Collider2D* a = &ColliderOf(*contact.GetFixtureA());
    Collider2D* b = &ColliderOf(*contact.GetFixtureB());
    b2WorldManifold manifold{};
    contact.GetWorldManifold(&manifold);  // its normal points from fixture A to fixture B
    Vec2 normal{manifold.normal.x, manifold.normal.y};
    if (std::less<Collider2D*>{}(b, a)) {
        std::swap(a, b);
        normal = normal * -1.0f;
    }
    auto it = std::find_if(m_pairs.begin(), m_pairs.end(), [&](const Pair& p) { return p.a == a && p.b == b; });
    if (it == m_pairs.end()) {
        if (change < 0) return;
        it = m_pairs.insert(m_pairs.end(), Pair{.a = a, .b = b});
    }
    it->touching += change;
    if (change > 0 && it->touching == 1) {
        it->trigger = a->isTrigger() || b->isTrigger();
        it->normal = normal;
        it->point = contact.GetManifold()->pointCount > 0 ? Vec2{manifold.points[0].x, manifold.points[0].y} : Vec2{};
    }
}

void ContactTracker::Deliver() {
    if (m_delivering) {
        m_again = true;
        return;
    }
    m_delivering = true;
    do {
        m_again = false;
        for (std::size_t i = 0; i < m_pairs.size(); ++i) Settle(i);
    } while (m_again);
    std::erase_if(m_pairs, [](const Pair& p) { return p.touching == 0 && !p.reported; });
    m_delivering = false;
}

void ContactTracker::Settle(std::size_t index) {
    // Messages may change the list: look the pair up again after each one.
    auto live = [&] {
        const Pair& p = m_pairs[index];
        return p.touching > 0 && p.a->IsAlive() && p.b->IsAlive();
    };
    if (m_pairs[index].reported && (!live() || m_pairs[index].trigger != m_pairs[index].reportedTrigger)) {
        m_pairs[index].reported = false;
        Send(m_pairs[index], m_pairs[index].reportedTrigger, false);
    }
    if (!m_pairs[index].reported && live()) {
        Pair& p = m_pairs[index];
        p.reported = true;
        p.reportedTrigger = p.trigger;
        Send(p, p.trigger, true);
    }
}

void ContactTracker::Send(const Pair& pair, bool trigger, bool enter) {
    const Pair p = pair;  // the messages may move the list it lives in
    if (trigger) {
        auto to = [enter](Collider2D& other) {
            return [&other, enter](Component& c) { enter ? c.OnTriggerEnter2D(other) : c.OnTriggerExit2D(other); };
        };
        Notify(*p.a, to(*p.b));
        Notify(*p.b, to(*p.a));
        return;
    }
    auto to = [enter](const Collision2D& collision) {
        return [&collision, enter](Component& c) {
            enter ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision);
        };
    };
    const Collision2D forA{.collider = p.b, .otherCollider = p.a, .point = p.point, .normal = p.normal * -1.0f};
    const Collision2D forB{.collider = p.a, .otherCollider = p.b, .point = p.point, .normal = p.normal};
    Notify(*p.a, to(forA));
    Notify(*p.b, to(forB));
}

}  // namespace engine

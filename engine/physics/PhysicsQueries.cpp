/*
 * Answers ray casts, box casts and box overlaps in two stages: collect every raw hit into m_found,
 * then reduce the list to one hit per collider. Box2D calls back for each candidate fixture
 * through small adapters that wrap a lambda. Raycast collects its own hits, while BoxCast and
 * OverlapBox share CollectBox. All three end in Nearest and copy out only as many entries as it
 * returns. m_found is cleared at the start of each query, so nothing carries over.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine {

namespace {

// An unlimited cast reaches this far (metres): well past any room.
constexpr float kFarthest = 1e4f;

// Every fixture's user data must hold the address of its collider, as it is used without a null
// check. Returns null for a collider that is no longer alive or whose object's layer is outside
// the mask.
Collider2D* Accepted(b2Fixture& fixture, LayerMask mask) {  // Box2D's user data accessor is not const
    auto* collider = reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    return collider->IsAlive() && mask.Contains(collider->gameObject().layer) ? collider : nullptr;
}

// The unit direction and the length of a cast; a zero length for no direction.
std::pair<b2Vec2, float> Cast(Vec2 direction, float distance) {
    const float length = direction.Length();
    // Written as a negation so that a NaN distance also ends up here, with the zero and negative
    // ones.
    if (length == 0 || !(distance > 0)) return {{0, 0}, 0};
    // Direction (3, 4) with an unlimited distance gives the unit (0.6, 0.8) and a length of 10000.
    return {{direction.x / length, direction.y / length}, std::min(distance, kFarthest)};
}

template <class Report>
struct Overlaps final : b2QueryCallback {
    explicit Overlaps(Report r) : report(std::move(r)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        report(*fixture);
        // True asks Box2D to go on; false would end the query at this fixture.
        return true;
    }
    Report report;
};

template <class Report>
struct Crossings final : b2RayCastCallback {
    explicit Crossings(Report r) : report(std::move(r)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        report(*fixture, point, normal, fraction);
        return 1;  // every crossing, not only the nearest: they are sorted afterwards
    }
    Report report;
};

}  // namespace

int PhysicsQueries::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                            std::span<RaycastHit2D> results) {
    m_found.clear();
    const b2Vec2 from(origin.x, origin.y);
    // Not a structured binding: the lambdas below capture them, which clang 14 cannot.
    b2Vec2 unit;
    float length = 0;
    std::tie(unit, length) = Cast(direction, distance);

    // Colliders the ray starts in: Box2D's ray cast does not report them.
    Overlaps inside([&](b2Fixture& fixture) {
        // The query matches bounding boxes only, so the exact point test has the last word.
        if (Collider2D* collider = Accepted(fixture, mask); collider && fixture.TestPoint(from))
            m_found.push_back({collider, origin, {-unit.x, -unit.y}, 0, 0});
    });
    const b2Vec2 margin(b2_epsilon, b2_epsilon);
    m_world.QueryAABB(&inside, {from - margin, from + margin});

    // Box2D asserts that a ray has some length. Without one, only the colliders around the origin
    // are found.
    if (length > 0) {
        // The fraction is relative to the clamped length: on an 8 m ray, 0.25 is a hit at 2 m.
        Crossings crossing([&](b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            if (Collider2D* collider = Accepted(fixture, mask))
                m_found.push_back({collider, {point.x, point.y}, {normal.x, normal.y}, fraction * length, fraction});
        });
        m_world.RayCast(&crossing, from, from + length * unit);
    }
    const int count = Nearest(results.size());
    std::copy_n(m_found.begin(), count, results.begin());
    return count;
}

int PhysicsQueries::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                            std::span<RaycastHit2D> results) {
    CollectBox(center, size, angle, direction, distance, mask);
    const int count = Nearest(results.size());
    std::copy_n(m_found.begin(), count, results.begin());
    return count;
}

int PhysicsQueries::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask,
                               std::span<Collider2D*> results) {
    // No direction makes Cast return a zero length, so CollectBox runs its overlap test and skips
    // the sweep.
    CollectBox(center, size, angle, {}, 0, mask);
    const int count = Nearest(results.size());
    std::transform(m_found.begin(), m_found.begin() + count, results.begin(),
                   [](const RaycastHit2D& hit) { return hit.collider; });
    return count;
}

// Finds candidates by the bounding box of the whole sweep, then tests each candidate's shapes
// exactly: first for overlap at the start, then along the travel.
void PhysicsQueries::CollectBox(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                                LayerMask mask) {
    m_found.clear();
    // A box without area, or with a NaN size, finds nothing; m_found is already empty by then.
    if (!(size.x > 0 && size.y > 0)) return;
    // Not a structured binding: the lambdas below capture them, which clang 14 cannot.
    b2Vec2 unit;
    float length = 0;
    std::tie(unit, length) = Cast(direction, distance);
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    const b2Transform start({center.x, center.y}, b2Rot(angle * std::numbers::pi_v<float> / 180));
    const b2Vec2 travel = length * unit;
    b2AABB swept;
    box.ComputeAABB(&swept, start, 0);
    // Stretches the bounds only towards the travel: (3, -2) lowers the bottom by 2 and raises the
    // right side by 3.
    swept.lowerBound += b2Min(travel, b2Vec2_zero);
    swept.upperBound += b2Max(travel, b2Vec2_zero);

    // The overlap test is on the true shapes, without Box2D's contact skin; the sweep (a
    // shape cast) stops at the skin, a centimetre early at most.
    Overlaps candidates([&](b2Fixture& fixture) {
        Collider2D* collider = Accepted(fixture, mask);
        if (!collider) return;
        const b2Shape& shape = *fixture.GetShape();
        // A shape may have several children, as a chain does, and each can add a hit for the same
        // collider; Nearest merges them.
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2DistanceInput overlap;
            overlap.proxyA.Set(&shape, child);
            overlap.proxyB.Set(&box, 0);
            overlap.transformA = fixture.GetBody()->GetTransform();
            overlap.transformB = start;
            overlap.useRadii = false;
            b2SimplexCache cache{};
            b2DistanceOutput apart;
            b2Distance(&apart, &cache, &overlap);
            // Overlapping or touching shapes come out at a distance of about zero, so a small
            // tolerance is used instead of comparing with 0.
            if (apart.distance < 10 * b2_epsilon) {
                m_found.push_back({collider, {apart.pointA.x, apart.pointA.y}, {-unit.x, -unit.y}, 0, 0});
                continue;
            }
            if (length == 0) continue;
            // The box goes in as shape B because Box2D applies the travel to B; the collider stays
            // still as shape A.
            b2ShapeCastInput sweep{overlap.proxyA, overlap.proxyB, overlap.transformA, start, travel};
            b2ShapeCastOutput hit;
            if (b2ShapeCast(&hit, &sweep))
                m_found.push_back({collider, {hit.point.x, hit.point.y}, {hit.normal.x, hit.normal.y},
                                   hit.lambda * length, hit.lambda});
        }
    });
    m_world.QueryAABB(&candidates, swept);
}

// After sorting, the first hit of a collider is its nearest, so later ones are dropped: A at 0.2,
// B at 0.5, A at 0.7 becomes A, B. With a capacity of 1 the result is 1, though m_found still
// holds both. Hits with equal fractions come in no particular order.
int PhysicsQueries::Nearest(std::size_t capacity) {
    std::sort(m_found.begin(), m_found.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    std::size_t kept = 0;
    // Compacts in place: kept never gets ahead of the hit being read, so no unread hit is
    // overwritten.
    for (const RaycastHit2D& hit : m_found)
        if (std::none_of(m_found.begin(), m_found.begin() + static_cast<std::ptrdiff_t>(kept),
                         [&](const RaycastHit2D& k) { return k.collider == hit.collider; }))
            m_found[kept++] = hit;
    m_found.resize(kept);
    return static_cast<int>(std::min(kept, capacity));
}

}  // namespace engine

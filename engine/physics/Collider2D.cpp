#include "engine/physics/Collider2D.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/geometry/Triangulate.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {

namespace {

PhysicsWorld& Physics() { return Engine::Current().physics(); }

// Placements closer than this are the same one: a child's placement under its body, computed
// through the world, wobbles in the last bits as the body moves.
constexpr float kSamePlacement = 1e-4f;

// A fingerprint of everything that places an object: its own and each parent's local values.
// Far cheaper than the placement itself, so colliders that stand still cost little per step.
std::uint64_t Fingerprint(const Transform& transform) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (const Transform* t = &transform; t; t = t->parent()) {
        mix(reinterpret_cast<std::uintptr_t>(t));
        for (float value : {t->localPosition.x, t->localPosition.y, t->localRotation, t->localScale.x, t->localScale.y})
            mix(std::bit_cast<std::uint32_t>(value));
    }
    return hash;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(std::span<const Vec2> points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

// For a counter-clockwise outline.
bool IsConvex(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
        if (Cross(b - a, c - b) < 0) return false;
    }
    return true;
}

// Corners on a straight edge add nothing to a polygon's shape.
void DropFlatCorners(std::vector<Vec2>& points) {
    for (std::size_t i = 0; points.size() > 3 && i < points.size();) {
        const std::size_t n = points.size();
        const Vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
        if (Cross(b - a, c - b) == 0)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Box2D takes convex polygons of at most 8 corners: the outline itself when it is one,
// otherwise its triangles (none when the outline crosses itself).
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> points) {
    if (points.size() < 3) return {};
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    if (points.size() <= b2_maxPolygonVertices && IsConvex(points)) return {points};
    DropFlatCorners(points);
    const std::vector<std::uint32_t> corners = Triangulate(points);
    std::vector<std::vector<Vec2>> triangles;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        std::vector<Vec2> triangle{points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]};
        if (SignedArea(triangle) > 0) triangles.push_back(std::move(triangle));
    }
    return triangles;
}

// Box2D rejects (asserts on) a polygon whose corners weld together or that has no area.
bool Buildable(std::span<const Vec2> corners) {
    constexpr float weld = 0.5f * b2_linearSlop;
    int distinct = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (std::none_of(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(i),
                         [&](Vec2 c) { return (c - corners[i]).Length() < weld; }))
            ++distinct;
    return distinct >= 3 && std::abs(SignedArea(corners)) >= b2_linearSlop * b2_linearSlop;
}

}  // namespace

void Collider2D::SetTrigger(bool trigger) {
    m_isTrigger = trigger;
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    m_offset = offset;
    Rebuild();
}

void Collider2D::ReadFields(const TemplateFields& fields) {
    fields.Read("isTrigger", m_isTrigger);
    fields.Read("offset", m_offset);
    fields.Read("friction", m_friction);
}

void Collider2D::OnEnable() {
    Physics().Add(*this);
    m_registered = true;
    Attach();
}

void Collider2D::OnDisable() {
    Release();
    PhysicsWorld& physics = Physics();
    physics.Remove(*this);
    m_registered = false;
    physics.DeliverContacts();
}

void Collider2D::Rebuild() {
    if (!m_registered) return;
    Release();
    if (IsAlive() && isActiveAndEnabled()) Attach();
}

void Collider2D::Reattach() {
    if (m_registered && gameObject().GetComponentInParent<Rigidbody2D>() != m_rigidbody) Rebuild();
}

void Collider2D::Attach() {
    m_rigidbody = gameObject().GetComponentInParent<Rigidbody2D>();
    if (m_rigidbody) {
        m_body = &m_rigidbody->Body();
    } else {
        // A trigger of its own moves (with its object) as a dynamic body without gravity, so
        // that it reports against kinematic bodies too; sensors never push it.
        b2BodyDef def;
        def.type = m_isTrigger ? b2_dynamicBody : b2_staticBody;
        def.gravityScale = 0;
        def.fixedRotation = true;
        m_body = Physics().box2d().CreateBody(&def);
        m_ownPose.Place(*m_body, transform());
        m_fingerprint = Fingerprint(transform());
    }
    m_placement = CurrentPlacement();

    std::vector<Vec2> outline;
    Outline(outline);
    for (Vec2& p : outline) p = p + m_offset;
    if (const OutlineKind kind = outlineKind(); kind == OutlineKind::Polygon)
        AddPolygons(std::move(outline));
    else
        AddChain(std::move(outline), kind == OutlineKind::Loop);
    if (m_rigidbody) m_rigidbody->ApplySettings();
    // Box2D leaves a resting body asleep when a fixture is added, and sleeping pairs are never
    // tested: a hit box switched on beside a still target would not touch it.
    if (m_body->GetType() != b2_staticBody) m_body->SetAwake(true);
}

void Collider2D::AddPolygons(std::vector<Vec2> outline) {
    for (std::vector<Vec2>& piece : ConvexPieces(std::move(outline))) {
        for (Vec2& p : piece) p = m_placement(p);
        if (!Buildable(piece)) continue;
        b2Vec2 corners[b2_maxPolygonVertices];
        std::transform(piece.begin(), piece.end(), corners, [](Vec2 p) { return b2Vec2(p.x, p.y); });
        b2PolygonShape shape;
        shape.Set(corners, static_cast<int32>(piece.size()));
        AddFixture(shape);
    }
}

void Collider2D::AddChain(std::vector<Vec2> points, bool loop) {
    std::vector<b2Vec2> vertices;
    for (Vec2 point : points) {
        const Vec2 p = m_placement(point);
        // Box2D rejects (asserts on) segments shorter than its slop.
        if (vertices.empty() || b2DistanceSquared(vertices.back(), b2Vec2(p.x, p.y)) > b2_linearSlop * b2_linearSlop)
            vertices.emplace_back(p.x, p.y);
    }
    if (loop && vertices.size() > 1 && b2DistanceSquared(vertices.front(), vertices.back()) <= b2_linearSlop * b2_linearSlop)
        vertices.pop_back();
    if (vertices.size() < (loop ? 3u : 2u)) return;
    // A mirroring placement turns every segment's solid side around: walk it the other way.
    if (m_placement.a * m_placement.d - m_placement.b * m_placement.c < 0) std::reverse(vertices.begin(), vertices.end());
    b2ChainShape shape;
    const auto count = static_cast<int32>(vertices.size());
    if (loop) {
        shape.CreateLoop(vertices.data(), count);
    } else {
        // The open ends carry straight on, so a body meets no corner there.
        const b2Vec2 before = 2.0f * vertices[0] - vertices[1];
        const b2Vec2 after = 2.0f * vertices[count - 1] - vertices[count - 2];
        shape.CreateChain(vertices.data(), count, before, after);
    }
    AddFixture(shape);
}

void Collider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = m_isTrigger ? 0.0f : 1.0f;  // a trigger weighs nothing: switching one changes no mass
    def.friction = m_friction;
    def.isSensor = m_isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_fixtures.push_back(m_body->CreateFixture(&def));
}

void Collider2D::Release() {
    if (!m_body) return;
    if (m_rigidbody) {
        for (b2Fixture* fixture : m_fixtures) m_body->DestroyFixture(fixture);
        if (m_rigidbody->IsAlive()) m_rigidbody->ApplySettings();
    } else {
        Physics().box2d().DestroyBody(m_body);
    }
    m_fixtures.clear();
    m_body = nullptr;
    m_rigidbody = nullptr;
}

void Collider2D::Follow() {
    if (!m_body) return;
    if (!m_rigidbody) {
        const std::uint64_t fingerprint = Fingerprint(transform());
        if (fingerprint == m_fingerprint) return;
        m_fingerprint = fingerprint;
        if (gameObject().GetComponentInParent<Rigidbody2D>()) return Rebuild();  // moved under a rigidbody
        m_ownPose.Follow(*m_body, transform());
    }
    const Placement now = CurrentPlacement();
    const Placement& was = m_placement;
    const float change = std::max({std::abs(now.a - was.a), std::abs(now.b - was.b), std::abs(now.c - was.c),
                                   std::abs(now.d - was.d), std::abs(now.tx - was.tx), std::abs(now.ty - was.ty)});
    if (change > kSamePlacement) Rebuild();
}

Collider2D::Placement Collider2D::CurrentPlacement() const {
    const Transform& t = transform();
    const Vec3 o = t.TransformPoint({}), x = t.TransformPoint({1, 0, 0}), y = t.TransformPoint({0, 1, 0});
    const b2Transform& body = m_body->GetTransform();
    const b2Vec2 ex = b2MulT(body.q, b2Vec2(x.x - o.x, x.y - o.y));
    const b2Vec2 ey = b2MulT(body.q, b2Vec2(y.x - o.x, y.y - o.y));
    const b2Vec2 origin = b2MulT(body, b2Vec2(o.x, o.y));
    return {ex.x, ey.x, ex.y, ey.y, origin.x, origin.y};
}

}  // namespace engine

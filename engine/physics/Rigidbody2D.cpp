/*
 * Ties a component's authored settings and its transform to a Box2D body, and parses those
 * settings from names in JSON. Body() creates the body on first demand; until then the setters for
 * settings only store values, which ApplySettings later applies together. Around each step the
 * world calls FollowTransform, BeforeStep and AfterStep in that order, with m_heldPosition
 * carrying frozen coordinates from the second to the third. Disabling keeps the Box2D body, while
 * OnDestroy reattaches its colliders and then destroys it.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

namespace {

PhysicsWorld& Physics() { return Engine::Current().physics(); }

constexpr std::pair<const char*, RigidbodyType2D> kTypeNames[] = {
    {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
constexpr std::pair<const char*, RigidbodyConstraints2D> kConstraintNames[] = {
    {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
    {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints2D::FreezeAll}};
constexpr std::pair<const char*, RigidbodyInterpolation2D> kInterpolationNames[] = {
    {"None", RigidbodyInterpolation2D::None}, {"Interpolate", RigidbodyInterpolation2D::Interpolate}};

// A wrong JSON type and an unknown name both surface as nlohmann's type_error, so a caller has one
// kind of exception to handle.
template <class T, std::size_t N>
T ByName(const nlohmann::json& json, const std::pair<const char*, T> (&names)[N], const char* what) {
    const std::string& name = json.get_ref<const std::string&>();  // throws for a non-string
    for (const auto& [text, value] : names)
        if (name == text) return value;
    throw nlohmann::json::type_error::create(302, "unknown " + std::string(what) + " \"" + name + "\"", &json);
}

// Also true for a body with no fixtures at all, so a kinematic body without colliders runs as a
// dynamic one.
bool CarriesOnlyTriggers(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return false;
    return true;
}

// A solid contact pushing the body up: it stands on something.
bool StandsOnSomething(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact& c = *edge->contact;
        // Box2D keeps a contact as soon as two bounding boxes overlap, so its existence alone does
        // not mean the shapes touch.
        if (!c.IsTouching() || !c.IsEnabled() || c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor()) continue;
        b2WorldManifold manifold{};
        c.GetWorldManifold(&manifold);  // the normal points from fixture A to fixture B
        // Flips the normal where needed so that it points towards this body. A floor gives 1, a 45
        // degree slope about 0.71 and a wall 0, so the limit of 0.5 accepts slopes of less than 60
        // degrees.
        const float up = c.GetFixtureB()->GetBody() == &body ? manifold.normal.y : -manifold.normal.y;
        if (up > 0.5f) return true;
    }
    return false;
}

// Setting a velocity wakes the body and restarts its count towards sleep: only for a change.
void SetVelocityIfChanged(b2Body& body, b2Vec2 velocity) {
    if (velocity != body.GetLinearVelocity()) body.SetLinearVelocity(velocity);
}

}  // namespace

void from_json(const nlohmann::json& json, RigidbodyType2D& type) { type = ByName(json, kTypeNames, "body type"); }

void from_json(const nlohmann::json& json, RigidbodyInterpolation2D& interpolation) {
    interpolation = ByName(json, kInterpolationNames, "interpolation");
}

void from_json(const nlohmann::json& json, RigidbodyConstraints2D& constraints) {
    if (!json.is_array()) throw nlohmann::json::type_error::create(302, "constraints are a list of names", &json);
    // Starts from None and adds each name's bits, so order and repeats do not matter:
    // FreezePositionX with FreezeRotation gives 1 | 4 = 5, and an empty list freezes nothing.
    constraints = RigidbodyConstraints2D::None;
    for (const nlohmann::json& name : json) constraints = constraints | ByName(name, kConstraintNames, "constraint");
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    if (m_body) ApplySettings();
}

Vec2 Rigidbody2D::velocity() const {
    if (!m_body) return {};
    const b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) { Body().SetLinearVelocity({velocity.x, velocity.y}); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Tests the authored type, not Box2D's: a kinematic body with only triggers is dynamic to
    // Box2D and would be pushed.
    if (m_bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force)
        Body().ApplyForceToCenter({force.x, force.y}, true);
    else
        Body().ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) ApplySettings();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    m_constraints = constraints;
    if (m_body) ApplySettings();
}

void Rigidbody2D::SetMass(float mass) {
    // Box2D turns a mass of zero or less into 1 kg, so such values are raised to a tiny positive
    // mass instead.
    m_mass = std::max(mass, 1e-4f);
    if (m_body) ApplySettings();
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D interpolation) {
    if (interpolation == m_interpolation) return;
    m_interpolation = interpolation;
    // While inactive only the setting is stored; OnEnable registers the transform later if it is
    // needed.
    if (!isActiveAndEnabled()) return;
    StepPoses& poses = Engine::Current().stepPoses();
    if (interpolation == RigidbodyInterpolation2D::Interpolate)
        poses.Add(transform());
    else
        poses.Remove(transform());
}

void Rigidbody2D::ReadFields(const TemplateFields& fields) {
    fields.Read("bodyType", m_bodyType);
    fields.Read("gravityScale", m_gravityScale);
    fields.Read("mass", m_mass);
    fields.Read("constraints", m_constraints);
    fields.Read("interpolation", m_interpolation);
    // The fields are read straight into the members, past SetMass, so its lower limit is applied
    // again here.
    m_mass = std::max(m_mass, 1e-4f);
}

b2Body& Rigidbody2D::Body() {
    if (m_body) return *m_body;
    b2BodyDef def;
    def.enabled = isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_body = Physics().box2d().CreateBody(&def);
    // Needs m_body to be set already. The definition leaves the type at Box2D's default, static,
    // and this call gives the body its real one.
    ApplySettings();
    m_pose.Place(*m_body, transform());
    // Bodies are registered only here, once m_body exists, and OnDestroy unregisters them before
    // clearing it. The step passes therefore use m_body without a null check.
    Physics().Add(*this);
    return *m_body;
}

void Rigidbody2D::ApplySettings() {
    b2Body& body = *m_body;
    const bool dynamic = m_bodyType == RigidbodyType2D::Dynamic;
    // A kinematic body that carries only triggers runs as a dynamic one without gravity, so
    // that its triggers report against static and kinematic colliders too (Box2D makes
    // contacts only where one body is dynamic); sensors never push it.
    const b2BodyType type = m_bodyType == RigidbodyType2D::Static           ? b2_staticBody
                            : dynamic || CarriesOnlyTriggers(body) ? b2_dynamicBody
                                                                   : b2_kinematicBody;
    // SetType and SetFixedRotation can make Box2D recompute the mass from the fixtures, so both
    // come before the authored mass is set; in the other order it would be lost.
    body.SetType(type);
    body.SetGravityScale(dynamic ? m_gravityScale : 0);
    // Anything not authored as dynamic keeps a fixed rotation, including the kinematic trigger
    // bodies that Box2D runs as dynamic.
    body.SetFixedRotation(!dynamic || Has(m_constraints, RigidbodyConstraints2D::FreezeRotation));
    if (type != b2_dynamicBody) return;
    // The mass is the authored one, whatever the colliders' areas.
    b2MassData mass;
    body.GetMassData(&mass);
    // Scales the inertia with the mass, keeping its distribution: a mass of 2 with inertia 3,
    // authored as 4, gets inertia 6. This also holds when the current mass comes from an earlier
    // call. A body without mass gets no inertia, which avoids dividing by zero.
    mass.I *= mass.mass > 0 ? m_mass / mass.mass : 0;
    mass.mass = m_mass;
    body.SetMassData(&mass);
}

void Rigidbody2D::OnEnable() {
    Body().SetEnabled(true);
    if (m_interpolation == RigidbodyInterpolation2D::Interpolate) Engine::Current().stepPoses().Add(transform());
    // Colliders already in place below this object now belong to this body.
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) collider->Reattach();
}

void Rigidbody2D::OnDisable() {
    Engine::Current().stepPoses().Remove(transform());
    if (!m_body) return;
    m_body->SetEnabled(false);
    // Disabling a body ends its contacts outside a step, so their messages go out now instead of
    // after the next step.
    Physics().DeliverContacts();
}

void Rigidbody2D::OnDestroy() {
    if (!m_body) return;
    PhysicsWorld& physics = Physics();
    // Destroying a Box2D body also destroys the fixtures on it, so the colliders are reattached
    // while it still exists. The search covers the world's whole collider list, picking those that
    // name this rigidbody.
    for (Collider2D* collider : physics.colliders())
        if (collider->attachedRigidbody() == this) collider->Reattach();
    physics.Remove(*this);
    // Clears m_body before Box2D starts destroying, so code called back during the destruction
    // already finds no body here.
    physics.box2d().DestroyBody(std::exchange(m_body, nullptr));
    physics.DeliverContacts();
}

void Rigidbody2D::FollowTransform() {
    if (m_body->IsEnabled()) m_pose.Follow(*m_body, transform());
}

void Rigidbody2D::BeforeStep() {
    if (!m_body->IsEnabled() || m_body->GetType() == b2_staticBody) return;
    const bool x = Has(m_constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool y = Has(m_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (!x && !y) return;
    // Taken after FollowTransform, so a frozen body moved by game code is held at its new place.
    m_heldPosition = {m_body->GetPosition().x, m_body->GetPosition().y};
    const b2Vec2 v = m_body->GetLinearVelocity();
    // With x frozen, a velocity of (3, -2) enters the step as (0, -2).
    SetVelocityIfChanged(*m_body, {x ? 0 : v.x, y ? 0 : v.y});
}

void Rigidbody2D::AfterStep() {
    b2Body& body = *m_body;
    if (!body.IsEnabled() || body.GetType() == b2_staticBody) return;
    const bool x = Has(m_constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool y = Has(m_constraints, RigidbodyConstraints2D::FreezePositionY);
    b2Vec2 v = body.GetLinearVelocity();
    if (x || y) {
        const b2Vec2 p = body.GetPosition();
        // Zeroing the velocity beforehand is not enough, since gravity and contacts can still move
        // the body during the step. With x held at 5, a body that ended at (5.01, 2) goes back to
        // (5, 2).
        body.SetTransform({x ? m_heldPosition.x : p.x, y ? m_heldPosition.y : p.y}, body.GetAngle());
        // Drops the speed gained on a frozen axis during the step, so velocity() reports 0 there.
        v = {x ? 0 : v.x, y ? 0 : v.y};
    }
    // Box2D leaves float noise (about 1e-8) in the vertical velocity of a resting body;
    // game code asks whether it is exactly 0.
    if (m_bodyType == RigidbodyType2D::Dynamic && v.y != 0 && std::abs(v.y) < b2_linearSleepTolerance &&
        StandsOnSomething(body))
        v.y = 0;
    SetVelocityIfChanged(body, v);
    // Comes last, so the transform receives the position with its frozen coordinates already
    // restored.
    m_pose.WriteBack(body, transform());
}

}  // namespace engine

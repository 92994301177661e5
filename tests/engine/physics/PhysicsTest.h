#pragma once

// Shared ground for the physics tests: boxes made in one call, a component that writes down
// the physics messages its object receives, and stepping one physics step per frame.

#include "tests/EngineTest.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <optional>
#include <string>

namespace physicstest {

// Writes "<object>.<Message>(<other object>)" into the recorded messages.
class ContactLog final : public engine::Component {
public:
    engine::Vec2 lastNormal;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("OnTriggerEnter2D", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("OnTriggerExit2D", other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        lastNormal = collision.normal;
        Note("OnCollisionEnter2D", *collision.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override { Note("OnCollisionExit2D", *collision.collider); }

private:
    void Note(const char* message, const engine::Collider2D& other) {
        enginetest::RecordedMessages().push_back(gameObject().name + "." + message + "(" + other.gameObject().name + ")");
    }
};

struct BoxSpec {
    engine::Vec2 position;
    engine::Vec2 size{1, 1};
    std::optional<engine::RigidbodyType2D> body;  // none: a collider without a rigidbody
    bool trigger = false;
    float gravityScale = 0;
};

}  // namespace physicstest

class PhysicsTest : public EngineTest {
protected:
    using BoxSpec = physicstest::BoxSpec;
    using ContactLog = physicstest::ContactLog;

    // An object named `name` with a ContactLog and a box collider, on a rigidbody when asked.
    engine::BoxCollider2D& Box(std::string name, const BoxSpec& spec, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Create(std::move(name), parent);
        object.transform.localPosition = {spec.position.x, spec.position.y, 0};
        object.AddComponent<ContactLog>();
        if (spec.body) {
            auto& body = object.AddComponent<engine::Rigidbody2D>();
            body.SetBodyType(*spec.body);
            body.SetGravityScale(spec.gravityScale);
        }
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(spec.size);
        box.SetTrigger(spec.trigger);
        return box;
    }

    // Frames of exactly one physics step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine().RunFrame(0.02);
    }

    static void MoveTo(engine::GameObject& object, float x, float y) { object.transform.SetPosition({x, y, 0}); }
};

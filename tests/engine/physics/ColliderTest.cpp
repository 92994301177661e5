// Collider shapes: placed by their transforms (mirrored by a negative scale, carried by the
// nearest rigidbody), concave polygons, and shapes too small to exist.

#include "tests/engine/physics/PhysicsTest.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <array>
#include <vector>

using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

// The name of the first collider a ray meets, or "" when it meets none.
std::string FirstHit(Vec2 from, Vec2 direction) {
    std::array<engine::RaycastHit2D, 1> hit{};
    return engine::Physics2D::Raycast(from, direction, 20, engine::LayerMask::Everything(), hit)
               ? hit[0].collider->gameObject().name
               : "";
}

}  // namespace

using PhysicsColliders = PhysicsTest;

TEST_F(PhysicsColliders, APolygonMayBeConcave) {
    // An L: a floor from x 0 to 3 and a wall at its left up to y 3; the corner above the
    // floor's right end is empty. Drawn with its six corners, and with more corners along its
    // straight edges, which change nothing.
    const std::vector<std::vector<Vec2>> outlines = {
        {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},
        {{0, 0}, {1.5f, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 1.5f}},
    };
    for (const auto& outline : outlines) {
        auto& shape = Create("Ledge").AddComponent<engine::PolygonCollider2D>();
        shape.SetPoints(outline);
        Step();
        EXPECT_EQ(FirstHit({2, 5}, {0, -1}), "Ledge");      // onto the floor
        EXPECT_EQ(FirstHit({0.5f, 5}, {0, -1}), "Ledge");   // onto the wall
        EXPECT_EQ(FirstHit({5, 2}, {-1, 0}), "Ledge");      // across the empty corner into the wall
        std::array<engine::RaycastHit2D, 1> hit{};
        engine::Physics2D::Raycast({5, 2}, {-1, 0}, 20, engine::LayerMask::Everything(), hit);
        EXPECT_NEAR(hit[0].point.x, 1, 1e-4);
        EXPECT_EQ(FirstHit({2, 2.5f}, {1, 0}), "");         // from inside the corner: nothing
        world().Destroy(shape.gameObject());
        Step();
    }
}

TEST_F(PhysicsColliders, AShapeWithoutAreaHasNoBodyButDoesNoHarm) {
    engine::BoxCollider2D& flat = Box("Flat", {.size = {2, 0}});
    auto& line = Create("Line").AddComponent<engine::PolygonCollider2D>();
    line.SetPoints({{0, 0}, {1, 1}, {2, 2}});
    Step();
    EXPECT_EQ(FirstHit({0.5f, 5}, {0, -1}), "");
    flat.SetSize({2, 0.5f});
    EXPECT_EQ(FirstHit({0.5f, 5}, {0, -1}), "Flat");
}

TEST_F(PhysicsColliders, AColliderPutUnderARigidbodyRidesOnIt) {
    auto& hero = *Box("Hero", {.body = RigidbodyType2D::Dynamic}).GetComponent<engine::Rigidbody2D>();
    engine::BoxCollider2D& shield = Box("Shield", {.position = {0, 3}, .size = {0.5f, 0.5f}, .trigger = true});
    Step();
    shield.transform().SetParent(&hero.transform());
    hero.SetVelocity({5, 0});
    Step(10);
    EXPECT_EQ(shield.attachedRigidbody(), &hero);
    std::array<engine::RaycastHit2D, 1> hit;  // above where the hero went: the shield went with it
    ASSERT_EQ(engine::Physics2D::Raycast({1, 10}, {0, -1}, 20, engine::LayerMask::Everything(), hit), 1);
    EXPECT_EQ(hit[0].collider, &shield);
    EXPECT_NEAR(hit[0].distance, 10 - 3.25f, 1e-3);
}

TEST_F(PhysicsColliders, ANegativeScaleMirrorsTheShape) {
    struct Case {
        const char* what;
        bool onParent;  // the scale on a parent, or on the collider's own object
        bool withBody;
    };
    const Case cases[] = {
        {"own scale, static collider", false, false},
        {"parent's scale, static collider", true, false},
        {"own scale, on a rigidbody", false, true},
        {"parent's scale, child of a rigidbody", true, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const float y = 10.0f * static_cast<float>(i);
        engine::GameObject& hero = Create("Hero" + std::to_string(i));
        hero.transform.localPosition = {0, y, 0};
        if (c.withBody) hero.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        engine::BoxCollider2D& weapon =
            c.onParent ? Box("Weapon" + std::to_string(i), {}, &hero) : hero.AddComponent<engine::BoxCollider2D>();
        weapon.SetOffset({1, 0});
        weapon.SetSize({0.5f, 0.5f});
        auto nearestX = [&](Vec2 from, Vec2 direction) {
            std::array<engine::RaycastHit2D, 1> hit{};
            const int n = engine::Physics2D::Raycast(from, direction, 10, engine::LayerMask::Everything(), hit);
            return n ? hit[0].point.x : 99.0f;
        };
        Step();
        EXPECT_NEAR(nearestX({5, y}, {-1, 0}), 1.25f, 1e-4);

        hero.transform.localScale = {-1, 1, 1};
        Step();
        EXPECT_NEAR(nearestX({-5, y}, {1, 0}), -1.25f, 1e-4);
        EXPECT_NEAR(nearestX({5, y}, {-1, 0}), -0.75f, 1e-4);
    }
}

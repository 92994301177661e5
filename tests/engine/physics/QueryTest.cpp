// Ray casts, box casts and overlaps: nearest first, masks, triggers, and buffers left alone.

#include "tests/engine/physics/PhysicsTest.h"

#include "engine/physics/Physics2D.h"

#include <gmock/gmock.h>

#include <array>

using engine::LayerMask;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vec2;

namespace {

// Fires rays and boxes at a fixed row of colliders and checks which are hit, in what order and at
// what distance. The fixture writes the layer names, places the boxes and runs one step before any
// query. The table test sends each case through Mask and Cast, then compares the filled part of
// the buffer with the expected hits. The other tests look at the fields of a hit, at a buffer that
// must stay as it was, and at box overlaps.
struct Expected {
    const char* name;
    float distance;
};

// One row of the table. The expected hits are listed nearest first and their number is also the
// expected return value; capacity may not exceed the 5 elements of the test's array.
struct CastCase {
    const char* what;
    Vec2 origin;
    Vec2 direction;
    float distance;
    std::vector<const char*> layers;  // empty: every layer
    std::size_t capacity;
    std::vector<Expected> hits;
    std::optional<Vec2> box = std::nullopt;  // a box cast of this size; else a ray
};

}  // namespace

// Near faces seen from the origin lie at x 1.5 (Wall), 3.5 (Slime) and 5.5 (Rock), and the floor's
// top at y -1.5. The expected distances follow from these, so moving a box changes the table too.
class PhysicsCasts : public PhysicsTest {
protected:
    // Along +x from the origin: a wall, a monster's trigger and a rock; a floor below.
    void SetUp() override {
        PhysicsTest::SetUp();
        WriteContent("Settings/Physics.json", R"({"layers": ["Default", "Ground", "Monster"]})");
        Box("Wall", {.position = {2, 0}, .size = {1, 2}});
        // Dynamic, but with the default gravity scale of 0, so the step below leaves it in place.
        Box("Slime", {.position = {4, 0}, .body = engine::RigidbodyType2D::Dynamic, .trigger = true}).gameObject().layer = 2;
        Box("Rock", {.position = {6, 0}}).gameObject().layer = 1;
        Box("Floor", {.position = {0, -2}, .size = {20, 1}}).gameObject().layer = 1;
        Step();
    }

    // An empty list stands for every layer, whereas a default LayerMask holds none; the two must
    // not be mixed up.
    static LayerMask Mask(const std::vector<const char*>& layers) {
        LayerMask mask = layers.empty() ? LayerMask::Everything() : LayerMask{};
        for (const char* name : layers) mask.value |= LayerMask::GetMask({name}).value;
        return mask;
    }

    static int Cast(const CastCase& c, std::span<RaycastHit2D> results) {
        return c.box ? Physics2D::BoxCast(c.origin, *c.box, 0, c.direction, c.distance, Mask(c.layers), results)
                     : Physics2D::Raycast(c.origin, c.direction, c.distance, Mask(c.layers), results);
    }
};

TEST_F(PhysicsCasts, CastsReportNearestFirstWithinTheMaskUpToTheBufferSize) {
    // A swept box meets a face earlier by half its width: 1.5 - 0.25 = 1.25. Direction {3, 0} with
    // distance 3 reaches only x = 3, so its length does not stretch the cast. A start inside a
    // collider gives distance 0. The box under the feet spans y -1.6 to -1.2 and so cuts the
    // floor's top without moving.
    const CastCase cases[] = {
        {"a ray through everything", {0, 0}, {1, 0}, Physics2D::unlimited, {}, 5,
         {{"Wall", 1.5f}, {"Slime", 3.5f}, {"Rock", 5.5f}}},
        {"a ray that skips the monsters", {0, 0}, {1, 0}, 100, {"Default", "Ground"}, 5, {{"Wall", 1.5f}, {"Rock", 5.5f}}},
        {"a ray into a small buffer", {0, 0}, {1, 0}, 100, {}, 2, {{"Wall", 1.5f}, {"Slime", 3.5f}}},
        {"a short ray", {0, 0}, {3, 0}, 3, {}, 5, {{"Wall", 1.5f}}},
        {"a ray from inside a trigger", {4, 0}, {1, 0}, 100, {}, 5, {{"Slime", 0}, {"Rock", 1.5f}}},
        {"a ray the other way", {10, 0}, {-1, 0}, 100, {}, 5, {{"Rock", 3.5f}, {"Slime", 5.5f}, {"Wall", 7.5f}}},
        {"a ray down", {0, 0}, {0, -1}, 5, {}, 5, {{"Floor", 1.5f}}},
        {"a box overlap under the feet", {0, -1.4f}, {0, -1}, 0, {}, 5, {{"Floor", 0}}, Vec2{1, 0.4f}},
        {"a box swept along", {0, 0}, {1, 0}, 10, {}, 5, {{"Wall", 1.25f}, {"Slime", 3.25f}, {"Rock", 5.25f}}, Vec2{0.5f, 0.5f}},
        {"a box swept for monsters", {0, 0}, {1, 0}, 10, {"Monster"}, 5, {{"Slime", 3.25f}}, Vec2{0.5f, 0.5f}},
        {"a box that starts in a trigger", {4, 0}, {1, 0}, 0, {}, 5, {{"Slime", 0}}, Vec2{0.5f, 0.5f}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<RaycastHit2D, 5> results{};
        // Shortening the span is what limits the hits: with room for 2 the nearest two remain and
        // Rock is dropped.
        const int count = Cast(c, std::span(results).first(c.capacity));
        // Must stop the case on a mismatch, since the loop below indexes the expected hits by
        // count.
        ASSERT_EQ(count, static_cast<int>(c.hits.size()));
        for (int i = 0; i < count; ++i) {
            const RaycastHit2D& hit = results[i];
            EXPECT_EQ(hit.collider->gameObject().name, c.hits[i].name);
            EXPECT_NEAR(hit.distance, c.hits[i].distance, 0.02f);
            EXPECT_EQ(hit.collider->isTrigger(), hit.collider->gameObject().name == "Slime");
        }
    }
}

TEST_F(PhysicsCasts, HitsCarryThePointTheNormalAndTheFraction) {
    std::array<RaycastHit2D, 5> results{};
    ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask({"Default"}), results), 1);
    EXPECT_NEAR(results[0].point.x, 1.5f, 1e-5);
    EXPECT_EQ(results[0].normal, (Vec2{-1, 0}));
    // Fraction is the distance over the cast's length: 1.5 / 10.
    EXPECT_NEAR(results[0].fraction, 0.15f, 1e-5);

    ASSERT_EQ(Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, LayerMask::GetMask({"Default"}), results), 1);
    EXPECT_NEAR(results[0].normal.x, -1, 1e-5);
    // The point lies on the wall's face, not at the box's centre, which stops at 1.25.
    EXPECT_NEAR(results[0].point.x, 1.5f, 0.02f);
}

TEST_F(PhysicsCasts, ACastThatHitsNothingLeavesTheBufferUntouched) {
    engine::Collider2D& wall = *world().Find("Wall")->GetComponent<engine::Collider2D>();
    // Recognisable values in each slot, so any write by a cast without hits would show.
    const RaycastHit2D earlier{&wall, {1, 2}, {0, 1}, 3, 0.5f};
    std::array<RaycastHit2D, 5> results;
    results.fill(earlier);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, LayerMask::Everything(), results), 0);
    // This ray runs straight at the wall; only the empty mask keeps it from hitting.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, LayerMask{}, results), 0);
    EXPECT_EQ(Physics2D::BoxCast({0, 5}, {1, 1}, 0, {0, 1}, 10, LayerMask::Everything(), results), 0);
    for (const RaycastHit2D& r : results) {
        EXPECT_EQ(r.collider, &wall);
        EXPECT_EQ(r.point, (Vec2{1, 2}));
        EXPECT_EQ(r.distance, 3);
    }
}

TEST_F(PhysicsCasts, OverlapBoxListsTheCollidersInside) {
    std::array<engine::Collider2D*, 5> found{};
    // The area spans x 1.5 to 4.5, which takes in Wall and Slime and ends short of Rock at 5.5. No
    // order is promised, so the names are compared as a set.
    ASSERT_EQ(Physics2D::OverlapBox({3, 0.2f}, {3, 0.8f}, 0, LayerMask::Everything(), found), 2);
    std::vector<std::string> names{found[0]->gameObject().name, found[1]->gameObject().name};
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("Wall", "Slime"));
    // The angle is in degrees. Turned by 90 the area is 0.8 wide, x 2.6 to 3.4, and fits between
    // Wall's 2.5 and Slime's 3.5.
    EXPECT_EQ(Physics2D::OverlapBox({3, 0.2f}, {3, 0.8f}, 90, LayerMask::Everything(), found), 0);  // upright: between them
}

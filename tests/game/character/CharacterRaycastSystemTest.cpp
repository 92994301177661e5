/*
 * Shoots the hero's front, ground and back probes into a fixed level and checks which object each
 * one reports, and as what type. SetUp writes the layers and a hero prefab, then builds the level
 * from solid boxes. Each test instantiates its own hero, moves or mirrors it through its transform
 * and probes at once, with no frame in between. Probe and Named turn a probe direction and its
 * result into an object name, so that cases can be kept in tables. The expected hits rest on the
 * exact positions and sizes of the boxes, so moving one can change several cases.
 */
#include "../GameTest.h"

#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/character/CharacterRaycastSystem.h"

#include <optional>
#include <string>

using EnumTypes::CollisionType;
using EnumTypes::RayDirection;

namespace {

// A small level on the ground layer: a floor, a wall on each side of the start, and further
// right a one-way bridge, a trigger, a ledge only as high as the upper front ray and a pair of
// blocks where the upper ray hits nearer than the lower one.
class CharacterRaycastSystemTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        // A layer's number is its place in this list, so "Ground" is 4, the value Solid gives to
        // its objects and the one layer in the hero's mask.
        WriteContent("Settings/Physics.json", R"({"layers": ["Default", "UI", "Card", "Obstacle", "Ground"]})");
        WriteContent("Prefabs/Hero.json", R"({"name": "Hero", "components": [{"type": "CharacterRaycastSystem",
            "_frontRayTransform": "Front", "_downRayTransform": "Down", "_backRayTransform": "Back",
            "_layerMask": ["Ground"], "_frontRaySize": [3, 1], "_downRayBoxSize": [0.5, 0.2], "_backRayBoxSize": [0.2, 1]}],
            "children": [{"name": "Front"}, {"name": "Down", "position": [0, -1]}, {"name": "Back", "position": [-0.6, 0]}]})");
        Solid("Ground", {20, -1.5f}, {60, 1});
        // Covers x 2.75 to 3.25, inside the 3 units that the front rays reach from the origin.
        // WallBehind mirrors it on the left.
        Solid("WallAhead", {3, 1}, {0.5f, 4});
        Solid("WallBehind", {-3, 1}, {0.5f, 4});
        Solid("Bridge", {10, 0}, {4, 0.2f}).gameObject().tag = "OneWayBridge";
        Solid("Trigger", {20, 0}, {1, 1}).SetTrigger(true);
        // Covers y 0.4 to 0.8, so the upper ray at 0.5 meets it while the lower ray at -0.5 passes
        // beneath.
        Solid("Ledge", {30, 0.6f}, {0.5f, 0.4f});
        // The next two blocks start at x 41.75 and 42.75. From a hero at 40 the upper ray hits
        // after 1.75 units and the lower one after 2.75.
        Solid("High", {42, 0.5f}, {0.5f, 0.4f});
        Solid("Low", {43, -0.5f}, {0.5f, 0.4f});
        Solid("Elsewhere", {0, 3}, {1, 1}).gameObject().layer = 0;  // outside the probes' mask
        RunFrame();
    }

    // The position is the middle of the box, so its edges lie half the size away on each side.
    engine::BoxCollider2D& Solid(std::string name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject& object = Create(std::move(name));
        object.layer = 4;
        object.transform.localPosition = {at.x, at.y, 0};
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    // A hero whose front rays start at its middle (3 long, 1 apart), whose ground box sits at
    // its feet and whose back box just behind it.
    CharacterRaycastSystem& Hero(std::string name) {
        // Each call makes a separate hero at the prefab's own place, so tests move it afterwards.
        engine::GameObject* hero = engine::Instantiate(*game().content().LoadTemplate("Prefabs/Hero"));
        hero->name = std::move(name);
        return *hero->GetComponent<CharacterRaycastSystem>();
    }

    static std::optional<RaycastHit2DEx> Probe(CharacterRaycastSystem& probes, RayDirection direction) {
        switch (direction) {
            case RayDirection::Front: return probes.ShotFrontBoxRayCast();
            case RayDirection::Down: return probes.ShotDownBoxRayCast();
            case RayDirection::Back: return probes.ShotBackBoxRayCast();
        }
        // Reached only by a value outside the three directions, as each case above returns.
        return std::nullopt;
    }

    static std::string Named(const std::optional<RaycastHit2DEx>& hit) {
        return hit ? hit->rayHit.collider->gameObject().name : "nothing";
    }
};

// One row of the probe table: where the hero stands, which way it faces (scaleX 1 for right, -1
// for left) and what the probe should report. A row that expects "nothing" must also expect the
// type None.
struct ProbeCase {
    const char* what;
    engine::Vec2 hero;
    float scaleX;
    RayDirection probe;
    const char* expected;  // the object hit, or "nothing"
    CollisionType type;
};

TEST_F(CharacterRaycastSystemTest, EachProbeFindsWhatIsAheadBelowOrBehindTheWayTheHeroFaces) {
    const ProbeCase cases[] = {
        {"a wall ahead", {0, 0}, 1, RayDirection::Front, "WallAhead", CollisionType::Collision},
        {"facing left the rays go toward -x", {0, 0}, -1, RayDirection::Front, "WallBehind", CollisionType::Collision},
        {"a trigger ahead is reported as a trigger", {18, 0}, 1, RayDirection::Front, "Trigger", CollisionType::Trigger},
        {"a ledge only the upper ray reaches", {28, 0}, 1, RayDirection::Front, "Ledge", CollisionType::Collision},
        {"the lower ray wins over a nearer upper hit", {40, 0}, 1, RayDirection::Front, "Low", CollisionType::Collision},
        {"open space after a hit is nothing", {35, 0}, 1, RayDirection::Front, "nothing", CollisionType::None},
        {"a layer outside the mask is not seen", {-2, 3}, 1, RayDirection::Front, "nothing", CollisionType::None},
        {"ground under the feet", {0, 0}, 1, RayDirection::Down, "Ground", CollisionType::Collision},
        {"a one-way bridge under the feet", {10, 1.1f}, 1, RayDirection::Down, "Bridge", CollisionType::Collision},
        {"no ground in the air", {0, 1.5f}, 1, RayDirection::Down, "nothing", CollisionType::None},
        {"a wall behind", {-2.2f, 0}, 1, RayDirection::Back, "WallBehind", CollisionType::Collision},
        {"facing left the back box is on the right", {2.2f, 0}, -1, RayDirection::Back, "WallAhead",
         CollisionType::Collision},
        {"nothing behind", {0, 0}, 1, RayDirection::Back, "nothing", CollisionType::None},
    };
    // One hero serves all the rows, so their order matters: the open space row comes after a row
    // with a hit, to show that an old result is not reported again.
    CharacterRaycastSystem& probes = Hero("Hero");
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.what);
        probes.transform().localPosition = {c.hero.x, c.hero.y, 0};
        // Mirroring the hero also mirrors its child transforms. The back box, 0.6 to the left when
        // facing right, moves to the right: at x 2.2 it covers 2.7 to 2.9 and touches WallAhead,
        // which starts at 2.75.
        probes.transform().localScale.x = c.scaleX;
        const std::optional<RaycastHit2DEx> hit = Probe(probes, c.probe);
        EXPECT_EQ(Named(hit), c.expected);
        EXPECT_EQ(hit ? hit->collisionType : CollisionType::None, c.type);
    }
}

TEST_F(CharacterRaycastSystemTest, TheFrontHitIsWhereTheReportedRayMetTheWall) {
    CharacterRaycastSystem& probes = Hero("Hero");
    probes.transform().localScale.x = -1;
    const auto behind = probes.ShotFrontBoxRayCast();
    ASSERT_TRUE(behind);
    // The hero faces left, so the front ray meets the right side of WallBehind, at -3 + 0.25 =
    // -2.75, and the normal points back toward the hero. Both rays meet that wall at the same
    // distance, so the height tells which one was reported.
    EXPECT_NEAR(behind->rayHit.point.x, -2.75f, 1e-3f);
    EXPECT_NEAR(behind->rayHit.point.y, -0.5f, 1e-3f);  // the lower ray's
    EXPECT_NEAR(behind->rayHit.normal.x, 1, 1e-3f);
}

TEST_F(CharacterRaycastSystemTest, ASwitchedOffProbeSeesNothingUntilSwitchedBackOn) {
    CharacterRaycastSystem& probes = Hero("Hero");
    // At these places each probe has something to hit, so a result of nothing can only come from
    // the switch. The back box needs the hero at -2.2, since from the origin it reaches no wall.
    const std::pair<RayDirection, engine::Vec3> probesNearSomething[] = {
        {RayDirection::Front, {0, 0, 0}}, {RayDirection::Down, {0, 0, 0}}, {RayDirection::Back, {-2.2f, 0, 0}}};
    for (const auto& [direction, at] : probesNearSomething) {
        SCOPED_TRACE(static_cast<int>(direction));
        probes.transform().localPosition = at;
        probes.SetIgnoreRay(true, direction);
        EXPECT_FALSE(Probe(probes, direction));
        probes.SetIgnoreRay(false, direction);
        EXPECT_TRUE(Probe(probes, direction));
    }
}

TEST_F(CharacterRaycastSystemTest, TheFrontAndGroundProbesCanBeMovedAndResizedButNotTheBackBox) {
    struct MoveCase {
        RayDirection probe;
        engine::Vec2 to, size;
        const char* expected;
    };
    // The new front origin at 27.5 reaches to 30.5, and its upper ray meets Ledge at 29.75. The
    // back box would cover x -2.9 to -2.7 and touch WallBehind at -2.75, so "nothing" shows that
    // the call left it where it was.
    const MoveCase cases[] = {
        {RayDirection::Front, {27.5f, 0}, {3, 1}, "Ledge"},
        {RayDirection::Down, {0, -1}, {0.5f, 0.2f}, "Ground"},
        {RayDirection::Back, {-2.8f, 0}, {0.2f, 1}, "nothing"},  // would reach "WallBehind"
    };
    CharacterRaycastSystem& probes = Hero("Hero");
    probes.transform().localPosition = {35, 5, 0};  // in the air, far from everything
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.probe));
        EXPECT_EQ(Named(Probe(probes, c.probe)), "nothing");
        engine::GameObject& origin = Create("Moved");
        origin.transform.localPosition = {c.to.x, c.to.y, 0};
        // Despite its name this call also moves the ground probe. The new origin is an object of
        // its own and not a child of the hero, so the hero's place in the air no longer matters to
        // the probe.
        probes.SetFrontRaySetting(c.probe, origin.transform, c.size);
        EXPECT_EQ(Named(Probe(probes, c.probe)), c.expected);
    }
}

TEST_F(CharacterRaycastSystemTest, TwoHeroesEachProbeForThemselves) {
    CharacterRaycastSystem& first = Hero("First");
    CharacterRaycastSystem& second = Hero("Second");
    second.transform().localPosition = {33, 0, 0};
    // Facing left from 33, the rays reach back to 30 and the upper one meets the right side of
    // Ledge at 30.25.
    second.transform().localScale.x = -1;

    // Held while the other hero probes, to show that its result does not overwrite this one.
    const auto ahead = first.ShotFrontBoxRayCast();
    EXPECT_EQ(Named(second.ShotFrontBoxRayCast()), "Ledge");
    EXPECT_EQ(Named(ahead), "WallAhead");
    EXPECT_EQ(Named(first.ShotFrontBoxRayCast()), "WallAhead");
    // Only the second hero's ground probe is switched off; the first must still find the floor.
    second.SetIgnoreRay(true, RayDirection::Down);
    EXPECT_EQ(Named(first.ShotDownBoxRayCast()), "Ground");
}

TEST_F(CharacterRaycastSystemTest, AnAuthoredHeroWithoutAProbeTransformIsReported) {
    // The same hero without the back transform and its child. The gap is logged while the hero is
    // being instantiated, and the front and ground probes still work.
    WriteContent("Prefabs/NoBack.json", R"({"name": "Hero", "components": [{"type": "CharacterRaycastSystem",
        "_frontRayTransform": "Front", "_downRayTransform": "Down", "_layerMask": ["Ground"],
        "_frontRaySize": [3, 1], "_downRayBoxSize": [0.5, 0.2], "_backRayBoxSize": [0.2, 1]}],
        "children": [{"name": "Front"}, {"name": "Down", "position": [0, -1]}]})");
    engine::GameObject* hero = engine::Instantiate(*game().content().LoadTemplate("Prefabs/NoBack"));
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(log().Contains("CharacterRaycastSystem on \"Hero\": _backRayTransform is missing"));
    auto& probes = *hero->GetComponent<CharacterRaycastSystem>();
    EXPECT_EQ(Named(probes.ShotFrontBoxRayCast()), "WallAhead");
    EXPECT_EQ(Named(probes.ShotDownBoxRayCast()), "Ground");
}

}  // namespace

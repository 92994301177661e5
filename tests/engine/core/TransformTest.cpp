// Transforms: where a child ends up in the world under moved, scaled, mirrored and rotated
// parents, moving between parents, and finding children by path.

#include "tests/EngineTest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Builds small hierarchies and compares where objects end up with positions worked out by hand.
// Place writes a Placement into the local fields of a transform, and the world values are then
// read back through the parents. The table of HierarchyCase rows serves two tests: one reads and
// sets world positions, the other moves an item in and out of the same parents. The remaining
// tests cover child lists, activity and lookup by path.
struct Placement {
    engine::Vec3 position;
    float rotation = 0;
    engine::Vec3 scale{1, 1, 1};
};

void Place(engine::Transform& t, const Placement& p) {
    t.localPosition = p.position;
    t.localRotation = p.rotation;
    t.localScale = p.scale;
}

// Turns and divisions by a scale leave small rounding errors, so each axis may differ by 1e-4.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A point is scaled first, then rotated in degrees, then moved, one parent at a time from the
// inside out. In the row "scaled then rotated", {1, 0} becomes {2, 0} by the scale, {0, 2} by the
// quarter turn and {5, 7} after adding {5, 5}.
struct HierarchyCase {
    const char* what;
    Placement grandparent;
    Placement parent;  // under the grandparent
    engine::Vec3 childLocal;
    engine::Vec3 childWorld;
};

// A hero facing left is mirrored with a negative x scale; what it carries must mirror with it.
const HierarchyCase kHierarchyCases[] = {
    {"moved", {}, {{10, 5, 0}}, {1, 2, 0}, {11, 7, 0}},
    {"scaled", {}, {{0, 0, 0}, 0, {2, 3, 1}}, {1, 1, 0}, {2, 3, 0}},
    {"mirrored", {}, {{10, 0, 0}, 0, {-1, 1, 1}}, {2, 1, 0}, {8, 1, 0}},
    {"rotated a quarter turn", {}, {{0, 0, 0}, 90}, {1, 0, 0}, {0, 1, 0}},
    {"scaled then rotated", {}, {{5, 5, 0}, 90, {2, 1, 1}}, {1, 0, 0}, {5, 7, 0}},
    {"mirrored and rotated", {}, {{0, 0, 0}, 90, {-1, 1, 1}}, {1, 0, 0}, {0, -1, 0}},
    {"rotated inside a mirrored grandparent", {{10, 0, 0}, 0, {-1, 1, 1}}, {{2, 0, 0}, 90}, {1, 0, 0}, {8, 1, 0}},
    {"depth adds up", {{0, 0, 1}}, {{0, 0, 2}}, {0, 0, 3}, {0, 0, 6}},
};

}  // namespace

using EngineTransform = EngineTest;

TEST_F(EngineTransform, WorldPositionUnderTransformedParents) {
    for (const HierarchyCase& c : kHierarchyCases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& grandparent = Create("Grandparent");
        engine::GameObject& parent = Create("Parent", &grandparent);
        engine::GameObject& child = Create("Child", &parent);
        Place(grandparent.transform, c.grandparent);
        Place(parent.transform, c.parent);
        child.transform.localPosition = c.childLocal;

        ExpectNear(child.transform.position(), c.childWorld);
        // The parent's own conversion must agree with the child's position, and the inverse must
        // lead back to the local point, also under mirrored parents.
        ExpectNear(parent.transform.TransformPoint(c.childLocal), c.childWorld);
        ExpectNear(parent.transform.InverseTransformPoint(c.childWorld), c.childLocal);

        // SetPosition takes a world position, so it has to undo the scale, rotation and mirroring
        // of both parents to find the local one.
        child.transform.SetPosition({3, 4, 7});
        ExpectNear(child.transform.position(), {3, 4, 7});
        world().Destroy(grandparent);
    }
}

TEST_F(EngineTransform, ScaleAndRotationCompose) {
    engine::GameObject& parent = Create("Parent");
    engine::GameObject& child = Create("Child", &parent);
    Place(parent.transform, {{}, 30, {-2, 1, 1}});
    Place(child.transform, {{}, 15, {3, 0.5f, 1}});
    // The angles simply add up, 30 + 15, even though the parent is mirrored; the mirroring shows
    // in the scale, where -2 * 3 gives -6.
    EXPECT_FLOAT_EQ(child.transform.rotation(), 45.0f);
    ExpectNear(child.transform.lossyScale(), {-6, 0.5f, 1});
}

TEST_F(EngineTransform, SetParentKeepsTheWorldPlacementUnlessToldNot) {
    for (const HierarchyCase& c : kHierarchyCases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& grandparent = Create("Grandparent");
        engine::GameObject& parent = Create("Parent", &grandparent);
        Place(grandparent.transform, c.grandparent);
        Place(parent.transform, c.parent);
        engine::GameObject& item = Create("Item");
        Place(item.transform, {{3, 4, 5}, 20, {1, 1, 1}});

        // Without a second argument the world placement is kept, so the local values are worked
        // out anew from the parent's.
        item.transform.SetParent(&parent.transform);
        EXPECT_EQ(item.transform.parent(), &parent.transform);
        ExpectNear(item.transform.position(), {3, 4, 5});
        EXPECT_NEAR(item.transform.rotation(), 20.0f, 1e-4f);
        // Dropped back to the top level, it stays where it is.
        item.transform.SetParent(nullptr);
        // At the top level local and world values are the same, so this checks that the way in and
        // out again loses nothing, the scale included.
        ExpectNear(item.transform.localPosition, {3, 4, 5});
        EXPECT_NEAR(item.transform.localRotation, 20.0f, 1e-4f);
        ExpectNear(item.transform.localScale, {1, 1, 1});

        // With false the local values stay as they are, and the item's place in the world shifts
        // with the parent. Nothing is recalculated, which is why the rotation below can be
        // compared exactly.
        item.transform.SetParent(&parent.transform, false);
        ExpectNear(item.transform.localPosition, {3, 4, 5});
        EXPECT_EQ(item.transform.localRotation, 20.0f);

        world().Destroy(grandparent);
        world().Destroy(item);
    }
}

TEST_F(EngineTransform, SetParentMovesTheObjectBetweenChildLists) {
    engine::GameObject& left = Create("Left");
    engine::GameObject& right = Create("Right");
    engine::GameObject& a = Create("A", &left);
    engine::GameObject& b = Create("B", &left);
    engine::GameObject& c = Create("C", &left);

    b.transform.SetParent(&right.transform);
    // The children left behind keep their order and close the gap, so C moves from index 2 to 1.
    EXPECT_THAT(left.transform.children(), ElementsAre(&a.transform, &c.transform));
    EXPECT_THAT(right.transform.children(), ElementsAre(&b.transform));
    EXPECT_EQ(c.transform.GetSiblingIndex(), 1);
    EXPECT_EQ(&b.transform.root(), &right.transform);

    left.transform.SetParent(&c.transform);  // under its own child: refused
    EXPECT_EQ(left.transform.parent(), nullptr);
    EXPECT_EQ(c.transform.parent(), &left.transform);
    // An object cannot be its own parent either; the call changes nothing.
    left.transform.SetParent(&left.transform);
    EXPECT_EQ(left.transform.parent(), nullptr);

    a.transform.SetParent(nullptr);
    // An object that becomes top-level joins the end of the roots, and its sibling index then
    // counts among them.
    EXPECT_THAT(world().roots(), ElementsAre(&left, &right, &a));
    EXPECT_EQ(a.transform.GetSiblingIndex(), 2);
}

TEST_F(EngineTransform, MovingUnderAnInactiveParentDisablesAndBack) {
    engine::GameObject& hidden = Create("Hidden");
    hidden.SetActive(false);
    Recorder& item = CreateRecorded("Item");
    // Drops the messages from creating the item, so only those caused by the moves remain.
    ClearRecorded();

    item.transform().SetParent(&hidden.transform);
    // The item is disabled through its new parent's state alone and is not destroyed.
    EXPECT_THAT(messages(), ElementsAre("Item.OnDisable"));
    item.transform().SetParent(nullptr);
    // The record was not cleared in between, so it holds both moves; coming back brings OnEnable
    // but no second Awake.
    EXPECT_THAT(messages(), ElementsAre("Item.OnDisable", "Item.OnEnable"));
}

TEST_F(EngineTransform, FindFollowsAPathOfNames) {
    engine::GameObject& hero = Create("Hero");
    engine::GameObject& body = Create("Body", &hero);
    engine::GameObject& arm = Create("Arm", &body);
    engine::GameObject& hand = Create("Hand", &arm);
    // A second Arm under the same parent: while both exist, the path leads to the first in child
    // order.
    engine::GameObject& otherArm = Create("Arm", &body);
    Create("Hand", &otherArm);
    hand.SetActive(false);  // inactive children are found too

    // An empty path gives the transform itself, a path that breaks off at any name gives null, and
    // upper and lower case matter.
    const struct {
        const char* path;
        engine::Transform* found;
    } cases[] = {
        {"Body", &body.transform},
        {"Body/Arm", &arm.transform},
        {"Body/Arm/Hand", &hand.transform},
        {"", &hero.transform},
        {"Arm", nullptr},  // direct children only
        {"Body/Leg/Hand", nullptr},
        {"Body/Arm/Hand/Finger", nullptr},
        {"body", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(hero.transform.Find(c.path), c.found) << '"' << c.path << '"';

    world().Destroy(arm);
    // No frame runs after Destroy, so the lookup must pass over the destroyed object at once and
    // go on to the next Arm.
    EXPECT_EQ(hero.transform.Find("Body/Arm"), &otherArm.transform) << "a destroyed child is not found";
}

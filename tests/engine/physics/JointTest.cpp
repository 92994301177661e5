// Distance joints: a rigid rope from a world point or another body, gone with either body.

#include "tests/engine/physics/PhysicsTest.h"

#include "engine/physics/DistanceJoint2D.h"

#include <cmath>

using engine::RigidbodyType2D;

using PhysicsJoints = PhysicsTest;

TEST_F(PhysicsJoints, ADistanceJointKeepsItsLengthWhileTheBodySwings) {
    // Held out level with the anchor, the rope taut.
    engine::BoxCollider2D& hero = Box("Hero", {.position = {3, 1.5f}, .size = {0.5f, 1}, .body = RigidbodyType2D::Dynamic,
                                             .gravityScale = 1});
    hero.GetComponent<engine::Rigidbody2D>()->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto& rope = hero.gameObject().AddComponent<engine::DistanceJoint2D>();
    rope.SetConnectedAnchor({0, 2});  // a world point: no connected body
    rope.SetAnchor({0, 0.5f});        // the top of the hero
    rope.SetDistance(3);
    rope.SetEnableCollision(true);

    float lowest = 10, rightmost = -10, leftmost = 10;
    for (int i = 0; i < 150; ++i) {
        Step();
        const engine::Vec3 p = hero.transform().position();
        const float length = std::hypot(p.x - 0, p.y + 0.5f - 2);
        ASSERT_NEAR(length, 3, 0.02f) << "step " << i;
        lowest = std::min(lowest, p.y);
        rightmost = std::max(rightmost, p.x);
        leftmost = std::min(leftmost, p.x);
    }
    EXPECT_NEAR(lowest, 2 - 3 - 0.5f, 0.05f);  // through the bottom of the swing
    EXPECT_LT(leftmost, -2.5f);                // and up the far side
    EXPECT_GT(rightmost, 2.5f);
}

TEST_F(PhysicsJoints, AJointGoesWithEitherOfItsBodies) {
    engine::BoxCollider2D& hero = Box("Hero", {.position = {0, -2}, .body = RigidbodyType2D::Dynamic, .gravityScale = 1});
    engine::BoxCollider2D& hook = Box("Hook", {.position = {0, 0}, .body = RigidbodyType2D::Static});
    auto& rope = hero.gameObject().AddComponent<engine::DistanceJoint2D>();
    rope.SetConnectedBody(hook.GetComponent<engine::Rigidbody2D>());
    rope.SetDistance(2);
    Step(20);
    EXPECT_NEAR(hero.transform().position().y, -2, 0.02f);  // hanging

    world().Destroy(hook.gameObject());
    Step(20);
    EXPECT_LT(hero.transform().position().y, -2.5f);  // let go: falling

    // The hero's own body goes first when its object does; the joint must not be left behind.
    engine::BoxCollider2D& climber = Box("Climber", {.position = {5, -2}, .body = RigidbodyType2D::Dynamic});
    climber.gameObject().AddComponent<engine::DistanceJoint2D>().SetConnectedAnchor({5, 0});
    Step();
    world().Destroy(climber.gameObject());
    world().Destroy(hero.gameObject());
    Step(2);
}

TEST_F(PhysicsJoints, AJointWithoutARigidbodyIsReported) {
    engine::GameObject& post = Create("Post");
    post.AddComponent<engine::DistanceJoint2D>();
    EXPECT_TRUE(log().Contains("DistanceJoint2D on 'Post' needs a Rigidbody2D"));
}

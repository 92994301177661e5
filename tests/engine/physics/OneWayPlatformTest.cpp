// One-way platforms: objects tagged "OneWayBridge" let bodies through from below and hold
// them from above.

#include "tests/engine/physics/PhysicsTest.h"

#include <gmock/gmock.h>

using engine::RigidbodyType2D;

using PhysicsOneWay = PhysicsTest;

TEST_F(PhysicsOneWay, ABodyJumpsThroughFromBelowAndLandsOnTop) {
    engine::BoxCollider2D& bridge = Box("Bridge", {.position = {0, 2}, .size = {6, 0.3f}});
    bridge.gameObject().tag = "OneWayBridge";
    auto& hero = *Box("Hero", {.position = {0, 0}, .size = {0.6f, 1}, .body = RigidbodyType2D::Dynamic, .gravityScale = 1})
                      .GetComponent<engine::Rigidbody2D>();
    hero.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    hero.SetVelocity({0, 9});

    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        highest = std::max(highest, hero.transform().position().y);
    }
    EXPECT_GT(highest, 3);  // went through
    const float top = 2 + 0.15f + 0.5f;
    EXPECT_NEAR(hero.transform().position().y, top, 0.03f);  // and stands on it
    EXPECT_EQ(hero.velocity().y, 0);
    // Passing through was no collision; the landing was one.
    EXPECT_THAT(messages(), ::testing::UnorderedElementsAre("Hero.OnCollisionEnter2D(Bridge)",
                                                            "Bridge.OnCollisionEnter2D(Hero)"));

    // A body falling onto it from above is held too, and one beside it is not.
    ClearRecorded();
    MoveTo(hero.gameObject(), 0, 5);
    Step(100);
    EXPECT_NEAR(hero.transform().position().y, top, 0.03f);
    MoveTo(hero.gameObject(), 5, 5);
    Step(100);
    EXPECT_LT(hero.transform().position().y, 0);
}

// Rigid bodies: forces, frozen axes, rest, and teleports through the transform.

#include "tests/engine/physics/PhysicsTest.h"

#include "engine/physics/Physics2D.h"

#include <array>

using engine::ForceMode2D;
using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using engine::Vec2;

using PhysicsBodies = PhysicsTest;

// Drives rigid bodies through forces, velocities and transform moves, and checks what the
// following physics steps make of them. A Step is one frame of 0.02 s, so a velocity of 3 moves a
// body 0.06. Gravity is off unless a test sets gravityScale, which leaves velocities changing only
// by what the test does. Moves by transform are picked up by the physics world at the next step,
// while the interpolation test also runs half-step frames to tell the drawn position from the real
// one.
TEST_F(PhysicsBodies, AForceActsForOneStepAndAnImpulseAtOnce) {
    auto& body = *Box("Egg", {.body = RigidbodyType2D::Dynamic}).GetComponent<engine::Rigidbody2D>();
    body.SetMass(2);
    body.AddForce({500, 0}, ForceMode2D::Force);
    // A force waits for the next step, so the velocity has not changed yet.
    EXPECT_EQ(body.velocity().x, 0);
    Step();
    EXPECT_NEAR(body.velocity().x, 500 * 0.02f / 2, 1e-4);  // force x step time / mass
    Step();
    EXPECT_NEAR(body.velocity().x, 5, 1e-4);  // and not again

    body.AddForce({-20, 0}, ForceMode2D::Impulse);
    // An impulse is divided by the mass and applied in the call itself: 5 - 10 = -5, with no step
    // in between.
    EXPECT_NEAR(body.velocity().x, 5 - 20 / 2.0f, 1e-4);

    // The velocity of -5 survives the change of type. Had the impulse counted, it would read -5 +
    // 1000 / 2 = 495.
    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.AddForce({1000, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.velocity().x, -5, 1e-4);  // forces move dynamic bodies only
}

TEST_F(PhysicsBodies, AFrozenAxisHoldsItsCoordinateButFollowsATransformMove) {
    struct Case {
        const char* what;
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves;
    };
    const Case cases[] = {
        {"x frozen", RigidbodyConstraints2D::FreezePositionX, false, true},
        {"y frozen", RigidbodyConstraints2D::FreezePositionY, true, false},
        {"both frozen", RigidbodyConstraints2D::FreezePosition, false, false},
        {"rotation only", RigidbodyConstraints2D::FreezeRotation, true, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // Bodies of earlier cases stay in the world, so each case gets its own place 10 units
        // along.
        const float x0 = 10.0f * static_cast<float>(i);
        auto& body =
            *Box("Hero" + std::to_string(i), {.position = {x0, 0}, .body = RigidbodyType2D::Dynamic, .gravityScale = 1})
                 .GetComponent<engine::Rigidbody2D>();
        body.SetConstraints(c.constraints);
        // The push drives x and gravity drives y, so each axis has something to resist when
        // frozen.
        body.SetVelocity({3, 0});
        Step(10);
        const engine::Vec3 at = body.transform().position();
        // Compared exactly: a frozen coordinate may not drift even by a rounding error.
        EXPECT_EQ(at.x != x0, c.xMoves);
        EXPECT_EQ(at.y != 0, c.yMoves);
        EXPECT_EQ(body.velocity().x != 0, c.xMoves);

        // Freezing holds off the simulation, not game code: the new place becomes the held
        // coordinate. Free axes are not checked, since they move on during the step.
        MoveTo(body.gameObject(), x0 + 1, 5);
        Step();
        const engine::Vec3 moved = body.transform().position();
        if (!c.xMoves) {
            EXPECT_EQ(moved.x, x0 + 1);
        }
        if (!c.yMoves) {
            EXPECT_EQ(moved.y, 5);
        }
        EXPECT_EQ(body.transform().rotation(), 0);
    }
}

TEST_F(PhysicsBodies, ABodyStandingOnSomethingHasAVerticalVelocityOfExactlyZero) {
    auto& body = *Box("Slime", {.position = {0, 3}, .size = {1, 0.8f}, .body = RigidbodyType2D::Dynamic,
                               .gravityScale = 1})
                      .GetComponent<engine::Rigidbody2D>();
    Box("Ground", {.position = {0, 0}, .size = {40, 1}});
    Step(10);
    // Shows that the body was really in the air, so the zero read later comes from landing.
    EXPECT_LT(body.velocity().y, 0);  // falling
    Step(40);
    // Walking by transform, as the monsters do, the body stays awake; every step reads 0.
    for (int i = 0; i < 100; ++i) {
        const engine::Vec3 p = body.transform().position();
        // The body's own y is handed back unchanged, so this walks sideways without lifting it.
        // 100 moves of 0.05 cover 5 units, well within the ground's half width of 20.
        MoveTo(body.gameObject(), p.x + 0.05f, p.y);
        Step();
        // Exactly zero, not nearly: contact must leave no residue that code comparing with 0 would
        // take for falling.
        ASSERT_EQ(body.velocity().y, 0.0f) << "step " << i;
    }
    // Ground top, half the body's height, and a small gap of 0.015 that the resting shapes keep.
    EXPECT_NEAR(body.transform().position().y, 0.5f + 0.4f + 0.015f, 0.005f);
}

TEST_F(PhysicsBodies, ABodyFollowsItsTransformWhenGameCodeMovesItAndKeepsItsVelocity) {
    auto& body = *Box("Spore", {.body = RigidbodyType2D::Dynamic}).GetComponent<engine::Rigidbody2D>();
    body.SetVelocity({2, 0});
    Step(5);
    EXPECT_NEAR(body.transform().position().x, 0.2f, 1e-4);

    // Moved under a parent that is itself elsewhere: the world position is what counts.
    engine::GameObject& room = Create("Room");
    // With the parent at 100, world x 50 is local x -50. Mixing up the two spaces would put the
    // body far from the expected 50.2.
    room.transform.localPosition = {100, 0, 0};
    body.transform().SetParent(&room.transform);
    MoveTo(body.gameObject(), 50, 10);
    Step(5);
    EXPECT_NEAR(body.transform().position().x, 50.2f, 1e-4);
    EXPECT_NEAR(body.transform().position().y, 10, 1e-4);
    EXPECT_NEAR(body.velocity().x, 2, 1e-6);

    // The ray asks the physics world itself: the body's underside is at 10 - 0.5 = 9.5, so the
    // shape has moved along with the transform.
    std::array<engine::RaycastHit2D, 1> hit;
    ASSERT_EQ(engine::Physics2D::Raycast({50.2f, 0}, {0, 1}, 20, engine::LayerMask::Everything(), hit), 1);
    EXPECT_NEAR(hit[0].distance, 9.5f, 1e-3);
}

TEST_F(PhysicsBodies, AnInterpolatedBodyIsDrawnBetweenItsLastTwoStepsAndJumpsWhereItIsPut) {
    auto& body = *Box("Runner", {.body = RigidbodyType2D::Dynamic}).GetComponent<engine::Rigidbody2D>();
    auto& plain =
        *Box("Plain", {.position = {0, 5}, .body = RigidbodyType2D::Dynamic}).GetComponent<engine::Rigidbody2D>();
    // Only this body interpolates; the other runs at the same speed as a control.
    body.SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    engine::Transform& badge = Create("Badge", &body.gameObject()).transform;
    badge.localPosition = {0, 1, 0};
    body.SetVelocity({3, 0});
    plain.SetVelocity({3, 0});
    Step(2);
    const auto drawnX = [](const engine::Transform& t) { return t.drawnPosition().x; };
    // The picture runs up to one step behind: a frame right on a step shows the step before.
    EXPECT_NEAR(drawnX(body.transform()), 0.06f, 1e-5);
    // Two steps put the body at 0.12 and the one before at 0.06. Half a step later the picture is
    // halfway between: 0.09.
    engine().RunFrame(0.01);  // half a step on: no step, yet the picture moves on by half a step
    EXPECT_NEAR(body.transform().position().x, 0.12f, 1e-5);
    EXPECT_NEAR(drawnX(body.transform()), 0.09f, 1e-5);
    EXPECT_NEAR(drawnX(badge), 0.09f, 1e-5);  // its children with it
    EXPECT_NEAR(drawnX(plain.transform()), 0.12f, 1e-5);  // not interpolated: where its last step left it
    // Completes the third step: the body is at 0.18 and drawn at the step before, 0.12.
    engine().RunFrame(0.01);
    EXPECT_NEAR(drawnX(body.transform()), 0.12f, 1e-5);

    MoveTo(body.gameObject(), 20, 0);  // put elsewhere by game code: drawn there, without a slide
    engine().RunFrame(0.01);
    EXPECT_NEAR(drawnX(body.transform()), 20, 1e-5);
    engine().RunFrame(0.01);
    EXPECT_NEAR(drawnX(body.transform()), 20, 1e-5);
    // The previous frame stepped the body from 20 to 20.06, drawn at 20. Half a step on, the blend
    // is running again and gives 20.03.
    engine().RunFrame(0.01);
    EXPECT_NEAR(drawnX(body.transform()), 20.03f, 1e-4);

    body.gameObject().SetActive(false);
    // No frame runs in between: an inactive body must drop the blend at once.
    EXPECT_EQ(body.transform().drawnPosition(), body.transform().position());
}

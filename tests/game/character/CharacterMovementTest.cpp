#include "HeroTest.h"

#include "game/character/StatusBar.h"

#include <cmath>

namespace {

using CharacterMovementTest = HeroTest;

TEST_F(CharacterMovementTest, RunsOnItsOwnAndTurnsBackAtAWallOnTheGround) {
    CharacterController& hero = Hero({27, 0});
    EXPECT_TRUE(In(hero, MovementStates::Moveing));
    const float start = At(hero).x;
    RunFrames(6);
    EXPECT_GT(At(hero).x, start);  // right, at its run speed
    EXPECT_NEAR(At(hero).x - start, 4.0f * 0.1f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return hero.LookDirection().x < 0; }, 120));
    EXPECT_TRUE(hero.IsGrounded());
    EXPECT_TRUE(In(hero, MovementStates::Moveing));
    const float turned = At(hero).x;
    RunFrames(30);
    EXPECT_LT(At(hero).x, turned - 1);
    // The bar over the hero is not mirrored with it.
    EXPECT_GT(hero.GetStatusBar()->transform().lossyScale().x, 0);
}

TEST_F(CharacterMovementTest, JumpsTwiceBeforeLandingAndIgnoresAThirdPress) {
    CharacterController& hero = Hero();
    hero.JumpButtonClick();
    RunFrames(2);
    EXPECT_TRUE(In(hero, MovementStates::Jumping));
    EXPECT_EQ(hero.JumpCount(), 1);
    EXPECT_NEAR(hero.GetVelocity().y, hero.JumpPowerOnce(), 1.0f);

    RunFrames(10);
    hero.JumpButtonClick();
    RunFrames(2);
    EXPECT_TRUE(In(hero, MovementStates::DoubleJumping));
    EXPECT_EQ(hero.JumpCount(), 2);
    EXPECT_NEAR(hero.GetVelocity().y, hero.JumpPowerDouble(), 1.0f);

    RunFrames(5);
    const float rising = hero.GetVelocity().y;
    hero.JumpButtonClick();
    RunFrames(2);
    EXPECT_EQ(hero.JumpCount(), 2);
    EXPECT_LT(hero.GetVelocity().y, rising);  // no new push

    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::Moveing); }, 180));
    EXPECT_EQ(hero.JumpCount(), 0);
    EXPECT_NEAR(At(hero).y, 0, 0.05f);
}

// At 25 frames a second most frames hold two physics steps.
TEST_F(CharacterMovementTest, AJumpCarriesAsFarAtALowFrameRate) {
    auto distance = [&](double frameTime) {
        CharacterController& hero = Hero({0, 0});
        const float start = At(hero).x;
        hero.JumpButtonClick();
        engine().RunFrames(3, frameTime);
        for (int i = 0; i < 200 && !hero.IsGrounded(); ++i) engine().RunFrame(frameTime);
        const float flown = At(hero).x - start;
        hero.DestroyCharacter();
        RunFrame();
        return flown;
    };
    const float smooth = distance(1.0 / 60);
    EXPECT_GT(smooth, 3);
    EXPECT_NEAR(distance(1.0 / 25), smooth, 0.25f);
}

TEST_F(CharacterMovementTest, JumpInputIsIgnoredBeforeTheRunAndWhilePassingAGate) {
    CharacterController& hero = Hero({0, 0}, /*run*/ false);
    hero.JumpButtonClick();
    RunFrames(3);
    EXPECT_TRUE(In(hero, MovementStates::Idle));

    hero.SetGateOutState();
    RunFrames(2);
    EXPECT_TRUE(In(hero, MovementStates::GateOut));
    hero.SetState(MovementStates::Falling);  // sensing is ignored at a gate
    hero.JumpButtonClick();
    RunFrames(3);
    EXPECT_TRUE(In(hero, MovementStates::GateOut));
    EXPECT_EQ(hero.CurrentMovementState(), MovementStates::GateOut);

    hero.Play();  // the scene still starts the run
    RunFrames(2);
    EXPECT_TRUE(In(hero, MovementStates::Moveing));
}

// A wall met in the air turns the hero away from it; the slide is slow, gives both jumps back
// and ends in the run on the ground.
TEST_F(CharacterMovementTest, AJumpIntoAWallBecomesASlideThatEndsRunningOnTheGround) {
    Block("Pillar", {4.5f, 4}, {1, 8});
    CharacterController& hero = Hero({2.2f, 0});
    hero.JumpButtonClick();
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::WallSliping); }, 60));
    EXPECT_LT(hero.LookDirection().x, 0);
    EXPECT_EQ(hero.JumpCount(), 0);
    RunFrames(10);
    EXPECT_GE(hero.GetVelocity().y, -2.05f);
    EXPECT_LT(hero.GetVelocity().y, 0);
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::Moveing); }, 240));
    EXPECT_LT(hero.LookDirection().x, 0);
    RunFrames(20);
    EXPECT_LT(At(hero).x, 3.5f);  // running away from the wall
}

// Started in the air beside a wall (as when a room begins above its floor): the run's first
// step meets the wall off the ground and turns it into a slide.
TEST_F(CharacterMovementTest, ARunThatMeetsAWallInTheAirSlidesDownIt) {
    Block("Pillar", {3, 6}, {1, 12});
    CharacterController& hero = Hero({2.2f, 5}, /*run*/ false);
    hero.Play();
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::WallSliping); }, 30));
    EXPECT_LT(hero.LookDirection().x, 0);
    EXPECT_GT(At(hero).y, 3);
}

// A wall that ends above the ground: the slide runs off its foot and the hero drops straight
// down, without running on.
TEST_F(CharacterMovementTest, AWallEndingInMidAirGivesAFallWithoutRunning) {
    Block("HangingWall", {3.2f, 5}, {0.4f, 5});  // from y = 2.5 up
    CharacterController& hero = Hero({0, 0});
    hero.JumpButtonClick();
    RunFrames(26);
    hero.JumpButtonClick();
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::WallSliping); }, 90));
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::Falling); }, 240));
    EXPECT_EQ(hero.PrevState(), MovementStates::WallSliping);
    const float x = At(hero).x;
    ASSERT_TRUE(RunUntil([&] { return hero.IsGrounded(); }, 120));
    EXPECT_NEAR(At(hero).x, x, 0.01f);
}

TEST_F(CharacterMovementTest, AOneWayBridgeAheadNeitherTurnsNorStopsAJump) {
    engine::BoxCollider2D& bridge = Block("Bridge", {3.5f, 2}, {3, 0.2f});
    bridge.gameObject().tag = std::string(Tag::TAG_ONEWAY_BRIDGE);
    CharacterController& hero = Hero({1, 0});
    hero.JumpButtonClick();
    bool slid = false;
    RunUntil([&] {
        slid = slid || In(hero, MovementStates::WallSliping);
        return hero.CurrentMovementState() == MovementStates::Moveing && hero.JumpCount() == 0 && At(hero).y > 1.5f;
    }, 120);
    EXPECT_FALSE(slid);
    EXPECT_GT(hero.LookDirection().x, 0);
    EXPECT_NEAR(At(hero).y, 2.1f, 0.1f);  // landed on top of the bridge
}

TEST_F(CharacterMovementTest, AFallIsClampedToTheMaximumSpeed) {
    Block("HighLedge", {0, 40}, {2, 1});
    CharacterController& hero = Hero({2.5f, 60}, /*run*/ false);
    float slowest = 0;
    RunUntil([&] {
        slowest = std::min(slowest, hero.GetVelocity().y);
        return At(hero).y < 5;
    }, 400);
    // Clamped before each step, the step's gravity then added once.
    EXPECT_GE(slowest, -15.0f - 3 * 9.81f * 0.02f - 0.01f);
    EXPECT_LT(slowest, -14.5f);
}

}  // namespace

#include "SkillTest.h"

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "game/autoplay/RopeSwing.h"
#include "game/character/CharacterSnapshot.h"
#include "game/skill/Skill_104_RopeAction.h"

#include <algorithm>

namespace {

using RopeState = Skill_104_RopeAction::RopeActionState;

// The real hero on the long floor with the rope equipped, running right from x = 0; tests put
// grapple points above it.
class RopeSkillTest : public SkillTest {
protected:
    // A grapple point whose underside is `height` above the floor, over x = `x`.
    void GrapplePoint(float height, float x = 0) {
        engine::BoxCollider2D& box = Block("GrapplePoint", {x, height + 0.5f}, {3, 1});
        box.gameObject().layer = engine::LayerMask::NameToLayer("Grapple");
        box.SetTrigger(true);
    }
    Skill_104_RopeAction& Rope() { return *world().FindObjectOfType<Skill_104_RopeAction>(); }
    // Casts the rope and runs its first frame (the hook leaves the hand).
    Skill_104_RopeAction& Shoot() {
        EXPECT_TRUE(Cast(104));
        RunFrame();
        return Rope();
    }
    engine::DistanceJoint2D* Joint(CharacterController& hero) { return hero.GetComponent<engine::DistanceJoint2D>(); }
    bool RunUntilCaught(Skill_104_RopeAction& rope, int frames = 30) {
        return RunUntil([&] { return rope.isGrappling; }, frames);
    }
};

TEST_F(RopeSkillTest, AHookThatCatchesHangsTheHeroOnAShortRopeAndSwingsItTheWayItFaces) {
    GrapplePoint(4.5f);  // 2.5 above where the hook leaves the hand
    CharacterController& hero = HeroWith({104});
    Skill_104_RopeAction& rope = Shoot();
    ASSERT_TRUE(RunUntilCaught(rope, 8));  // in the first frames
    EXPECT_FALSE(Skill_Comp::s_IsCastable);
    EXPECT_EQ(hero.CurrentMovementState(), MovementStates::Skill_Hanging);
    EXPECT_FLOAT_EQ(hero.GetVelocity().x, Skill_104_RopeAction::kSwingSpeed);
    EXPECT_EQ(hero.JumpCount(), 0);
    ASSERT_NE(Joint(hero), nullptr);
    EXPECT_FLOAT_EQ(Joint(hero)->distance(), 3);  // 4.5 - 1.15 is past the longest rope
    EXPECT_NEAR(Joint(hero)->connectedAnchor().y, 4.5f, 1e-4f);
    EXPECT_TRUE(rope.anchor->activeSelf());
    EXPECT_NEAR(rope.rope->size.y, 3 * Skill_104_RopeAction::kHangRopeScale * rope.originRopeSizeY, 1e-4f);
    RunFrames(20);  // the swing carries the hero on and up, held at the rope's length
    EXPECT_TRUE(In(hero, MovementStates::Skill_Hanging));
    EXPECT_GT(At(hero).x, 1);
    EXPECT_GT(rope.rope->transform().localRotation, 0);  // turned toward the hero, right of the hook
    EXPECT_LT(rope.rope->transform().localRotation, 180);
}

TEST_F(RopeSkillTest, TheRopeReachesFromTheHandToTheCatchUpToItsLongest) {
    struct Case {
        float height;  // of the catch, above the floor
        float rope;
    };
    for (const Case& c : {Case{2.9f, 1.75f}, Case{3.6f, 2.45f}, Case{5.5f, 3}}) {
        SCOPED_TRACE(c.height);
        BuildLevel();
        GrapplePoint(c.height);
        CharacterController& hero = HeroWith({104});
        Skill_104_RopeAction& rope = Shoot();
        ASSERT_TRUE(RunUntilCaught(rope));
        EXPECT_NEAR(Joint(hero)->distance(), c.rope, 0.1f);
    }
}

TEST_F(RopeSkillTest, AHookThatMeetsNothingRisesFiveUnitsFallsBackAndTheHeroRunsOn) {
    CharacterController& hero = HeroWith({104});
    Skill_104_RopeAction& rope = Shoot();
    float highest = 0;
    bool ropeFollowsTheHook = true;
    for (int frame = 0; frame < 60 && rope.m_RopeActionState != RopeState::Ready; ++frame) {
        const float before = rope.transform().position().y - At(hero).y;
        const bool rising = rope.m_RopeActionState == RopeState::GoesUp;
        RunFrame();
        if (rising && rope.m_RopeActionState == RopeState::GoesUp)
            ropeFollowsTheHook &= std::abs(rope.rope->size.y - before * Skill_104_RopeAction::kFlightRopeScale) < 0.02f;
        highest = std::max(highest, rope.transform().position().y - At(hero).y);
        EXPECT_TRUE(Skill_Comp::s_IsCastable);  // a flying hook takes no lock
    }
    EXPECT_TRUE(ropeFollowsTheHook);
    EXPECT_EQ(rope.m_RopeActionState, RopeState::Ready);
    EXPECT_GE(highest, rope.maxDistanceRay);
    EXPECT_LT(highest, rope.maxDistanceRay + 1);
    EXPECT_FALSE(rope.anchor->activeSelf());
    EXPECT_TRUE(RunsAgain(hero, 2));
    const float x = At(hero).x;
    RunFrames(30);
    EXPECT_GT(At(hero).x, x + 1);  // running, not left hanging from nothing
}

// Leaving the rope: whatever takes the hero off it lets go of the rope and gives back the lock.
TEST_F(RopeSkillTest, AJumpOrAKnockbackHitTakesTheHeroOffTheRope) {
    for (const bool jump : {true, false}) {
        SCOPED_TRACE(jump ? "jump" : "knockback hit");
        BuildLevel();
        GrapplePoint(4.5f);
        CharacterController& hero = HeroWith({104});
        Skill_104_RopeAction& rope = Shoot();
        ASSERT_TRUE(RunUntilCaught(rope));
        RunFrames(5);
        AttackInfo knockback;
        if (jump)
            hero.JumpButtonClick();
        else
            hero.TakeDamage(5, &knockback.SetKnockback(true));
        RunFrames(2);
        EXPECT_FALSE(rope.isGrappling);
        EXPECT_TRUE(Skill_Comp::s_IsCastable);
        EXPECT_EQ(Joint(hero), nullptr);
        EXPECT_FALSE(rope.rope->gameObject().activeSelf());
        if (jump) {
            EXPECT_TRUE(In(hero, MovementStates::Jumping));
            EXPECT_EQ(hero.JumpCount(), 1);  // the rope gave a fresh jump: the double jump is left
        } else {
            EXPECT_EQ(hero.CurrentMovementState(), MovementStates::Hitting);
        }
    }
}

// While the hook flies the rope holds no lock, so another skill may start; the rope never
// frees that skill's lock, and a hook whose hanging ended while it rose catches nothing.
TEST_F(RopeSkillTest, AHookInFlightNeverFreesAnotherSkillsLockNorCatchesOnceLeft) {
    struct Case {
        const char* what;
        float grapple;  // height of a grapple point above the floor; 0: none
        bool jumpFirst;
        int skill;  // cast while the hook flies; 0: none
    };
    const Case cases[] = {
        {"continuous attack on the ground", 0, false, 102},
        {"sting dash after jumping off", 0, true, 101},
        {"jump, then the hook reaches a grapple point", 6.5f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildLevel();
        if (c.grapple > 0) GrapplePoint(c.grapple);
        CharacterController& hero = HeroWith({104, 102, 101});
        Skill_104_RopeAction& rope = Shoot();
        RunFrame();  // the hero hangs on the flying hook
        ASSERT_TRUE(In(hero, MovementStates::Skill_Hanging));
        if (c.jumpFirst) {
            hero.JumpButtonClick();
            RunFrames(2);
        }
        if (c.skill != 0) {
            ASSERT_TRUE(Cast(c.skill));
            RunFrames(2);
            EXPECT_FALSE(Skill_Comp::s_IsCastable);
        }
        // The hook rises on and falls back, with the other skill still running.
        ASSERT_TRUE(RunUntil([&] { return rope.m_RopeActionState == RopeState::Ready; }, 30));
        EXPECT_FALSE(rope.isGrappling);
        EXPECT_EQ(Joint(hero), nullptr);
        EXPECT_EQ(Skill_Comp::s_IsCastable, c.skill == 0);
        // The other skill ends by itself and the hero is free again: not stopped, not held in y.
        EXPECT_TRUE(RunUntil(Castable, 300));
        EXPECT_TRUE(RunsAgain(hero, 300));
        EXPECT_FALSE(engine::Has(hero.Rigidbody()->constraints(), engine::RigidbodyConstraints2D::FreezePositionY));
        EXPECT_FALSE(engine::Has(hero.Rigidbody()->constraints(), engine::RigidbodyConstraints2D::FreezePositionX));
    }
}

// The automatic player throws the rope under a grapple point and, hanging, lets go with a jump
// at the top of the forward swing: a swing never holds the hero.
TEST_F(RopeSkillTest, TheAutomaticPlayerThrowsTheRopeUnderAGrapplePointAndLetsGoAtTheTopOfTheSwing) {
    GrapplePoint(4.5f, 2);
    CharacterController& hero = HeroWith({104});
    RopeSwing swing(RopeSwing::ButtonOfRope());
    EXPECT_EQ(swing.Button(), "Skill1");
    bool thrown = false, caught = false;
    for (int frame = 0; frame < 240 && !(caught && !Rope().isGrappling); ++frame) {
        switch (swing.Decide(hero.Snapshot(), engine::Time::deltaTime())) {
            case RopeSwing::Press::Rope:
                if (thrown) break;  // the button cools down after the throw
                EXPECT_GE(At(hero).x, 0.5f);  // under the grapple point, from 0.5 to 3.5
                thrown = Cast(104);
                break;
            case RopeSwing::Press::Jump:
                ASSERT_TRUE(Rope().isGrappling);
                EXPECT_GT(At(hero).x, Rope().transform().position().x);  // ahead of the hook
                EXPECT_LE(hero.GetVelocity().y, 0);                     // at the top of the swing
                hero.JumpButtonClick();
                break;
            case RopeSwing::Press::None: break;
        }
        RunFrame();
        caught |= thrown && Rope().isGrappling;
    }
    EXPECT_TRUE(caught);
    EXPECT_FALSE(Rope().isGrappling);
    EXPECT_TRUE(RunsAgain(hero, 240));
}

TEST_F(RopeSkillTest, TheRopeTurnsFromUpTowardAPoint) {
    using Rope = Skill_104_RopeAction;
    EXPECT_FLOAT_EQ(Rope::CalculateAngle({0, 0, 0}, {0, 2, 0}), 0);
    EXPECT_FLOAT_EQ(Rope::CalculateAngle({0, 0, 0}, {-1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(Rope::CalculateAngle({0, 0, 0}, {0, -1, 0}), 180);
    EXPECT_FLOAT_EQ(Rope::CalculateAngle({1, 1, 0}, {2, 1, 0}), 270);
    EXPECT_FLOAT_EQ(Rope::CalculateAngle({1, 1, 0}, {1, 1, 0}), 0);
}

}  // namespace

#include "MonsterTest.h"

#include "game/monster/Ogre.h"
#include "game/monster/Slime.h"
#include "game/monster/Wolf.h"

namespace {

class MeleeMonsterTest : public MonsterTest {
protected:
    // A monster that stands still facing right, with the stand-in hero inside its box.
    template <class Kind = Monster>
    Kind& Facing(std::string_view kind) {
        Target({2, 0});
        Kind& monster = Spawn<Kind>(kind, {0, 0});
        monster.moveSpeed = 0;
        return monster;
    }
    float UntilState(Monster& monster, MonsterState state, float limit = 10) {
        return SecondsUntil([&] { return monster.CurrentState() == state; }, limit);
    }
};

constexpr float kFrame = 1.0f / 60;

TEST_F(MeleeMonsterTest, EachKindsDelayBeforeItsFirstWindUpAndTheWindUpsLength) {
    struct Case {
        const char* kind;
        bool waitsItsDelay;  // the slime walks its whole attack delay first; the wolf and ogre strike at once
    };
    for (const Case c : {Case{"Slime", true}, Case{"Wolf", false}, Case{"Ogre", false}}) {
        Monster& monster = Facing(c.kind);
        const float delay = UntilState(monster, MonsterState::AttackReady);
        ASSERT_GE(delay, 0) << c.kind;
        const float expected = c.waitsItsDelay ? monster.postAttackDelayTime : 0;
        EXPECT_NEAR(delay, expected + kFrame, 2.5f * kFrame) << c.kind;
        const float windUp = UntilState(monster, MonsterState::Attack);
        EXPECT_NEAR(windUp, monster.attackReadyTime, 2.5f * kFrame) << c.kind;
        world().Destroy(monster.gameObject());
        world().Destroy(*world().Find("Target"));
        RunFrame();
    }
}

TEST_F(MeleeMonsterTest, ASlimeLungesAheadAndWalksAgainAfterItsAttack) {
    Slime& slime = Facing<Slime>("Slime");
    ASSERT_GE(UntilState(slime, MonsterState::Attack), 0);
    const float start = slime.transform().position().x;
    ASSERT_GE(UntilState(slime, MonsterState::Moving, 2), 0);  // "attack_end"
    const float lunge = slime.transform().position().x - start;
    EXPECT_GT(lunge, slime.attackDashDistance * 0.8f);
    EXPECT_LT(lunge, slime.attackDashDistance * 1.5f);
    // Its delay starts again with the walk.
    EXPECT_NEAR(UntilState(slime, MonsterState::AttackReady), slime.postAttackDelayTime, 3 * kFrame);
}

TEST_F(MeleeMonsterTest, ASlimeIsNotStaggeredWhileWindingUpButAKnockbackSendsItWalking) {
    Slime& slime = Facing<Slime>("Slime");
    slime.KnockbackForce = 0;  // so that the hero stays in its box
    ASSERT_GE(UntilState(slime, MonsterState::AttackReady), 0);
    RunFrames(5);
    EXPECT_TRUE(slime.TakeDamage(1, nullptr));
    EXPECT_EQ(slime.CurrentState(), MonsterState::AttackReady);
    AttackInfo knockback;
    knockback.SetKnockback(true);
    EXPECT_TRUE(slime.TakeDamage(1, &knockback));
    EXPECT_EQ(slime.CurrentState(), MonsterState::Moving);
    // Both timers start again: a whole delay before the next wind-up.
    EXPECT_NEAR(UntilState(slime, MonsterState::AttackReady), slime.postAttackDelayTime, 3 * kFrame);
}

TEST_F(MeleeMonsterTest, AWolfsInterruptedWindUpResumesWhereItWas) {
    Wolf& wolf = Facing<Wolf>("Wolf");
    ASSERT_GE(UntilState(wolf, MonsterState::AttackReady), 0);
    RunFrames(24);  // 0.4 s of its wind-up
    EXPECT_TRUE(wolf.TakeDamage(1, nullptr));
    EXPECT_EQ(wolf.CurrentState(), MonsterState::Hit);
    ASSERT_GE(UntilState(wolf, MonsterState::Moving, 2), 0);  // "hit_end"
    // The delay was spent by the first wind-up's start only; it needs its whole delay again.
    const float rest = UntilState(wolf, MonsterState::Attack, 10);
    ASSERT_GE(rest, 0);
    const float delayThenWindUp = wolf.postAttackDelayTime + wolf.attackReadyTime;
    EXPECT_LT(rest, delayThenWindUp - 0.4f + 4 * kFrame);  // shorter by more than what it had wound up
}

TEST_F(MeleeMonsterTest, ADashingWolfStopsAtALedgeAndIsNotKnockedBackWhileBusy) {
    Block("Shelf", {2, 2.5f}, {4, 1});  // x from 0 to 4, top at 3
    Target({3.5f, 3});
    Wolf& wolf = Spawn<Wolf>("Wolf", {1, 3});
    wolf.moveSpeed = 0;
    ASSERT_GE(UntilState(wolf, MonsterState::Attack), 0);
    EXPECT_TRUE(wolf.IsAttack());
    RunFrames(25);
    EXPECT_GT(wolf.transform().position().y, 2.9f);  // still on the shelf
    EXPECT_LT(wolf.transform().position().x, 4);
    AttackInfo knockback;
    knockback.SetKnockback(true);
    const engine::Vec2 before = wolf.Body()->velocity();
    EXPECT_TRUE(wolf.TakeDamage(1, &knockback));  // a hit during the dash: no Hit, no push
    EXPECT_EQ(wolf.CurrentState(), MonsterState::Attack);
    RunFrame();
    EXPECT_NEAR(wolf.Body()->velocity().y, before.y, 0.5f);
    ASSERT_GE(UntilState(wolf, MonsterState::Moving, 3), 0);  // "attack_end_end"
    EXPECT_FALSE(wolf.IsAttack());
    EXPECT_FALSE(wolf.IsAttackReady());
}

TEST_F(MeleeMonsterTest, AnOgreWarnsThenSlamsRestsAndTakesNoDamageWhileBusy) {
    Ogre& ogre = Facing<Ogre>("Ogre");
    RunFrame();
    EXPECT_EQ(ogre.WarningAlpha(), 0);
    ASSERT_GE(UntilState(ogre, MonsterState::AttackReady), 0);
    RunFrames(30);
    EXPECT_NEAR(ogre.WarningAlpha(), 0.5f, 0.05f);  // fades in over the wind-up's first second
    const int hp = ogre.Hp();
    EXPECT_TRUE(ogre.TakeDamage(7, nullptr));
    EXPECT_EQ(ogre.Hp(), hp);  // a "0" instead
    EXPECT_EQ(ogre.CurrentState(), MonsterState::AttackReady);

    ASSERT_GE(UntilState(ogre, MonsterState::Attack), 0);
    EXPECT_EQ(ogre.WarningAlpha(), 0);
    EXPECT_TRUE(ogre.TakeDamage(7, nullptr));
    EXPECT_EQ(ogre.Hp(), hp);
    EXPECT_EQ(ogre.CurrentState(), MonsterState::Attack);  // keeps slamming
    EXPECT_NEAR(UntilState(ogre, MonsterState::Idle), ogre.dashDurationTime, 3 * kFrame);
    EXPECT_FALSE(ogre.IsFoundPlayer());
    EXPECT_NEAR(UntilState(ogre, MonsterState::Moving), ogre.idleDurationTime, 3 * kFrame);

    // Seen again, its delay runs twice as fast.
    EXPECT_NEAR(UntilState(ogre, MonsterState::AttackReady), ogre.postAttackDelayTime / 2, 3 * kFrame);
    ASSERT_GE(UntilState(ogre, MonsterState::Idle), 0);
    ASSERT_GE(UntilState(ogre, MonsterState::Moving), 0);
    EXPECT_TRUE(ogre.TakeDamage(7, nullptr));  // calm: it is hurt and staggered
    EXPECT_EQ(ogre.Hp(), hp - 7);
    EXPECT_EQ(ogre.CurrentState(), MonsterState::Hit);
}

TEST_F(MeleeMonsterTest, AnOgreThatHasSeenTheHeroAttacksEvenAfterTheHeroLeftItsBox) {
    Ogre& ogre = Facing<Ogre>("Ogre");
    engine::Transform& hero = world().Find("Target")->transform;
    ASSERT_GE(UntilState(ogre, MonsterState::Idle), 0);  // one slam
    ASSERT_GE(UntilState(ogre, MonsterState::Moving), 0);
    RunFrame();  // sees the hero
    EXPECT_TRUE(ogre.IsFoundPlayer());
    hero.localPosition = {-20, 0, 0};
    EXPECT_GE(UntilState(ogre, MonsterState::AttackReady, 4), 0);
    ASSERT_GE(UntilState(ogre, MonsterState::Moving), 0);  // after the slam and its rest
    EXPECT_LT(UntilState(ogre, MonsterState::AttackReady, 4), 0);  // the sighting is forgotten
}

}  // namespace

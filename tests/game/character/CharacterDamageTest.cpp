/*
 * Checks what a hit does to the hero: how defense reduces it, the grace that follows, knockback,
 * the rising damage number, death, revival and healing. SetUp counts deaths through DeadAction, so
 * a test can tell one death from two. TakeDamage returns whether the hit was accepted, and an
 * accepted hit starts a spell of invincibility. Tests that hit again must therefore call
 * WaitOutInvincibility first, or the hit is refused for that reason alone.
 */
#include "HeroTest.h"

#include "engine/render/TextRenderer.h"
#include "game/character/CharacterStat.h"
#include "game/data/Database.h"

namespace {

class CharacterDamageTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        hero = &Hero();
        hero->DeadAction.Add(*hero, [this] { ++deaths; });
    }
    void SetDefense(float defense) { hero->GetCharacterStat()->Defense.SetValue(defense); }
    // Past the invincibility of the last hit.
    void WaitOutInvincibility() {
        // Turns seconds into frames at 60 a second and adds two, because the cast drops any
        // fraction: 0.51 s gives 30 + 2 = 32 frames.
        RunFrames(static_cast<int>(Database::Instance()->CharacterData.invincibleTime * 60) + 2);
    }

    CharacterController* hero = nullptr;
    int deaths = 0;
};

TEST_F(CharacterDamageTest, DefenseTakesItsShareRoundedUpAndASecondHitWithinTheGraceIsIgnored) {
    const int full = hero->MaxHp;
    // The cases below take 4 + 5 + 3 + 0 = 12 HP in total, so the hero must start with more than
    // that to live through them.
    ASSERT_GT(full, 20);
    struct Case {
        float defense;
        int amount;
        int taken;
    };
    // Defense is a percentage and its share is rounded up: 10% of 5 is 0.5, which becomes 1 and
    // leaves 4; 50% of 7 is 3.5, which becomes 4 and leaves 3. With 100 nothing gets through, yet
    // the hit is still accepted and still starts the grace.
    for (const Case c : {Case{10, 5, 4}, Case{0, 5, 5}, Case{50, 7, 3}, Case{100, 9, 0}}) {
        SetDefense(c.defense);
        const int before = hero->HP();
        EXPECT_TRUE(hero->TakeDamage(c.amount, nullptr)) << c.defense;
        EXPECT_EQ(before - hero->HP(), c.taken) << c.defense << " " << c.amount;
        EXPECT_FALSE(hero->TakeDamage(c.amount, nullptr));  // still invincible
        EXPECT_EQ(before - hero->HP(), c.taken);
        WaitOutInvincibility();
    }
    EXPECT_TRUE(In(*hero, MovementStates::Moveing));  // no knockback was asked for
}

TEST_F(CharacterDamageTest, AKnockbackThrowsTheHeroUpAndBackThenStopsItHalfASecondLater) {
    AttackInfo knockback;
    knockback.SetKnockback(true);
    ASSERT_TRUE(hero->TakeDamage(1, &knockback));
    // The request is visible straight after the hit, but the state itself is entered on the next
    // frame.
    EXPECT_EQ(hero->CurrentMovementState(), MovementStates::Hitting);
    RunFrame();
    EXPECT_TRUE(In(*hero, MovementStates::Hitting));
    EXPECT_TRUE(hero->State.Knockback);
    const engine::Vec3 thrown = hero->GetVelocity();
    EXPECT_NEAR(thrown.x, -13, 0.01f);  // away from where it faces (right)
    EXPECT_GT(thrown.y, 12);
    RunFrames(32);  // 0.53 s
    EXPECT_NEAR(hero->GetVelocity().x, 0, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::Moveing); }, 120));
    EXPECT_FALSE(hero->State.Knockback);
    EXPECT_FALSE(hero->CurrentStates.contains(CharacterStates::CharacterState::Hit));
}

TEST_F(CharacterDamageTest, AHitShowsItsDamageInRedRisingAndFadingOverTheHero) {
    SetDefense(10);
    hero->TakeDamage(5, nullptr);
    engine::GameObject* number = world().Find("DamageText");
    ASSERT_NE(number, nullptr);
    const auto& label = *number->GetComponent<engine::TextRenderer>();
    // The number shows what was taken after defense, 5 - 1 = 4, not the amount of the hit.
    EXPECT_EQ(label.text, "4");
    const float start = number->transform.position().y;
    EXPECT_NEAR(start, At(*hero).y + 0.8f, 0.01f);
    RunFrames(30);
    EXPECT_GT(number->transform.position().y, start + 0.4f);
    EXPECT_EQ(label.color.r, 1);
    EXPECT_EQ(label.color.g, 0);  // still red
    EXPECT_LT(label.color.a, 0.5f);
    // With the 30 frames above this makes 62, just past one second at 60 a second.
    RunFrames(32);
    EXPECT_EQ(world().Find("DamageText"), nullptr);  // gone after its second
}

TEST_F(CharacterDamageTest, HitsAreRefusedAtAGate) {
    hero->SetGateInState();
    EXPECT_FALSE(hero->TakeDamage(10, nullptr));
    EXPECT_EQ(hero->HP(), hero->MaxHp);
}

TEST_F(CharacterDamageTest, TheHitThatEmptiesTheBarKillsOnceAndAReviveRunsAgainInvincible) {
    SetDefense(0);
    ASSERT_TRUE(hero->TakeDamage(hero->MaxHp, nullptr));
    EXPECT_EQ(hero->HP(), 0);
    EXPECT_TRUE(In(*hero, MovementStates::Dead));  // at once, in the same call
    EXPECT_EQ(deaths, 1);
    // With the grace over, the refusal below can only come from the hero being dead.
    WaitOutInvincibility();
    EXPECT_FALSE(hero->TakeDamage(5, nullptr));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hero->HP(), 0);
    EXPECT_TRUE(In(*hero, MovementStates::Dead));
    EXPECT_TRUE(hero->CurrentStates.contains(CharacterStates::CharacterState::Dead));

    hero->ReiviveCharacter();
    EXPECT_EQ(hero->HP(), hero->MaxHp);
    EXPECT_TRUE(hero->State.Isinvincibility);
    RunFrame();
    EXPECT_TRUE(In(*hero, MovementStates::Moveing));
    EXPECT_FALSE(hero->CurrentStates.contains(CharacterStates::CharacterState::Dead));
    // No longer dead, so this refusal comes from the invincibility that the revival gave.
    EXPECT_FALSE(hero->TakeDamage(5, nullptr));
    WaitOutInvincibility();
    EXPECT_TRUE(hero->TakeDamage(5, nullptr));
}

TEST_F(CharacterDamageTest, HealingGivesBackAShareOfTheMissingHpCutToAWholeNumber) {
    Database::Instance()->GameData.healingHpAmountPercent = 30;
    hero->MaxHp = 100;
    struct Case {
        int hp, healed;
    };
    // At 41 HP 59 are missing, and 30% of that is 17.7, cut to 17, which gives 58. A full bar
    // gains nothing, and an empty one gets 30.
    for (const Case c : {Case{41, 58}, Case{100, 100}, Case{0, 30}}) {
        hero->SetHP(c.hp);
        hero->HpRecovery();
        EXPECT_EQ(hero->HP(), c.healed) << c.hp;
    }
}

TEST_F(CharacterDamageTest, DelayedCallsOutliveADestroyedHeroHarmlessly) {
    AttackInfo knockback;
    knockback.SetKnockback(true);
    hero->TakeDamage(1, &knockback);  // an invincibility clear and a knockback stop pending
    RunFrame();
    hero->DestroyCharacter();
    // Ninety frames are 1.5 s, well past the half second after which the knockback stop falls due.
    RunFrames(90);
    EXPECT_FALSE(Managers::Game().CharacterController);
}

}  // namespace

/*
 * Casts skills on a live hero and steps the world frame by frame until the skill's effect, its
 * hits or its end can be seen. The usual path equips ids through HeroWith, starts one with Cast,
 * waits with RunUntil under a frame limit, and takes Castable() turning true again as the end of
 * the skill. A skill's first cast takes hold only on a later frame, so a frame or a wait has to
 * come before its effects are checked. The tests that loop over several skills keep one hero, so
 * whatever a skill leaves behind reaches the next case.
 */
#include "SkillTest.h"

#include "engine/anim/Animator.h"
#include "engine/content/ContentStore.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "game/character/CharacterStat.h"
#include "game/core/Hash.h"
#include "game/core/ResourceManager.h"
#include "game/data/GSSO_SkillData.h"
#include "game/skill/AbsSkill.h"
#include "game/skill/Skill_103.h"
#include "game/skill/Skill_109_Sword.h"
#include "game/skill/Skill_110_Shild.h"
#include "game/ui/DamageText.h"

#include <cmath>

namespace {

using engine::RigidbodyConstraints2D;

class ActiveSkillTest : public SkillTest {
protected:
    // An id must be listed here before a table below can cast it, because HeroWithAllActive equips
    // just these. Skill 109 has no place among them: it can be cast while another skill holds the
    // lock.
    static constexpr int kAllActive[] = {101, 102, 103, 105, 106, 107, 108, 110};

    CharacterController& HeroWithAllActive() {
        return HeroWith(std::vector<int>(std::begin(kAllActive), std::end(kAllActive)));
    }
    static RigidbodyConstraints2D Constraints(const CharacterController& hero) { return hero.Rigidbody()->constraints(); }
};

// One active skill at a time: each cast takes the lock, another cast is refused meanwhile, and
// the lock comes back with the skill's end, or when the hero is knocked out of the skill.
TEST_F(ActiveSkillTest, TheCastLockIsExclusiveAndAlwaysComesBack) {
    // Pairs each id with the movement state that proves the skill is really running, not merely
    // accepted by Cast.
    const struct {
        int id;
        MovementStates state;
    } cases[] = {
        {101, MovementStates::ActiveSkil_1},         {102, MovementStates::ActiveSkil_2},
        {103, MovementStates::ActiveSkil_3},         {105, MovementStates::Skill_ThreeStepSlash},
        {106, MovementStates::Skill_BackDash},       {107, MovementStates::Skill_SpinningAttack},
        {108, MovementStates::Skill_Defense},        {110, MovementStates::Skill_Shild},
    };
    CharacterController& hero = HeroWithAllActive();
    // Both rounds share one hero, so a lock or constraint that one case fails to give back also
    // breaks the cases after it.
    for (const bool interrupted : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "skill " << c.id << (interrupted ? ", knocked out" : ", to its end"));
            // Running on the ground again (a knockback throws the hero up), as the back dash wants.
            ASSERT_TRUE(RunsAgain(hero));
            ASSERT_TRUE(RunUntil([&] { return hero.IsGrounded(); }, 120));
            ASSERT_TRUE(Cast(c.id));
            // Three frames leave room for a first cast, which begins on the new skill object's
            // first frame; in the second round the object exists already.
            ASSERT_TRUE(RunUntil([&] { return In(hero, c.state); }, 3));
            EXPECT_FALSE(Castable());
            // The list contains some of the skills under test, so for those it also proves that a
            // running skill cannot be cast over itself.
            for (const int other : {101, 105, 106, 108}) EXPECT_FALSE(Cast(other)) << other;
            if (interrupted) {
                RunFrames(2);
                // The state is forced instead of dealing damage, because a hero in the defense
                // skill refuses damage and would never be knocked out of it.
                hero.SetState(MovementStates::Hitting);
                EXPECT_TRUE(RunUntil([] { return Castable(); }, 2));
            } else {
                EXPECT_TRUE(RunUntil([] { return Castable(); }, 240));
            }
            EXPECT_TRUE(RunsAgain(hero));
            // The sting dash also freezes the y position. If that flag stayed set, the hero would
            // hang at its height instead of falling.
            EXPECT_EQ(Constraints(hero), RigidbodyConstraints2D::FreezeRotation);
        }
}

TEST_F(ActiveSkillTest, TheStingDashThrustsAheadAtItsHeightAndStopsAtItsEnd) {
    CharacterController& hero = HeroWith({101, 0, 0, 0});
    const engine::Vec3 start = At(hero);
    ASSERT_TRUE(Cast(101));
    // A speed above 5 marks the dash itself, so the constraint and invincibility checks below run
    // in mid-dash and not during the wind-up.
    ASSERT_TRUE(RunUntil([&] { return hero.GetVelocity().x > 5; }, 20));
    EXPECT_EQ(Constraints(hero), RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
    EXPECT_TRUE(hero.State.Isinvincibility);
    ASSERT_TRUE(RunUntil([] { return Castable(); }, 60));
    EXPECT_GT(At(hero).x - start.x, 2.0f);
    EXPECT_NEAR(At(hero).y, start.y, 0.05f);
    // Read on the very frame the lock comes back, before the hero has picked up its running speed
    // again.
    EXPECT_NEAR(hero.GetVelocity().x, 0, 0.01f);
    EXPECT_EQ(Constraints(hero), RigidbodyConstraints2D::FreezeRotation);
}

// The skills strike with the hero's own sword, held out while the skill lasts.
TEST_F(ActiveSkillTest, EachStrikingSkillHitsAMonsterInReachWithItsOwnDamage) {
    // The order of the rows is part of the expectations. Skills 101, 107 and 102 inherit the
    // knockback flag, so they must come before 105, the first row that sets it; moved behind 105
    // they would report true.
    const struct {
        int id;
        float ahead;
        int damage;  // -1: the hero's attack power
        bool knockback;
    } cases[] = {
        // The sting, the flurry and the early spin keep the knockback the hit before left.
        {101, 2.5f, 35, false}, {107, 1.2f, 15, false}, {102, 1.2f, 30, false}, {103, 1.2f, -1, false},
        {105, 1.2f, 20, true},  {108, 1.0f, 0, true},   {110, 1.0f, -1, false},
    };
    CharacterController& hero = HeroWithAllActive();
    // Rows with damage -1 compare against this value. A plain 0 could not serve as the marker,
    // since skill 108 really does hit for 0.
    const int power = hero.GetCharacterStat()->AttackPower.GetValue();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.id);
        ASSERT_TRUE(RunsAgain(hero));
        ASSERT_TRUE(RunUntil([&] { return hero.IsGrounded(); }, 120));
        TrainingDummy& dummy = MonsterAhead(hero, c.ahead);
        ASSERT_TRUE(Cast(c.id));
        ASSERT_TRUE(RunUntil([&] { return !dummy.hits.empty(); }, 40));
        // Only the first hit counts here. A longer skill may strike again before it ends, and the
        // spin's later hits can differ in knockback.
        EXPECT_EQ(dummy.hits[0].amount, c.damage < 0 ? power : c.damage);
        EXPECT_EQ(dummy.hits[0].knockback, c.knockback);
        ASSERT_TRUE(RunUntil([] { return Castable(); }, 240));
        // Removed only after the skill has ended; a dummy left standing could take the next
        // skill's hit in place of the new one.
        world().Destroy(dummy.gameObject());
    }
}

// Cuts the dash off while it is fast and frozen in y. A single frame must be enough to give back
// both the lock and the free fall.
TEST_F(ActiveSkillTest, AHeroKnockedOutOfTheStingDashStopsAndIsFreeToFall) {
    CharacterController& hero = HeroWith({101, 0, 0, 0});
    ASSERT_TRUE(Cast(101));
    ASSERT_TRUE(RunUntil([&] { return hero.GetVelocity().x > 5; }, 20));
    hero.SetState(MovementStates::Hitting);
    RunFrame();
    EXPECT_TRUE(Castable());
    EXPECT_EQ(Constraints(hero), RigidbodyConstraints2D::FreezeRotation);
}

TEST_F(ActiveSkillTest, AStingDashOfFewerThanThreeDashesIsRefusedAtLoadAndStandsStill) {
    CharacterController& hero = HeroWith({101, 0, 0, 0});
    // Two entries are one short of the three a dash needs, and the log line expected below names
    // that count of 2.
    engine::Template shortDash{.resourcePath = "Prefabs/Skill/Skill_101", .file = {}, .json = nlohmann::json::parse(R"(
        {"name": "Skill_101", "components": [{"type": "Skill_101", "DashDatas": [
            {"DashVelocity": [30, 0, 0]}, {"DashVelocity": [30, 0, 0]}]}]})")};
    engine::GameObject* object = Managers::Resource().Instantiate(shortDash, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(log().Contains("Skill_101 : DashDatas holds 2 dashes"));
    Skill_Comp& component = *SkillController::GetSkillComponent(101);
    auto* dash = object->GetComponent<AbsSkill>();
    // Component and object must point at each other: the object reaches its component through
    // SkillComp, and SetInstance makes this object the one the component uses.
    dash->SkillComp = &component;
    component.SetInstance(dash);
    RunFrame();  // its first cast
    // Even the refused dash takes the lock on its first cast, so the test must also see the lock
    // come back.
    ASSERT_FALSE(Castable());
    RunFrames(8);
    // A full dash passes 5 within 20 frames of its cast, so staying below that after the wait
    // shows that no dash velocity was applied.
    EXPECT_LT(std::abs(hero.GetVelocity().x), 5.0f);
    EXPECT_TRUE(RunUntil([] { return Castable(); }, 60));
    EXPECT_TRUE(RunsAgain(hero));
}

TEST_F(ActiveSkillTest, TheBackDashIsRefusedOffTheGround) {
    CharacterController& hero = HeroWith({106, 0, 0, 0});
    hero.transform().SetPosition({0, 4, 0});
    // Gives the ground check time to notice the lift to y = 4; the refusal is meaningful only once
    // IsGrounded() is false.
    RunFrames(2);
    ASSERT_FALSE(hero.IsGrounded());
    EXPECT_FALSE(Cast(106));
    ASSERT_TRUE(RunsAgain(hero));
    RunFrames(2);  // landed: no longer moving down
    // Running on would only raise x, so a smaller x five frames after the cast must come from the
    // dash.
    const float before = At(hero).x;
    ASSERT_TRUE(Cast(106));
    RunFrames(5);
    EXPECT_LT(At(hero).x, before);  // away from the facing
}

TEST_F(ActiveSkillTest, TheDefenseTakesNoDamageAndPushesMonstersBackUnhurt) {
    CharacterController& hero = HeroWith({108, 0, 0, 0});
    ASSERT_TRUE(Cast(108));
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::Skill_Defense); }, 3));
    hero.State.Isinvincibility = false;  // no earlier hit's grace counts
    const int hp = hero.HP();
    // With knockback set, a hit that got through would also throw the hero into Hitting, so the
    // state check below catches more than lost health.
    AttackInfo knockback;
    knockback.SetKnockback(true);
    EXPECT_FALSE(hero.TakeDamage(50, &knockback));
    EXPECT_EQ(hero.HP(), hp);
    EXPECT_TRUE(In(hero, MovementStates::Skill_Defense));

    TrainingDummy& dummy = MonsterAhead(hero);
    ASSERT_TRUE(RunUntil([&] { return !dummy.hits.empty(); }, 10));
    // A hit of 0 damage is still delivered to the monster, and it is this hit that carries the
    // knockback.
    EXPECT_EQ(dummy.hits[0].amount, 0);
    EXPECT_TRUE(dummy.hits[0].knockback);
}

TEST_F(ActiveSkillTest, TheSpinLastsTwoSecondsAndKnocksBackOnlyLate) {
    CharacterController& hero = HeroWith({107, 0, 0, 0});
    ASSERT_TRUE(Cast(107));
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::Skill_SpinningAttack); }, 3));
    // The flag is still off after 60 frames and on after 100, so the change to knocking back falls
    // between the two checks. The end must follow within 30 more frames.
    RunFrames(60);
    EXPECT_FALSE(hero.State.SpinningAttack);
    EXPECT_TRUE(hero.State.Isinvincibility);
    RunFrames(40);
    EXPECT_TRUE(hero.State.SpinningAttack);
    ASSERT_TRUE(RunUntil([] { return Castable(); }, 30));
    EXPECT_FALSE(hero.State.SpinningAttack);
    EXPECT_FALSE(hero.State.Isinvincibility);
    EXPECT_TRUE(RunsAgain(hero, 3));
}

TEST_F(ActiveSkillTest, TheHealingStrikeHealsItsLevelsAmountShownInGreenBehindTheHero) {
    // Equipping 103 twice raises it to level 2, which is why the amount expected below is read
    // from Stats[1], the level minus one.
    CharacterController& hero = HeroWith({103, 0, 103, 0});
    // Starting low leaves room below the maximum, so the whole amount shows up in HP.
    hero.SetHP(10);
    ASSERT_TRUE(Cast(103));
    RunFrame();
    const SkillData& skill = *SkillController::GetSkillData(103);
    EXPECT_EQ(hero.HP(), 10 + skill.Stats[1].Damage);
    const DamageText* number = world().FindObjectOfType<DamageText>();
    ASSERT_NE(number, nullptr);
    EXPECT_LT(number->transform().position().x, At(hero).x);
    const auto* label = number->gameObject().GetComponentInChildren<engine::TextRenderer>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, (engine::Color{0, 1, 0, 1}));
}

// The level minus one is held within the table. With three rows, level 2 gives 45, levels 4 and 9
// stay on the last row with 60, and level 0 falls to the first with 30. An empty table gives 0
// instead of reading past its end.
TEST_F(ActiveSkillTest, AHealingLevelPastTheTableHealsTheLastLevelsAmount) {
    SkillData skill;
    for (const int amount : {30, 45, 60}) skill.Stats.push_back({.Damage = amount});
    const struct {
        int level, amount;
    } cases[] = {{1, 30}, {2, 45}, {3, 60}, {4, 60}, {9, 60}, {0, 30}};
    for (const auto& c : cases) EXPECT_EQ(Skill_103::HealAmount(skill, c.level), c.amount) << c.level;
    EXPECT_EQ(Skill_103::HealAmount(SkillData{}, 2), 0);
}

TEST_F(ActiveSkillTest, TheSwordWaveFliesOnEveryThirdComboHitOnly) {
    CharacterController& hero = HeroWith({109, 0, 0, 0});
    ASSERT_TRUE(Cast(109));
    RunFrame();
    auto& wave = dynamic_cast<Skill_109_Sword&>(*SkillController::GetSkillComponent(109)->Instance());
    const engine::Animator& animator = *hero.Animator();
    // Waits until the animator is in the given state and at least `time` of the way through it,
    // where 1 is one full play.
    auto at = [&](int state, float time) {
        return RunUntil([&] { return animator.currentState().shortNameHash == state && animator.currentState().normalizedTime >= time; }, 120);
    };
    int waves = 0;
    bool flying = false;
    // Counts a wave only when m_UseSkill goes from false to true, so a flight of many frames
    // counts once. It sees just the frames on which it is called, hence its place inside the wait
    // conditions.
    auto count = [&] {
        if (wave.m_UseSkill && !flying) ++waves;
        flying = wave.m_UseSkill;
    };
    for (int combo = 0; combo < 2; ++combo) {
        hero.AttackButtonClick();
        // The second press waits until the first swing is 0.4 through, so that it chains into the
        // second hit.
        ASSERT_TRUE(at(Hash::Animator_GroundAttack, 0.4f));
        EXPECT_EQ(waves, combo);
        hero.AttackButtonClick();
        ASSERT_TRUE(RunUntil([&] { count(); return In(hero, MovementStates::GroundAttack2nd); }, 60));
        EXPECT_EQ(waves, combo);
        hero.AttackButtonClick();
        ASSERT_TRUE(RunUntil([&] { count(); return In(hero, MovementStates::GroundAttack3nd); }, 60));
        ASSERT_TRUE(RunUntil([&] { count(); return RunsAgain(hero, 1); }, 120));
        EXPECT_EQ(waves, combo + 1);
        // The flag must drop before the next combo, or the second wave would have no false-to-true
        // change to count.
        ASSERT_TRUE(RunUntil([&] { count(); return !wave.m_UseSkill; }, 90));
    }
    // Plain swings send none.
    for (int swing = 0; swing < 3; ++swing) {
        // Each press waits for the hero to run again, so these three swings stay separate and
        // never build up to a third hit.
        hero.AttackButtonClick();
        ASSERT_TRUE(RunUntil([&] { count(); return RunsAgain(hero, 1); }, 120));
    }
    EXPECT_EQ(waves, 2);
}

TEST_F(ActiveSkillTest, TheSwordWaveHurtsEveryMonsterItPassesAndKnocksItBack) {
    CharacterController& hero = HeroWith({109, 0, 0, 0});
    ASSERT_TRUE(Cast(109));
    RunFrame();
    auto& wave = dynamic_cast<Skill_109_Sword&>(*SkillController::GetSkillComponent(109)->Instance());
    TrainingDummy& near = MonsterAhead(hero, 4);
    TrainingDummy& far = MonsterAhead(hero, 8);
    // Sets off the wave directly, without playing the three swings that normally lead to it.
    wave.m_IsGroundAttack3nd = true;
    ASSERT_TRUE(RunUntil([&] { return !far.hits.empty(); }, 60));
    // The far dummy has been hit by now, so the wave has gone through the near one. Exactly one
    // hit shows that it neither stopped there nor struck twice.
    ASSERT_EQ(near.hits.size(), 1u);
    EXPECT_EQ(near.hits[0].amount, Skill_109_Sword::DAMAGE);
    EXPECT_TRUE(near.hits[0].knockback);
    ASSERT_TRUE(RunUntil([&] { return !wave.m_UseSkill; }, 60));
}

TEST_F(ActiveSkillTest, TheShieldStandsBeforeTheHeroAndGoesByItself) {
    CharacterController& hero = HeroWith({110, 0, 0, 0});
    ASSERT_TRUE(Cast(110));
    RunFrames(2);
    auto& shield = dynamic_cast<Skill_110_Shild&>(*SkillController::GetSkillComponent(110)->Instance());
    // A weak handle does not keep the effect alive and turns false once the object is destroyed,
    // which the last check relies on.
    engine::Weak<engine::GameObject> effect = shield.ShildFX();
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->transform.position().x, At(hero).x + shield.OffsetPos.x, 0.01f);
    ASSERT_TRUE(RunUntil([] { return Castable(); }, 180));
    // The effect may outlive the lock, so it gets up to 60 frames of its own to disappear.
    EXPECT_TRUE(RunUntil([&] { return !effect; }, 60));
}

}  // namespace

/*
 * Checks the skills that change the hero's numbers: passive bonuses, the buff and the potion.
 * Passives do their work while the hero is being set up, so each set of ids gets a new level and a
 * new hero, and the tests compare the resulting stats. The potion is cast instead, and holds the
 * hero still for as long as its object exists.
 */
#include "../character/HeroTest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/character/CharacterStat.h"
#include "game/skill/BuffDataAsset.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_104.h"
#include "game/skill/Skill_Comp.h"

#include <vector>

namespace {

// The hero's stats, as its first frame leaves them.
struct Stats {
    int health, maxHp, attackPower;
    float defense;
    float movementSpeed;
    float attackSpeed;
};

class PassiveSkillTest : public HeroTest {
protected:
    // The skills must be equipped before Hero() runs, because the bonuses are written during that
    // set-up. The values are returned as plain copies, so they stay valid when the next call
    // replaces the level.
    Stats StatsWith(std::vector<int> equipped) {
        BuildLevel();
        Managers::Game().SetEquippedSkills(std::move(equipped));
        CharacterController& hero = Hero({0, 0}, false);
        const CharacterStat& stat = *hero.GetCharacterStat();
        // The order must match the fields of Stats. The maximum comes from the hero itself, the
        // rest from its stat object.
        return {stat.Health.GetValue(), hero.MaxHp,         stat.AttackPower.GetValue(),
                stat.Defense.GetValue(), stat.MovementSpeed.GetValue(), stat.AttackSpeed.GetValue()};
    }
};

TEST_F(PassiveSkillTest, EachPassiveWritesItsBonusOnceHoweverOftenItIsAcquired) {
    const Stats base = StatsWith({0, 0, 0});
    EXPECT_FLOAT_EQ(base.attackSpeed, 1);

    const Stats both = StatsWith({201, 202, 0});
    EXPECT_EQ(both.maxHp, base.maxHp + 100);
    EXPECT_EQ(both.health, both.maxHp);  // full at the raised maximum
    EXPECT_EQ(both.attackPower, base.attackPower + 20);

    // Three copies raise the level to 3 but still give +100, not +300.
    const Stats twice = StatsWith({201, 201, 201});
    EXPECT_EQ(twice.maxHp, base.maxHp + 100);  // written, not added
    EXPECT_EQ(SkillController::GetSkillComponent(201)->SkillLevel, 3);

    const Stats rest = StatsWith({203, 204, 205});
    EXPECT_FLOAT_EQ(rest.defense, base.defense + 20);
    EXPECT_FLOAT_EQ(rest.movementSpeed, base.movementSpeed + 1);
    EXPECT_FLOAT_EQ(rest.attackSpeed, 1.2f);  // replaced, whatever the level table gives
    EXPECT_FLOAT_EQ(Managers::Game().CharacterController->moveSpeed, base.movementSpeed + 1);

    const Stats none = StatsWith({101, 0, 107});  // actives leave the stats alone
    EXPECT_EQ(none.maxHp, base.maxHp);
    EXPECT_FLOAT_EQ(none.attackSpeed, 1);
}

TEST_F(PassiveSkillTest, TheBuffAddsItsSharesOfTheCurrentValuesSoEachDrinkCompounds) {
    CharacterController& hero = Hero();
    CharacterStat& stat = *hero.GetCharacterStat();
    stat.AttackPower.SetValue(25);
    stat.CriticalHitDamage.SetValue(150);
    BuffDataAsset buff;
    buff.AttackPowerPercentage = 0.5f;
    buff.CriticalHitDamagePercentage = 0.2f;
    // Must run before Apply() in this test, after both percentages are set.
    buff.Initialized();
    buff.Apply();
    // 25 plus half of itself is 37.5, and the fraction is dropped. The second drink starts from
    // 37, not 25: 37 plus 18.5 is 55.5, kept as 55.
    EXPECT_EQ(stat.AttackPower.GetValue(), 37);
    EXPECT_EQ(stat.CriticalHitDamage.GetValue(), 180);
    EXPECT_EQ(hero.HP(), BuffDataAsset::kPotionHealth);
    buff.Apply();
    EXPECT_EQ(stat.AttackPower.GetValue(), 55);
}

TEST_F(PassiveSkillTest, ThePotionPlaysTheAnimationOfItsLevelWithinOneToItsMaxLevel) {
    struct Case {
        int level;
        const char* animation;
    };
    for (const Case& c : {Case{0, "potion/play_1"}, Case{1, "potion/play_1"}, Case{2, "potion/play_2"},
                          Case{3, "potion/play_3"}, Case{9, "potion/play_3"}}) {
        SCOPED_TRACE(c.level);
        BuildLevel();
        Managers::Game().SetEquippedSkills({111});
        CharacterController& hero = Hero();
        // Written directly, since equipping could not produce level 0; levels 0 and 9 test the
        // limits at 1 and 3.
        SkillController::GetSkillComponent(111)->SkillLevel = c.level;
        ASSERT_TRUE(SkillController::GetSkillComponent(111)->Execute());
        RunFrames(2);
        // The component with id 111 creates an object of type Skill_104, so the type's number does
        // not match the id.
        Skill_104* potion = world().FindObjectOfType<Skill_104>();
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->BuffLevel(), std::clamp(c.level, 1, 3));
        const engine::TrackEntry* playing = potion->gameObject().GetComponentInChildren<engine::SkeletonAnimation>()->GetCurrent(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->animationName(), c.animation);
        // The hero is held while it drinks and let go when the potion is gone, which takes no lock.
        EXPECT_FALSE(hero.State.Moveing);
        EXPECT_EQ(hero.Rigidbody()->bodyType(), engine::RigidbodyType2D::Static);
        EXPECT_TRUE(Skill_Comp::s_IsCastable);
        ASSERT_TRUE(RunUntil([&] { return world().FindObjectOfType<Skill_104>() == nullptr; }, 180));
        EXPECT_TRUE(hero.State.Moveing);
        EXPECT_EQ(hero.Rigidbody()->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_EQ(SkillController::GetSkillComponent(111)->Instance(), nullptr);  // the next cast makes a new one
    }
}

}  // namespace

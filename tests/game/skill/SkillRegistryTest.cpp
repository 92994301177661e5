/*
 * Checks how equipped ids become skill components, and when a component's skill object is made,
 * reused and destroyed. HeroWith fills the registry, Cast creates the object on first use, and the
 * object's first frame starts the skill. The registry and the event lists are static, so they have
 * to be emptied when the hero goes, or the next hero would find old entries in them.
 */
#include "SkillTest.h"

#include "game/character/states/PlainCastingState.h"
#include "game/character/states/StateGroundAttack3nd.h"
#include "game/data/Database.h"
#include "game/skill/AbsSkill.h"

#include <algorithm>

namespace {

using SkillRegistryTest = SkillTest;

TEST_F(SkillRegistryTest, TheHeroAcquiresItsEquippedSkillsAndARepeatRaisesTheLevel) {
    // Of the four slots, 0 is skipped and the second 101 raises the level, which leaves two
    // entries.
    HeroWith({101, 0, 101, 203});
    ASSERT_NE(SkillController::GetSkillComponent(101), nullptr);
    EXPECT_EQ(SkillController::GetSkillComponent(101)->SkillLevel, 2);
    EXPECT_EQ(SkillController::GetSkillComponent(101)->ID, 101);
    EXPECT_TRUE(SkillController::IsAcquireSkill(203));
    EXPECT_FALSE(SkillController::IsAcquireSkill(0));
    EXPECT_FALSE(SkillController::IsAcquireSkill(102));
    EXPECT_EQ(SkillController::m_CharacterSkills.size(), 2u);
}

TEST_F(SkillRegistryTest, AnIdWithoutAComponentTemplateIsNotAcquired) {
    HeroWith({999, 0, -1, 0});
    EXPECT_TRUE(SkillController::m_CharacterSkills.empty());
    EXPECT_TRUE(log().Contains("Prefabs/Skill/Skill_Comp_999"));
}

TEST_F(SkillRegistryTest, ThePoolHoldsEachSkillOncePerLevelInTableOrder) {
    CharacterController& hero = HeroWith({0, 0, 0, 0});
    std::vector<int> expected;
    // A negative MaxLv is raised to 0 first; converted straight to size_t it would become a huge
    // count.
    for (const SkillData& row : Database::Instance()->SkillData.skillDataList)
        expected.insert(expected.end(), static_cast<std::size_t>(std::max(row.MaxLv, 0)), row.ID);
    // The pointer refers to the live pool, so the count taken after RemoveGachaSkillID sees the
    // removal without fetching it again.
    const std::vector<int>* pool = hero.Skills()->GetRandomSkillIDs();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(*pool, expected);
    EXPECT_EQ(std::count(pool->begin(), pool->end(), 200), 0);  // the empty skill reaches no level

    hero.Skills()->RemoveGachaSkillID(101);
    EXPECT_EQ(std::count(pool->begin(), pool->end(), 101), std::count(expected.begin(), expected.end(), 101) - 1);

    Database::Instance()->SkillData.skillDataList.clear();
    hero.Skills()->Initialized();
    // An empty table yields a null pointer and not an empty list, so callers must test the pointer
    // before using it.
    EXPECT_EQ(hero.Skills()->GetRandomSkillIDs(), nullptr);
    EXPECT_TRUE(log().Contains("m_SkillGachaList count == 0"));
}

TEST_F(SkillRegistryTest, TheFirstCastBeginsOnTheSkillObjectsFirstFrame) {
    CharacterController& hero = HeroWith({101, 0, 0, 0});
    ASSERT_TRUE(Cast(101));
    EXPECT_TRUE(Castable());  // made, not yet cast
    ASSERT_NE(SkillController::GetSkillComponent(101)->Instance(), nullptr);
    RunFrame();
    EXPECT_FALSE(Castable());
    ASSERT_TRUE(RunUntil([] { return Castable(); }));
    ASSERT_TRUE(RunsAgain(hero));

    // A later cast begins at once, on the same object.
    const AbsSkill* object = SkillController::GetSkillComponent(101)->Instance();
    ASSERT_TRUE(Cast(101));
    EXPECT_FALSE(Castable());
    EXPECT_EQ(SkillController::GetSkillComponent(101)->Instance(), object);
}

TEST_F(SkillRegistryTest, TheSwordWaveIgnoresTheLockAndASecondCastChangesNothing) {
    HeroWith({109, 0, 102, 0});
    ASSERT_TRUE(Cast(102));
    RunFrame();
    ASSERT_FALSE(Castable());
    // Accepted although skill 102 holds the lock, and the lock must still be held afterwards.
    ASSERT_TRUE(Cast(109));
    RunFrame();
    const AbsSkill* wave = SkillController::GetSkillComponent(109)->Instance();
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(Cast(109));
    EXPECT_EQ(SkillController::GetSkillComponent(109)->Instance(), wave);
    EXPECT_FALSE(Castable());  // the flurry still runs
}

TEST_F(SkillRegistryTest, TheRegistryAndTheSkillObjectsGoWithTheHero) {
    CharacterController& hero = HeroWith({106, 0, 109, 0});
    // Skill 109 can go first because it leaves the lock free for 106.
    ASSERT_TRUE(Cast(109));
    ASSERT_TRUE(Cast(106));
    RunFrame();
    engine::Weak<AbsSkill> wave = SkillController::GetSkillComponent(109)->Instance();
    ASSERT_TRUE(wave);
    // Proves that a listener was registered; without this, the empty list checked at the end would
    // show nothing.
    ASSERT_FALSE(StateActiveSkill_BackDash::s_SpineEventAction.empty());
    hero.DestroyCharacter();
    RunFrames(2);
    EXPECT_TRUE(SkillController::m_CharacterSkills.empty());
    EXPECT_FALSE(wave);
    EXPECT_FALSE(SkillController::IsAcquireSkill(106));
    // No skill of the hero gone hears the next hero's events.
    EXPECT_TRUE(StateActiveSkill_BackDash::s_SpineEventAction.empty());
    EXPECT_TRUE(StateGroundAttack3nd::OnEnterAction.empty());
}

}  // namespace

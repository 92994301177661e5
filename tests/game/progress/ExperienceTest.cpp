/*
 * Drives the game manager's experience and level-up path from the title scene. GainExperience adds
 * to a running total that is not reduced by a level-up, and a raise of the in-run level also lifts
 * the hero level and calls the SkillLevelUpAction listeners. The fixture counts those calls in
 * levelUps, so a test can check that the listeners heard of each raise.
 */
#include "../GameTest.h"

#include "game/character/CharacterStat.h"
#include "game/core/Managers.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"

#include <utility>
#include <vector>

namespace {

class ExperienceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("TitleScene");
        Managers::Game().SkillLevelUpAction.Add(CreateRecorded("listener"), [this] { ++levelUps; });
    }

    GameManager& manager() { return Managers::Game(); }
    int levelUps = 0;
};

TEST_F(ExperienceTest, TheThresholdsAreTotalsOfAHundredPerLevelUpToTwentyFive) {
    ASSERT_EQ(GameManager::wxperiencePerLevel.size(), 25u);
    for (std::size_t k = 1; k <= 25; ++k) EXPECT_EQ(GameManager::wxperiencePerLevel[k - 1], 100 * static_cast<int>(k));
}

// Each call gains at most one level: a threshold just reached raises it, one just missed does not.
TEST_F(ExperienceTest, EachThresholdRaisesTheLevelByOneAndTheTopLevelStaysAtTwentyFive) {
    const int heroLevel = manager().CharacterLevel();
    for (int level = 1; level < 25; ++level) {
        // Starts as true so that the next call has to write false itself.
        bool isLevelUp = true;
        // Brings the total to one short of the threshold: 99 for level 1, then 199 - 100 = 99 more
        // for level 2.
        manager().GainExperience(100 * level - 1 - manager().GetExperience(), isLevelUp);
        EXPECT_FALSE(isLevelUp) << level;
        manager().GainExperience(1, isLevelUp);
        EXPECT_TRUE(isLevelUp) << level;
        EXPECT_EQ(manager().CurrentLevel(), level + 1);
    }
    EXPECT_EQ(levelUps, 24);
    EXPECT_EQ(manager().CharacterLevel(), heroLevel + 24);
    EXPECT_TRUE(log().Contains("Level Up! Current level: 25"));

    bool isLevelUp = true;
    // At level 25 even a gain far past the last threshold of 2500 must raise nothing and call no
    // listener.
    manager().GainExperience(1'000'000, isLevelUp);
    EXPECT_FALSE(isLevelUp);
    EXPECT_FALSE(manager().CheckLevelUp());
    EXPECT_EQ(manager().CurrentLevel(), 25);
    EXPECT_EQ(levelUps, 24);
}

TEST_F(ExperienceTest, ALargeGainRaisesOneLevelPerCall) {
    bool isLevelUp = false;
    manager().GainExperience(250, isLevelUp);
    EXPECT_TRUE(isLevelUp);
    EXPECT_EQ(manager().CurrentLevel(), 2);
    manager().GainExperience(0, isLevelUp);  // 250 >= 200
    EXPECT_TRUE(isLevelUp);
    EXPECT_EQ(manager().CurrentLevel(), 3);
    // The total of 250 is short of level 3's threshold of 300.
    manager().GainExperience(0, isLevelUp);
    EXPECT_FALSE(isLevelUp);
    EXPECT_EQ(manager().GetExperience(), 250);
    EXPECT_EQ(levelUps, 2);
}

// The hero level rises with the in-run level, even past the stat rows: the stats stay those
// of the last row.
TEST_F(ExperienceTest, AHeroLevelPastTheStatRowsTakesTheLastRow) {
    const GSSO_CharacterData& heroes = Database::Instance()->CharacterData;
    manager().SetCharacterLevel(static_cast<int>(heroes.KnightStatDatas.size()));
    // Called directly, LevelUp needs no experience and carries the hero level two past the last
    // row.
    manager().LevelUp();
    manager().LevelUp();
    EXPECT_EQ(manager().CharacterLevel(), static_cast<int>(heroes.KnightStatDatas.size()) + 2);
    // Compares addresses: it must be the last row itself, not a row with equal values.
    EXPECT_EQ(&heroes.GetCharacterStatData(manager().CharacterLevel()), &heroes.KnightStatDatas.back());
    EXPECT_TRUE(heroes.IsMaxStat());
}

TEST_F(ExperienceTest, DamageIsNotWorkedOutHere) {
    CharacterStat stat;
    stat.setAttackPower(50);
    EXPECT_EQ(manager().CalculateDamage(stat), 0);
    EXPECT_EQ(manager().CalculateDamage(CharacterStat()), 0);
}

}  // namespace

/*
 * Checks where a stat block's numbers come from: a table row chosen by the hero's type and level,
 * a passive laid over such a row, a monster's row, or the fields of a template. The table tests
 * start a scene first and then read their rows from the Database, so expected values follow the
 * shipped tables instead of being written out here. The hero's level and type reach the block
 * through the GameManager, which must hold them before the block is initialised. The template test
 * writes its own content and expects literal numbers.
 */
#include "../GameTest.h"

#include "game/character/CharacterPassive.h"
#include "game/character/CharacterStat.h"
#include "game/character/MonsterStat.h"
#include "game/data/Database.h"

namespace {

// The hero's block on a fresh object, with the values a row must overwrite or keep.
CharacterStat& MarkedHero(engine::GameObject& hero) {
    CharacterStat& stat = hero.AddComponent<CharacterStat>();
    // Marks that show whether a row was applied. After a row is taken, health must be the row's
    // and both 7s must be 0; when no row is found, the 1 and the 7 must still be there.
    stat.setHealth(1).setSkillCooldown(7).setDamageResistance(7);
    return stat;
}

// The row has nothing to compare for skill cooldown and damage resistance, so these must come out
// as 0, which also proves that the 7s set by MarkedHero were cleared.
void ExpectRow(const CharacterStat& stat, const CharacterStatData& row) {
    EXPECT_EQ(stat.Health.GetValue(), row.Health);
    EXPECT_EQ(stat.AttackPower.GetValue(), row.AttackPower);
    EXPECT_EQ(stat.Defense.GetValue(), row.Defense);
    // EXPECT_EQ compares exactly, so the row's value is narrowed to float first: a double 0.1 and
    // 0.1f, for one, are not equal.
    EXPECT_EQ(stat.MovementSpeed.GetValue(), static_cast<float>(row.MovementSpeed));
    EXPECT_EQ(stat.AttackSpeed.GetValue(), row.AttackSpeed);
    EXPECT_EQ(stat.CriticalHitChance.GetValue(), row.CriticalHitChance);
    EXPECT_EQ(stat.CriticalHitDamage.GetValue(), row.CriticalHitDamage);
    EXPECT_EQ(stat.SkillCooldown.GetValue(), 0);
    EXPECT_EQ(stat.DamageResistance.GetValue(), 0);
}

TEST_F(GameTest, TheHeroTakesTheRowOfItsLevelAndLevelsOutsideTheTableTakeTheNearestRow) {
    StartIn("EmptyScene");
    const GSSO_CharacterData& data = Database::Instance()->CharacterData;
    GameManager& game = Managers::Game();
    game.SetSelectJobType(data.CharacterTypeDatas.front().ID);
    const int rows = static_cast<int>(data.KnightStatDatas.size());
    // Pairs of level and expected row index. Levels count from 1 and rows from 0, so level 3 takes
    // row 2; one level past the last row still takes the last.
    for (const auto& [level, row] : std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {rows, rows - 1}, {rows + 1, rows - 1}}) {
        SCOPED_TRACE(level);
        game.SetCharacterLevel(level);
        // A new marked block for each level, so that numbers left by the previous case cannot
        // satisfy the checks.
        CharacterStat& stat = MarkedHero(Create("Hero"));
        stat.InitializeStat(data, game);
        ExpectRow(stat, data.KnightStatDatas[static_cast<std::size_t>(row)]);
    }

    for (int level : {0, -3}) {  // below the table: its first row
        game.SetCharacterLevel(level);
        CharacterStat& low = MarkedHero(Create("Low"));
        low.InitializeStat(data, game);
        ExpectRow(low, data.KnightStatDatas.front());
    }

    const int otherType = data.CharacterTypeDatas.front().ID + 1;  // a type without rows
    game.SetSelectJobType(otherType);
    CharacterStat& other = MarkedHero(Create("Other"));
    other.InitializeStat(data, game);
    // With no row found the block is left alone, marks included, and the miss is logged with the
    // type's number.
    EXPECT_EQ(other.Health.GetValue(), 1);
    EXPECT_EQ(other.SkillCooldown.GetValue(), 7);
    EXPECT_TRUE(log().Contains("The hero of type " + std::to_string(otherType) + " has no stats in the tables"));
}

TEST_F(GameTest, TheRunsPassivesAddToTheLevelRowAndTheirAttackSpeedReplacesIt) {
    StartIn("EmptyScene");
    const CharacterStatData& row = Database::Instance()->CharacterData.GetCharacterStatData(3);
    // Were the row's attack speed already 1, the check below that an untouched passive sets it to
    // 1 would pass without any replacement.
    ASSERT_NE(row.AttackSpeed, 1);

    CharacterPassive passive;
    CharacterStat& plain = Create("Plain").AddComponent<CharacterStat>();
    plain.SetStat(row);
    plain.AddPassive(passive);
    EXPECT_EQ(plain.AttackSpeed.GetValue(), 1);
    EXPECT_EQ(plain.Health.GetValue(), row.Health);

    passive.Health.SetValue(100);
    passive.AttackPower.SetValue(5);
    passive.Defense.SetValue(2.5f);
    passive.MovementSpeed.SetValue(0.5f);
    passive.AttackSpeed.SetValue(1.2f);
    CharacterStat& boosted = Create("Boosted").AddComponent<CharacterStat>();
    boosted.SetStat(row);
    boosted.AddPassive(passive);
    EXPECT_EQ(boosted.Health.GetValue(), row.Health + 100);
    EXPECT_EQ(boosted.AttackPower.GetValue(), row.AttackPower + 5);
    EXPECT_FLOAT_EQ(boosted.Defense.GetValue(), row.Defense + 2.5f);
    EXPECT_FLOAT_EQ(boosted.MovementSpeed.GetValue(), static_cast<float>(row.MovementSpeed) + 0.5f);
    // Replaced, not summed: exactly the passive's 1.2, whatever the row holds.
    EXPECT_FLOAT_EQ(boosted.AttackSpeed.GetValue(), 1.2f);
    EXPECT_EQ(boosted.CriticalHitDamage.GetValue(), row.CriticalHitDamage);
}

TEST_F(GameTest, AMonsterTakesEveryStatOfItsTableRow) {
    StartIn("EmptyScene");
    const MonsterData& row = *Database::Instance()->MonsterData.FindMonster(1, 2);
    MonsterStat& stat = Create("Slime").AddComponent<MonsterStat>();
    stat.SetStat(row);
    EXPECT_EQ(stat.Health.GetValue(), row.Health);
    EXPECT_EQ(stat.AttackPower.GetValue(), row.AttackPower);
    EXPECT_EQ(stat.Defense.GetValue(), static_cast<float>(row.Defense));
    EXPECT_EQ(stat.MovementSpeed.GetValue(), static_cast<float>(row.MovementSpeed));
    EXPECT_EQ(stat.AttackSpeed.GetValue(), static_cast<float>(row.AttackSpeed));
    // Unlike a hero's row, a monster's carries its own cooldown and resistance, so they are
    // compared with the row and not with 0.
    EXPECT_EQ(stat.SkillCooldown.GetValue(), row.SkillCooldown);
    EXPECT_EQ(stat.DamageResistance.GetValue(), row.DamageResistance);
    EXPECT_EQ(stat.CriticalHitChance.GetValue(), static_cast<float>(row.CriticalHitChance));
    EXPECT_EQ(stat.CriticalHitDamage.GetValue(), row.CriticalHitDamage);
}

TEST_F(GameFixtureTest, AStatBlockOnATemplateCarriesItsAuthoredNumbersAndKeepsZeroForAFaultyOne) {
    // The nine numbers all differ, so two fields read into each other's place would show. The
    // fractions are exact in binary, which lets the checks below use plain equality.
    WriteContent("Prefabs/Wolf.json", R"({"name": "Wolf", "components": [{"type": "MonsterStat",
        "Health": 45, "AttackPower": 9, "Defense": 1.5, "MovementSpeed": 2.5, "AttackSpeed": 1.25,
        "SkillCooldown": 3, "DamageResistance": 2, "CriticalHitChance": 5.5, "CriticalHitDamage": 150}]})");
    WriteContent("Prefabs/Hero.json", R"({"name": "Hero", "components": [{"type": "CharacterStat",
        "Health": 2.5, "MovementSpeed": 4}]})");
    WriteScene("GameScene", "GameScene", 4);
    StartIn("GameScene");

    const MonsterStat& wolf = *Managers::Resource().Instantiate("Wolf")->GetComponent<MonsterStat>();
    EXPECT_EQ(wolf.Health.GetValue(), 45);
    EXPECT_EQ(wolf.AttackPower.GetValue(), 9);
    EXPECT_EQ(wolf.Defense.GetValue(), 1.5f);
    EXPECT_EQ(wolf.MovementSpeed.GetValue(), 2.5f);
    EXPECT_EQ(wolf.AttackSpeed.GetValue(), 1.25f);
    EXPECT_EQ(wolf.SkillCooldown.GetValue(), 3);
    EXPECT_EQ(wolf.DamageResistance.GetValue(), 2);
    EXPECT_EQ(wolf.CriticalHitChance.GetValue(), 5.5f);
    EXPECT_EQ(wolf.CriticalHitDamage.GetValue(), 150);

    const CharacterStat& hero = *Managers::Resource().Instantiate("Hero")->GetComponent<CharacterStat>();
    // The fractional 2.5 is refused for a whole-number stat and reported, yet the component is
    // still made and its next field is read. Attack speed, absent from the template, stays 0 too,
    // without being an error.
    EXPECT_EQ(hero.Health.GetValue(), 0);
    EXPECT_TRUE(log().Contains("field 'Health': must be a whole number"));
    EXPECT_EQ(hero.MovementSpeed.GetValue(), 4);
    EXPECT_EQ(hero.AttackSpeed.GetValue(), 0);
}

}  // namespace

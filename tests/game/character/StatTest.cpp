/*
 * Checks how percentage bonuses are added to two whole-number stats, and that a cleared set of
 * passive bonuses equals a new one.
 */
#include "game/character/CharacterPassive.h"
#include "game/character/CharacterStat.h"

#include <gtest/gtest.h>

namespace {

// The product is cut to a whole number before it is added: 57 x 0.1 is 5.7, so 5 is added, giving
// 62. Negative products are cut toward zero too: -3 x 0.5 adds -1 and 10 x -0.25 takes away 2,
// where rounding down would give -5 and 7.
TEST(StatTest, APercentageBonusAddsTheWholePartOfTheProductTowardZero) {
    const struct {
        int value;
        float percentage;
        int expected;
    } cases[] = {{57, 0.1f, 62}, {3, 0.5f, 4}, {-3, 0.5f, -4}, {10, -0.25f, 8}, {0, 0.5f, 0}, {150, 1.0f, 300}};
    for (const auto& c : cases) {
        AttackPower attack(c.value);
        CriticalHitDamage critical(c.value);
        attack.AddPercentageValue(c.percentage);
        critical.AddPercentageValue(c.percentage);
        EXPECT_EQ(attack.GetValue(), c.expected) << c.value << " + " << c.percentage;
        EXPECT_EQ(critical.GetValue(), c.expected) << c.value << " + " << c.percentage;
    }
}

TEST(StatTest, ClearingThePassiveLeavesNoBonusAndAnAttackSpeedFactorOfOne) {
    CharacterPassive passive;
    passive.Health.SetValue(100);
    passive.AttackPower.AddValue(5);
    passive.Defense.SetValue(3.5f);
    passive.MovementSpeed.SetValue(0.5f);
    passive.AttackSpeed.SetValue(1.2f);
    passive.Clear();
    // The cleared block and a new one face the same checks, so Clear and the constructor have to
    // agree.
    for (const CharacterPassive& block : {passive, CharacterPassive()}) {
        EXPECT_EQ(block.Health.GetValue(), 0);
        EXPECT_EQ(block.AttackPower.GetValue(), 0);
        EXPECT_EQ(block.Defense.GetValue(), 0);
        EXPECT_EQ(block.MovementSpeed.GetValue(), 0);
        EXPECT_EQ(block.AttackSpeed.GetValue(), 1);
    }
}

}  // namespace

#include "../skill/SkillTest.h"

#include "game/autoplay/SkillCaster.h"
#include "game/character/CharacterSnapshot.h"

#include <string_view>

namespace {

class SkillCasterTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        hero = &HeroWith({0, 0, 0, 0});
    }
    // The button the caster presses for the hero standing at `at` with `skill` in the first
    // button, a monster `monsterAhead` units in front (none when 0), at `hpShare` of its HP.
    std::string_view Decide(int skill, float monsterAhead, float hpShare, engine::Vec2 at) {
        Managers::Game().SetEquippedSkills({skill, 0, 0, 0});
        hero->transform().SetPosition({at.x, at.y, 0});
        hero->SetDirectionRight();
        RunUntil([&] { return hero->IsGrounded() && In(*hero, MovementStates::Moveing); }, 60);
        engine::GameObject* monster = nullptr;
        if (monsterAhead > 0) {
            monster = &MonsterAhead(*hero, monsterAhead).gameObject();
            monster->layer = 6;  // Monster
        }
        RunFrame();
        CharacterSnapshot seen = hero->Snapshot();
        seen.hp = static_cast<int>(hpShare * static_cast<float>(hero->MaxHp));
        const std::string_view button = SkillCaster().Decide(seen, hero->MaxHp);
        if (monster) world().Destroy(*monster);
        return button;
    }

    CharacterController* hero = nullptr;
};

// Each skill's moment: a monster in reach, ground along the way the skill carries the hero,
// little HP for the healing strike, a monster still coming for the barrier, once a room for the
// sword wave. (The defense's moment, a guarded monster's blow, wants a real monster.)
TEST_F(SkillCasterTest, EachSkillIsCastWhenItHelpsAndOnlyThen) {
    const struct {
        const char* what;
        int skill;
        float monsterAhead, hpShare;
        engine::Vec2 at;
        bool casts;
    } cases[] = {
        {"a dash at a monster down the floor", 101, 2.5f, 1, {0, 0}, true},
        {"a dash with nothing to hit", 101, 0, 1, {0, 0}, false},
        {"a dash that would leave the floor", 101, 2.5f, 1, {27, 0}, false},
        {"a flurry at a monster in reach", 102, 1.2f, 1, {0, 0}, true},
        {"a flurry at a monster out of reach", 102, 2.5f, 1, {0, 0}, false},
        {"a heal low on HP", 103, 0, 0.4f, {0, 0}, true},
        {"a heal at full HP", 103, 0, 1, {0, 0}, false},
        {"a back dash with a monster too close", 106, 0.8f, 1, {0, 0}, true},
        {"a back dash with a wall close behind", 106, 0.8f, 1, {-8, 0}, false},
        {"the barrier for a monster still coming", 110, 3.0f, 1, {0, 0}, true},
        {"the barrier with a monster already at the sword", 110, 1.0f, 1, {0, 0}, false},
        {"the defense with no blow coming", 108, 1.0f, 1, {0, 0}, false},
        {"the sword wave, whatever is near", 109, 0, 1, {0, 0}, true},
        {"the potion, which has no moment", 111, 1.0f, 0.2f, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decide(c.skill, c.monsterAhead, c.hpShare, c.at), c.casts ? "Skill1" : "");
    }
}

}  // namespace

#include "TrapTest.h"

#include "engine/render/SpriteRenderer.h"
#include "game/trap/AutoTrap.h"

namespace {

class AutoTrapTest : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        trap = Place("World/AutoTrap", 5).GetComponent<AutoTrap>();
        trap->CooldownTime = 2;
        trap->DurationTime = 2;
        RunFrame();  // started
    }
    bool Up() const { return trap->GetComponent<engine::BoxCollider2D>()->enabled(); }
    bool Shows(const engine::Sprite& sprite) const {
        return trap->GetComponent<engine::SpriteRenderer>()->sprite.texture == sprite.texture;
    }

    AutoTrap* trap = nullptr;
};

// Two seconds up, two seconds down, starting up; the phase (and the collider) switch at once.
TEST_F(AutoTrapTest, SpendsTwoSecondsUpAndTwoDownStartingRaised) {
    struct Case {
        float at;  // seconds since the trap started
        bool up;
    };
    float now = 0;
    for (const Case c : {Case{0.1f, true}, Case{1.9f, true}, Case{2.1f, false}, Case{3.9f, false}, Case{4.1f, true},
                         Case{5.9f, true}, Case{6.1f, false}}) {
        RunFrames(static_cast<int>((c.at - now) * 60));
        now = c.at;
        EXPECT_EQ(Up(), c.up) << c.at;
        EXPECT_EQ(trap->State(), c.up ? AutoTrap::TrapState::On : AutoTrap::TrapState::Off) << c.at;
    }
}

// The picture goes through the middle sprite for `SpriteSpeed`, then settles.
TEST_F(AutoTrapTest, ThePictureFollowsThePhaseInTwoSteps) {
    EXPECT_TRUE(Shows(trap->UpTrap));
    trap->SpriteSpeed = 0.25f;
    RunUntil([&] { return !Up(); }, 200);
    EXPECT_TRUE(Shows(trap->MiddleTrap));
    RunFrames(12);  // 0.2 s
    EXPECT_TRUE(Shows(trap->MiddleTrap));
    RunFrames(6);
    EXPECT_TRUE(Shows(trap->DownTrap));
    RunUntil([&] { return Up(); }, 200);
    EXPECT_TRUE(Shows(trap->MiddleTrap));
    RunFrames(18);
    EXPECT_TRUE(Shows(trap->UpTrap));
}

TEST_F(AutoTrapTest, HurtsAHeroWhileUpAndNeverWhileDown) {
    WithoutInvincibility();
    CharacterController& hero = Hero({0, 0}, false);
    hero.GetCharacterStat()->Defense.SetValue(0);
    const int start = hero.HP();
    hero.transform().SetPosition({5, 0, 0});  // onto the raised spikes
    RunUntil([&] { return !Up(); }, 200);
    const int whileUp = start - hero.HP();
    EXPECT_EQ(whileUp, trap->Damage);  // one contact while standing on it
    RunFrames(100);                    // down
    EXPECT_EQ(start - hero.HP(), whileUp);
    RunUntil([&] { return Up(); }, 200);
    RunFrames(3);
    EXPECT_EQ(start - hero.HP(), 2 * trap->Damage);  // risen under the hero: a new contact
}

}  // namespace

#include "TrapTest.h"

#include "game/character/SpineTinitAnimation.h"
#include "game/trap/FallingIceArea.h"

namespace {

// The icicle hangs from the top of its area; the hero walking in drops it, once, to the floor;
// it flashes the hero's tint without costing hit points.
TEST_F(TrapTest, AnIcicleDropsOnceToTheFloorAndOnlyFlashesTheHero) {
    FallingIceArea& area = *Place("World/FallingIceArea", 4, nullptr, 2.5f).GetComponent<FallingIceArea>();
    FallingIce& ice = *area.Ice();
    RunFrame();
    EXPECT_NEAR(ice.transform().position().y, 5, 1e-4f);  // the top of the 5-unit area
    EXPECT_FALSE(ice.falling());

    CharacterController& hero = Hero({0, 0});
    const int hp = hero.HP();
    ASSERT_TRUE(RunUntil([&] { return ice.falling(); }, 120));
    EXPECT_FALSE(area.GetComponent<engine::BoxCollider2D>()->enabled());
    bool flashed = false;
    RunUntil([&] { return flashed = flashed || hero.GetComponent<SpineTinitAnimation>(); }, 60);
    EXPECT_TRUE(flashed);
    RunFrames(60);
    const auto* box = ice.GetComponent<engine::BoxCollider2D>();
    EXPECT_NEAR(ice.transform().position().y, box->size().y, 1e-3f);  // its tip on the floor
    EXPECT_EQ(hero.HP(), hp);

    // Back under it: nothing falls again.
    const engine::Vec3 landed = ice.transform().position();
    hero.transform().SetPosition({0, 0, 0});
    RunFrames(120);
    EXPECT_EQ(ice.transform().position().y, landed.y);
    EXPECT_FALSE(area.GetComponent<engine::BoxCollider2D>()->enabled());
}

}  // namespace

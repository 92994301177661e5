#include "TrapTest.h"

#include "game/trap/BlockZone.h"

#include <algorithm>

namespace {

// A small room: a monster layer with `monsters` children and a zone on a layer of its own.
class BlockZoneTest : public TrapTest {
protected:
    BlockZone& Zone(BlockZone::ZoneType type, bool standing, int monsters, float blockOffset = 0) {
        room = &Create("Room");
        room->SetActive(false);  // the zone wakes once its fields are set
        group = &world().CreateObject("Layer_Monster", &room->transform);
        for (int i = 0; i < monsters; ++i) world().CreateObject("Monster_" + std::to_string(i), &group->transform);
        engine::GameObject& layer = world().CreateObject("Layer_Traps", &room->transform);
        BlockZone& zone = *Place("World/BlockZone", 6, &layer.transform, 1.5f).GetComponent<BlockZone>();
        zone._zoneType = type;
        zone._isStanding = standing;
        zone._MonsterGroupPath = "Layer_Monster";
        zone._blockOffset = blockOffset;
        room->SetActive(true);
        return zone;
    }
    static std::string Playing(BlockZone& zone) {
        auto* roots = zone.transform().Find("Roots")->gameObject().GetComponent<engine::SkeletonAnimation>();
        return roots->GetCurrent(0)->animationName();
    }
    long Grown() { return std::ranges::count(audio().PlayedBy("PlayerMovement"), "Sound/뿌리성장사운드"); }

    engine::GameObject* room = nullptr;
    engine::GameObject* group = nullptr;
};

// A standing zone whose monsters are all gone sinks on its first frame, and only then: monsters
// that come later change nothing.
TEST_F(BlockZoneTest, AConditionZoneWithAnEmptyGroupActsOnTheFirstFrameAndOnlyOnce) {
    struct Case {
        bool standing;
        const char* after;
        bool blocking;
    };
    for (const Case c : {Case{true, "1X3/1X3_down", false}, Case{false, "1X3/1X3_up", true}}) {
        audio().ClearRecords();
        BlockZone& zone = Zone(BlockZone::ZoneType::Condition, c.standing, 0);
        EXPECT_EQ(Playing(zone), c.standing ? "1X3/1X3_idle" : "1X3/1X3_down");
        EXPECT_EQ(zone.Blocking(), c.standing);
        RunFrame();
        EXPECT_EQ(Playing(zone), c.after);
        EXPECT_EQ(zone.Blocking(), c.blocking);
        EXPECT_EQ(Grown(), 1);
        engine::GameObject& late = world().CreateObject("Late", &group->transform);
        RunFrames(3);
        world().Destroy(late);
        RunFrames(3);
        EXPECT_EQ(Grown(), 1);
        EXPECT_EQ(zone.Blocking(), c.blocking);
        world().Destroy(*room);
        RunFrame();
    }
}

TEST_F(BlockZoneTest, AStandingConditionZoneSinksOnlyOnceItsLastMonsterIsGone) {
    BlockZone& zone = Zone(BlockZone::ZoneType::Condition, true, 2);
    EXPECT_FALSE(zone.Trigger()->enabled());  // the hero cannot set it off
    RunFrames(3);
    EXPECT_EQ(zone.MonsterGroup(), group);
    EXPECT_TRUE(zone.Blocking());
    world().Destroy(group->transform.GetChild(0)->gameObject());
    RunFrames(3);
    EXPECT_TRUE(zone.Blocking());
    world().Destroy(group->transform.GetChild(0)->gameObject());
    RunFrames(2);
    EXPECT_FALSE(zone.Blocking());
    EXPECT_EQ(Playing(zone), "1X3/1X3_down");
}

// A lowered trigger zone grows its barrier once the hero has walked into its area.
TEST_F(BlockZoneTest, ALoweredTriggerZoneGrowsItsBarrierWhenTheHeroPasses) {
    BlockZone& zone = Zone(BlockZone::ZoneType::Trigger, false, 0, -2);
    RunFrame();
    EXPECT_FALSE(zone.BlockObject()->activeSelf());
    Hero({0, 0});
    ASSERT_TRUE(RunUntil([&] { return zone.Blocking(); }, 120));
    EXPECT_EQ(Playing(zone), "1X3/1X3_up");
    EXPECT_FALSE(zone.Trigger()->enabled());
    EXPECT_EQ(Grown(), 1);
}

}  // namespace

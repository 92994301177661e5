#include "AutoPlayTest.h"

#include "game/autoplay/GatePath.h"
#include "game/autoplay/HeroModel.h"
#include "game/autoplay/JumpPlanner.h"
#include "game/autoplay/RoomGrid.h"
#include "game/autoplay/RoomPilot.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <optional>

namespace {

class JumpPlannerTest : public AutoPlayTest {
protected:
    // A run of `roomID` alone, up to the hero's first pose in the player's hands.
    HeroModel::Pose Enter(int roomID) {
        TablesOfOneRoom(game(), roomID);
        StartIn("GameScene");
        std::optional<HeroModel::Pose> pose;
        for (int frame = 0; frame < 600 && !(pose = RoomPilot::PoseOf(hero())); ++frame) RunFrame();
        EXPECT_TRUE(pose);
        return pose.value_or(HeroModel::Pose{});
    }
    engine::Vec3 Gate() { return scene().CurrentStage()->ArrivalGate()->transform().position(); }
    static int Presses(const JumpPlanner::Plan& plan) {
        return static_cast<int>(std::ranges::count_if(plan.steps, &JumpPlanner::Step::press));
    }
};

TEST_F(JumpPlannerTest, NeedsNoPressWhereRunningTakesTheHeroToTheGate) {
    const HeroModel::Pose start = Enter(1001);
    const RoomGrid grid = RoomGrid::Of(scene().CurrentStage()->gameObject());
    const HeroModel model(grid, RoomPilot::TuningOf(hero()));
    const GatePath path(grid, Gate().x, Gate().y);
    JumpPlanner planner(model, path);
    JumpPlanner::Plan plan;
    planner.Find(start, true, plan);
    EXPECT_TRUE(plan.reachesGate);
    EXPECT_EQ(Presses(plan), 0);
}

TEST_F(JumpPlannerTest, ClimbsAShaftWallToWallAndTheModelFollowsThePlanToTheGate) {
    const HeroModel::Pose start = Enter(1004);
    const RoomGrid grid = RoomGrid::Of(scene().CurrentStage()->gameObject());
    const HeroModel model(grid, RoomPilot::TuningOf(hero()));
    const GatePath path(grid, Gate().x, Gate().y);
    JumpPlanner planner(model, path);
    JumpPlanner::Plan plan;
    planner.Find(start, true, plan);
    ASSERT_TRUE(plan.reachesGate);
    EXPECT_GE(Presses(plan), 3);
    EXPECT_TRUE(std::ranges::any_of(plan.steps, [](const JumpPlanner::Step& step) {
        return step.pose.mode == HeroModel::Mode::Slide;
    }));

    HeroModel::Pose pose = start;
    for (const JumpPlanner::Step& step : plan.steps) {
        if (step.press)
            EXPECT_TRUE(model.Press(pose, true));
        else
            model.Step(pose);
    }
    EXPECT_EQ(pose.x, plan.steps.back().pose.x);
    EXPECT_EQ(pose.y, plan.steps.back().pose.y);
    EXPECT_TRUE(path.AtGate(pose.x, pose.y));
}

TEST_F(JumpPlannerTest, SettlesForThePoseNearestTheGateWhenItIsOutOfReach) {
    const HeroModel::Pose start = Enter(1001);
    const RoomGrid grid = RoomGrid::Of(scene().CurrentStage()->gameObject());
    const HeroModel model(grid, RoomPilot::TuningOf(hero()));
    const GatePath path(grid, Gate().x, Gate().y + 9);
    JumpPlanner planner(model, path);
    JumpPlanner::Plan plan;
    planner.Find(start, true, plan);
    EXPECT_FALSE(plan.reachesGate);
    ASSERT_FALSE(plan.steps.empty());
    const HeroModel::Pose& last = plan.steps.back().pose;
    EXPECT_LT(path.Distance(last.x, last.y), path.Distance(start.x, start.y) - 5);
}

}  // namespace

/*
 * Runs the jump planner on rooms loaded in GameScene and checks the plans it returns. Enter comes
 * first: it starts a run of one room and waits for a pose, and Plan then reads the current stage,
 * its arrival gate and the hero of that run. A Planning keeps the grid, model and path beside the
 * plan, so a test can replay the steps or measure distances with the objects the planner used.
 */
#include "AutoPlayTest.h"

#include "game/autoplay/GatePath.h"
#include "game/autoplay/HeroModel.h"
#include "game/autoplay/JumpPlanner.h"
#include "game/autoplay/RoomGrid.h"
#include "game/autoplay/RoomPilot.h"
#include "game/character/CharacterSnapshot.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <optional>

namespace {

class JumpPlannerTest : public AutoPlayTest {
protected:
    // A run of `roomID` alone, up to the hero's first pose in the player's hands.
    HeroModel::Pose Enter(int roomID) {
        game();
        TablesOfOneRoom(roomID);
        StartIn("GameScene");
        std::optional<HeroModel::Pose> pose;
        // The assignment in the condition ends the loop at the first frame with a pose. After 600
        // frames without one the expectation fails and a default pose is returned.
        for (int frame = 0; frame < 600 && !(pose = RoomPilot::PoseOf(hero().Snapshot())); ++frame) RunFrame();
        EXPECT_TRUE(pose);
        return pose.value_or(HeroModel::Pose{});
    }
    engine::Vec3 Gate() { return scene().CurrentStage()->ArrivalGate()->transform().position(); }
    // What the planner makes of the room the hero stands in, from `start`, for a gate `rise`
    // cells above the arrival gate (out of reach when high enough).
    struct Planning {
        Planning(const engine::GameObject& room, const CharacterController& hero, engine::Vec3 gate, float rise,
                 const HeroModel::Pose& start)
            : grid(RoomGrid::Of(room)), model(RoomPilot::ModelOf(grid, hero)), path(grid, gate.x, gate.y + rise) {
            JumpPlanner(model, path).Find(start, true, plan);
        }
        // The order of these members matters: they are initialised as declared, and the model and
        // the path are both built from the grid.
        RoomGrid grid;
        HeroModel model;
        GatePath path;
        JumpPlanner::Plan plan;
    };
    Planning Plan(const HeroModel::Pose& start, float rise = 0) {
        return {scene().CurrentStage()->gameObject(), hero(), Gate(), rise, start};
    }
    static int Presses(const JumpPlanner::Plan& plan) {
        return static_cast<int>(std::ranges::count_if(plan.steps, &JumpPlanner::Step::press));
    }
};

TEST_F(JumpPlannerTest, NeedsNoPressWhereRunningTakesTheHeroToTheGate) {
    const Planning planning = Plan(Enter(1001));
    const JumpPlanner::Plan& plan = planning.plan;
    EXPECT_TRUE(plan.reachesGate);
    EXPECT_EQ(Presses(plan), 0);
}

TEST_F(JumpPlannerTest, ClimbsAShaftWallToWallAndTheModelFollowsThePlanToTheGate) {
    const HeroModel::Pose start = Enter(1004);
    const Planning planning = Plan(start);
    const auto& [grid, model, path, plan] = planning;
    ASSERT_TRUE(plan.reachesGate);
    EXPECT_GE(Presses(plan), 3);
    EXPECT_TRUE(std::ranges::any_of(plan.steps, [](const JumpPlanner::Step& step) {
        return step.pose.mode == HeroModel::Mode::Slide;
    }));

    HeroModel::Pose pose = start;
    for (const JumpPlanner::Step& step : plan.steps) {
        // A press step goes through Press alone, with no Step beside it. The replay has to keep
        // that split to end on exactly the planned pose.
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
    // With the goal 9 cells above the gate no plan can reach it, yet the last pose must be more
    // than 5 nearer than the start by the path's own distance.
    const Planning planning = Plan(start, 9);
    const auto& [grid, model, path, plan] = planning;
    EXPECT_FALSE(plan.reachesGate);
    ASSERT_FALSE(plan.steps.empty());
    const HeroModel::Pose& last = plan.steps.back().pose;
    EXPECT_LT(path.Distance(last.x, last.y), path.Distance(start.x, start.y) - 5);
}

}  // namespace

#pragma once

#include "engine/physics/LayerMask.h"
#include "game/autoplay/GatePath.h"
#include "game/autoplay/HazardTiming.h"
#include "game/autoplay/HeroModel.h"
#include "game/autoplay/JumpPlanner.h"
#include "game/autoplay/MonsterThreats.h"
#include "game/autoplay/RoomGrid.h"

#include <optional>

class AbsBaseStage;
class CharacterController;
struct CharacterSnapshot;

// The automatic player's hands in one room. Once a frame it reads the hero's pose and keeps to
// a plan of jump presses that takes the hero to the arrival gate, planning anew whenever the
// hero is not where the plan has it, clear of the spikes; it strikes a monster in the way or jumps
// over one it cannot hurt (MonsterThreats), and strikes an urn or a box it passes. It says which
// button to press; pressing it is the player's.
class RoomPilot {
public:
    enum class Press { None, Jump, Attack };

    RoomPilot(const AbsBaseStage& room, const CharacterController& hero);
    RoomPilot(const RoomPilot&) = delete;
    RoomPilot& operator=(const RoomPilot&) = delete;

    // The button for this frame, `steps` physics steps after the last one; `stepNext`: the
    // next frame runs a physics step.
    Press Decide(const CharacterSnapshot& hero, int steps, bool stepNext);
    // How far the hero has still to go to the gate, along the path.
    float Distance(const CharacterSnapshot& hero) const;

    // The hero's pose, while its movement is in the player's hands (not passing a gate, not
    // striking, not with a jump on its way).
    static std::optional<HeroModel::Pose> PoseOf(const CharacterSnapshot& hero);
    // The hero's numbers and its shape, read from its components, as the model takes them.
    static HeroModel::Tuning TuningOf(const CharacterController& hero);
    static HeroModel::Shape ShapeOf(const CharacterController& hero);
    static HeroModel ModelOf(const RoomGrid& grid, const CharacterController& hero) {
        return {grid, TuningOf(hero), ShapeOf(hero)};
    }

private:
    const JumpPlanner::Step& At(int step) const { return m_plan.steps[static_cast<std::size_t>(step)]; }
    bool OnPlan(const HeroModel::Pose& pose) const;

    RoomGrid m_grid;
    GatePath m_path;
    HeroModel m_model;
    HazardTiming m_hazards;
    JumpPlanner m_planner;
    JumpPlanner::Plan m_plan;
    HeroModel::Pose m_planStart;
    MonsterThreats m_threats;
    int m_done = 0;          // steps of the plan behind the hero
    int m_patience = 0;      // frames before a plan that falls short of the gate is made again
    bool m_pressed = false;  // a press was made last frame
    // Whether a press reaches the hero within its frame (the controls are read before the hero
    // moves on) or in the next one; learnt from each press.
    bool m_pressesAtOnce = true;
};

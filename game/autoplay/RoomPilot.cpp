#include "game/autoplay/RoomPilot.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/character/CharacterController.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using MovementStates = CharacterStates::MovementStates;

namespace {

constexpr int kRetryFrames = 30;  // a plan short of the gate is followed this long at least
constexpr float kOnPlan = 0.03f;  // how far the hero may be from the planned pose

engine::Vec3 GateFoot(const AbsBaseStage& room) { return room.ArrivalGate()->transform().position(); }

}  // namespace

RoomPilot::RoomPilot(const AbsBaseStage& room, const CharacterController& hero)
    : m_grid(RoomGrid::Of(room.gameObject())),
      m_path(m_grid, GateFoot(room).x, GateFoot(room).y),
      m_model(m_grid, TuningOf(hero)),
      m_planner(m_model, m_path),
      m_monsters(engine::LayerMask::GetMask({"Monster"})) {}

HeroModel::Tuning RoomPilot::TuningOf(const CharacterController& hero) {
    HeroModel::Tuning tuning;
    const float gravity = -engine::PhysicsWorld::gravity;
    if (const engine::Rigidbody2D* body = hero.Rigidbody()) tuning.gravity = gravity * body->gravityScale();
    tuning.slideGravity = gravity * hero.SlipGravityScale();
    tuning.runSpeed = hero.moveSpeed;
    tuning.jumpSpeed = hero.JumpPowerOnce();
    tuning.doubleJumpSpeed = hero.JumpPowerDouble();
    return tuning;
}

std::optional<HeroModel::Pose> RoomPilot::PoseOf(const CharacterController& hero) {
    using Mode = HeroModel::Mode;
    HeroModel::Pose pose;
    const engine::Vec3 at = hero.transform().position();
    pose.x = at.x;
    pose.y = at.y;
    pose.vy = hero.GetVelocity().y;
    pose.face = hero.LookDirection().x;
    pose.jumps = static_cast<unsigned char>(hero.JumpCount());
    // The state asked for is the one the next step works in; one not entered yet still has its
    // entry to make.
    const IState* now = hero.StateMachine->CurrentState;
    const auto in = [&](MovementStates key) { return now == hero.StateObject(key); };
    switch (hero.CurrentMovementState()) {
        case MovementStates::Moveing:
            pose.mode = Mode::Run;
            pose.requested = !in(MovementStates::Moveing);
            break;
        case MovementStates::Jumping: {
            if (hero.m_IsStateReady) return std::nullopt;
            pose.mode = Mode::Jump;
            // The apex is marked by the first step that starts falling.
            const engine::Rigidbody2D* body = hero.Rigidbody();
            const float gravity = body ? -engine::PhysicsWorld::gravity * body->gravityScale() : 0;
            pose.apex = pose.vy + gravity * HeroModel::kStep < -1e-4f;
            break;
        }
        case MovementStates::Falling: {
            const MovementStates before = hero.PrevState();
            const bool straightDown = before == MovementStates::WallSliping || before == MovementStates::Falling;
            pose.mode = straightDown ? Mode::Drop : Mode::Fall;
            pose.requested = !in(MovementStates::Falling);
            break;
        }
        case MovementStates::WallSliping:
            pose.mode = Mode::Slide;
            pose.requested = !in(MovementStates::WallSliping);
            break;
        default: return std::nullopt;
    }
    // Landing, sliding and leaving a slide set the body moving down slowly on entry.
    if (pose.requested && (pose.mode == Mode::Run || pose.mode == Mode::Slide || in(MovementStates::WallSliping)))
        pose.vy = -1;
    return pose;
}

bool RoomPilot::OnPlan(const HeroModel::Pose& pose) const {
    if (m_done >= static_cast<int>(m_plan.steps.size())) return false;
    const HeroModel::Pose& planned = m_done == 0 ? m_planStart : At(m_done - 1).pose;
    // Landing or sliding, the hero gets its jumps back as soon as its state is switched, which a
    // frame without a physics step may have done already.
    const auto jumps = [](const HeroModel::Pose& p) {
        return p.requested && (p.mode == HeroModel::Mode::Run || p.mode == HeroModel::Mode::Slide) ? 0 : p.jumps;
    };
    return planned.mode == pose.mode && planned.face == pose.face && jumps(planned) == jumps(pose) &&
           std::abs(planned.x - pose.x) < kOnPlan && std::abs(planned.y - pose.y) < kOnPlan;
}

bool RoomPilot::MonsterAhead(const HeroModel::Pose& pose) const {
    // Where the sword reaches, and a little further.
    std::array<engine::Collider2D*, 1> found{};
    return engine::Physics2D::OverlapBox({pose.x + pose.face, pose.y + 0.75f}, {2, 1.3f}, 0, m_monsters, found) > 0;
}

RoomPilot::Press RoomPilot::Decide(const CharacterController& hero, int steps, bool stepNext) {
    m_done += steps;
    m_patience = std::max(0, m_patience - 1);
    if (std::exchange(m_pressed, false)) {
        // A jump still on its way to the hero reaches it with the next frame.
        m_pressesAtOnce = !(hero.CurrentMovementState() == MovementStates::Jumping && hero.m_IsStateReady);
        if (!m_pressesAtOnce) return Press::None;
    }
    const std::optional<HeroModel::Pose> pose = PoseOf(hero);
    if (!pose) {
        m_plan.steps.clear();
        return Press::None;
    }
    if (MonsterAhead(*pose)) return Press::Attack;
    if (!OnPlan(*pose)) {
        m_plan.steps.clear();
        if (m_patience == 0) {
            m_planStart = *pose;
            m_planner.Find(m_planStart, m_pressesAtOnce, m_plan);
            m_done = 0;
            if (!m_plan.reachesGate) m_patience = kRetryFrames;
        }
    }
    // A press goes out only before a frame with a physics step, as the plan counts in steps.
    const bool due = m_done < static_cast<int>(m_plan.steps.size()) && At(m_done).press;
    if (!due || !stepNext) return Press::None;
    m_pressed = true;
    return Press::Jump;
}

float RoomPilot::Distance(const CharacterController& hero) const {
    const engine::Vec3 at = hero.transform().position();
    return m_path.Distance(at.x, at.y);
}

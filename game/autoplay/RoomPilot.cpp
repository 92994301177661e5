#include "game/autoplay/RoomPilot.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterRaycastSystem.h"
#include "game/character/CharacterSnapshot.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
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
      m_model(ModelOf(m_grid, hero)),
      m_hazards(room, m_model.shape()),
      m_planner(m_model, m_path, &m_hazards),
      m_threats(hero.MaxHp) {}

HeroModel::Tuning RoomPilot::TuningOf(const CharacterController& hero) {
    const float gravity = -engine::PhysicsWorld::gravity;
    const engine::Rigidbody2D* body = hero.Rigidbody();
    return {.runSpeed = hero.moveSpeed,
            .gravity = body ? gravity * body->gravityScale() : 0,
            .slideGravity = gravity * hero.SlipGravityScale(),
            .jumpSpeed = hero.JumpPowerOnce() * hero.JumpDirection().y,
            .doubleJumpSpeed = hero.JumpPowerDouble() * hero.JumpDirection().y,
            .slideSpeed = -hero.SlipVelocity(),
            .maxFallSpeed = hero.MaxFallSpeed()};
}

HeroModel::Shape RoomPilot::ShapeOf(const CharacterController& hero) {
    // Where things stand from the hero's origin, turned to face right.
    const engine::Vec3 origin = hero.transform().position();
    const float face = hero.LookDirection().x;
    const auto ahead = [&](engine::Vec3 at) { return engine::Vec2{(at.x - origin.x) * face, at.y - origin.y}; };
    const auto box = [&](engine::Vec3 centre, engine::Vec2 size) {
        const engine::Vec2 at = ahead(centre);
        return HeroModel::Box{at.x, at.y, size.x * 0.5f, size.y * 0.5f};
    };
    HeroModel::Shape shape;
    if (const auto* body = hero.GetComponent<engine::BoxCollider2D>()) {  // the solid body, on the hero's root
        // From its own numbers, so that feet authored at the origin are there to the last bit.
        const engine::Vec3 scale = hero.transform().lossyScale();
        const engine::Vec2 size{body->size().x * std::abs(scale.x), body->size().y * scale.y};
        shape.body = {body->offset().x * std::abs(scale.x), body->offset().y * scale.y, size.x * 0.5f, size.y * 0.5f};
    }
    if (const CharacterRaycastSystem* probes = hero.RaycastSystem()) {
        using EnumTypes::RayDirection;
        const CharacterRaycastSystem::Probe front = probes->ProbeOf(RayDirection::Front);
        const engine::Vec2 from = ahead(front.origin);
        shape.frontX = from.x;
        shape.frontY = from.y;
        shape.frontLength = front.size.x;
        shape.frontSpread = front.size.y;
        const CharacterRaycastSystem::Probe ground = probes->ProbeOf(RayDirection::Down);
        shape.ground = box(ground.origin, ground.size);
        const CharacterRaycastSystem::Probe back = probes->ProbeOf(RayDirection::Back);
        shape.back = box(back.origin, back.size);
    }
    return shape;
}

std::optional<HeroModel::Pose> RoomPilot::PoseOf(const CharacterSnapshot& hero) {
    using Mode = HeroModel::Mode;
    HeroModel::Pose pose;
    pose.x = hero.position.x;
    pose.y = hero.position.y;
    pose.vy = hero.velocity.y;
    pose.face = hero.facing;
    pose.jumps = static_cast<unsigned char>(hero.jumpCount);
    // The state asked for is the one the next step works in; one not entered yet still has its
    // entry to make.
    const auto in = [&](MovementStates key) { return hero.state == key; };
    switch (hero.requested) {
        case MovementStates::Moveing:
            pose.mode = Mode::Run;
            pose.requested = !in(MovementStates::Moveing);
            break;
        case MovementStates::Jumping: {
            if (hero.jumpPending) return std::nullopt;
            pose.mode = Mode::Jump;
            // The apex is marked by the first step that starts falling.
            const float gravity = -engine::PhysicsWorld::gravity * hero.gravityScale;
            pose.apex = pose.vy + gravity * HeroModel::kStep < -1e-4f;
            break;
        }
        case MovementStates::Falling: {
            const MovementStates before = hero.previousRequest;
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

RoomPilot::Press RoomPilot::Decide(const CharacterSnapshot& hero, int steps, bool stepNext) {
    m_done += steps;
    m_patience = std::max(0, m_patience - 1);
    if (hero.heldInWeb) {
        // Caught in a web the hero stands still until a ground attack tears it: strike at once.
        m_plan.steps.clear();
        return Press::Attack;
    }
    if (std::exchange(m_pressed, false)) {
        // A jump still on its way to the hero reaches it with the next frame.
        m_pressesAtOnce = !(hero.requested == MovementStates::Jumping && hero.jumpPending);
        if (!m_pressesAtOnce) return Press::None;
    }
    const std::optional<HeroModel::Pose> pose = PoseOf(hero);
    if (!pose) {
        m_plan.steps.clear();
        return Press::None;
    }
    switch (m_threats.Facing(*pose, hero.hp)) {
        case MonsterThreats::Answer::Attack: return Press::Attack;
        case MonsterThreats::Answer::Jump:
            if (!stepNext) return Press::None;
            m_pressed = true;
            return Press::Jump;
        case MonsterThreats::Answer::None: break;
    }
    if (m_hazards.LootAhead(*pose)) return Press::Attack;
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

float RoomPilot::Distance(const CharacterSnapshot& hero) const {
    return m_path.Distance(hero.position.x, hero.position.y);
}

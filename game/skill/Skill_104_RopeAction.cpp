/*
 * Throws a hook upward and swings the hero from whatever it catches. UseSkill merely sets the
 * state to Shot; Update then carries it through the flight up and on to Fix and HangOn after a
 * catch, or down and back to Ready after a miss. The cast lock is taken at the catch, not at the
 * throw. EndSkill clears the rope and joint, called either after a miss or when the hero leaves
 * the hook state, and isGrappling tells it whether there is a lock to give back.
 */
#include "game/skill/Skill_104_RopeAction.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/CharacterController.h"
#include "game/character/states/StateActiveSkill_Hook.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using MovementStates = CharacterStates::MovementStates;

constexpr std::string_view SOUND_ROPE = "스킬_로프";
constexpr std::string_view HOOK_FX = "Effect/HookFX";
constexpr float kHookFxAhead = 0.2f;    // the throw's puff, ahead of the hero
constexpr float kHookFxHeight = 1.77f;  // and at the height of its raised hand

// The hero waits on the rope's hanging state: nothing else has been asked of it since.
bool Hangs(const CharacterController& hero) { return hero.CurrentMovementState() == MovementStates::Skill_Hanging; }

}  // namespace

// The rope starts hidden and with no length, as EndSkill leaves it after each use.
bool Skill_104_RopeAction::Do_Initialized() {
    if (!AbsSkill::Do_Initialized()) return false;
    ShowRope(false);
    SetRopeSize({originRopeSizeX, 0, 0});
    return true;
}

void Skill_104_RopeAction::OnEnable() { StateActiveSkill_Hook::ExitAction.Add(*this, [this] { EndSkill(); }); }

void Skill_104_RopeAction::OnDisable() { StateActiveSkill_Hook::ExitAction.Remove(*this); }

void Skill_104_RopeAction::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("originRopeSizeX", originRopeSizeX);
    fields.Read("originRopeSizeY", originRopeSizeY);
    fields.Read("GrapplingObj", GrapplingObj);
    fields.Read("anchor", anchor);
    fields.Read("rope", rope);
    fields.Read("maxDistanceRope", maxDistanceRope);
    fields.Read("maxDistanceRay", maxDistanceRay);
    fields.Read("offset", offset);
}

void Skill_104_RopeAction::UseSkill() {
    m_RopeActionState = RopeActionState::Shot;
    Managers::Sound().Play(EnumTypes::Sound::Effect, SOUND_ROPE);
}

void Skill_104_RopeAction::Update() {
    CharacterController* hero = Hero();
    if (!hero) return;
    switch (m_RopeActionState) {
        case RopeActionState::Ready: break;
        case RopeActionState::Shot: RopeShoot(*hero); break;
        case RopeActionState::GoesUp: RopeGoesUp(*hero); break;
        case RopeActionState::GoesDown: RopeGoesDown(*hero); break;
        case RopeActionState::Fix: RopeFix(*hero); break;
        // EndSkill leaves the state at HangOn when the hero lets go, so isGrappling is what stops
        // the rope from turning until the next throw.
        case RopeActionState::HangOn:
            if (isGrappling) HangOn(*hero);
            break;
    }
}

void Skill_104_RopeAction::RopeShoot(CharacterController& hero) {
    const engine::Vec3 at = hero.transform().position();
    // Reduced to exactly 1 or -1 because it also serves as the puff's x scale; a look of 0 counts
    // as left.
    const float look = hero.LookDirection().x > 0 ? 1.0f : -1.0f;
    if (engine::GameObject* puff = Managers::Resource().Instantiate(HOOK_FX)) {
        puff->transform.SetPosition({at.x + look * kHookFxAhead, at.y + kHookFxHeight, at.z});
        puff->transform.localScale = {look, 1, 1};
    }
    ShowRope(true);
    transform().SetPosition({at.x, at.y + kHookStart, at.z});
    m_RopeActionState = RopeActionState::GoesUp;
    // RopeGoesUp catches only a hero in this state, so without it each throw would miss.
    hero.SetState(MovementStates::Skill_Hanging);
}

void Skill_104_RopeAction::RopeGoesUp(CharacterController& hero) {
    const engine::Vec3 heroAt = hero.transform().position();
    engine::Vec3 at = transform().position();
    // Measured before the hook moves, so the rope's length and the limit below trail the hook by
    // one update, while the ray starts from its new place.
    const float height = at.y - heroAt.y;
    at.y += kHookSpeed * engine::Time::deltaTime();
    transform().SetPosition(at);
    SetRopeSize({rope ? rope->size.x : originRopeSizeX, height * kFlightRopeScale, 0});

    // Only a hero still waiting on the rope is caught up: once anything else has taken it, the
    // hook rises on and falls back.
    std::array<engine::RaycastHit2D, 1> found;
    // Looks straight up over kCatchRay for objects in GrapplingObj. Assigning an empty hit
    // otherwise keeps a catch from an earlier throw from being taken for a new one.
    hit = engine::Physics2D::Raycast({at.x, at.y}, {0, 1}, kCatchRay, GrapplingObj, found) > 0 && Hangs(hero)
              ? found[0]
              : engine::RaycastHit2D{};
    if (hit) {
        transform().SetPosition({hit.point.x, hit.point.y, 0});
        m_RopeActionState = RopeActionState::Fix;
    }
    // Checked last, so at the limit the fall back wins even over a hit found in the same update.
    if (height >= maxDistanceRay) m_RopeActionState = RopeActionState::GoesDown;
}

void Skill_104_RopeAction::RopeGoesDown(CharacterController& hero) {
    engine::Vec3 at = transform().position();
    // Height is relative to the hero, so a hero moving up or down changes how soon the hook is
    // back.
    const float height = at.y - hero.transform().position().y;
    at.y -= kHookSpeed * engine::Time::deltaTime();
    transform().SetPosition(at);
    SetRopeSize({rope ? rope->size.x : originRopeSizeX, height * kFlightRopeScale, 0});
    if (height > kFallBackEnd) return;
    SetRopeSize({originRopeSizeX, 0, 0});
    ShowRope(false);
    m_RopeActionState = RopeActionState::Ready;
    EndSkill();
    // The hook missed while the hero waited for it: the hero walks on, or falls (a hero over
    // the ground but not yet on it is left as it is by UpdateState; the fall lands it).
    if (!Hangs(hero)) return;
    // UpdateState may leave the hanging state or keep it, which is why the state is tested again
    // before Falling is forced.
    hero.UpdateState();
    if (Hangs(hero)) hero.SetState(MovementStates::Falling);
}

void Skill_104_RopeAction::RopeFix(CharacterController& hero) {
    TakeCastLock();
    // If entering the state anew raises ExitAction, EndSkill hides the rope but keeps the lock, as
    // isGrappling is still false. Showing the rope and setting the flag therefore come afterwards.
    hero.SetState(MovementStates::Skill_Hanging);
    ShowRope(true);
    isGrappling = true;

    // Each catch adds a new joint to the hero's object, and EndSkill removes it; joint2D is the
    // link between the two.
    engine::DistanceJoint2D& joint = hero.gameObject().AddComponent<engine::DistanceJoint2D>();
    joint2D = &joint;
    joint.SetAnchor({offset.x, offset.y});
    joint.SetConnectedAnchor(hit.point);
    joint.SetEnableCollision(true);
    const float hand = hero.transform().position().y + offset.y;
    // Counts height alone, not sideways distance: feet at 0, offset.y 1 and a hit at 6 give 5
    // before the limits apply. maxDistanceRope must not be less than kMinRope, or std::clamp is
    // undefined.
    const float length = std::clamp(hit.point.y - hand, kMinRope, maxDistanceRope);
    joint.SetDistance(length);

    const engine::Vec3 point{hit.point.x, hit.point.y, 0};
    transform().SetPosition(point);
    if (rope) rope->transform().SetPosition(point);
    SetRopeSize({rope ? rope->size.x : originRopeSizeX, length * kHangRopeScale * originRopeSizeY, 0});

    hero.ResetJumpCount();
    // Starts the swing towards the side the hero faces; the joint then bends this level push into
    // an arc.
    hero.SetVelocity({hero.LookDirection().x > 0 ? kSwingSpeed : -kSwingSpeed, 0});
    m_RopeActionState = RopeActionState::HangOn;
}

void Skill_104_RopeAction::HangOn(const CharacterController& hero) {
    if (!rope || !anchor) return;
    const engine::Vec3 hook = anchor->transform.position();
    // Taking the offset from the hook gives the same direction as adding it to the hero, so the
    // rope points from the hand, where the joint is anchored, to the hook.
    rope->transform().localRotation = CalculateAngle(hero.transform().position(), hook - offset);
}

void Skill_104_RopeAction::EndSkill() {
    // Clearing the flag while reading it gives the lock back once for each catch. EndSkill can
    // thus run twice, or after a miss, without releasing a lock this rope did not take.
    if (std::exchange(isGrappling, false)) ReleaseCastLock();
    if (rope) rope->transform().localRotation = 0;
    ShowRope(false);
    SetRopeSize({originRopeSizeX, 0, 0});
    if (engine::DistanceJoint2D* joint = joint2D.get()) {
        joint->SetEnabled(false);  // lets go at once, not at the end of the frame
        engine::Engine::Current().world().Destroy(*joint);
    }
    joint2D = nullptr;
}

void Skill_104_RopeAction::SetRopeSize(engine::Vec3 size) {
    if (rope) rope->size = {size.x, size.y};
}

float Skill_104_RopeAction::CalculateAngle(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    if (d.x == 0 && d.y == 0) return 0;
    // The angle runs counterclockwise from straight up, in degrees from 0 to 360. Straight up
    // gives 0, up and left (-1, 1) gives 45, and up and right (1, 1) gives -45, returned as 315.
    const float degrees = std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

void Skill_104_RopeAction::ShowRope(bool shown) {
    if (anchor) anchor->SetActive(shown);
    if (rope) rope->gameObject().SetActive(shown);
}

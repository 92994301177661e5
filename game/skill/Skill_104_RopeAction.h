#pragma once

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/skill/AbsSkill.h"

namespace engine {
class DistanceJoint2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class CharacterController;

// The rope (skill 104): a hook shot straight up from the hero. When it meets a catchable
// surface within reach the hero hangs from it on a rope and swings, until anything takes the
// hero out of the hanging state; when it meets nothing it falls back and the skill ends.
// The object itself is the hook in flight; its children are the hook head and the rope.
//
// The rope takes the cast lock only once the hook has caught, and gives back only that lock:
// while the hook flies another skill may be cast and must keep its own lock. Whatever takes the
// hero off the rope (a jump, an attack, a hit, another skill) has said what the hero does next,
// so letting go leaves the hero's state alone; only a hook that comes back empty while the hero
// still waits on it sends the hero on. A hook whose hanging ended while it rose catches nothing.
class Skill_104_RopeAction final : public AbsSkill {
public:
    enum class RopeActionState { Ready = 0, Shot = 1, GoesUp = 2, GoesDown = 3, Fix = 4, HangOn = 5 };

    static constexpr float kHookStart = 2;         // the hook leaves the hand this high above the feet
    static constexpr float kHookSpeed = 30;        // units per second, up and down
    static constexpr float kFlightRopeScale = 0.6f;  // rope height per unit of the hook's height
    static constexpr float kHangRopeScale = 0.41f;   // rope height per unit of rope length, times originRopeSizeY
    static constexpr float kCatchRay = 1;          // how far above the hook a surface is caught
    static constexpr float kFallBackEnd = 3;       // a falling hook this near the hero is reeled in
    static constexpr float kSwingSpeed = 15;       // the sideways push of a catch
    static constexpr float kMinRope = 0.1f;
    static constexpr float kMaxDistanceRay = 5;
    // How high above the hero's feet a surface may hang for the hook to catch it.
    static constexpr float kLowestCatch = kHookStart + kHookSpeed / 60;  // above the hook's first frame
    static constexpr float kHighestCatch = kMaxDistanceRay + kCatchRay;

    RopeActionState m_RopeActionState = RopeActionState::Ready;
    float originRopeSizeX = 0.12f;
    float originRopeSizeY = 1;
    engine::LayerMask GrapplingObj;
    engine::Weak<engine::GameObject> anchor;     // the hook head
    engine::Weak<engine::SpriteRenderer> rope;  // hangs from the hook, tiled along its height
    float maxDistanceRope = 3;
    float maxDistanceRay = kMaxDistanceRay;
    engine::Vec3 offset;  // where the rope holds the hero, in the hero's frame
    engine::Weak<engine::DistanceJoint2D> joint2D;
    engine::RaycastHit2D hit;
    bool isGrappling = false;

    bool Do_Initialized() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UseSkill() override;
    // Leaving the hanging state, or the hook reeled in: lets go of the hero and the lock it took.
    void EndSkill();
    void SetRopeSize(engine::Vec3 size);
    static float CalculateAngle(engine::Vec3 from, engine::Vec3 to);

    // originRopeSizeX, originRopeSizeY, GrapplingObj, anchor, rope, maxDistanceRope,
    // maxDistanceRay, offset
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void RopeShoot(CharacterController& hero);
    void RopeGoesUp(CharacterController& hero);
    void RopeGoesDown(CharacterController& hero);
    void RopeFix(CharacterController& hero);
    void HangOn(const CharacterController& hero);
    void ShowRope(bool shown);

    // The hero is in the hanging state this rope put it in (from the shot until it leaves).
    bool m_HoldsHero = false;
};

/*
 * Tests boxes for overlap: the hero's body against spikes, and the sword's reach against loot. The
 * constructor collects the room's objects once; Now turns the spikes still there into world boxes,
 * and Hurts tests a pose against those, asking UpAfter whether a timed trap will be up by then.
 * LootAhead reads its boxes afresh on each call.
 */
#include "game/autoplay/HazardTiming.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/loot/BreakableBox.h"
#include "game/loot/JewelBox.h"
#include "game/trap/AutoTrap.h"
#include "game/trap/Thorn.h"
#include "game/world/AbsBaseStage.h"

#include <cmath>

namespace {

constexpr float kMargin = 0.08f;  // kept clear of spikes beyond the body's own size
// The sword's reach ahead of the hero's feet, and its height (as the ground strokes place it).
constexpr float kReachFrom = 0.1f, kReachTo = 1.4f, kReachLow = 0.1f, kReachHigh = 1.4f;

template <class T>
std::vector<engine::Weak<T>> AllOf(const AbsBaseStage& room) {
    // Held weakly, so an object destroyed since reads as null and the loops below skip it.
    std::vector<engine::Weak<T>> found;
    for (T* each : room.gameObject().GetComponentsInChildren<T>()) found.emplace_back(each);
    return found;
}

using Area = HazardTiming::Area;

std::optional<Area> AreaOf(const engine::Component& owner) {
    const auto* box = owner.GetComponent<engine::BoxCollider2D>();
    if (!box) return std::nullopt;
    const engine::Vec3 at = owner.transform().position();
    return Area{at.x + box->offset().x, at.y + box->offset().y, box->size().x / 2, box->size().y / 2};
}

bool Overlap(const Area& a, float x, float y, float halfWidth, float halfHeight) {
    return std::abs(a.x - x) < a.halfWidth + halfWidth && std::abs(a.y - y) < a.halfHeight + halfHeight;
}

}  // namespace

HazardTiming::HazardTiming(const AbsBaseStage& room, const HeroModel::Shape& shape)
    : m_body(shape.body),
      m_thorns(AllOf<Thorn>(room)),
      m_traps(AllOf<AutoTrap>(room)),
      m_urns(AllOf<JewelBox>(room)),
      m_boxes(AllOf<BreakableBox>(room)) {}

bool HazardTiming::UpAfter(const AutoTrap& trap, float seconds) {
    const float cycle = trap.DurationTime + trap.CooldownTime;
    // With no cycle there is nothing to project, and fmod by zero would give NaN, so the present
    // state stands.
    if (cycle <= 0) return trap.State() == AutoTrap::TrapState::On;
    // Seconds into the cycle that starts as the trap rises.
    const float now = trap.State() == AutoTrap::TrapState::On ? trap.DurationAccumTime
                                                               : trap.DurationTime + trap.CooldownAccumTime;
    // With 2 s up and 3 s down, a trap 1 s into its cooldown is at 3; 2.5 s later, 5.5 wraps to
    // 0.5, below 2, so it is up.
    return std::fmod(now + seconds, cycle) < trap.DurationTime;
}

HazardTiming::Spikes HazardTiming::Now() const {
    Spikes spikes;
    spikes.m_body = m_body;
    for (const auto& thorn : m_thorns)
        if (const std::optional<Area> area = thorn ? AreaOf(*thorn) : std::nullopt) spikes.m_fixed.push_back(*area);
    // The place is copied, but Hurts reads the clock through the raw pointer, so the result must
    // be used before the traps move, tick on or are destroyed.
    for (const auto& trap : m_traps)
        if (const std::optional<Area> area = trap ? AreaOf(*trap) : std::nullopt)
            spikes.m_timed.push_back({*area, trap.get()});
    return spikes;
}

bool HazardTiming::Spikes::Hurts(const HeroModel::Pose& pose, float seconds) const {
    const float x = pose.x + m_body.x * pose.face, y = pose.y + m_body.y;
    const float halfWidth = m_body.halfWidth + kMargin, halfHeight = m_body.halfHeight + kMargin;
    for (const Area& area : m_fixed)
        if (Overlap(area, x, y, halfWidth, halfHeight)) return true;
    for (const Timed& timed : m_timed)
        if (UpAfter(*timed.trap, seconds) && Overlap(timed.area, x, y, halfWidth, halfHeight)) return true;
    return false;
}

bool HazardTiming::LootAhead(const HeroModel::Pose& pose) const {
    // Mirrored by face: at x 10 facing left, the centre is 9.25 and the box spans 8.6 to 9.9.
    const float x = pose.x + (kReachFrom + kReachTo) / 2 * pose.face, y = pose.y + (kReachLow + kReachHigh) / 2;
    const float halfWidth = (kReachTo - kReachFrom) / 2, halfHeight = (kReachHigh - kReachLow) / 2;
    const auto within = [&](const engine::Component& loot, const engine::Component& collider) {
        const std::optional<Area> area = AreaOf(collider);
        return loot.gameObject().activeInHierarchy() && area && Overlap(*area, x, y, halfWidth, halfHeight);
    };
    // An urn is tested by the colliders of its ObjectSpineCollision objects, though its own object
    // decides whether it is active.
    for (const auto& urn : m_urns)
        if (urn && !urn->opened())
            for (const auto* hit : urn->gameObject().GetComponentsInChildren<ObjectSpineCollision>())
                if (within(*urn, *hit)) return true;
    for (const auto& box : m_boxes)
        if (box && within(*box, *box)) return true;
    return false;
}

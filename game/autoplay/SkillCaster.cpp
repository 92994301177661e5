#include "game/autoplay/SkillCaster.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/character/CharacterSnapshot.h"
#include "game/core/Managers.h"
#include "game/monster/Monster.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

// The dashes want a monster open to a hit in their path and ground all the way; the strikes in
// place want it within the sword's reach; the back dash wants one too close and room behind; the
// defense waits for a guarded monster's blow; the barrier, which wards off nothing, goes up for
// a monster still coming; the sword wave is cast once for the room. The potion and the empty
// skill have no moment.
constexpr SkillCaster::Moment kMoments[] = {
    {.id = 101, .reach = 3.5f, .clear = 0, .onGuard = false, .carries = 4.5f, .healBelow = 0, .once = false},
    {.id = 102, .reach = 1.6f, .clear = 0, .onGuard = false, .carries = 0, .healBelow = 0, .once = false},
    {.id = 103, .reach = 0, .clear = 0, .onGuard = false, .carries = 0, .healBelow = 0.6f, .once = false},
    {.id = 105, .reach = 1.6f, .clear = 0, .onGuard = false, .carries = 0, .healBelow = 0, .once = false},
    {.id = 106, .reach = 1.0f, .clear = 0, .onGuard = false, .carries = -3.5f, .healBelow = 0, .once = false},
    {.id = 107, .reach = 2.5f, .clear = 0, .onGuard = false, .carries = 4.5f, .healBelow = 0, .once = false},
    {.id = 108, .reach = 1.6f, .clear = 0, .onGuard = true, .carries = 0, .healBelow = 0, .once = false},
    {.id = 109, .reach = 0, .clear = 0, .onGuard = false, .carries = 0, .healBelow = 0, .once = true},
    {.id = 110, .reach = 3.5f, .clear = 2.0f, .onGuard = false, .carries = 0, .healBelow = 0, .once = false},
};

constexpr float kBodyHeight = 0.75f;  // of the hero's middle above its feet
constexpr float kGroundStep = 0.5f;   // between two looks for ground along the way

struct Button {
    int slot;
    std::string_view name;
    float UI_GameScene::*cooldown;
};
constexpr std::array<Button, 2> kButtons = {{
    {UI_GameScene::ACTIVE_SKILL_1_SLOT_NUMBER, "Skill1", &UI_GameScene::skillCooldownAccumTime_1},
    {UI_GameScene::ACTIVE_SKILL_2_SLOT_NUMBER, "Skill2", &UI_GameScene::skillCooldownAccumTime_2},
}};

}  // namespace

SkillCaster::SkillCaster()
    : m_monsters(engine::LayerMask::GetMask({"Monster"})), m_ground(engine::LayerMask::GetMask({"Ground"})) {}

const SkillCaster::Moment* SkillCaster::MomentOf(int skillID) {
    const auto found = std::find_if(std::begin(kMoments), std::end(kMoments), [skillID](const Moment& m) { return m.id == skillID; });
    return found == std::end(kMoments) ? nullptr : &*found;
}

std::string_view SkillCaster::Decide(const CharacterSnapshot& hero, int maxHp) {
    using MovementStates = CharacterStates::MovementStates;
    if (m_wait > 0) --m_wait;
    if (m_wait > 0 || hero.state != MovementStates::Moveing || hero.requested != MovementStates::Moveing) return {};
    // A button still cooling down is not pressed (without the run's screen, none is).
    const auto* screen = dynamic_cast<const UI_GameScene*>(Managers::UI().SceneUI());
    const std::vector<int>& equipped = Managers::Game().EquippedSkills();
    for (const Button& button : kButtons) {
        if (button.slot >= static_cast<int>(equipped.size()) || (screen && screen->*button.cooldown > 0)) continue;
        const int skill = equipped[static_cast<std::size_t>(button.slot)];
        const Moment* moment = MomentOf(skill);
        if (!moment || !IsMoment(*moment, hero, maxHp)) continue;
        if (moment->once) m_castThisRoom = skill;
        m_wait = kPauseFrames;
        return button.name;
    }
    return {};
}

bool SkillCaster::IsMoment(const Moment& moment, const CharacterSnapshot& hero, int maxHp) const {
    if (moment.once) return m_castThisRoom != moment.id;
    if (moment.healBelow > 0) return maxHp > 0 && static_cast<float>(hero.hp) < moment.healBelow * static_cast<float>(maxHp);
    if (moment.clear > 0 && Ahead(hero.position, hero.facing, 0, moment.clear) != Sight::Nothing) return false;
    const Sight wanted = moment.onGuard ? Sight::Guarded : Sight::Open;
    return Ahead(hero.position, hero.facing, moment.clear, moment.reach) == wanted &&
           GroundAlong(hero.position, hero.facing, moment.carries);
}

SkillCaster::Sight SkillCaster::Ahead(engine::Vec3 feet, float face, float from, float to) const {
    std::array<engine::Collider2D*, 4> found{};
    const engine::Vec2 centre{feet.x + face * (from + to) * 0.5f, feet.y + kBodyHeight};
    const int count = engine::Physics2D::OverlapBox(centre, {to - from, 1.3f}, 0, m_monsters, found);
    Sight sight = Sight::Nothing;
    for (int i = 0; i < count; ++i) {
        const Monster* monster = found[static_cast<std::size_t>(i)]->gameObject().GetComponentInParent<Monster>();
        if (monster && monster->CurrentState() == EnumTypes::MonsterState::Dead) continue;
        if (monster && !monster->Rules().damagedIn.contains(monster->CurrentState())) return Sight::Guarded;
        sight = Sight::Open;
    }
    return sight;
}

bool SkillCaster::GroundAlong(engine::Vec3 feet, float face, float distance) const {
    const float direction = distance < 0 ? -face : face;
    std::array<engine::RaycastHit2D, 1> hit{};
    for (float d = 0; d <= std::abs(distance); d += kGroundStep) {
        const engine::Vec2 from{feet.x + direction * d, feet.y + 0.3f};
        if (engine::Physics2D::Raycast(from, {0, -1}, 0.6f, m_ground, hit) == 0) return false;
    }
    return true;
}

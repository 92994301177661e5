/*
 * Picks the urn's look when enabled, then waits for `_hitArea` to report a weapon collider. That
 * hit draws one jewel, which selects both the smashing animation and the reward, and a later
 * skeleton event destroys the object. The inherited `_isCollision` flag keeps a second hit from
 * paying again.
 */
#include "game/loot/JewelBox.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/Tag.h"
#include "game/loot/LootRewards.h"

namespace {

// What each jewel gives: gold (to the purse and the run's loot) and, but for plain gold, one of
// its kind in the run's loot.
struct Reward {
    int gold;
    std::optional<EnumTypes::TreasureType> jewel;
};

// Looked up with at(), which throws on a missing key, so each JewelType needs an entry here and in
// `open_AnimationName`.
const std::map<JewelBox::JewelType, Reward> kRewards = {
    {JewelBox::JewelType::Gold, {5, std::nullopt}},
    {JewelBox::JewelType::Amber, {10, EnumTypes::TreasureType::Amber}},
    {JewelBox::JewelType::Emerald, {30, EnumTypes::TreasureType::Emerald}},
    {JewelBox::JewelType::Ruby, {50, EnumTypes::TreasureType::Ruby}},
};

}  // namespace

const std::map<JewelBox::JewelType, std::string_view> JewelBox::open_AnimationName = {
    {JewelType::Gold, "urn_all/urn_ex_all/urn_ex_2"},
    {JewelType::Amber, "urn_all/urn_ex_all/urn_ex_3"},
    {JewelType::Emerald, "urn_all/urn_ex_all/urn_ex_4"},
    {JewelType::Ruby, "urn_all/urn_ex_all/urn_ex_5"},
};

// The base runs first because it finds the skeleton that PlayOnce needs. A drawn look overwrites
// Random, so enabling the urn again keeps it.
void JewelBox::OnEnable() {
    OpeningBox::OnEnable();
    if (_hitArea)
        _hitArea->ColliderEnterEvent.Add(*this, [this](engine::Collider2D& other) { HandleSpineColliderEnterEvent(other); });
    if (_treasureShape == JewelBoxShape::Random)
        _treasureShape = static_cast<JewelBoxShape>(engine::Random::Get().Range(0, 4) + 1);
    // Shapes count from 1 and the array from 0: Urn_3 is 3, so it reads index 2, "urn_all/urn_3".
    PlayOnce(idle_AnimationName[static_cast<std::size_t>(_treasureShape) - 1]);
}

void JewelBox::OnDisable() {
    OpeningBox::OnDisable();
    if (_hitArea) _hitArea->ColliderEnterEvent.Remove(*this);
}

void JewelBox::HandleSpineColliderEnterEvent(engine::Collider2D& collider) {
    if (_isCollision || collider.gameObject().tag != Tag::TAG_WEAPON_COLLIDER) return;
    LootRewards::Count(&PlayerData::Achievements::OpenJarsCount);
    _isCollision = true;
    Managers::Sound().Play(EnumTypes::Sound::Effect, "항아리공격");
    const auto jewel = static_cast<JewelType>(engine::Random::Get().Range(0, 4));
    PlayOnce(open_AnimationName.at(jewel));
    ShowEffect();
    const Reward& reward = kRewards.at(jewel);
    if (reward.jewel) LootRewards::AddToRun(*reward.jewel, 1);
    LootRewards::AddGold(reward.gold);
}

// Matches any event name that contains "end", not just an exact name.
void JewelBox::HandleSpineAnimationEvent(const engine::Event& e) {
    if (e.name.find("end") != std::string::npos) gameObject().world().Destroy(gameObject());
}

void JewelBox::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("_treasureShape", _treasureShape);
    fields.Read("_hitArea", _hitArea);
}

/*
 * Paints one result tile from a treasure kind and a count. SetData only stores the two; Init binds
 * the widgets, paints them through Refresh and starts the effect, so the data has to be set before
 * the first frame or Refresh called again after it.
 */
#include "game/ui/UI_GameResultItem.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprites.h"
#include "game/data/Database.h"

#include <string>
#include <utility>

namespace {

// The frame and the icon of each kind, as the treasure art names them.
std::pair<const std::string*, const std::string*> ArtOf(EnumTypes::TreasureType treasure) {
    // The returned pointers refer into the database's own strings, so nothing is copied.
    const GSSO_GameData::TreasureRes& art = Database::Instance()->GameData.TreasureResource;
    using T = EnumTypes::TreasureType;
    switch (treasure) {
        case T::Gold: return {&art.GoldFrame, &art.GoldIcon};
        case T::PowerPoint: return {&art.PowerPointFrame, &art.PowerPointIcon};
        case T::Gem: return {&art.GemFrame, &art.GemIcon};
        // Ruby and Amber share the gold frame and Emerald the gem frame; only their icons differ.
        case T::Ruby: return {&art.GoldFrame, &art.RubyIcon};
        case T::Amber: return {&art.GoldFrame, &art.AmberIcon};
        case T::Emerald: return {&art.GemFrame, &art.EmeraldIcon};
    }
    // A value outside the listed kinds gives two nulls, which SetSprite ignores.
    return {nullptr, nullptr};
}

// A missing widget or an empty path leaves the sprite that is already there.
void SetSprite(engine::Image* image, const std::string* path) {
    if (image && path && !path->empty()) image->sprite = engine::Engine::Current().sprites().Load(*path);
}

}  // namespace

void UI_GameResultItem::SetData(EnumTypes::TreasureType treasure, int count) {
    m_TreasureType = treasure;
    m_ItemCount = count;
}

bool UI_GameResultItem::Init() {
    if (!UI_Base::Init()) return false;
    BindObject<Objects>(false);
    BindImage<Images>(false);
    BindText<Texts>(false);
    Refresh();
    ShowEffect();
    return true;
}

void UI_GameResultItem::Refresh() {
    const auto [frame, icon] = ArtOf(m_TreasureType);
    SetSprite(GetImage(Images::Frame), frame);
    SetSprite(GetImage(Images::ItemIcon), icon);
    if (engine::Text* count = GetText(Texts::ItemCountText)) count->text = std::to_string(m_ItemCount);
}

void UI_GameResultItem::ShowEffect() {
    if (engine::GameObject* effect = GetObject(Objects::Effect))
        if (engine::Animator* animator = effect->GetComponent<engine::Animator>()) animator->SetTrigger("triggerResultItemFX");
}

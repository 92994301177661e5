/*
 * Shows one equip slot of the hero as locked, empty or equipped. Refresh derives the state from
 * the hero's level and SkillID, and ChangeState stores it and switches the matching objects on or
 * off. Nothing here watches SkillID or the level, so whoever changes either must call Refresh
 * afterwards. A tap plays the click sound and passes the slot to the OnItemClick listeners, which
 * decide what happens.
 */
#include "game/ui/meta/UI_SkillSlotItem.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/Sprites.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"

#include <algorithm>

namespace {

// Slot numbers count from 1 while the table counts from 0, so slot 1 reads index 0. A number
// outside the table gives null, which callers must check.
const GSSO_GameData::SkillSlotInfo* SlotInfo(int slotNumber) {
    const auto& slots = Database::Instance()->GameData.SkillSlotInfos;
    return slotNumber >= 1 && slotNumber <= static_cast<int>(slots.size()) ? &slots[static_cast<std::size_t>(slotNumber - 1)]
                                                                           : nullptr;
}

}  // namespace

void UI_SkillSlotItem::ReadFields(const engine::TemplateFields& fields) { fields.Read("SlotNumber", SlotNumber); }

bool UI_SkillSlotItem::Init() {
    if (!UI_Base::Init()) return false;
    BindObject<Objects>(false);
    BindImage<Images>(false);
    BindText<Texts>(false);
    BindButton<Buttons>(false);
    if (!SlotInfo(SlotNumber))
        Log::Show("UI_SkillSlotItem : the game data has no skill slot " + std::to_string(SlotNumber) + "; it stays locked",
                  Log::ColorType::Red);
    if (engine::Button* button = GetButton(Buttons::SoltButton))
        BindEvent(button->gameObject(), *this, [this] {
            Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1);
            OnItemClick.Invoke(*this);
        });
    // Both calls look up bound objects, so they come after the binds. The border is no part of
    // SlotState, so Refresh never changes the selection.
    DeselectSlot();
    Refresh();
    return true;
}

int UI_SkillSlotItem::OpenSlotLevel() const {
    const GSSO_GameData::SkillSlotInfo* info = SlotInfo(SlotNumber);
    return info ? info->OpenSlotLevel : 0;
}

bool UI_SkillSlotItem::IsSlotOpenTheLevel() const {
    // The null check matters: OpenSlotLevel gives 0 for a slot without data, a level the hero
    // would pass, and the slot would open instead of staying locked.
    return SlotInfo(SlotNumber) && Managers::Game().CharacterLevel() >= OpenSlotLevel();
}

void UI_SkillSlotItem::Refresh() {
    // The lock is tested first, so a slot holding a skill still shows as locked below its level.
    // With an opening level of 10, a hero at level 9 sees "Lv. 10" whatever SkillID is.
    ChangeState(!IsSlotOpenTheLevel() ? SlotState::Locked : SkillID != 0 ? SlotState::Equip : SlotState::Empty);
}

void UI_SkillSlotItem::ChangeState(SlotState state) {
    m_SlotState = state;
    ShowObject(Objects::LockSlot, state == SlotState::Locked);
    // The empty slot's object stays on for Equip too; the icon and frame are switched on in
    // addition to it.
    ShowObject(Objects::EmptySlot, state != SlotState::Locked);
    ShowObject(Objects::EquipSkillIcon, state == SlotState::Equip);
    ShowObject(Objects::EnableFrame, state == SlotState::Equip);
    if (state == SlotState::Locked)
        if (engine::Text* label = GetText(Texts::OpenLvText)) label->text = "Lv. " + std::to_string(OpenSlotLevel());
    if (state == SlotState::Equip) ShowEquippedIcon();
}

// Picks the bright or dim icon by whether the skill is among the learned ones. With no matching
// product, no image or an empty path it returns early and the image keeps its former sprite.
void UI_SkillSlotItem::ShowEquippedIcon() {
    const auto& products = Database::Instance()->GameData.SkillProducts;
    const auto product = std::find_if(products.begin(), products.end(),
                                      [this](const GSSO_GameData::SkillProduct& p) { return p.SkillID == SkillID; });
    engine::Image* icon = GetImage(Images::EquipSkillIcon);
    if (product == products.end() || !icon) return;
    const std::vector<int>& learned = Managers::Game().LearnedSkillIDs();
    const bool owned = std::find(learned.begin(), learned.end(), SkillID) != learned.end();
    const std::string& path = owned ? product->IconEnableSprite : product->IconDisableSprite;
    if (path.empty()) return;
    icon->sprite = engine::Engine::Current().sprites().Load(path);
    icon->SetNativeSize();
}

void UI_SkillSlotItem::ShowObject(Objects object, bool shown) {
    if (engine::GameObject* found = GetObject(object)) found->SetActive(shown);
}

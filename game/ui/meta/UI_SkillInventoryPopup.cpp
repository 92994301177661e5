/*
 * Lets the player choose, buy and equip a skill for one slot of the hero, given by
 * m_SelectSlotNumber. Init reads the slot from the game data, makes a tile per skill and picks the
 * first selection; from then on m_CurrentSelectedItem decides what the texts and the purchase
 * button show. A tapped tile reports to HandleSkillInventoryItemClick, which equips a learned
 * skill, while the purchase button leads to LearnedSkill, which pays and equips in one go. Both
 * write the slot through PutInSlot, redraw the tiles and the hero popup, and save the game.
 */
#include "game/ui/meta/UI_SkillInventoryPopup.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFormat.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GamesServicesManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTween.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"

#include <algorithm>

namespace {

// The active group lays its tiles out in rows of this many, this far apart (centre to centre).
constexpr int kActiveColumns = 4;
constexpr engine::Vec2 kActivePitch{140, 140};

// Rows are centred on the width of a full row, or of the single short row, and grow downwards.
// With 6 tiles there are 4 columns, so index 0 lies at (-210, 0) and index 5, in row 1 and column
// 1, at (-70, -140). With 2 tiles the x values are -70 and 70. A shorter last row starts at the
// left edge rather than being centred.
engine::Vec2 ActiveTilePosition(int index, int count) {
    const int columns = std::min(count, kActiveColumns);
    const int row = index / kActiveColumns;
    const int column = index % kActiveColumns;
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kActivePitch.x,
            -static_cast<float>(row) * kActivePitch.y};
}

void PlayClick() { Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1); }

}  // namespace

bool UI_SkillInventoryPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindObject<Objects>(true);
    BindButton<Buttons>(false);
    BindText<Texts>(false);
    BindButtonEvent(Buttons::BackButton, [this] { OnClickBackButton(); });
    BindButtonEvent(Buttons::PurchaseButton, [this] { OnClickPurchaseButton(); });

    if (engine::GameObject* active = GetObject(Objects::InventoryActiveGroup))
        for (engine::Transform* placeholder : active->transform.children())
            engine::Engine::Current().world().Destroy(placeholder->gameObject());
    // The passive group's children are kept and give the layout: the first passive skill takes the
    // first marker's position, and so on. Reading them after CreateItems would count the new tiles
    // as markers too.
    if (engine::GameObject* passive = GetObject(Objects::InventoryPassiveGroup))
        for (engine::Transform* marker : passive->transform.children())
            if (auto* rect = marker->gameObject().GetComponent<engine::RectTransform>())
                m_PassiveSkillPos.push_back(rect->anchoredPosition);

    const GSSO_GameData::SkillSlotInfo* slot = SlotInfo();
    if (!slot) {
        Log::Show("UI_SkillInventoryPopup : the game data has no skill slot " + std::to_string(m_SelectSlotNumber),
                  Log::ColorType::Red);
        // Still a successful Init: the popup opens without tiles and its back button works. With
        // no tile selected, a purchase tap does nothing.
        return true;
    }
    const bool active = slot->SlotType == GSSO_GameData::SlotType::Active;
    if (engine::GameObject* group = GetObject(Objects::InventoryActiveGroup)) group->SetActive(active);
    if (engine::GameObject* group = GetObject(Objects::InventoryPassiveGroup)) group->SetActive(!active);
    CreateItems(*slot);
    SelectInitialItem();
    Refresh();
    return true;
}

void UI_SkillInventoryPopup::CreateItems(const GSSO_GameData::SkillSlotInfo& slot) {
    const bool active = slot.SlotType == GSSO_GameData::SlotType::Active;
    engine::GameObject* group = GetObject(active ? Objects::InventoryActiveGroup : Objects::InventoryPassiveGroup);
    if (!group) return;
    int count = static_cast<int>(slot.SkillIDs.size());
    // Passive tiles need one marker each. With 5 skills and 4 markers, count drops to 4, which
    // keeps the lookup in m_PassiveSkillPos below within its range.
    if (!active && count > static_cast<int>(m_PassiveSkillPos.size())) {
        Log::Show("UI_SkillInventoryPopup : slot " + std::to_string(m_SelectSlotNumber) + " lists " + std::to_string(count) +
                      " passive skills but the popup has " + std::to_string(m_PassiveSkillPos.size()) +
                      " markers; the rest are not shown",
                  Log::ColorType::Red);
        count = static_cast<int>(m_PassiveSkillPos.size());
    }
    for (int i = 0; i < count; ++i) {
        auto* item = Managers::UI().MakeSubItem<UI_SkillInventoryItem>(&group->transform);
        if (!item) return;
        // The tile needs its skill and slot before SelectInitialItem searches by skill id and
        // before the tile's Init draws them.
        item->Initialized(slot.SkillIDs[static_cast<std::size_t>(i)], m_SelectSlotNumber, slot.SlotType);
        if (auto* rect = item->gameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = active ? ActiveTilePosition(i, count) : m_PassiveSkillPos[static_cast<std::size_t>(i)];
        item->OnItemClick.Add(*this, [this](UI_SkillInventoryItem& tapped) { HandleSkillInventoryItemClick(tapped); });
        m_SkillInventoryItemAll.push_back(item);
    }
}

// Selects the skill already in the slot, or the first tile when the slot is empty; id 0, or a slot
// beyond the equipped list, means empty. An equipped skill that has no tile leaves nothing
// selected.
void UI_SkillInventoryPopup::SelectInitialItem() {
    const std::vector<int>& equipped = Managers::Game().EquippedSkills();
    const auto index = static_cast<std::size_t>(m_SelectSlotNumber - 1);
    const int skill = index < equipped.size() ? equipped[index] : 0;
    if (skill != 0) {
        const auto found = std::find_if(m_SkillInventoryItemAll.begin(), m_SkillInventoryItemAll.end(),
                                        [skill](const auto& item) { return item && item->m_SkillID == skill; });
        if (found != m_SkillInventoryItemAll.end()) m_CurrentSelectedItem = *found;
    } else if (!m_SkillInventoryItemAll.empty() && m_SkillInventoryItemAll.front()) {
        m_CurrentSelectedItem = m_SkillInventoryItemAll.front();
        // Set here because the first tile is not equipped, so its Init would otherwise draw it
        // without a border. An equipped tile finds that out for itself.
        m_CurrentSelectedItem->IsSelected = true;
    }
}

// Slot numbers start at 1, so slot 1 is entry 0. A number outside the list gives null, which
// callers have to check.
const GSSO_GameData::SkillSlotInfo* UI_SkillInventoryPopup::SlotInfo() const {
    const auto& slots = Database::Instance()->GameData.SkillSlotInfos;
    return m_SelectSlotNumber >= 1 && m_SelectSlotNumber <= static_cast<int>(slots.size())
               ? &slots[static_cast<std::size_t>(m_SelectSlotNumber - 1)]
               : nullptr;
}

// The opening level itself is enough: a slot with level 10 is open to a hero at level 10. An
// unknown slot counts as closed.
bool UI_SkillInventoryPopup::IsSlotOpen() const {
    const GSSO_GameData::SkillSlotInfo* slot = SlotInfo();
    return slot && Managers::Game().CharacterLevel() >= slot->OpenSlotLevel;
}

// Null both when no tile is selected and when the game data has no row for the skill. The text
// updates then leave the old text standing.
const GSSO_GameData::SkillProduct* UI_SkillInventoryPopup::SelectedProduct() const {
    return m_CurrentSelectedItem ? UI_SkillInventoryItem::Product(m_CurrentSelectedItem->m_SkillID) : nullptr;
}

void UI_SkillInventoryPopup::Refresh() {
    RefreshHeroInfo();
    UpdatePurchaseButton();
    UpdateSkillNameText();
    UpdateSkillPriceText();
    UpdateDescriptonText();
}

void UI_SkillInventoryPopup::RefreshHeroInfo() {
    if (UI_HeroInfoPopup* hero = Managers::UI().FindPopup<UI_HeroInfoPopup>()) hero->Refresh();
}

void UI_SkillInventoryPopup::WriteText(Texts text, std::string value) {
    if (engine::Text* label = GetText(text)) label->text = std::move(value);
}

void UI_SkillInventoryPopup::UpdateSkillNameText() {
    if (const GSSO_GameData::SkillProduct* product = SelectedProduct()) WriteText(Texts::SkillNameText, product->SkillName);
}

void UI_SkillInventoryPopup::UpdateSkillPriceText() {
    if (const GSSO_GameData::SkillProduct* product = SelectedProduct())
        WriteText(Texts::SkillPriceText, std::to_string(product->SkillPrice));
}

void UI_SkillInventoryPopup::UpdateDescriptonText() {
    if (const GSSO_GameData::SkillProduct* product = SelectedProduct()) WriteText(Texts::DescriptonText, product->Description);
}

void UI_SkillInventoryPopup::UpdatePurchaseButton() {
    const GSSO_GameData::SkillSlotInfo* slot = SlotInfo();
    engine::Text* unlock = GetText(Texts::UnlockConditionsText);
    engine::GameObject* completed = GetObject(Objects::PurchaseCompleted);
    if (unlock && slot)
        unlock->text = engine::Format("<color=#FF12EC>NÍVEL\nDE PERSONAGEM {0}</color>\nDESBLOQUEADO", slot->OpenSlotLevel);
    // Both marks are hidden first, so at most one of them is visible at the end, whichever tile
    // was selected before.
    if (unlock) unlock->gameObject().SetActive(false);
    if (completed) completed->SetActive(false);
    if (!m_CurrentSelectedItem || !slot) return;
    if (!IsSlotOpen()) {
        if (engine::Button* purchase = GetButton(Buttons::PurchaseButton)) purchase->gameObject().SetActive(false);
        if (unlock) unlock->gameObject().SetActive(true);
        // Leaving here keeps the completed mark off, so a learned skill viewed in a closed slot
        // shows the level condition instead.
        return;
    }
    if (UI_SkillInventoryItem::IsOwned(m_CurrentSelectedItem->m_SkillID) && completed) completed->SetActive(true);
}

// Gold equal to the price is enough. Without a selected product the answer is false.
bool UI_SkillInventoryPopup::HasRequiredGold() const {
    const GSSO_GameData::SkillProduct* product = SelectedProduct();
    return product && Managers::Game().Gold() >= product->SkillPrice;
}

void UI_SkillInventoryPopup::OnClickPurchaseButton() {
    if (!SelectedProduct()) return;
    if (!HasRequiredGold()) {
        ShowShortage(GetText(Texts::SkillPriceText));
        return;
    }
    // Stops a repeated tap on a learned skill from charging again and listing the skill twice.
    if (UI_SkillInventoryItem::IsOwned(m_CurrentSelectedItem->m_SkillID)) return;
    LearnedSkill();
    Managers::GamesServices().CheckUnlockAchievementLearnSkill();
    // Saved last, so the new skill, the gold spent and the filled slot reach the save together;
    // LearnedSkill does not save by itself.
    Managers::Game().SaveGame();
}

// Relies on OnClickPurchaseButton having checked the gold and the ownership, as neither is checked
// again here. With 500 gold and a price of 300, 200 remain.
void UI_SkillInventoryPopup::LearnedSkill() {
    const GSSO_GameData::SkillProduct* product = SelectedProduct();
    if (!product) return;
    const int skill = product->SkillID;
    GameManager& game = Managers::Game();
    // A copy is extended and handed back through the setter, because the getter's list is
    // read-only here.
    std::vector<int> learned = game.LearnedSkillIDs();
    learned.push_back(skill);
    game.SetLearnedSkillIDs(std::move(learned));
    game.SetGold(game.Gold() - product->SkillPrice);
    // The purchase equips at once, replacing whatever the slot held. It precedes RefreshItems
    // because the tiles read the equipped list to place their label.
    PutInSlot(skill);
    RefreshItems();
    m_OnBuySkill.Invoke(skill);
    ShowUpgradeEffect(*m_CurrentSelectedItem);
    Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_HERO_UPGRADE, 1, 1);
    Refresh();
    AnalyticsManager::Instance()->LogEvent_Skill_Equipped(skill);
}

// The effect becomes a child of the tile, centred on its anchor, and its tweens are started by
// hand. If it can't be made, just the animation is lost, as the purchase has already been applied.
void UI_SkillInventoryPopup::ShowUpgradeEffect(UI_SkillInventoryItem& item) {
    engine::GameObject* effect = Managers::Resource().Instantiate(UI_HeroInfoPopup::kUpgradeEffect, &item.transform());
    if (!effect) return;
    if (auto* rect = effect->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {};
    for (UiTween* tween : effect->GetComponentsInChildren<UiTween>(true)) tween->Play();
}

// Runs inside the tile's click, before the tile draws its own border. A skill not yet learned is
// merely selected, so its name, price and description appear and the equipped list stays
// unchanged.
void UI_SkillInventoryPopup::HandleSkillInventoryItemClick(UI_SkillInventoryItem& item) {
    m_CurrentSelectedItem = &item;
    UpdateSkillNameText();
    UpdateSkillPriceText();
    UpdateDescriptonText();
    const int skill = item.m_SkillID;
    // A slot closed at the hero's level takes no skill, active or passive.
    if (UI_SkillInventoryItem::IsOwned(skill) && IsSlotOpen()) {
        // The whole list is searched, not just this slot, so tapping a passive skill that already
        // sits here also ends in the log line, with no new save.
        const std::vector<int>& equipped = Managers::Game().EquippedSkills();
        // One active skill may sit in both active slots; a passive one works only once.
        if (item.SlotType == GSSO_GameData::SlotType::Passive &&
            std::find(equipped.begin(), equipped.end(), skill) != equipped.end())
            Log::Show("이미 장착된 스킬입니다", Log::ColorType::LightBlue);
        else
            Equip(skill);
    }
    // Clears the tapped tile as well; it puts its border back once this handler returns.
    for (const engine::Weak<UI_SkillInventoryItem>& tile : m_SkillInventoryItemAll)
        if (tile) tile->DeselectBorder();
    // Needed after equipping: the tile that held the slot before loses its label and the new one
    // gains it.
    RefreshItems();
    Refresh();
}

void UI_SkillInventoryPopup::Equip(int skillID) {
    Managers::Sound().Play(EnumTypes::Sound::UI, kEquipSound, 1, 1);
    // Comes before the hero popup's refresh and the save, since both are meant to see the new
    // skill.
    PutInSlot(skillID);
    if (UI_HeroInfoPopup* hero = Managers::UI().FindPopup<UI_HeroInfoPopup>()) {
        hero->Refresh();
        hero->EquipSkill(skillID);
    }
    Managers::Game().SaveGame();
    AnalyticsManager::Instance()->LogEvent_Skill_Equipped(skillID);
}

// Changes a copy and hands it back. The list grows when the slot lies beyond its end and is never
// shortened: with {5} equipped and slot 3 edited, it becomes {5, 0, 0} and then {5, 0, skillID},
// where 0 marks an empty slot. The slot number must be at least 1; Init makes tiles just for a
// slot that SlotInfo accepts, so calls from a tile or a purchase meet this.
void UI_SkillInventoryPopup::PutInSlot(int skillID) {
    GameManager& game = Managers::Game();
    std::vector<int> equipped = game.EquippedSkills();
    equipped.resize(std::max(equipped.size(), static_cast<std::size_t>(m_SelectSlotNumber)));
    equipped[static_cast<std::size_t>(m_SelectSlotNumber - 1)] = skillID;
    game.SetEquippedSkills(std::move(equipped));
}

void UI_SkillInventoryPopup::RefreshItems() {
    for (const engine::Weak<UI_SkillInventoryItem>& tile : m_SkillInventoryItemAll)
        if (tile) tile->Refresh();
}

void UI_SkillInventoryPopup::OnClickBackButton() {
    PlayClick();
    // The hero popup may not be open; if it is, its slot borders are cleared because no slot is
    // being edited any more.
    if (UI_HeroInfoPopup* hero = Managers::UI().FindPopup<UI_HeroInfoPopup>()) hero->DeselectBorderAll();
    ClosePopupUI();
}

// Takes the button's path, so the back key also clicks and clears the hero popup's borders.
void UI_SkillInventoryPopup::OnBackKey() { OnClickBackButton(); }

void UI_SkillInventoryPopup::OnDisable() {
    UI_Popup::OnDisable();
    // Raised from OnDisable rather than from the back button, so listeners also hear of a popup
    // that is disabled in some other way.
    m_ClosePopup.Invoke();
}

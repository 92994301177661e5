#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Weak.h"
#include "engine/core/Math.h"
#include "game/data/GSSO_GameData.h"
#include "game/ui/UI_Popup.h"
#include "game/ui/meta/UI_SkillInventoryItem.h"

#include <vector>

// The skills one equip slot of the hero info may take, as tiles: the active ones in a grid, the
// passive ones on the template's markers. It shows the selected skill's name, price and
// description, sells a skill for gold (equipping it at once into the slot), and equips a skill
// already owned with a tap, as long as the slot is open at the hero's level.
class UI_SkillInventoryPopup final : public UI_Popup {
public:
    UI_ENUM(Objects, InventoryActiveGroup, InventoryPassiveGroup, PurchaseCompleted);
    UI_ENUM(Buttons, BackButton, PurchaseButton);
    UI_ENUM(Texts, SkillNameText, SkillPriceText, DescriptonText, UnlockConditionsText);

    static constexpr std::string_view kEquipSound = "스킬교체사운드";
    static constexpr std::string_view kTileTemplate = "UI/SubItem/UI_SkillInventoryItem";

    engine::Listeners<int> m_OnBuySkill;  // after a purchase, with the skill bought
    engine::Listeners<> m_ClosePopup;     // when the popup goes

    void SetSlotNumber(int slotNumber) { m_SelectSlotNumber = slotNumber; }
    int SlotNumber() const { return m_SelectSlotNumber; }
    bool Init() override;
    void OnDisable() override;
    void OnBackKey() override;

    void Refresh();
    void OnClickBackButton();
    void OnClickPurchaseButton();
    bool HasRequiredGold() const;
    void LearnedSkill();
    void HandleSkillInventoryItemClick(UI_SkillInventoryItem& item);
    void UpdatePurchaseButton();
    void UpdateSkillNameText();
    void UpdateSkillPriceText();
    void UpdateDescriptonText();

    const std::vector<engine::Weak<UI_SkillInventoryItem>>& Items() const { return m_SkillInventoryItemAll; }
    UI_SkillInventoryItem* SelectedItem() const { return m_CurrentSelectedItem.get(); }

private:
    const GSSO_GameData::SkillSlotInfo* SlotInfo() const;
    bool IsSlotOpen() const;
    const GSSO_GameData::SkillProduct* SelectedProduct() const;
    void CreateItems(const GSSO_GameData::SkillSlotInfo& slot);
    void SelectInitialItem();
    void Equip(int skillID);
    void PutInSlot(int skillID);  // EquippedSkills of this slot
    void RefreshItems();
    void RefreshHeroInfo();
    void ShowUpgradeEffect(UI_SkillInventoryItem& item);
    void WriteText(Texts text, std::string value);

    int m_SelectSlotNumber = 1;
    std::vector<engine::Vec2> m_PassiveSkillPos;  // the passive markers, in order
    engine::Weak<UI_SkillInventoryItem> m_CurrentSelectedItem;
    std::vector<engine::Weak<UI_SkillInventoryItem>> m_SkillInventoryItemAll;
};

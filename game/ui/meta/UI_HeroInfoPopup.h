#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"
#include "game/ui/UI_Popup.h"
#include "game/ui/meta/UI_SkillInventoryPopup.h"
#include "game/ui/meta/UI_SkillSlotItem.h"

#include <vector>

// The lobby's hero tab: the hero's level on a twelve-step gauge, the stats of this level with
// the gains of the next (shown only when the upgrade is affordable), the upgrade's three costs,
// the power points against their cost, the upgrade itself (asking for a store review on
// reaching level 2), and the four equip slots.
class UI_HeroInfoPopup final : public UI_Popup {
public:
    static constexpr int kLevelSteps = 12;
    static constexpr int kSlots = 4;

    UI_ENUM(Objects, BlackBG, PowerPointUI, GoldUI, DiaUI, LvPanel, PowerPointSlider, ReviewPoopup, Slot_1, Slot_2,
            Slot_3, Slot_4, InformationPanel, SkillInventoryPanel, LevelStep_1, LevelStep_2, LevelStep_3, LevelStep_4,
            LevelStep_5, LevelStep_6, LevelStep_7, LevelStep_8, LevelStep_9, LevelStep_10, LevelStep_11, LevelStep_12);
    UI_ENUM(Buttons, BackButton, HeroInfoButton, SkillInventoryButton, UpgradeButton, UpgradeMaxButton, SettingButton,
            ReviewYesButton, ReviewNoButton);
    UI_ENUM(Texts, LvText, CombatPowerText, HealthText, AttackPowerText, DefenseText, ReqDiaCountText,
            ReqPowerPointCountText, ReqGoldCountText, PowerPointCountText);

    // The upgrade effect shown on the level panel.
    static constexpr std::string_view kUpgradeEffect = "Effect/UI_Effect_UpgradeFX";

    bool Init() override;

    void Refresh();
    // Whether the player holds the upgrade's gold, power points and gems.
    static bool CanAffordUpgrade();
    void EquipSkill(int skillID);
    void DeselectBorderAll();
    bool IsOpenSkillInventoryPopup() const;
    const std::vector<engine::Weak<UI_SkillSlotItem>>& SlotItems() const { return m_SkillSlotItemList; }

    void OnClickBackButton();
    void OnClickUpgradeButton();
    // Opens the skill inventory for the slot (closing the one an earlier tap opened, if on top).
    void HandleClickSlotButton(UI_SkillSlotItem& slot);
    void HandlerBuySkill(int skillID);
    void HandleCloseSkillInventoryPopup();

private:
    void Show(Objects object, bool shown);
    void ShowUpgradeEffect();
    void BlinkCost(Texts cost, engine::CoroutineId& blink);

    std::vector<engine::Weak<UI_SkillSlotItem>> m_SkillSlotItemList;
    engine::Weak<UI_SkillSlotItem> m_CurrentSlotItem;
    engine::Weak<UI_SkillInventoryPopup> m_SkillInventoryPopup;
    engine::Weak<engine::GameObject> m_upgradeEffect;  // the last one shown
    engine::CoroutineId m_goldBlink = 0;
    engine::CoroutineId m_powerPointBlink = 0;
};

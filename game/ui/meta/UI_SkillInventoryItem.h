#pragma once

#include "engine/core/Listeners.h"
#include "game/data/GSSO_GameData.h"
#include "game/ui/UI_Base.h"

// One skill tile of the skill inventory: the skill's icon (bright once learned) in its active or
// passive frame, the selection border, and the label marking the skill equipped in the slot
// being edited. Tapping it raises OnItemClick, then the tile shows itself selected.
class UI_SkillInventoryItem final : public UI_Base {
public:
    UI_ENUM(Buttons, UI_SkillInventoryItem);
    UI_ENUM(Images, SkillIcon, SelectedBorder, DisableFrame, EnableFrame);
    UI_ENUM(Texts, SelectedText);

    engine::Listeners<UI_SkillInventoryItem&> OnItemClick;
    int m_SelectSlotNumber = 1;
    int m_SkillID = 0;
    bool IsSelected = false;
    GSSO_GameData::SlotType SlotType = GSSO_GameData::SlotType::Active;

    // The skill's row of the shop's skill list; null when the game data has none.
    static const GSSO_GameData::SkillProduct* Product(int skillID);
    static bool IsOwned(int skillID);

    bool Init() override;
    void Initialized(int skillID, int selectSlotNumber, GSSO_GameData::SlotType slotType);

    // Frames, icon and label.
    void Refresh();
    void SelectedBorder();
    void DeselectBorder();
    void SelectedText();
    void DeselectText();
    // Border and label on.
    void EquippedSkill();

private:
    bool IsEquippedInSlot() const;
    void UpdateSkillFrame();
    void UpdateIcon();
    void SetSprite(Images image, const std::string& path);
    void ShowImage(Images image, bool shown);
};

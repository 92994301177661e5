#pragma once

#include "engine/core/Listeners.h"
#include "game/ui/UI_Base.h"

// One of the hero's four equip slots in the hero info: locked below its opening level (with
// "Lv. n"), empty, or showing its equipped skill's icon (bright once learned). Tapping it raises
// OnItemClick.
class UI_SkillSlotItem final : public UI_Base {
public:
    enum class SlotState { Locked = 0, Empty = 1, Equip = 2 };

    UI_ENUM(Objects, SelectedBorder, LockSlot, EmptySlot, EnableFrame, EquipSkillIcon);
    UI_ENUM(Images, EnableFrame, EquipSkillIcon);
    UI_ENUM(Texts, OpenLvText);
    UI_ENUM(Buttons, SoltButton);

    engine::Listeners<UI_SkillSlotItem&> OnItemClick;
    int SlotNumber = 1;  // authored: n for Slot_n
    int SkillID = 0;     // 0: none

    bool Init() override;
    void ReadFields(const engine::TemplateFields& fields) override;

    void Refresh();
    void ChangeState(SlotState state);
    SlotState State() const { return m_SlotState; }
    void SelectedSlot() { ShowObject(Objects::SelectedBorder, true); }
    void DeselectSlot() { ShowObject(Objects::SelectedBorder, false); }
    bool IsSlotOpenTheLevel() const;
    int OpenSlotLevel() const;

private:
    void ShowObject(Objects object, bool shown);
    void ShowEquippedIcon();

    SlotState m_SlotState = SlotState::Empty;
};

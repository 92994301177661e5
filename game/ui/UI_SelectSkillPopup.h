#pragma once

#include "engine/core/Listeners.h"
#include "game/ui/UI_Popup.h"

#include <array>

struct SkillData;

// The in-run skill choice: it pauses the run and lists every active skill of the hero's job;
// the player picks one of the first three equip slots, then a skill for it, and confirms. The
// choices are written into the equipped-skill list and given to the hero (a skill it already
// has rises one level). Slots left alone keep their skill.
class UI_SelectSkillPopup final : public UI_Popup {
public:
    UI_ENUM(Buttons, SelectButton, SkillEquipSlot_1, SkillEquipSlot_2, SkillEquipSlot_3, Selectable_Skill_1,
            Selectable_Skill_2, Selectable_Skill_3, Selectable_Skill_4, Selectable_Skill_5, Selectable_Skill_6,
            Selectable_Skill_7, Selectable_Skill_8);
    UI_ENUM(Images, SkillIcon1_Mask, SkillIcon2_Mask, SkillIcon3_Mask, EquippedSkillIcon_1, EquippedSkillIcon_2,
            EquippedSkillIcon_3, SelectedSlot_1, SelectedSlot_2, SelectedSlot_3);
    UI_ENUM(Texts, SkillNameText);

    static constexpr int kSlots = 3;
    static constexpr int kSelectableSkills = 8;

    int m_SelectedSlot = 0;                      // 1..3, 0 before the player picks one
    std::array<int, kSlots> m_EquippedSkillIDs{};  // per slot; 0 leaves the slot as it is
    engine::Listeners<> ClosePopupAction;          // after the confirm button closed the popup

    bool Init() override;
    // The popup has no back routine of its own: the key opens the settings above it.
    void OnBackKey() override;

    void OnClickEquippedSkillButton(int slot);
    void OnClickSelectSkillButton(int selectSkillNuimber, const SkillData& skillData);
    void OnClickSelectionCompleteButton();
    void EnableButtonSelectedImage(int slot);
    void DisableButtonSelectedImage();
};

/*
 * Lets the player put the current job's active skills into equip slots while the run is paused.
 * Init stops the run and wires the buttons; a slot click picks the target, and a skill click then
 * records its id in m_EquippedSkillIDs. Those choices stay inside the popup until
 * OnClickSelectionCompleteButton merges them into the game's equipped list, gives them to the
 * hero, closes the popup and runs ClosePopupAction.
 */
#include "game/ui/UI_SelectSkillPopup.h"

#include "engine/Engine.h"
#include "engine/render/Sprites.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/skill/SkillController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameScene.h"

#include <cstddef>

namespace {

using Buttons = UI_SelectSkillPopup::Buttons;
using Images = UI_SelectSkillPopup::Images;

constexpr std::string_view SOUND_OPEN = "클리어사운드";

// Slot n (1..3) is its button, its icon and its highlight.
Buttons SlotButton(int slot) { return static_cast<Buttons>(static_cast<int>(Buttons::SkillEquipSlot_1) + slot - 1); }
// These casts need the numbered enumerators to stand next to each other in order: slot 3 is the
// value two past EquippedSkillIcon_1.
Images SlotIcon(int slot) { return static_cast<Images>(static_cast<int>(Images::EquippedSkillIcon_1) + slot - 1); }
Images SlotHighlight(int slot) { return static_cast<Images>(static_cast<int>(Images::SelectedSlot_1) + slot - 1); }
// Counts from 0, unlike the slots: index 0 is Selectable_Skill_1 itself.
Buttons SkillButton(int index) { return static_cast<Buttons>(static_cast<int>(Buttons::Selectable_Skill_1) + index); }

}  // namespace

bool UI_SelectSkillPopup::Init() {
    if (!UI_Popup::Init()) return false;
    GameManager& game = Managers::Game();
    // Looping effects fall silent here and are played again when the selection is confirmed.
    Managers::Sound().Pause(EnumTypes::Sound::EffectLoop);
    game.SetPause(true);
    game.GameStop();
    Managers::Sound().Play(EnumTypes::Sound::Effect, SOUND_OPEN);

    BindButton<Buttons>(false);
    BindImage<Images>(false);
    BindText<Texts>(false);

    if (engine::Button* confirm = GetButton(Buttons::SelectButton))
        BindEvent(confirm->gameObject(), *this, [this] { OnClickSelectionCompleteButton(); });
    DisableButtonSelectedImage();
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (engine::Button* button = GetButton(SlotButton(slot)))
            BindEvent(button->gameObject(), *this, [this, slot] { OnClickEquippedSkillButton(slot); });
        // Icons start off, and OnClickSelectSkillButton turns one on when its slot receives a
        // skill.
        if (engine::Image* icon = GetImage(SlotIcon(slot))) icon->SetEnabled(false);
    }

    const Database& data = *Database::Instance();
    const CharacterTypeData* job = data.CharacterData.FindCharacterType(game.SelectJobType());
    const std::size_t offered = job ? job->ActiveSkillID.size() : 0;
    for (int index = 0; index < kSelectableSkills; ++index) {
        engine::Button* button = GetButton(SkillButton(index));
        if (!button) continue;
        const auto k = static_cast<std::size_t>(index);
        // The range test also guards job: without a job, offered is 0 and the pointer is never
        // followed. With two skills, index 2 gives nullptr and its button is hidden.
        const SkillData* skill = k < offered ? SkillController::GetSkillData(job->ActiveSkillID[k]) : nullptr;
        // A job with fewer skills, or a skill without data, leaves its button out.
        button->gameObject().SetActive(skill != nullptr);
        if (!skill) continue;
        if (auto* image = button->gameObject().GetComponent<engine::Image>())
            image->sprite = engine::Engine::Current().sprites().Load(skill->IconSprite);
        // The handler keeps the pointer, not a copy, so the skill's data must stay in place for as
        // long as the button can be clicked.
        BindEvent(button->gameObject(), *this, [this, skill] { OnClickSelectSkillButton(0, *skill); });
    }
    return true;
}

void UI_SelectSkillPopup::OnBackKey() {
    // Back opens the settings instead of closing the popup, so the choice cannot be skipped with
    // that key. If the scene screen is not a UI_GameScene, the key does nothing.
    if (auto* hud = dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI())) hud->OnClickSettingButton();
}

void UI_SelectSkillPopup::OnClickEquippedSkillButton(int slot) {
    m_SelectedSlot = slot;
    // Clearing all the highlights first leaves just the newly picked slot lit.
    DisableButtonSelectedImage();
    EnableButtonSelectedImage(slot);
}

void UI_SelectSkillPopup::OnClickSelectSkillButton(int, const SkillData& skillData) {
    // A skill click counts only while a valid slot is selected.
    if (m_SelectedSlot < 1 || m_SelectedSlot > kSlots) return;
    // Slots count from 1 and the array from 0, so slot 2 writes element 1; a later pick for the
    // same slot replaces the earlier one.
    m_EquippedSkillIDs[static_cast<std::size_t>(m_SelectedSlot - 1)] = skillData.ID;
    if (engine::Text* name = GetText(Texts::SkillNameText)) name->text = skillData.SkillName;
    if (engine::Image* icon = GetImage(SlotIcon(m_SelectedSlot))) {
        icon->SetEnabled(true);
        icon->sprite = engine::Engine::Current().sprites().Load(skillData.IconSprite);
    }
}

void UI_SelectSkillPopup::OnClickSelectionCompleteButton() {
    GameManager& game = Managers::Game();
    std::vector<int> equipped = game.EquippedSkills();
    for (std::size_t index = 0; index < m_EquippedSkillIDs.size(); ++index) {
        const int skill = m_EquippedSkillIDs[index];
        // An id of 0 means that nothing was chosen for this slot, so what was equipped there
        // stays. With {5} equipped and choices {0, 0, 7}, the list grows to three entries and ends
        // as {5, 0, 7}.
        if (skill == 0) continue;
        if (equipped.size() <= index) equipped.resize(index + 1, 0);
        equipped[index] = skill;
        // The equipped list is updated even when there is no hero or skill controller to receive
        // the skill.
        if (CharacterController* hero = game.CharacterController.get(); hero && hero->Skills())
            hero->Skills()->AddCharacterSkill(skill);
    }
    game.SetEquippedSkills(std::move(equipped));
    Managers::UI().ClosePopupUI(this);
    Managers::Sound().Play(EnumTypes::Sound::EffectLoop);
    // Runs after the new skills are stored, so listeners that read the equipped list see the
    // confirmed choice.
    ClosePopupAction.Invoke();
    if (auto* hud = dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI())) hud->RefreshHpBar();
}

void UI_SelectSkillPopup::EnableButtonSelectedImage(int slot) {
    if (slot < 1 || slot > kSlots) return;
    if (engine::Image* highlight = GetImage(SlotHighlight(slot))) highlight->SetEnabled(true);
}

void UI_SelectSkillPopup::DisableButtonSelectedImage() {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (engine::Image* highlight = GetImage(SlotHighlight(slot))) highlight->SetEnabled(false);
}

#pragma once

#include "engine/core/Listeners.h"
#include "engine/ui/Button.h"
#include "game/ui/UI_Scene.h"

#include <functional>
#include <string_view>

class UI_Fader;

// The screen of a run: stage and level labels, the HP bar, the gold, the two skill buttons
// with their cooldowns, the red flash of a hit, the fader between rooms; the jump and attack
// buttons drive the hero. Keys and pad buttons press the same buttons (Space/Up/W/K or pad A
// jump; X/J or pad X attack; A and S or the shoulders cast the skills; Tab or pad Y pauses the
// run for the skill choice).
class UI_GameScene final : public UI_Scene, public engine::ClickReceiver {
public:
    UI_ENUM(Buttons, JumpButton, AttackButton, HomeButton, ArriveButton, SettingButton, Skill1, Skill2, PauseButton);
    UI_ENUM(Images, ExpBarImage, HpBarImage, Skill1_FillImage, Skill2_FillImage, Skill_Icon_1, Skill_Icon_2,
            BloodScreen);
    UI_ENUM(Texts, StageText, ExpBarText, HpBarText, CooldownTimeText1, CooldownTimeText2, GoldText);
    UI_ENUM(Objects, TopPanel, FadeImage);

    static constexpr int ACTIVE_SKILL_1_SLOT_NUMBER = 0;
    static constexpr int ACTIVE_SKILL_2_SLOT_NUMBER = 2;

    float skillCooldownTime_1 = 4, skillCooldownTime_2 = 4;
    float skillCooldownAccumTime_1 = 0, skillCooldownAccumTime_2 = 0;

    bool Init() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnClickMessage(std::string_view message) override;

    // Skill execution: the skill id in, true when the skill was cast.
    void AddEventListenerSkillButtonClick(const engine::Component& owner, std::function<bool(int)> callback);
    void SetStageText(int roomID);
    void FadeIn(std::function<void()> onFinish);
    void FadeOut(std::function<void()> onFinish);
    void RefreshHpBar();
    void RefreshUI() { RefreshHpBar(); }
    void RefreshExpBar();
    // The skill buttons show the skills now in equip slots 0 and 2, with their cooldown lengths.
    void RefreshSkillButtons();
    void ShowBloodScreen();

    void OnClickJumpButton();
    void OnClickAttackButton();
    void OnClickSkillButton(int index);
    void OnClickHomeButton();
    void OnClickArriveButton();
    void OnClickSettingButton();
    // Pauses the run under the skill choice, which resumes it when confirmed.
    void OnClickPauseButton();

private:
    struct SkillButton {
        int slot;
        Images icon, fill;
        Texts cooldownText;
        float* full;
        float* remaining;
        bool ready = false;
    };

    // One back press, one effect: the popup on top decides, else the settings open.
    void BackKey();
    void PressedKeys();
    void UpdateSkillButton(SkillButton& button);
    void EnableSkillUI(SkillButton& button);
    void DisableSkillCastUI(SkillButton& button);
    void ShowSkillReady(SkillButton& button, bool ready);
    void RefreshSkillIcon(const SkillButton& button, Buttons widget);
    int SkillIn(int slot) const;
    engine::Coroutine BloodFlash();

    UI_Fader* m_FaderUI = nullptr;
    engine::Listeners<bool(int)> m_SkillButtonClickAction;
    SkillButton m_skill1{ACTIVE_SKILL_1_SLOT_NUMBER, Images::Skill_Icon_1, Images::Skill1_FillImage,
                         Texts::CooldownTimeText1, &skillCooldownTime_1, &skillCooldownAccumTime_1};
    SkillButton m_skill2{ACTIVE_SKILL_2_SLOT_NUMBER, Images::Skill_Icon_2, Images::Skill2_FillImage,
                         Texts::CooldownTimeText2, &skillCooldownTime_2, &skillCooldownAccumTime_2};
};

#include "../GameTest.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterController.h"
#include "game/data/GSSO_SkillData.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_104_RopeAction.h"
#include "game/skill/Skill_Comp.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameScene.h"
#include "game/ui/UI_SelectSkillPopup.h"

#include <string>
#include <vector>

namespace {

using Popup = UI_SelectSkillPopup;

// A run of the game's first room with its HUD, past the entry, its equipped skills those of
// `equipped`; the Knight's skills on offer are 101 ... 108.
class UI_SelectSkillPopupTest : public GameTest {
protected:
    void StartRun(std::vector<int> equipped = {0, 0, 0}) {
        StartIn("EmptyScene");  // the managers and tables
        Managers::Game().SetEquippedSkills(std::move(equipped));
        StartIn("GameScene");
        RunFrames(80);
        ASSERT_TRUE(Managers::Game().CanInputButton);
    }
    void SetUp() override {
        GameTest::SetUp();
        StartRun();
    }
    Popup* popup() { return Managers::UI().FindPopup<Popup>(); }
    CharacterController& hero() { return *Managers::Game().CharacterController; }
    void Click(std::string_view name) { ASSERT_NE(engine().eventSystem().Click(name), nullptr) << name; }
    // Opens the popup from the HUD's button and lets it take its first frame.
    void Open() {
        Click("PauseButton");
        RunFrames(2);
        ASSERT_NE(popup(), nullptr);
    }
    // Slot n (1 ... 3) takes the k-th offered skill (1 ... 8).
    void Choose(int slot, int skill) {
        Click("SkillEquipSlot_" + std::to_string(slot));
        RunFrame();
        Click("Selectable_Skill_" + std::to_string(skill));
        RunFrame();
    }
    void Confirm() {
        Click("SelectButton");
        RunFrames(2);
    }
    bool Shown(Popup::Images image) { return popup()->GetImage(image)->enabled(); }
};

TEST_F(UI_SelectSkillPopupTest, TheHudButtonTabAndThePadsYOpenItOverAPausedRun) {
    struct Case {
        const char* way;
        std::optional<engine::Key> key;
    };
    const Case cases[] = {{"button", std::nullopt}, {"Tab", engine::Key::Tab}, {"pad Y", engine::Key::PadNorth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        StartRun();
        if (c.key) {
            engine().input().Press(*c.key);
            RunFrames(2);
        } else {
            Open();
        }
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(Managers::Game().Pause());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_FALSE(Managers::Game().CanInputButton);
        EXPECT_FALSE(hero().State.Moveing);
        EXPECT_EQ(Managers::UI().PopupStackCount(), 1);
        // Paused, the HUD's opener is refused: a second press opens no second popup.
        engine().input().Press(engine::Key::Tab);
        RunFrames(2);
        EXPECT_EQ(Managers::UI().PopupStackCount(), 1);
        // It lists the job's eight skills with their icons; no slot is highlighted or filled.
        for (Popup::Images image : {Popup::Images::SelectedSlot_1, Popup::Images::SelectedSlot_2,
                                    Popup::Images::SelectedSlot_3, Popup::Images::EquippedSkillIcon_1,
                                    Popup::Images::EquippedSkillIcon_2, Popup::Images::EquippedSkillIcon_3})
            EXPECT_FALSE(Shown(image));
        const engine::Button* eighth = popup()->GetButton(Popup::Buttons::Selectable_Skill_8);
        EXPECT_TRUE(eighth->gameObject().activeInHierarchy());
        EXPECT_TRUE(eighth->gameObject().GetComponent<engine::Image>()->sprite);
        Confirm();  // the run goes on
    }
}

TEST_F(UI_SelectSkillPopupTest, ASkillGoesIntoTheChosenSlotOnlyAndTheLastChoiceForASlotWins) {
    Open();
    Click("Selectable_Skill_3");  // no slot chosen yet: nothing happens
    RunFrame();
    EXPECT_EQ(popup()->m_EquippedSkillIDs, (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(Shown(Popup::Images::EquippedSkillIcon_1));

    Click("SkillEquipSlot_2");
    RunFrame();
    EXPECT_TRUE(Shown(Popup::Images::SelectedSlot_2));
    EXPECT_FALSE(Shown(Popup::Images::SelectedSlot_1));
    Click("Selectable_Skill_1");  // 101
    RunFrame();
    Click("Selectable_Skill_3");  // 103 replaces it
    RunFrame();
    EXPECT_EQ(popup()->m_EquippedSkillIDs, (std::array<int, 3>{0, 103, 0}));
    EXPECT_EQ(popup()->GetText(Popup::Texts::SkillNameText)->text, "Healing Strike");
    EXPECT_TRUE(Shown(Popup::Images::EquippedSkillIcon_2));
    EXPECT_FALSE(Shown(Popup::Images::EquippedSkillIcon_1));
    Click("SkillEquipSlot_3");  // the highlight moves
    RunFrame();
    EXPECT_TRUE(Shown(Popup::Images::SelectedSlot_3));
    EXPECT_FALSE(Shown(Popup::Images::SelectedSlot_2));
}

TEST_F(UI_SelectSkillPopupTest, ConfirmingWritesTheChosenSlotsGivesTheSkillsAndResumesTheRun) {
    StartRun({101, 0, 107});
    Open();
    Choose(1, 4);  // 104 over 101
    Choose(2, 5);  // 105 into the spare slot, which the HUD does not cast
    Confirm();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(Managers::Game().EquippedSkills(), (std::vector<int>{104, 105, 107}));  // slot 3 untouched
    EXPECT_TRUE(SkillController::IsAcquireSkill(104));
    EXPECT_TRUE(SkillController::IsAcquireSkill(105));
    EXPECT_FALSE(Managers::Game().Pause());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Managers::Game().CanInputButton);
    RunFrames(2);
    EXPECT_TRUE(hero().State.Moveing);
    // The HUD's first skill button casts the rope now, with the rope's cooldown.
    auto* hud = dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI());
    EXPECT_FLOAT_EQ(hud->skillCooldownTime_1, SkillController::GetSkillData(104)->CooldownTime);
    Click("Skill1");
    RunFrames(2);
    EXPECT_NE(engine().world().FindObjectOfType<Skill_104_RopeAction>(), nullptr);
}

TEST_F(UI_SelectSkillPopupTest, ConfirmingASkillTheHeroHasRaisesItsLevel) {
    StartRun({102, 0, 0});
    ASSERT_EQ(SkillController::GetSkillComponent(102)->SkillLevel, 1);
    Open();
    Choose(1, 2);  // 102 again
    Choose(3, 2);  // and once more in another slot
    Confirm();
    EXPECT_EQ(SkillController::GetSkillComponent(102)->SkillLevel, 3);
    EXPECT_EQ(Managers::Game().EquippedSkills(), (std::vector<int>{102, 0, 102}));
}

TEST_F(UI_SelectSkillPopupTest, ConfirmingNothingChangesNoSkillAndResumes) {
    StartRun({101, 0, 107});
    Open();
    Confirm();
    EXPECT_EQ(Managers::Game().EquippedSkills(), (std::vector<int>{101, 0, 107}));
    EXPECT_EQ(SkillController::GetSkillComponent(101)->SkillLevel, 1);
    EXPECT_FALSE(Managers::Game().Pause());
}

TEST_F(UI_SelectSkillPopupTest, TheBackKeyLeavesThePopupAndTheRunPaused) {
    Open();
    engine().input().Press(engine::Key::Escape);
    RunFrames(2);
    EXPECT_NE(popup(), nullptr);  // it has no back routine: the settings open above it
    EXPECT_TRUE(Managers::Game().Pause());
}

}  // namespace

/*
 * Drives a real run of the game's first room through its HUD and checks what reaches the hero, the
 * popups, the labels and the save file. Input enters as named clicks, finger events, keys or
 * direct calls to the skill buttons; the tests then run frames and read the hero's state or the
 * widgets. The fixture waits until the game accepts button input, since presses before that are
 * ignored. Frames last a sixtieth of a second, so 30 of them are half a second.
 */
#include "../GameTest.h"

#include "engine/core/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/ui/TutorialHints.h"
#include "game/ui/UIManager.h"
#include "game/services/PlatformDialog.h"
#include "game/skill/SkillController.h"
#include "game/ui/UI_GameScene.h"
#include "game/ui/meta/UI_SettingPopup.h"

#include <fstream>
#include <iterator>

namespace {

// Counts the back key instead of closing, so the popup stays open until the test closes it.
class CountingPopup final : public UI_Popup {
public:
    int backPresses = 0;
    void OnBackKey() override { ++backPresses; }
};

// A run in the game's first room, with its HUD, past the entry so that the buttons count. The
// game's content is copied so that a test can add a popup of its own.
class UI_GameSceneTest : public GameFixtureTest {
protected:
    std::filesystem::path ContentRoot() override {
        std::filesystem::copy(GATEBOUND_CONTENT_DIR, contentDir(), std::filesystem::copy_options::recursive);
        return contentDir();
    }
    void SetUp() override {
        GameFixtureTest::SetUp();
        StartIn("GameScene");
        // About 1.3 s, enough for the entry to end; the checks below stop a test early if it has
        // not.
        RunFrames(80);
        ASSERT_NE(hud(), nullptr);
        ASSERT_TRUE(Managers::Game().CanInputButton);
    }
    // Looked up on each call because StartIn replaces the HUD; null if the scene's screen is of
    // another kind.
    UI_GameScene* hud() { return dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI()); }
    CharacterController& hero() { return *Managers::Game().CharacterController; }
    engine::GameObject* Click(std::string_view name) { return engine().eventSystem().Click(name); }
    // A finger on a HUD button or off it, delivered as the platform delivers it: before the
    // next frame.
    void Finger(engine::PointerInput::Phase phase, std::int64_t finger, UI_GameScene::Buttons button) {
        // The event lands on the centre of the button's rectangle, mapped from canvas to screen
        // coordinates, so it passes through the same hit test as a real touch.
        const engine::GameObject& widget = hud()->GetButton(button)->gameObject();
        const engine::Vec2 at =
            engine::PlacementOf(widget).CanvasRect().Mapped(engine::CanvasToScreen(engine().eventSystem().layout())).center();
        engine().input().Pointer(phase, finger, at);
    }
    void Teach(std::vector<TutorialHints::Hint> hints) {
        // Replaces the room's own hints, so only those of the test can show. A newly started scene
        // needs this call again.
        hud()->gameObject().GetComponentInChildren<TutorialHints>()->hints = std::move(hints);
    }
    // The words of the jump button's hint, empty while it is hidden.
    std::string JumpHint() {
        const engine::GameObject& bubble = hud()->transform().Find("TutorialHints/JumpHint")->gameObject();
        return bubble.activeInHierarchy() ? bubble.GetComponentInChildren<engine::Text>()->text : "";
    }
    bool LooksPressed(UI_GameScene::Buttons button) {
        const engine::Button* widget = hud()->GetButton(button);
        // An exact comparison: the tint must have reached the pressed colour, not be on its way to
        // it.
        return widget->targetGraphic->tint == widget->pressedColor;
    }
    std::string Text(UI_GameScene::Texts which) { return hud()->GetText(which)->text; }
};

TEST_F(UI_GameSceneTest, TheJumpAndAttackButtonsKeysAndPadDriveTheHero) {
    ASSERT_NE(Click("JumpButton"), nullptr);
    RunFrames(2);
    EXPECT_EQ(hero().JumpCount(), 1);
    // The hero is still in the air, so this press counts as the second jump; landing would have
    // set the count back to 0.
    engine().input().Press(engine::Key::PadSouth);  // the pad's A: the second jump
    RunFrames(2);
    EXPECT_EQ(hero().JumpCount(), 2);
    ASSERT_NE(Click("AttackButton"), nullptr);
    RunFrames(2);
    // The attack button gives an air attack here because the hero is jumping; on the ground the X
    // key gives GroundAttack below.
    EXPECT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::JumpAttack);

    RunFrames(120);  // landed and running again
    engine().input().Press(engine::Key::X);
    RunFrames(2);
    EXPECT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::GroundAttack);

    Managers::Game().CanInputButton = false;  // between rooms the buttons do nothing
    // Gives the ground attack time to end, so that only the flag can be what stops the jump.
    RunFrames(60);
    Click("JumpButton");
    RunFrames(2);
    EXPECT_EQ(hero().JumpCount(), 0);
}

TEST_F(UI_GameSceneTest, AFingerOnJumpJumpsInTheFrameThatTakesItWithoutWaitingForTheRelease) {
    using Phase = engine::PointerInput::Phase;
    using Buttons = UI_GameScene::Buttons;
    Finger(Phase::Down, 1, Buttons::JumpButton);
    // A single frame on purpose: the jump must start in the frame that takes the finger, with no
    // release sent yet.
    RunFrame();
    EXPECT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::Jumping);
    EXPECT_EQ(hero().JumpCount(), 1);
    RunFrame();  // the look follows the held finger
    EXPECT_TRUE(LooksPressed(Buttons::JumpButton));
    RunFrames(5);
    // If the release also counted as a press, the hero, still in the air, would jump again and the
    // count would be 2.
    Finger(Phase::Up, 1, Buttons::JumpButton);  // the release is no second press
    RunFrames(2);
    EXPECT_EQ(hero().JumpCount(), 1);
    EXPECT_FALSE(LooksPressed(Buttons::JumpButton));
}

TEST_F(UI_GameSceneTest, TwoFingersHeldOnJumpAndAttackBothAct) {
    using Phase = engine::PointerInput::Phase;
    using Buttons = UI_GameScene::Buttons;
    Finger(Phase::Down, 1, Buttons::JumpButton);
    // The hero has left the ground by now, so the second finger's attack must become a JumpAttack.
    RunFrames(3);
    Finger(Phase::Down, 2, Buttons::AttackButton);  // the first finger still on jump
    RunFrame();
    EXPECT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::JumpAttack);
    RunFrame();
    EXPECT_TRUE(LooksPressed(Buttons::JumpButton));
    EXPECT_TRUE(LooksPressed(Buttons::AttackButton));
    // Release and new press arrive before the same frame. They must not cancel out: the count
    // rises to 2, and the second finger's hold on attack is untouched.
    Finger(Phase::Up, 1, Buttons::JumpButton);
    Finger(Phase::Down, 1, Buttons::JumpButton);  // jump again while attack is held
    RunFrame();
    EXPECT_EQ(hero().JumpCount(), 2);
    EXPECT_TRUE(LooksPressed(Buttons::AttackButton));
}

TEST_F(UI_GameSceneTest, ATutorialHintShowsWhenItCanBeFollowedUntilItIsAndNeverAgain) {
    using Hint = TutorialHints::Hint;
    using enum TutorialHints::Moment;
    using enum TutorialHints::Deed;
    // Both hints use the same bubble, so the words tell which one is showing. The second string is
    // the preferences key that marks a hint as followed.
    const std::vector<Hint> hints = {Hint{1001, "TutorialHint.Jump", "JumpHint", "Tap to jump", Running, Jump},
                                     Hint{1001, "TutorialHint.DoubleJump", "JumpHint", "Tap again", InTheAir, DoubleJump}};
    Teach(hints);
    RunFrame();
    EXPECT_EQ(JumpHint(), "Tap to jump");
    Click("JumpButton");
    RunFrames(3);
    // The jump fulfils the first hint and puts the hero in the air, which is the second hint's
    // moment, so the bubble changes its words at once.
    EXPECT_EQ(JumpHint(), "Tap again");
    EXPECT_TRUE(engine::Preferences::Get().HasKey("TutorialHint.Jump"));
    engine().input().Press(engine::Key::Space);
    RunFrames(2);
    EXPECT_EQ(JumpHint(), "");
    // The hero is running again, the first hint's moment, yet the bubble stays hidden because the
    // hint has been followed.
    RunFrames(120);  // landed and running again
    EXPECT_EQ(JumpHint(), "");

    StartIn("GameScene");  // the next time the room is played
    // The new scene has a new HUD, so the hints are given again; only the stored preferences can
    // keep them hidden.
    Teach(hints);
    // Long enough for the hero to be running, so an empty bubble does not just mean that the
    // moment has not come.
    RunFrames(80);
    EXPECT_EQ(JumpHint(), "");
}

TEST_F(UI_GameSceneTest, AWallHintShowsWhileTheHeroSlidesDownAWallUntilItJumpsOff) {
    Teach({TutorialHints::Hint{1001, "TutorialHint.WallJump", "JumpHint", "Jump off", TutorialHints::Moment::OnAWall,
                               TutorialHints::Deed::WallJump}});
    RunFrame();
    EXPECT_EQ(JumpHint(), "");  // running: not yet
    hero().transform().SetPosition({22.2f, 8, 0});  // in the air against the room's right wall
    // The frame in which the slide begins is not fixed, so this waits up to 2 s for it and the
    // assertion below catches a hero that never slid.
    for (int frame = 0; frame < 120 && hero().CurrentMovementState() != CharacterStates::MovementStates::WallSliping;
         ++frame)
        RunFrame();
    ASSERT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::WallSliping);
    // One more frame lets the hints see the new state.
    RunFrame();
    EXPECT_EQ(JumpHint(), "Jump off");
    Click("JumpButton");
    RunFrames(2);
    EXPECT_EQ(JumpHint(), "");
    EXPECT_TRUE(engine::Preferences::Get().HasKey("TutorialHint.WallJump"));
}

TEST_F(UI_GameSceneTest, APopupAboveTheHudSwallowsThePressAndTakesTheBackKey) {
    // Anchors from 0 to 1 with no size of its own stretch the image over the whole canvas, so it
    // lies over the jump button.
    WriteContent("Prefabs/UI/Popup/CountingPopup.json", R"({"name": "CountingPopup", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 0, 0.5]}]})");
    CountingPopup* popup = Managers::UI().ShowPopupUI<CountingPopup>();
    ASSERT_NE(popup, nullptr);
    RunFrame();
    Click("JumpButton");
    RunFrames(2);
    EXPECT_EQ(hero().JumpCount(), 0);

    engine().input().Press(engine::Key::Escape);
    RunFrame();
    // The popup hears the key exactly once, and the HUD does not open the settings as well.
    EXPECT_EQ(popup->backPresses, 1);
    EXPECT_EQ(Managers::UI().FindPopup<UI_SettingPopup>(), nullptr);

    // Without an argument this closes the top popup, after which the same key reaches the HUD.
    Managers::UI().ClosePopupUI();
    RunFrame();
    engine().input().Press(engine::Key::Escape);  // nothing above: the settings
    RunFrame();
    EXPECT_NE(Managers::UI().FindPopup<UI_SettingPopup>(), nullptr);
}

TEST_F(UI_GameSceneTest, APlatformDialogTakesTheKeysTheHudWouldHear) {
    // Every answer is kept, so a callback that ran twice would show as an extra entry.
    std::vector<bool> answers;
    ASSERT_NE(PlatformDialog::Ask({"Title", "Text", "Buy", "Cancel"}, [&answers](bool accepted) { answers.push_back(accepted); }),
              nullptr);
    RunFrame();
    engine().input().Press(engine::Key::PadSouth);  // the dialog's accept, not a jump
    // More frames than the two a pad jump needs in the first test, so a press that leaked through
    // would show in the jump count.
    RunFrames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(hero().JumpCount(), 0);

    ASSERT_NE(PlatformDialog::Ask({"Title", "Text", "Buy", "Cancel"}, [&answers](bool accepted) { answers.push_back(accepted); }),
              nullptr);
    RunFrame();
    engine().input().Press(engine::Key::Escape);  // the dialog's decline, not the settings
    RunFrame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Managers::UI().FindPopup<UI_SettingPopup>(), nullptr);
}

TEST_F(UI_GameSceneTest, TheLabelsShowTheStageTheLevelAndTheHp) {
    EXPECT_EQ(Text(UI_GameScene::Texts::StageText), "Tutorial - 1");
    EXPECT_EQ(Text(UI_GameScene::Texts::ExpBarText), "Lv. 1");
    EXPECT_EQ(Text(UI_GameScene::Texts::HpBarText), std::to_string(hero().MaxHp));
    // A quarter of the full HP leaves the bar at about 0.75; the tolerance leaves room for
    // rounding.
    hero().TakeDamage(hero().MaxHp / 4, nullptr);
    RunFrame();
    EXPECT_EQ(Text(UI_GameScene::Texts::HpBarText), std::to_string(hero().HP()));
    EXPECT_NEAR(hud()->GetImage(UI_GameScene::Images::HpBarImage)->fillAmount, 0.75f, 0.02f);
    EXPECT_GT(hud()->GetImage(UI_GameScene::Images::BloodScreen)->color.a, 0);  // the red flash
    RunFrames(30);
    EXPECT_EQ(hud()->GetImage(UI_GameScene::Images::BloodScreen)->color.a, 0);
}

TEST_F(UI_GameSceneTest, ASkillCastOnlyWhenItsCallbackSaysSoAndCoolsDownInGameTime) {
    Managers::Game().SetEquippedSkills({101, 0, 102, 0});
    bool casts = false;
    // The callback's result decides whether the press counts: false leaves the cooldown at 0, true
    // starts it. It reads casts by reference, so the test can change the answer between presses.
    hud()->AddEventListenerSkillButtonClick(*hud(), [&](int) { return casts; });
    hud()->OnClickSkillButton(0);
    EXPECT_EQ(hud()->skillCooldownAccumTime_1, 0);  // refused: still ready
    casts = true;
    hud()->OnClickSkillButton(0);
    EXPECT_EQ(hud()->skillCooldownAccumTime_1, hud()->skillCooldownTime_1);
    RunFrames(30);
    // The remaining time starts at the full cooldown and counts down, so half a second later it is
    // 0.5 less.
    EXPECT_NEAR(hud()->skillCooldownAccumTime_1, hud()->skillCooldownTime_1 - 0.5f, 0.02f);
    EXPECT_NE(Text(UI_GameScene::Texts::CooldownTimeText1).find('.'), std::string::npos);

    const float ads = Managers::Game().GamePlayTimeAccumForAds;
    const float remaining = hud()->skillCooldownAccumTime_1;
    engine::Time::SetTimeScale(0);  // a popup holds the run
    RunFrames(30);
    EXPECT_EQ(hud()->skillCooldownAccumTime_1, remaining);
    // The play time for ads runs on unscaled time: 30 frames add about 0.5 s although the cooldown
    // stands still.
    EXPECT_GT(Managers::Game().GamePlayTimeAccumForAds, ads + 0.4f);
}

// The run's own callback: a press casts the hero's skill through its registry, and a press of the
// other button while that skill runs is refused and spends no cooldown.
TEST_F(UI_GameSceneTest, ThePressesCastTheHerosSkillsOneAtATime) {
    Managers::Game().SetEquippedSkills({105, 0, 101, 0});
    // The run has already started, so the hero is given both skills by hand besides having them
    // equipped.
    hero().Skills()->AddCharacterSkill(105);
    hero().Skills()->AddCharacterSkill(101);
    hud()->OnClickSkillButton(UI_GameScene::ACTIVE_SKILL_1_SLOT_NUMBER);
    EXPECT_EQ(hud()->skillCooldownAccumTime_1, hud()->skillCooldownTime_1);
    RunFrames(2);
    ASSERT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::Skill_ThreeStepSlash);
    // The first skill is still running, so this press must neither start a cooldown nor change the
    // hero's state.
    hud()->OnClickSkillButton(UI_GameScene::ACTIVE_SKILL_2_SLOT_NUMBER);
    EXPECT_EQ(hud()->skillCooldownAccumTime_2, 0);
    EXPECT_EQ(hero().CurrentMovementState(), CharacterStates::MovementStates::Skill_ThreeStepSlash);
}

TEST_F(UI_GameSceneTest, GoingToTheBackgroundSavesOnceAndComingBackOnlyLogs) {
    // With the old file gone, one that exists after the pause must have been written by it, and
    // before any frame runs.
    std::filesystem::remove(Managers::Game().SavePath());
    engine().SetApplicationPaused(true);
    EXPECT_TRUE(log().Contains(Log::Format("이탈", Log::ColorType::Blue)));
    EXPECT_TRUE(std::filesystem::exists(Managers::Game().SavePath()));
    // Removed again, so that a second save, in the paused frames or on the return, would leave a
    // file behind.
    std::filesystem::remove(Managers::Game().SavePath());
    RunFrames(3);
    engine().SetApplicationPaused(false);
    EXPECT_TRUE(log().Contains(Log::Format("복귀", Log::ColorType::Blue)));
    EXPECT_FALSE(std::filesystem::exists(Managers::Game().SavePath()));
}

}  // namespace

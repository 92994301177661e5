/*
 * Checks the settings popup in the lobby and during a run: which panel it shows, what its toggles
 * do to the stored settings and sound channels, and how it treats the time scale. Tests open it
 * through a scene's button, by the Open helper or by sending the application to the background.
 * The popup holds the time scale at 0 while open, and the way it is left decides what the scale
 * becomes. Channels are set playing by hand beforehand, so that a stop or a resume can be seen.
 */
#include "LobbyTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/character/CharacterController.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/ui/UI_GameScene.h"
#include "game/ui/meta/UI_SettingPopup.h"

namespace {

using EnumTypes::Sound;
using Setting = UI_SettingPopup;

class UI_SettingPopupTest : public LobbyTest {
protected:
    // The time scale is static and outlasts the fixture. Some tests end with the popup still open
    // and the scale at 0, which would freeze whatever runs next.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        LobbyTest::TearDown();
    }
    // Shows the popup without a scene button, for tests where the way in does not matter.
    Setting* Open() {
        Setting* popup = Managers::UI().ShowPopupUI<Setting>();
        RunFrames(2);
        return popup;
    }
    Setting* popup() { return Managers::UI().FindPopup<Setting>(); }
    void Click(Setting::Buttons button) {
        ASSERT_NE(popup(), nullptr);
        ASSERT_NE(engine().eventSystem().Click(popup()->GetButton(button)->gameObject()), nullptr);
        RunFrames(2);
    }
    // Looks at the whole chain of parents, so a panel under a hidden parent does not count as
    // shown.
    bool Shown(Setting::Objects panel) { return popup()->GetObject(panel)->activeInHierarchy(); }
    engine::AudioSource& Channel(Sound type) { return *Managers::Sound().Channel(type); }
    // Every channel the toggles touch holds a looping clip and plays.
    void PlayAll() {
        for (Sound type : {Sound::Bgm, Sound::Effect, Sound::EffectLoop}) {
            engine::AudioSource& channel = Channel(type);
            // A channel that already has a clip keeps it; the click sound only fills an empty one,
            // as there would be nothing to play otherwise.
            if (!channel.clip) channel.clip = Managers::Sound().GetAudioClip("Sound/" + std::string(SoundName::SOUND_BUTTON_CLICK_BASIC));
            // Looping keeps a short clip from ending by itself within the next frames, which would
            // look as if the toggle had stopped it.
            channel.loop = true;
            channel.Play();
        }
    }
    const engine::Sprite& ToggleSprite(Setting::Buttons toggle) {
        return popup()->GetButton(toggle)->gameObject().GetComponent<engine::Image>()->sprite;
    }
    // A run in the game's first room, past its entry.
    void StartRun() {
        OpenLobby([](GameManager& game) { game.SetTutorialReward(true); });
        Managers::Scene().ChangeScene(EnumTypes::SceneType::GameScene);
        RunFrames(80);
        ASSERT_NE(dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI()), nullptr);
    }
};

TEST_F(UI_SettingPopupTest, TheLobbysSettingsButtonOpensTheLobbyPanelWithTheToggles) {
    OpenLobby([](GameManager& game) {
        game.SetTutorialReward(true);
        // One setting on and one off, so a single opening shows both toggle sprites.
        game.SetIsEffectSound(false);
    });
    LobbyTest::Click(UI_LobbyScene::Buttons::SettingButton);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(Shown(Setting::Objects::LobbyOptionPanel));
    EXPECT_FALSE(Shown(Setting::Objects::InGameOptionPanel));
    EXPECT_EQ(ToggleSprite(Setting::Buttons::MusicToggleButton).texture, popup()->GetToggleSprite(true).texture);
    EXPECT_EQ(ToggleSprite(Setting::Buttons::SoundToggleButton).texture, popup()->GetToggleSprite(false).texture);
    // Without this the two checks above could pass with one picture used for both states.
    EXPECT_NE(popup()->GetToggleSprite(true).texture, popup()->GetToggleSprite(false).texture);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Click(Setting::Buttons::ExitButton);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(UI_SettingPopupTest, EachToggleFlipsItsSettingAndStopsOrResumesItsOwnChannels) {
    // `setting` is a pointer to the getter, which lets one loop read a different flag for each
    // toggle.
    struct Case {
        Setting::Buttons toggle;
        bool (GameManager::*setting)() const;
        std::vector<Sound> stopped;  // by switching off
        std::vector<Sound> resumed;  // by switching on again
    };
    OpenLobby([](GameManager& game) { game.SetTutorialReward(true); });
    Open();
    // The effect toggle is not symmetrical: switching off stops Effect and EffectLoop, switching
    // on resumes Effect alone. Vibration must leave all three channels as they were.
    for (const Case& c : {Case{Setting::Buttons::MusicToggleButton, &GameManager::IsBGMSound, {Sound::Bgm}, {Sound::Bgm}},
                          Case{Setting::Buttons::SoundToggleButton, &GameManager::IsEffectSound,
                               {Sound::Effect, Sound::EffectLoop}, {Sound::Effect}},
                          Case{Setting::Buttons::VibrationToggleButton, &GameManager::IsVibration, {}, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.toggle));
        const bool before = (Managers::Game().*c.setting)();
        ASSERT_TRUE(before);
        PlayAll();
        Click(c.toggle);
        EXPECT_FALSE((Managers::Game().*c.setting)());
        EXPECT_EQ(ToggleSprite(c.toggle).texture, popup()->GetToggleSprite(false).texture);
        // Channels outside the `stopped` list must still be playing, so a toggle that silences a
        // neighbour's channel fails too.
        for (Sound type : {Sound::Bgm, Sound::Effect, Sound::EffectLoop})
            EXPECT_EQ(Channel(type).isPlaying(), std::find(c.stopped.begin(), c.stopped.end(), type) == c.stopped.end())
                << EnumTypes::kSoundNames[static_cast<std::size_t>(type)];

        // Everything is silenced by hand first, so whatever plays after the next click was started
        // by the toggle.
        for (Sound type : {Sound::Bgm, Sound::Effect, Sound::EffectLoop}) Channel(type).Stop();
        Click(c.toggle);
        EXPECT_TRUE((Managers::Game().*c.setting)());
        EXPECT_EQ(ToggleSprite(c.toggle).texture, popup()->GetToggleSprite(true).texture);
        for (Sound type : {Sound::Bgm, Sound::Effect, Sound::EffectLoop})
            EXPECT_EQ(Channel(type).isPlaying(), std::find(c.resumed.begin(), c.resumed.end(), type) != c.resumed.end())
                << EnumTypes::kSoundNames[static_cast<std::size_t>(type)];
    }
}

TEST_F(UI_SettingPopupTest, ClosingGivesBackTheTimeScaleItFound) {
    OpenLobby([](GameManager& game) { game.SetTutorialReward(true); });
    // The value 0 catches a popup that simply sets 1 on closing, and 0.5 one that knows only
    // paused and running. All three are exact as floats, so EXPECT_EQ is fit for the comparison.
    for (float before : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(before);
        engine::Time::SetTimeScale(before);  // 0: the skill selection or an offer has paused the run
        Open();
        EXPECT_EQ(engine::Time::timeScale(), 0);
        Click(Setting::Buttons::ExitButton);
        EXPECT_EQ(engine::Time::timeScale(), before);
    }
}

TEST_F(UI_SettingPopupTest, TheGamesServiceButtonsOpenItsScreens) {
    OpenLobby([](GameManager& game) { game.SetTutorialReward(true); });
    Open();
    Click(Setting::Buttons::LeaderboardButton);
    EXPECT_EQ(CountNamed("UI_GamesServicesScreen"), 1);
}

TEST_F(UI_SettingPopupTest, InARunTheHudOpensTheRunPanelWhoseContinueResumesTheLoopOnlyWithSoundOn) {
    StartRun();
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        // Set before PlayAll, which starts the channels whatever the setting says. The loop is
        // therefore playing in both rounds when the popup opens, and has to fall silent in both.
        Managers::Game().SetIsEffectSound(soundOn);
        PlayAll();
        engine().eventSystem().Click("SettingButton");
        RunFrames(2);
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(Shown(Setting::Objects::InGameOptionPanel));
        EXPECT_FALSE(Shown(Setting::Objects::LobbyOptionPanel));
        EXPECT_FALSE(Channel(Sound::EffectLoop).isPlaying());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        Click(Setting::Buttons::PlayButton);
        EXPECT_EQ(popup(), nullptr);
        // Continue starts the loop again in the first round only; with effects off it must stay
        // silent although it was playing before.
        EXPECT_EQ(Channel(Sound::EffectLoop).isPlaying(), soundOn);
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(UI_SettingPopupTest, HomeInARunGoesToTheLobbyAtFullSpeedEvenOverAnotherPause) {
    StartRun();
    // The popup now finds a scale of 0. ExitButton would give that 0 back, but Home has to end at
    // 1, or the lobby would stand still.
    engine::Time::SetTimeScale(0);  // the skill selection is open
    Managers::UI().ShowPopupUI<Setting>();
    RunFrames(2);
    Click(Setting::Buttons::HomeButton);
    RunFrames(2);
    EXPECT_EQ(engine().sceneName(), "LobbyScene");
    EXPECT_EQ(Managers::Game().CharacterController.get(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(UI_SettingPopupTest, GoingToTheBackgroundInARunOpensTheSettingsOnce) {
    StartRun();
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    RunFrames(2);
    // The settings are already open from the first pause, so the second must not stack another
    // popup: the count stays at 1.
    engine().SetApplicationPaused(true);
    RunFrames(2);
    EXPECT_EQ(Managers::UI().PopupStackCount(), 1);
    EXPECT_NE(popup(), nullptr);
}

}  // namespace

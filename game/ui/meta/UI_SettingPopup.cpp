/*
 * Runs the settings popup by pausing the game clock while enabled and turning taps into changes of
 * GameManager's settings, sounds and scene. Init wires the buttons and draws the toggles from the
 * current settings. OnEnable saves the time scale and OnDisable writes it back, so
 * m_timeScaleBefore links the two, and a handler that wants another speed afterwards changes that
 * field. Each toggle handler changes the setting, then the matching sound channel if there is one,
 * then the image.
 */
#include "game/ui/meta/UI_SettingPopup.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesManager.h"
#include "game/ui/UIManager.h"

#include <array>
#include <utility>

namespace {

using EnumTypes::Sound;

void PlayClick() { Managers::Sound().Play(Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1); }

bool InLobby() { return Managers::Scene().CurrentSceneType() == EnumTypes::SceneType::LobbyScene; }

}  // namespace

// The two sprites come from the template's fields under these exact names; GetToggleSprite later
// picks between them.
void UI_SettingPopup::ReadFields(const engine::TemplateFields& fields) {
    engine::Sprites& sprites = engine::Engine::Current().sprites();
    sprites.ReadSprite(fields, "toggleOnSprite", toggleOnSprite);
    sprites.ReadSprite(fields, "toggleOffSprite", toggleOffSprite);
}

bool UI_SettingPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindObject<Objects>(true);
    BindButton<Buttons>(true);

    const std::array<std::pair<Buttons, void (UI_SettingPopup::*)()>, 8> clicks{{
        {Buttons::ExitButton, &UI_SettingPopup::OnClickExitButton},
        {Buttons::SoundToggleButton, &UI_SettingPopup::OnClickSoundToggleButton},
        {Buttons::MusicToggleButton, &UI_SettingPopup::OnClickMusicToggleButton},
        {Buttons::VibrationToggleButton, &UI_SettingPopup::OnClickVibrationToggleButton},
        {Buttons::PlayButton, &UI_SettingPopup::OnClickPlayButton},
        {Buttons::HomeButton, &UI_SettingPopup::OnClickHomeButton},
        {Buttons::LeaderboardButton, &UI_SettingPopup::OnClickLeaderboardButton},
        {Buttons::AchievementsButton, &UI_SettingPopup::OnClickAchievementsButton},
    }};
    // The member pointer is copied into the lambda because the table is a local of Init, while the
    // handler runs long after Init has returned.
    for (const auto& [button, handler] : clicks)
        if (engine::Button* widget = GetButton(button))
            BindEvent(widget->gameObject(), *this, [this, handler = handler] { (this->*handler)(); });

    const GameManager& game = Managers::Game();
    UpdateMusicToggleImage(game.IsBGMSound());
    UpdateSoundToggleImage(game.IsEffectSound());
    UpdateVirbrationToggleImage(game.IsVibration());

    // Exactly one of the two panels is active; a scene other than the lobby gets the in-run
    // options.
    const bool lobby = InLobby();
    if (engine::GameObject* panel = GetObject(Objects::LobbyOptionPanel)) panel->SetActive(lobby);
    if (engine::GameObject* panel = GetObject(Objects::InGameOptionPanel)) panel->SetActive(!lobby);
    return true;
}

void UI_SettingPopup::OnEnable() {
    Managers::Sound().Stop(Sound::EffectLoop);
    // Must be read before the clock is stopped, otherwise the saved value would be 0 and closing
    // would leave the game frozen.
    m_timeScaleBefore = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void UI_SettingPopup::OnDisable() {
    // Done ahead of the checks below, so the clock is restored even when the managers are gone or
    // another popup is on top.
    engine::Time::SetTimeScale(m_timeScaleBefore);
    // Gone with the whole game (on quitting), there is no stack to leave.
    if (Managers::Instance() && Managers::UI().TopPopup() == this) Managers::UI().ClosePopupUI(this);
}

void UI_SettingPopup::OnClickExitButton() {
    PlayClick();
    ClosePopupUI();
    // OnEnable stopped the looping effect, so leaving by this button starts it again, but just
    // during a run and with effects switched on. The "continue" button shares this path.
    if (Managers::Game().IsEffectSound() &&
        Managers::Scene().CurrentSceneType() == EnumTypes::SceneType::GameScene)
        Managers::Sound().Play(Sound::EffectLoop);
}

void UI_SettingPopup::OnClickHomeButton() {
    PlayClick();
    Managers::Sound().Stop(Sound::EffectLoop);
    if (CharacterController* hero = Managers::Game().CharacterController.get()) hero->DestroyCharacter();
    // The run is left behind: the lobby runs at full speed whatever paused the run.
    m_timeScaleBefore = 1;
    // Has to come after m_timeScaleBefore is set to 1, since OnDisable copies that field to the
    // clock when the popup goes down with its scene.
    Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
}

void UI_SettingPopup::OnClickMusicToggleButton() {
    PlayClick();
    GameManager& game = Managers::Game();
    // Kept from before the change: the branch and the image below both depend on the old value,
    // which the setter overwrites.
    const bool wasOn = game.IsBGMSound();
    game.SetIsBGMSound(!wasOn);
    if (wasOn)
        Managers::Sound().Stop(Sound::Bgm);
    else
        Managers::Sound().Play(Sound::Bgm);
    UpdateMusicToggleImage(!wasOn);
}

void UI_SettingPopup::OnClickSoundToggleButton() {
    PlayClick();
    GameManager& game = Managers::Game();
    const bool wasOn = game.IsEffectSound();
    game.SetIsEffectSound(!wasOn);
    // Switching off silences one-shot and looping effects alike; switching on starts the one-shot
    // channel and leaves the loop to OnClickExitButton.
    if (wasOn) {
        Managers::Sound().Stop(Sound::Effect);
        Managers::Sound().Stop(Sound::EffectLoop);
    } else {
        Managers::Sound().Play(Sound::Effect);
    }
    UpdateSoundToggleImage(!wasOn);
}

void UI_SettingPopup::OnClickVibrationToggleButton() {
    PlayClick();
    GameManager& game = Managers::Game();
    game.SetIsVibration(!game.IsVibration());
    UpdateVirbrationToggleImage(game.IsVibration());
}

void UI_SettingPopup::OnClickLeaderboardButton() { Managers::GamesServices().ShowAllLeaderboardUI(); }

void UI_SettingPopup::OnClickAchievementsButton() { Managers::GamesServices().ShowAchievementUI(); }

// Looks for the image on the button's own object; without the button or the image the toggle keeps
// its look, though the setting has still changed.
void UI_SettingPopup::ShowToggle(Buttons toggle, bool on) {
    engine::Button* button = GetButton(toggle);
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->sprite = GetToggleSprite(on);
}

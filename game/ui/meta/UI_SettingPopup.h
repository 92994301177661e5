#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/UI_Popup.h"

// Music, sound effects and vibration switched on or off, the games service's leaderboard and
// achievement screens, and during a run "continue" and "home". Game time stands still while it
// is open; closing it gives back the time scale it found, so closing it over another pause (the
// skill selection, an offer) leaves the run paused.
class UI_SettingPopup final : public UI_Popup {
public:
    UI_ENUM(Objects, LobbyOptionPanel, InGameOptionPanel);
    UI_ENUM(Buttons, ExitButton, SoundToggleButton, MusicToggleButton, VibrationToggleButton, PlayButton, HomeButton,
            LeaderboardButton, AchievementsButton);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const engine::TemplateFields& fields) override;
    // The back key closes it without a sound (the lobby plays its own click first).
    void OnBackKey() override { ClosePopupUI(); }

    void OnClickExitButton();
    void OnClickPlayButton() { OnClickExitButton(); }
    void OnClickHomeButton();
    void OnClickMusicToggleButton();
    void OnClickSoundToggleButton();
    void OnClickVibrationToggleButton();
    void OnClickLeaderboardButton();
    void OnClickAchievementsButton();

    void UpdateMusicToggleImage(bool on) { ShowToggle(Buttons::MusicToggleButton, on); }
    void UpdateSoundToggleImage(bool on) { ShowToggle(Buttons::SoundToggleButton, on); }
    void UpdateVirbrationToggleImage(bool on) { ShowToggle(Buttons::VibrationToggleButton, on); }
    const engine::Sprite& GetToggleSprite(bool on) const { return on ? toggleOnSprite : toggleOffSprite; }

private:
    void ShowToggle(Buttons toggle, bool on);

    engine::Sprite toggleOnSprite;
    engine::Sprite toggleOffSprite;
    float m_timeScaleBefore = 1;  // given back on closing
};

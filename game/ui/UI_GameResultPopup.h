#pragma once

#include "engine/core/Coroutine.h"
#include "game/ui/UI_Popup.h"

class GameManager;

// The end of a run: a tile for each kind of treasure gathered, the stage reached, and the way
// back to the lobby, through an interstitial advert now and then.
class UI_GameResultPopup final : public UI_Popup {
public:
    UI_ENUM(Objects, ItemGrouop);
    UI_ENUM(Buttons, BackButton, RestartButton);
    UI_ENUM(Texts, StageText);

    static constexpr float kTileSeconds = 0.2f;  // between two tiles, in game time

    // The stage reached is taken as the popup opens: an episode's clear starts the next one's
    // count before the popup's first frame.
    void Awake() override;
    bool Init() override;
    void OnBackKey() override { OnClickBackButton(); }
    // Back to the lobby; only the first press counts.
    void OnClickBackButton();
    void OnClickRestartButton() {}
    void CreateItem();
    void RefreshStageText();

    // Whether leaving a run shows an interstitial: once the tutorial reward is taken, after
    // GameOverCountToAds results or once GamePlayTimeForAds seconds were played (the play
    // time is never reset, so from then on every return tries). Restarts the result count when
    // it says yes.
    static bool TakeInterstitialTurn(GameManager& game);

private:
    engine::Coroutine CreateItems();

    int m_stageReached = 1;  // one-based, at most the episode's last stage
    bool m_leaving = false;
};

#pragma once

#include "engine/core/Coroutine.h"
#include "game/ui/UI_Scene.h"

#include <string_view>

// The hub between runs: the episode shown with its artwork, best stage and lock board, the
// arrows between episodes, play for energy (and energy for gems or an advert when it runs
// short), the one-time reward for clearing the tutorial, the bottom tabs (hero, episode, shop)
// and settings, the energy, gold and gem counters, and the question before quitting. Escape
// or the pad's B press the back key: one press, one effect (the first row of the lobby's table).
class UI_LobbyScene final : public UI_Scene {
public:
    UI_ENUM(Objects, MiddlePanel, EnergyBuyPopup, TutorialClearPopup, ExitPopup, EnergyUI, GoldUI, DiaUI);
    UI_ENUM(Buttons, TutorialOKButton, ExitNoButton, ExitOKButton, PlayButton, HeroInfoButton, EpsodieButton,
            PurchaseShopButton, SettingButton, BuyWithGemButton, BuyWithAdsButton, ExitBuyEnergyPopupButton,
            LeftEpisodeButton, RightEpisodeButton);
    UI_ENUM(Texts, EnergyCount, EpisodeBestStageText, BuyEnergyWithGemPriceText);
    UI_ENUM(Images, EpisodeMainImage, EpisodeNumberImage, EpisodeNameImage, LockBoardImage, Background_1,
            Background_2, HeroSelectBorder, EpsodieSelectBorder, PurchaseIconSelectBorder, LockEpisodeMainImage);

    // The artwork shown for an episode the table has no lobby entry for.
    static constexpr std::string_view kMissingEpisodeSprite = "Sprites/UI/Lobby/episode_missing";

    bool Init() override;
    void Update() override;

    void RefreshUI();
    void SetLobbyBackground();
    void SetPurchaseShopBackground();
    bool HasRequiredEnergy() const;
    void ConsumeEnergy();
    void OpenEnergyPopup();
    void CloseEnergyPopup();
    void ChangeGameScene();
    void CheckClearTutorial();
    void RefreshEpisodeAnimationImage();
    void UpdateEnergyCountText();
    void UpdateEpisodeBestStageText();
    void PlayButtonSound();
    // Whether the episode shown is out of reach yet (beyond the furthest reached).
    bool IsEpisodeLocked() const;

    void OnClickPlayButton();
    void OnClickLeftEpisodeButton() { StepEpisode(-1); }
    void OnClickRightEpisodeButton() { StepEpisode(+1); }
    void OnClickBuyWithGemButton();
    void OnClickBuyWithAdsButton();
    void OnClickTutorialOKButton();
    void OnClickHeroInfoButton();
    void OnClickPurchaseShopButton();
    void OnClickEpsodieButtonButton();
    void OnClickSettingButton();
    void OnClickExitNoButton();
    void OnClickExitOKButton();
    // One back press: the first row of the lobby's table that holds.
    void BackKey();

    struct Tab;

private:
    struct BackRow;

    void StepEpisode(int step);
    void ShowEpisodeArt(int episode);
    void SelectBorder(Images border);
    void OpenTab(const Tab& tab);
    void Show(Objects panel, bool shown);
    bool Shown(Objects panel) const;
    bool TopPopupIs(std::string_view kind) const;
    bool ShopBuyPanelShown() const;
    void TopPopupBackKey();
    void CloseTopPopup();
    void BackToEpisodeTab();

    engine::CoroutineId m_priceBlink = 0;  // the running blink of the gem price
};

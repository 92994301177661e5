/*
 * Turns the player's record in GameManager and the settings of the Database into the lobby's
 * widgets, and turns clicks back into changes of that record. Init binds the widgets first, since
 * the later steps look them up through the bound enums. Handlers that spend or grant something
 * change the record, save it and then refresh the counters. The episode on view is GameManager's
 * current episode, so stepping, locking and playing agree on it. Tabs and the back key go by the
 * popup that UIManager reports on top, not by a flag of their own.
 */
#include "game/ui/meta/UI_LobbyScene.h"

#include "engine/Engine.h"
#include "engine/render/Sprites.h"
#include "engine/ui/TextFormat.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/TypeName.h"
#include "game/core/UtilsEx.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PlatformDialog.h"
#include "game/ui/AutoAnimation.h"
#include "game/ui/BackKey.h"
#include "game/ui/UIManager.h"
#include "game/ui/meta/CurrencyUI.h"
#include "game/ui/meta/EnergyUI.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"
#include "game/ui/meta/UI_PurchaseShop.h"
#include "game/ui/meta/UI_SettingPopup.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTutorialRewardGold = 500;
constexpr int kTutorialRewardPowerPoint = 10;

const GSSO_GameData& Settings() { return Database::Instance()->GameData; }

engine::Sprite SpriteAt(std::string_view path) { return engine::Engine::Current().sprites().Load(path); }

void PlayOnUI(std::string_view clip) { Managers::Sound().Play(EnumTypes::Sound::UI, clip, 1, 1); }

// Opens a tab's popup.
template <class Popup>
void OpenPopup() {
    Managers::UI().ShowPopupUI<Popup>();
}

}  // namespace

// A tab of the bottom bar: its button, the border that marks it, and the popup it opens over
// the lobby.
struct UI_LobbyScene::Tab {
    Buttons button;
    Images border;
    // TopPopupIs compares this with the class name of the top popup, without its namespace, so it
    // must be spelled exactly as the class is.
    std::string_view popup;  // the popup's kind
    void (*open)();
};

namespace {

constexpr UI_LobbyScene::Tab kHeroTab{UI_LobbyScene::Buttons::HeroInfoButton, UI_LobbyScene::Images::HeroSelectBorder,
                                      "UI_HeroInfoPopup", &OpenPopup<UI_HeroInfoPopup>};
constexpr UI_LobbyScene::Tab kShopTab{UI_LobbyScene::Buttons::PurchaseShopButton,
                                      UI_LobbyScene::Images::PurchaseIconSelectBorder, "UI_PurchaseShop", &OpenPopup<UI_PurchaseShop>};
constexpr std::string_view kSettingPopup = "UI_SettingPopup";
constexpr std::string_view kConfirmationPopup = "UI_ConfirmationPopup";
constexpr std::string_view kSkillInventoryPopup = "UI_SkillInventoryPopup";

}  // namespace

// A row of the back-key table: when `holds`, `effect`; `popupClicks` when the popup on top
// answers the press itself (with its own click).
struct UI_LobbyScene::BackRow {
    bool (*holds)(const UI_LobbyScene&);
    void (*effect)(UI_LobbyScene&);
    // Decides who plays the click: BackKey plays it before the effect unless this is set, so that
    // one press gives one click.
    bool popupClicks = false;
};

bool UI_LobbyScene::Init() {
    if (!UI_Scene::Init()) return false;
    // Set before anything is drawn, because the art, the arrows and the lock all read the current
    // episode. Starting at the furthest one reached opens the lobby on an episode that is not
    // locked.
    Managers::Game().SetCurrentEpisode(Managers::Game().BestEpisode());
    BindObject<Objects>(true);
    BindButton<Buttons>(true);
    BindText<Texts>(true);
    BindImage<Images>(true);

    // The size must match the rows: one row too many does not compile, and one too few leaves an
    // empty pair with a null handler.
    const std::array<std::pair<Buttons, void (UI_LobbyScene::*)()>, 13> clicks{{
        {Buttons::TutorialOKButton, &UI_LobbyScene::OnClickTutorialOKButton},
        {Buttons::ExitNoButton, &UI_LobbyScene::OnClickExitNoButton},
        {Buttons::ExitOKButton, &UI_LobbyScene::OnClickExitOKButton},
        {Buttons::PlayButton, &UI_LobbyScene::OnClickPlayButton},
        {Buttons::HeroInfoButton, &UI_LobbyScene::OnClickHeroInfoButton},
        {Buttons::EpsodieButton, &UI_LobbyScene::OnClickEpsodieButtonButton},
        {Buttons::PurchaseShopButton, &UI_LobbyScene::OnClickPurchaseShopButton},
        {Buttons::SettingButton, &UI_LobbyScene::OnClickSettingButton},
        {Buttons::LeftEpisodeButton, &UI_LobbyScene::OnClickLeftEpisodeButton},
        {Buttons::RightEpisodeButton, &UI_LobbyScene::OnClickRightEpisodeButton},
        {Buttons::BuyWithGemButton, &UI_LobbyScene::OnClickBuyWithGemButton},
        {Buttons::BuyWithAdsButton, &UI_LobbyScene::OnClickBuyWithAdsButton},
        {Buttons::ExitBuyEnergyPopupButton, &UI_LobbyScene::CloseEnergyPopup},
    }};
    // A button absent from the template is skipped. The handler is copied by an init capture
    // because C++17 does not let a lambda capture a structured binding by name.
    for (const auto& [button, handler] : clicks)
        if (engine::Button* widget = GetButton(button))
            BindEvent(widget->gameObject(), *this, [this, handler = handler] { (this->*handler)(); });

    UpdateEnergyCountText();
    if (engine::Text* price = GetText(Texts::BuyEnergyWithGemPriceText))
        price->text = std::to_string(Settings().GemPirceWithBuyEnergy);
    SetLobbyBackground();
    RefreshEpisodeAnimationImage();
    CheckClearTutorial();
    AnalyticsManager::Instance()->LogEvent_Funnel1_MainView();
    return true;
}

void UI_LobbyScene::Update() {
    // A platform dialog above everything takes the keys while it is shown.
    if (PlatformDialog::IsShown() || !BackKeyDown()) return;
    BackKey();
}

void UI_LobbyScene::RefreshUI() {
    for (Objects counter : {Objects::EnergyUI, Objects::GoldUI, Objects::DiaUI}) {
        engine::GameObject* object = GetObject(counter);
        if (!object) continue;
        if (auto* energy = object->GetComponent<EnergyUI>()) energy->Refresh();
        if (auto* currency = object->GetComponent<CurrencyUI>()) currency->Refresh();
    }
}

// The shop puts its own picture on the same two images while it is open, and calls this when it is
// disabled.
void UI_LobbyScene::SetLobbyBackground() {
    for (Images background : {Images::Background_1, Images::Background_2})
        if (engine::Image* image = GetImage(background)) image->sprite = SpriteAt(Settings().PurchaseShopResource.LobbyBackground);
}

void UI_LobbyScene::SetPurchaseShopBackground() {
    for (Images background : {Images::Background_1, Images::Background_2})
        if (engine::Image* image = GetImage(background))
            image->sprite = SpriteAt(Settings().PurchaseShopResource.PurchaseShopBackground);
}

// ---- The episode view

bool UI_LobbyScene::IsEpisodeLocked() const {
    const GameManager& game = Managers::Game();
    // Strictly greater: with 2 as the furthest reached, episode 2 can be played and episode 3 is
    // locked.
    return game.CurrentEpisode() > game.BestEpisode();
}

// Redraws what depends on the current episode, so it has to follow each change of that number, as
// in Init and StepEpisode.
void UI_LobbyScene::RefreshEpisodeAnimationImage() {
    const int episode = Managers::Game().CurrentEpisode();
    const int episodes = static_cast<int>(Database::Instance()->StageData.epsodieDataList.size());
    UpdateEpisodeBestStageText();
    ShowEpisodeArt(episode);
    const bool locked = IsEpisodeLocked();
    auto show = [](engine::Component* widget, bool shown) {
        if (widget) widget->gameObject().SetActive(shown);
    };
    // Each arrow is hidden at its end of the list. With 3 episodes, index 0 shows only the right
    // arrow and index 2 only the left, as 2 + 1 < 3 fails.
    show(GetButton(Buttons::LeftEpisodeButton), episode > 0);
    show(GetButton(Buttons::RightEpisodeButton), episode + 1 < episodes);
    show(GetImage(Images::EpisodeMainImage), true);
    show(GetImage(Images::LockEpisodeMainImage), false);
    // Every episode beyond the furthest reached is locked, and only those.
    show(GetImage(Images::LockBoardImage), locked);
    if (engine::Button* play = GetButton(Buttons::PlayButton)) play->interactable = !locked;
}

void UI_LobbyScene::ShowEpisodeArt(int episode) {
    const auto& art = Settings().EpisodeLobbyResource;
    const bool listed = episode >= 0 && episode < static_cast<int>(art.size());
    if (!listed)
        Log::Show("UI_LobbyScene : EpisodeLobbyResource has no entry for episode " + std::to_string(episode) +
                      "; a placeholder stands in",
                  Log::ColorType::Red);
    // An empty entry for the fallback. Both branches below name existing objects of the same type,
    // so the reference binds to the table's row or to this one without a copy.
    static const GSSO_GameData::EpisodeLobbyRes kNone;
    const GSSO_GameData::EpisodeLobbyRes& entry = listed ? art[static_cast<std::size_t>(episode)] : kNone;

    if (engine::Image* main = GetImage(Images::EpisodeMainImage))
        if (auto* animation = main->gameObject().GetComponent<AutoAnimation>()) {
            std::vector<engine::Sprite> frames;
            for (const std::string& frame : entry.EpisodeSprites) frames.push_back(SpriteAt(frame));
            // Covers both an episode without an entry and an entry whose sprite list is empty, so
            // the animation gets at least one frame.
            if (frames.empty()) frames.push_back(SpriteAt(kMissingEpisodeSprite));
            animation->setSprites(std::move(frames));
            animation->Play();
        }
    for (const auto& [widget, path] : {std::pair{Images::EpisodeNumberImage, &entry.EpisodeTitle},
                                       std::pair{Images::EpisodeNameImage, &entry.EpisodeName}})
        if (engine::Image* image = GetImage(widget)) {
            image->sprite = listed ? SpriteAt(*path) : engine::Sprite{};
            image->gameObject().SetActive(listed);
            if (listed) image->SetNativeSize();
        }
}

void UI_LobbyScene::UpdateEpisodeBestStageText() {
    const GameManager& game = Managers::Game();
    const auto& episodes = Database::Instance()->StageData.epsodieDataList;
    const int episode = game.CurrentEpisode();
    // An episode past the end of the list counts as having 0 stages, and one past the end of the
    // best-stage list as having reached 0, so neither list is read beyond its last element.
    const int stages = episode < static_cast<int>(episodes.size())
                           ? static_cast<int>(episodes[static_cast<std::size_t>(episode)].stageIDs.size())
                           : 0;
    const std::vector<int>& best = game.BestStage();
    const int reached = episode < static_cast<int>(best.size()) ? best[static_cast<std::size_t>(episode)] : 0;
    // The stage reached is capped at the stage count: 12 reached with 10 listed reads 10 / 10.
    if (engine::Text* label = GetText(Texts::EpisodeBestStageText))
        label->text = engine::Format("{0} {1} / {2}", "Estágio de maior realização\n", std::min(reached, stages), stages);
}

void UI_LobbyScene::UpdateEnergyCountText() {
    if (engine::Text* cost = GetText(Texts::EnergyCount)) cost->text = "X " + std::to_string(Settings().RequiredEnergy);
}

// Checks no range itself: the arrows hidden by RefreshEpisodeAnimationImage are what keep a step
// from going below 0 or past the last episode.
void UI_LobbyScene::StepEpisode(int step) {
    PlayButtonSound();
    GameManager& game = Managers::Game();
    game.SetCurrentEpisode(game.CurrentEpisode() + step);
    RefreshEpisodeAnimationImage();
}

// ---- Play and energy

bool UI_LobbyScene::HasRequiredEnergy() const { return Managers::Game().Energy() >= Settings().RequiredEnergy; }

// Subtracts without a check, so HasRequiredEnergy must hold before the call, as OnClickPlayButton
// makes sure. With 12 energy and a cost of 5, 7 is stored and saved before the counters are
// redrawn.
void UI_LobbyScene::ConsumeEnergy() {
    GameManager& game = Managers::Game();
    game.SetEnergy(game.Energy() - Settings().RequiredEnergy);
    game.SaveGame();
    RefreshUI();
}

// The lock is tested before the energy, so a locked episode neither costs energy nor brings up the
// energy offer. The energy is taken and saved before the scene changes, so a run is paid for even
// if it is broken off.
void UI_LobbyScene::OnClickPlayButton() {
    if (IsEpisodeLocked()) {
        Log::Show("UI_LobbyScene : episode " + std::to_string(Managers::Game().CurrentEpisode()) + " is locked",
                  Log::ColorType::Yellow);
        return;
    }
    if (!HasRequiredEnergy()) {
        OpenEnergyPopup();
        return;
    }
    ConsumeEnergy();
    ChangeGameScene();
}

void UI_LobbyScene::ChangeGameScene() { Managers::Scene().ChangeScene(EnumTypes::SceneType::GameScene); }

void UI_LobbyScene::OpenEnergyPopup() { Show(Objects::EnergyBuyPopup, true); }

void UI_LobbyScene::CloseEnergyPopup() { Show(Objects::EnergyBuyPopup, false); }

void UI_LobbyScene::OnClickBuyWithGemButton() {
    Log::Show("Energy Gem Click", Log::ColorType::Green);
    GameManager& game = Managers::Game();
    const GSSO_GameData& settings = Settings();
    // Holding exactly the price is enough: 30 gems against a price of 30 passes and leaves 0. When
    // short, the panel stays open.
    if (game.Gem() < settings.GemPirceWithBuyEnergy) {
        // Ends the blink of an earlier tap, so that two do not drive the same text. The colour is
        // then reset, as the stopped blink may have left it changed.
        StopCoroutine(m_priceBlink);
        if (engine::Text* price = GetText(Texts::BuyEnergyWithGemPriceText)) {
            price->color = {1, 1, 1, 1};
            m_priceBlink = StartCoroutine(UtilsEx::UI_CoBlinkText(*price));
        }
        Managers::Sound().Play(EnumTypes::Sound::Effect, "재화부족효과음", 1, 1);
        AnalyticsManager::Instance()->Energy_Recharge_Gem();
        return;
    }
    game.SetGem(game.Gem() - settings.GemPirceWithBuyEnergy);
    game.SetEnergy(game.Energy() + settings.EnergyCountForBuyWithGem);
    // A purchase reaches the file at once.
    game.SaveGame();
    CloseEnergyPopup();
    RefreshUI();
    Managers::UI().ShowPopupUI<UI_Popup>(kConfirmationPopup);
}

void UI_LobbyScene::OnClickBuyWithAdsButton() {
    Log::Show("Energy Ad", Log::ColorType::Green);
    // Nothing is granted by the click itself: the energy, the save and the closing of the panel
    // all wait in the callback, so the panel stays open until it runs.
    AdsManager::Instance()->ShowRewardAd(*this, [this] {
        GameManager& game = Managers::Game();
        game.SetEnergy(game.Energy() + Settings().WatchingADEnergyCount);
        // An advert's reward reaches the file at once.
        game.SaveGame();
        CloseEnergyPopup();
        RefreshUI();
        AnalyticsManager::Instance()->Energy_Recharge_AD();
    });
}

// ---- The tutorial reward

void UI_LobbyScene::CheckClearTutorial() {
    const GameManager& game = Managers::Game();
    // Due once the furthest episode has passed 0 and while the reward is still untaken. When it is
    // not due the panel is hidden explicitly, whatever state the template left it in.
    const bool due = game.BestEpisode() > 0 && !game.TutorialReward();
    if (due) PlayOnUI("결과창획득사운드");
    Show(Objects::TutorialClearPopup, due);
}

void UI_LobbyScene::OnClickTutorialOKButton() {
    GameManager& game = Managers::Game();
    Show(Objects::TutorialClearPopup, false);
    // A repeated click only closes the panel. The flag set below goes into the same save as the
    // gold and power points, which keeps the reward to one payment.
    if (game.TutorialReward()) return;
    PlayOnUI(SoundName::SOUND_BUY_PRODUCT);
    game.SetGold(game.Gold() + kTutorialRewardGold);
    game.SetPowerPoint(game.PowerPoint() + kTutorialRewardPowerPoint);
    game.SetTutorialReward(true);
    game.SaveGame();
    RefreshUI();
    SelectBorder(Images::HeroSelectBorder);
    OpenTab(kHeroTab);
}

// ---- Tabs, settings, exit

void UI_LobbyScene::SelectBorder(Images border) {
    for (Images each : {Images::HeroSelectBorder, Images::EpsodieSelectBorder, Images::PurchaseIconSelectBorder})
        if (engine::Image* image = GetImage(each)) image->gameObject().SetActive(each == border);
}

// Replaces the popup on top with the tab's own and hides the middle panel, which
// OnClickEpsodieButtonButton shows again. A tap on the tab already on top does nothing, so its
// popup is not opened twice.
void UI_LobbyScene::OpenTab(const Tab& tab) {
    if (TopPopupIs(tab.popup)) return;
    CloseTopPopup();
    Show(Objects::MiddlePanel, false);
    SelectBorder(tab.border);
    tab.open();
}

void UI_LobbyScene::OnClickHeroInfoButton() { OpenTab(kHeroTab); }

void UI_LobbyScene::OnClickPurchaseShopButton() { OpenTab(kShopTab); }

// This tab has no popup: it is the lobby itself with MiddlePanel shown, so going to it means
// closing what lies above. CloseTopPopup does nothing when no popup is left, so the second call
// may find none.
void UI_LobbyScene::OnClickEpsodieButtonButton() {
    CloseTopPopup();
    Show(Objects::MiddlePanel, true);
    // Again: a settings popup over the hero info or the shop closes both.
    CloseTopPopup();
    SelectBorder(Images::EpsodieSelectBorder);
}

void UI_LobbyScene::OnClickSettingButton() {
    PlayButtonSound();
    Managers::UI().ShowPopupUI<UI_SettingPopup>();
}

void UI_LobbyScene::OnClickExitNoButton() { Show(Objects::ExitPopup, false); }

// The root saves the game as the application quits.
void UI_LobbyScene::OnClickExitOKButton() { engine::Engine::Current().Quit(); }

void UI_LobbyScene::PlayButtonSound() { PlayOnUI(SoundName::SOUND_BUTTON_CLICK_BASIC); }

// ---- The back key

void UI_LobbyScene::BackKey() {
    using Lobby = UI_LobbyScene;
    // The order matters: what lies over something else comes before it. The shop's buy panel is
    // tested before the shop tab, or a press would leave the shop instead of closing the panel. A
    // popup that no earlier row names gets the click and nothing more, which keeps the quit
    // question from opening beneath it. The last row holds in every case, so a press with nothing
    // open asks about quitting.
    static constexpr std::array<BackRow, 9> kRows{{
        {[](const Lobby& l) { return l.Shown(Objects::EnergyBuyPopup); }, [](Lobby& l) { l.CloseEnergyPopup(); }},
        {[](const Lobby& l) { return l.TopPopupIs(kSkillInventoryPopup); }, [](Lobby& l) { l.TopPopupBackKey(); }, true},
        {[](const Lobby& l) { return l.ShopBuyPanelShown(); }, [](Lobby& l) { l.TopPopupBackKey(); }, true},
        {[](const Lobby& l) { return l.TopPopupIs(kSettingPopup); }, [](Lobby& l) { l.CloseTopPopup(); }},
        {[](const Lobby& l) { return l.TopPopupIs(kShopTab.popup) || l.TopPopupIs(kHeroTab.popup); },
         [](Lobby& l) { l.BackToEpisodeTab(); }},
        {[](const Lobby& l) { return l.TopPopupIs(kConfirmationPopup); }, [](Lobby& l) { l.CloseTopPopup(); }},
        {[](const Lobby& l) { return l.Shown(Objects::ExitPopup); }, [](Lobby& l) { l.Show(Objects::ExitPopup, false); }},
        {[](const Lobby&) { return Managers::UI().TopPopup() != nullptr; }, [](Lobby&) {}},
        {[](const Lobby&) { return true; }, [](Lobby& l) { l.Show(Objects::ExitPopup, true); }},
    }};
    for (const BackRow& row : kRows) {
        if (!row.holds(*this)) continue;
        if (!row.popupClicks) PlayButtonSound();
        row.effect(*this);
        // Stops at the first match. With the quit question open its own row closes it, and without
        // this return the last row would show it again in the same press.
        return;
    }
}

bool UI_LobbyScene::TopPopupIs(std::string_view kind) const {
    const UI_Popup* top = Managers::UI().TopPopup();
    if (!top) return false;
    // Dereferencing the pointer makes typeid give the popup's dynamic class rather than UI_Popup.
    // The text stays in a local because the view compared below points into it.
    const std::string name = TypeName(typeid(*top));
    const std::size_t scope = name.rfind("::");
    // Drops the namespace: in "game::UI_PurchaseShop" the last "::" is at 4, so the comparison
    // starts at 6. A name without one is compared whole.
    return std::string_view(name).substr(scope == std::string::npos ? 0 : scope + 2) == kind;
}

bool UI_LobbyScene::ShopBuyPanelShown() const {
    if (!TopPopupIs(kShopTab.popup)) return false;
    // The top popup cannot be null here, as TopPopupIs has just matched it. The panel is found by
    // its object name; if that changed, the back key would close the shop over an open panel.
    const engine::Transform* panel = Managers::UI().TopPopup()->transform().Find("BuyPopup");
    return panel && panel->gameObject().activeSelf();
}

void UI_LobbyScene::TopPopupBackKey() {
    if (UI_Popup* top = Managers::UI().TopPopup()) top->OnBackKey();
}

// Asks first, so callers need not know whether a popup is open.
void UI_LobbyScene::CloseTopPopup() {
    if (Managers::UI().TopPopup()) Managers::UI().ClosePopupUI();
}

void UI_LobbyScene::BackToEpisodeTab() { OnClickEpsodieButtonButton(); }

void UI_LobbyScene::Show(Objects panel, bool shown) {
    if (engine::GameObject* object = GetObject(panel)) object->SetActive(shown);
}

bool UI_LobbyScene::Shown(Objects panel) const {
    const engine::GameObject* object = GetObject(panel);
    return object && object->activeSelf();
}

/*
 * Checks the lobby scene: choosing and starting an episode, buying energy, the tutorial reward,
 * quitting and the back key. Tests set up the record, press buttons or call the scene's handlers,
 * and then compare the record, the visible panels, the scene name and often the save file. Where
 * the file is read without a shutdown, the action itself must have saved. The back key has its own
 * fixture at the end, which replaces the popups by simple ones that count the presses they
 * receive.
 */
#include "LobbyTest.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Input.h"
#include "game/core/SoundName.h"
#include "game/core/TypeName.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

using Lobby = UI_LobbyScene;

class UI_LobbySceneTest : public LobbyTest {
protected:
    // The back key arrives as Escape, and the frame that follows is the one that handles it.
    void PressBack() {
        engine().input().Press(engine::Key::Escape);
        RunFrame();
    }
    // Counts from the start of the test, so a caller interested in one press has to compare the
    // count before and after it.
    int ClicksHeard() {
        int heard = 0;
        for (const auto& played : audio().records())
            if (played.clip.find(SoundName::SOUND_BUTTON_CLICK_BASIC) != std::string::npos) ++heard;
        return heard;
    }
};

TEST_F(UI_LobbySceneTest, OnlyEpisodesBeyondTheFurthestReachedAreLockedAndCannotBePlayed) {
    struct Case {
        int best;
        int shown;
        bool locked;
        bool left, right;
    };
    // Episodes count from 0 and the last one is 2, so the left arrow is missing at 0 and the right
    // one at 2. With best 0, episode 1 can be looked at, with both arrows, but it is locked. Best
    // 2 leaves nothing locked.
    for (const Case c : {Case{0, 0, false, false, true}, Case{0, 1, true, true, true}, Case{0, 2, true, true, false},
                         Case{1, 1, false, true, true}, Case{1, 2, true, true, false}, Case{2, 2, false, true, false},
                         Case{2, 0, false, false, true}}) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", shown " + std::to_string(c.shown));
        // The lobby is opened from nothing just once. Later cases come back to it through Reopen,
        // since a case that could play has ended in GameScene.
        if (c.best == 0 && c.shown == 0) OpenLobby();
        Reopen([&](GameManager& game) {
            game.SetBestEpisode(c.best);
            game.SetTutorialReward(true);  // no reward panel over the lobby
        });
        // The lobby opens on the furthest episode reached.
        EXPECT_EQ(Managers::Game().CurrentEpisode(), c.best);
        // At most one of these loops runs. Best 2 and shown 0 means two clicks to the left, while
        // best 0 and shown 2 means two to the right.
        for (int step = c.best; step > c.shown; --step) Click(Lobby::Buttons::LeftEpisodeButton);
        for (int step = c.best; step < c.shown; ++step) Click(Lobby::Buttons::RightEpisodeButton);
        ASSERT_EQ(Managers::Game().CurrentEpisode(), c.shown);
        EXPECT_EQ(Shown(Lobby::Images::LockBoardImage), c.locked);
        EXPECT_EQ(lobby()->GetButton(Lobby::Buttons::PlayButton)->interactable, !c.locked);
        EXPECT_EQ(Shown(Lobby::Buttons::LeftEpisodeButton), c.left);
        EXPECT_EQ(Shown(Lobby::Buttons::RightEpisodeButton), c.right);
        const int energy = Managers::Game().Energy();
        // Called directly, so a locked episode must be refused by the handler as well and not only
        // by the disabled button.
        lobby()->OnClickPlayButton();
        RunFrame();
        // Four of the seven cases play and no case refills the energy, so the starting record has
        // to cover four times RequiredEnergy.
        EXPECT_EQ(Managers::Game().Energy(), c.locked ? energy : energy - settings().RequiredEnergy);
        EXPECT_EQ(engine().sceneName(), c.locked ? "LobbyScene" : "GameScene");
    }
}

TEST_F(UI_LobbySceneTest, PlaySpendsTheEnergySavesAndStartsTheRun) {
    // Holds exactly the price, which must be enough and leaves 0.
    OpenLobby([this](GameManager& game) { game.SetEnergy(settings().RequiredEnergy); });
    Click(Lobby::Buttons::PlayButton);
    EXPECT_EQ(engine().sceneName(), "GameScene");
    EXPECT_EQ(Managers::Game().Energy(), 0);
    EXPECT_EQ(Saved("Energy"), 0);
}

TEST_F(UI_LobbySceneTest, PlayWithoutEnoughEnergyOpensTheEnergyPanelAndSpendsNothing) {
    // One point short is the nearest case that must be refused.
    OpenLobby([this](GameManager& game) { game.SetEnergy(settings().RequiredEnergy - 1); });
    Click(Lobby::Buttons::PlayButton);
    EXPECT_TRUE(Shown(Lobby::Objects::EnergyBuyPopup));
    EXPECT_EQ(Managers::Game().Energy(), settings().RequiredEnergy - 1);
    EXPECT_EQ(engine().sceneName(), "LobbyScene");
    Click(Lobby::Buttons::ExitBuyEnergyPopupButton);
    EXPECT_FALSE(Shown(Lobby::Objects::EnergyBuyPopup));
}

TEST_F(UI_LobbySceneTest, EnergyForGemsIsSavedAtOnceAndAShortageSpendsNothing) {
    OpenLobby([this](GameManager& game) {
        game.SetEnergy(0);
        // One gem short. The refusal must leave gems and energy alone, play a sound and keep the
        // panel open, which the second attempt then uses.
        game.SetGem(settings().GemPirceWithBuyEnergy - 1);
    });
    lobby()->OpenEnergyPopup();
    Click(Lobby::Buttons::BuyWithGemButton);
    EXPECT_EQ(Managers::Game().Gem(), settings().GemPirceWithBuyEnergy - 1);
    EXPECT_EQ(Managers::Game().Energy(), 0);
    EXPECT_FALSE(audio().PlayedBy("Effect").empty());
    EXPECT_TRUE(Shown(Lobby::Objects::EnergyBuyPopup));

    // Now exactly the price, so the purchase goes through and leaves no gems.
    Managers::Game().SetGem(settings().GemPirceWithBuyEnergy);
    Click(Lobby::Buttons::BuyWithGemButton);
    EXPECT_EQ(Managers::Game().Gem(), 0);
    EXPECT_EQ(Managers::Game().Energy(), settings().EnergyCountForBuyWithGem);
    EXPECT_FALSE(Shown(Lobby::Objects::EnergyBuyPopup));
    EXPECT_EQ(Saved("Gem"), 0);
    EXPECT_EQ(Saved("Energy"), settings().EnergyCountForBuyWithGem);
}

TEST_F(UI_LobbySceneTest, EnergyForAnAdvertIsSavedAtOnce) {
    OpenLobby([](GameManager& game) { game.SetEnergy(0); });
    // The advert service answers from its own thread.
    auto runUntil = [this](const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // The order matters: the advert has to be loaded before it is bought with, and open before it
    // can be closed. The energy is then awaited, as it need not arrive with the click.
    runUntil([this] { return log().Contains("Rewarded ad loaded"); });
    lobby()->OpenEnergyPopup();
    Click(Lobby::Buttons::BuyWithAdsButton);
    runUntil([this] { return log().Contains("Rewarded ad full screen content opened"); });
    // The player closes the advert.
    ASSERT_NE(engine().eventSystem().Click("CloseButton"), nullptr);
    runUntil([] { return Managers::Game().Energy() != 0; });
    EXPECT_EQ(Managers::Game().Energy(), settings().WatchingADEnergyCount);
    EXPECT_EQ(Saved("Energy"), settings().WatchingADEnergyCount);
    EXPECT_FALSE(Shown(Lobby::Objects::EnergyBuyPopup));
}

TEST_F(UI_LobbySceneTest, TheTutorialRewardIsOfferedUntilTakenAndGivenOnce) {
    // The offer depends on the furthest episode: at 0 there is none, and reaching episode 1 brings
    // it.
    OpenLobby([](GameManager& game) { game.SetBestEpisode(0); });
    EXPECT_FALSE(Shown(Lobby::Objects::TutorialClearPopup));

    Reopen([](GameManager& game) {
        game.SetBestEpisode(1);
        game.SetGold(100);
    });
    EXPECT_TRUE(Shown(Lobby::Objects::TutorialClearPopup));
    Click(Lobby::Buttons::TutorialOKButton);
    // The handler is called past the button. The reward is 500 gold, so 100 becomes 600; a second
    // payment would make it 1100.
    lobby()->OnClickTutorialOKButton();  // a second press on its way out
    EXPECT_FALSE(Shown(Lobby::Objects::TutorialClearPopup));
    EXPECT_EQ(Managers::Game().Gold(), 600);
    EXPECT_EQ(Managers::Game().PowerPoint(), 10);
    EXPECT_EQ(Saved("TutorialReward"), true);
    // Accepting the reward also moves the player from the episode tab to the hero tab.
    EXPECT_TRUE(Shown(Lobby::Images::HeroSelectBorder));
    EXPECT_FALSE(Shown(Lobby::Images::EpsodieSelectBorder));

    // The next visit offers it no more.
    Reopen([](GameManager&) {});
    EXPECT_FALSE(Shown(Lobby::Objects::TutorialClearPopup));
    EXPECT_EQ(Managers::Game().Gold(), 600);
}

TEST_F(UI_LobbySceneTest, ExitQuitsAndTheRootSaves) {
    OpenLobby([](GameManager& game) { game.SetGold(77); });
    // The first round answers No, so the second also shows that the question can be asked again
    // after it was dismissed.
    PressBack();
    Click(Lobby::Buttons::ExitNoButton);
    EXPECT_FALSE(Shown(Lobby::Objects::ExitPopup));
    PressBack();
    Click(Lobby::Buttons::ExitOKButton);
    EXPECT_TRUE(engine().quitRequested());
    // The OK button only requests the quit. The shutdown comes afterwards, and the file is read
    // once it is done.
    engine().Shutdown();
    EXPECT_EQ(Saved("Gold"), 77);
}

TEST_F(UI_LobbySceneTest, AnEpisodeWithoutLobbyArtShowsAPlaceholderAndSaysSo) {
    OpenLobby([](GameManager& game) { game.SetBestEpisode(2); });
    // Leaves an entry for episode 0 alone while the lobby stands on episode 2. The refresh must
    // cope with the short table: it logs the gap, hides the name and still shows the main image.
    Database::Instance()->GameData.EpisodeLobbyResource.resize(1);
    lobby()->RefreshEpisodeAnimationImage();
    RunFrame();
    EXPECT_TRUE(log().Contains("EpisodeLobbyResource has no entry for episode 2"));
    EXPECT_FALSE(Shown(Lobby::Images::EpisodeNameImage));
    EXPECT_TRUE(Shown(Lobby::Images::EpisodeMainImage));
}

TEST_F(UI_LobbySceneTest, TheBestStageShowsAtMostTheEpisodesStageCount) {
    // The first episode's best stage is set to 99 so that the label has to cap it. It then reads
    // as the stage count twice, as with a finished episode.
    OpenLobby([](GameManager& game) { game.SetBestStage({99, 0, 0}); });
    const auto stages = Database::Instance()->StageData.epsodieDataList[0].stageIDs.size();
    EXPECT_EQ(Text(Lobby::Texts::EpisodeBestStageText),
              "Estágio de maior realização\n " + std::to_string(stages) + " / " + std::to_string(stages));
    EXPECT_EQ(Text(Lobby::Texts::EnergyCount), "X " + std::to_string(settings().RequiredEnergy));
}

}  // namespace

namespace lobbytest {

// Stand-ins for the popups the lobby's back key knows by their kind. The presses they answer
// themselves are counted beyond their lives, since a press may close one.
inline int answeredPresses = 0;
// Counts a press and does nothing else. A popup that answers a press therefore stays open until
// the test closes it.
struct CountingPopup : UI_Popup {
    void OnBackKey() override { ++answeredPresses; }
};
// These share their names with kinds of popup that the lobby tells apart, and the namespace keeps
// them separate from the game's own classes. The bodies are empty because only the kind matters.
struct UI_SettingPopup final : CountingPopup {};
struct UI_ConfirmationPopup final : CountingPopup {};
struct UI_HeroInfoPopup final : CountingPopup {};
struct UI_PurchaseShop final : CountingPopup {};
struct UI_SkillInventoryPopup final : CountingPopup {};
// Stands for a kind that the back key has no rule for.
struct SomeOtherPopup final : CountingPopup {};

}  // namespace lobbytest

namespace {

// The lobby on a copy of the game's content, with templates for the stand-in popups.
class UI_LobbyBackKeyTest : public UI_LobbySceneTest {
protected:
    // The templates are written into a copy, so the game's own content stays untouched. Their file
    // names must match the structs above, since Open derives the name from the type. Each one
    // carries a hidden BuyPopup child, which the shop's rows need.
    std::filesystem::path ContentRoot() override {
        std::filesystem::copy(GATEBOUND_CONTENT_DIR, contentDir(), std::filesystem::copy_options::recursive);
        for (const char* kind : {"UI_SettingPopup", "UI_ConfirmationPopup", "UI_HeroInfoPopup", "UI_PurchaseShop",
                                 "UI_SkillInventoryPopup", "SomeOtherPopup"})
            WriteContent(std::string("Prefabs/UI/Popup/") + kind + ".json",
                         std::string(R"({"name": ")") + kind + R"(", "components": [{"type": "Canvas"}],
                            "children": [{"name": "BuyPopup", "active": false}]})");
        return contentDir();
    }
    template <class Popup>
    Popup* Open() {
        Popup* popup = Managers::UI().ShowPopupUI<Popup>(KindOf<Popup>());
        RunFrame();
        return popup;
    }
    template <class Popup>
    static std::string KindOf() {
        // Cuts the namespace off: "lobbytest::UI_SettingPopup" becomes "UI_SettingPopup", the name
        // of the template. The type must lie in a namespace, because without "::" the sum wraps
        // around to 1 and the first letter would be lost.
        const std::string name = TypeName(typeid(Popup));
        return name.substr(name.rfind("::") + 2);
    }
};

// The rows run in one lobby, one after the other, so each starts from what the last left open.
// Moving or removing one can change what the next press finds.
TEST_F(UI_LobbyBackKeyTest, EachPressHasTheEffectOfTheFirstRowThatHoldsAndOneClick) {
    using namespace lobbytest;
    OpenLobby();
    UIManager& ui = Managers::UI();
    // `check` hears the clicks the press made and how many presses a popup answered itself.
    auto press = [&](auto check) {
        // Both counters run on through the whole test, so each press is judged by the difference.
        const int clicks = ClicksHeard();
        const int answered = answeredPresses;
        PressBack();
        check(ClicksHeard() - clicks, answeredPresses - answered);
    };

    // The energy panel goes first, even over a popup.
    auto* settings = Open<UI_SettingPopup>();
    lobby()->OpenEnergyPopup();
    // One press has one effect: the energy panel closes, and the settings below it are still on
    // top for the next press.
    press([&](int clicks, int) {
        EXPECT_FALSE(Shown(Lobby::Objects::EnergyBuyPopup));
        EXPECT_EQ(ui.TopPopup(), settings);
        EXPECT_EQ(clicks, 1);
    });
    // The settings close.
    press([&](int clicks, int answered) {
        EXPECT_EQ(ui.TopPopup(), nullptr);
        EXPECT_EQ(answered, 0);
        EXPECT_EQ(clicks, 1);
    });
    // The skill inventory, and the shop with its buy panel open, answer the press themselves.
    Open<UI_SkillInventoryPopup>();
    press([&](int clicks, int answered) {
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(clicks, 0);
    });
    ui.CloseAllPopupUI();
    RunFrame();
    auto* shop = Open<UI_PurchaseShop>();
    // The open buy panel decides who handles the press: with it the shop answers, and without it
    // the lobby closes the shop below.
    shop->transform().Find("BuyPopup")->gameObject().SetActive(true);
    press([&](int, int answered) { EXPECT_EQ(answered, 1); });
    // The shop or the hero info: back to the episode tab.
    shop->transform().Find("BuyPopup")->gameObject().SetActive(false);
    lobby()->GetObject(Lobby::Objects::MiddlePanel)->SetActive(false);
    press([&](int clicks, int answered) {
        EXPECT_EQ(answered, 0);
        EXPECT_EQ(ui.TopPopup(), nullptr);
        EXPECT_TRUE(Shown(Lobby::Objects::MiddlePanel));
        EXPECT_TRUE(Shown(Lobby::Images::EpsodieSelectBorder));
        EXPECT_FALSE(Shown(Lobby::Images::HeroSelectBorder));
        EXPECT_FALSE(Shown(Lobby::Images::PurchaseIconSelectBorder));
        EXPECT_EQ(clicks, 1);
    });
    RunFrame();
    Open<UI_HeroInfoPopup>();
    press([&](int, int) { EXPECT_EQ(ui.TopPopup(), nullptr); });
    RunFrame();
    // A confirmation closes, the exit question shows only when nothing is open, and the next
    // press hides it again.
    Open<UI_ConfirmationPopup>();
    // The press that closes the confirmation must not go on to ask about quitting, although
    // nothing is open once it has closed.
    press([&](int, int) {
        EXPECT_EQ(ui.TopPopup(), nullptr);
        EXPECT_FALSE(Shown(Lobby::Objects::ExitPopup));
    });
    RunFrame();
    press([&](int, int) { EXPECT_TRUE(Shown(Lobby::Objects::ExitPopup)); });
    press([&](int, int) { EXPECT_FALSE(Shown(Lobby::Objects::ExitPopup)); });
    // Any other popup: the press does nothing at all.
    auto* other = Open<SomeOtherPopup>();
    // The popup stays and no exit question appears, but the click is still heard, so the expected
    // count is 1 and not 0.
    press([&](int clicks, int answered) {
        EXPECT_EQ(ui.TopPopup(), other);
        EXPECT_EQ(answered, 0);
        EXPECT_FALSE(Shown(Lobby::Objects::ExitPopup));
        EXPECT_EQ(clicks, 1);
    });
}

}  // namespace

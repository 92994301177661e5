// The offers of a run and its end: the revive after a death, the healing merchant between
// rooms and the result popup, in a real run of the game's rooms.

#include "../GameTest.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/LocalAds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/core/scenes/GameScene.h"
#include "game/data/Database.h"
#include "game/services/AdsManager.h"
#include "game/services/PlatformDialog.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_ConfirmationPopup.h"
#include "game/ui/UI_GameResultItem.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_HealingPopup.h"
#include "game/ui/UI_RevivePopup.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

// Every member of E names an element of kind T that the screen found in its template.
template <class T, class E>
void ExpectAllBound(const UI_Base& screen) {
    // The position in the list doubles as the enumerator's value, so this holds only for enums
    // numbered from 0 without gaps. The name serves the failure message.
    const auto names = EnumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_NE(screen.Get<T>(static_cast<int>(i)), nullptr) << screen.gameObject().name << " " << names[i];
}

// Runs the actual game scene with purchases that answer without delay and adverts served locally.
// The helpers bring the run to the two moments where offers appear, a death and a cleared room;
// the tests then press buttons by name and look at the popups, the hero, the balance and the save
// file.
class InRunOffersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        serviceOverrides = dataDir() / "services.json";
        enginetest::WriteFile(serviceOverrides, R"({"Purchases": {"delaySeconds": 0}})");
        StartIn("GameScene");
        // The adverts as the lobby started them: granted, answering at once.
        AdsManager::Instance()->UseService(std::make_unique<engine::LocalAds>(
            nlohmann::ordered_json{{"consent", "granted"}}, true, engine::Preferences::Get(), nullptr));
        // The numbers the tests calculate with are pinned here, so tuning the game's data does not
        // shift the expected results: a revive from stage 1 on for 20 gems, and a heal of half the
        // missing HP for 100 gold.
        settings().StartReviveNumber = 1;
        settings().RequiredReviveGem = 20;
        settings().RequiredRecoveryGold = 100;
        settings().healingHpAmountPercent = 50;
        RunFrames(90);  // the hero is under way
        ASSERT_TRUE(hero().State.Moveing);
    }
    GSSO_GameData& settings() { return Database::Instance()->GameData; }
    GameManager& game() { return Managers::Game(); }
    GameScene& scene() { return *world().FindObjectOfType<GameScene>(); }
    CharacterController& hero() { return *game().CharacterController; }
    template <class T>
    T* Popup() { return Managers::UI().FindPopup<T>(); }
    engine::GameObject* Click(std::string_view name) { return engine().eventSystem().Click(name); }
    void PressBack() {
        engine().input().Press(engine::Key::Escape);
        RunFrame();
    }

    // The hero dies at this stage; a second and a bit later the scene has answered.
    void DieAt(int stageIndex) {
        // The stage is set before the blow because the scene's answer to the death depends on it.
        game().StageIndex = stageIndex;
        // TakeDamage must report a hit: a hero still invincible would survive and the later checks
        // would mislead. A failed ASSERT leaves only this helper, not the test that called it, so
        // callers still check which popup they got.
        ASSERT_TRUE(hero().TakeDamage(1000000, nullptr));
        RunFrames(70);
    }
    // Frames (with a little real time for the services' threads) until `done`, at most ~2 s.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is looked at after a frame, so at least one runs even if it already holds.
        // The 1 ms sleeps add up to the two seconds of real time; in game time, 2000 frames are
        // over half a minute.
        for (int frame = 0; frame < 2000; ++frame) {
            RunFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The record as the save file holds it now.
    nlohmann::json Saved() {
        // With exceptions turned off, an empty or malformed file gives a discarded value instead
        // of a parse error. Indexing that value with a key then throws, so a broken save still
        // fails the test.
        std::ifstream file(game().SavePath());
        return nlohmann::json::parse(file, nullptr, false);
    }
    void StepIntoTheArrivalGate() {
        // The hero is put on the gate instead of running there, which makes the moment of arrival
        // independent of the room's length and monsters.
        hero().transform().SetPosition(scene().CurrentStage()->ArrivalGate()->BottomPosition());
        RunFrames(2);
    }
    // From the arrival gate to the moment after the fade-out, when the healing may be offered.
    void ClearTheRoom() {
        StepIntoTheArrivalGate();
        RunFrames(130);
    }
    // A missing text element becomes a readable mismatch instead of a null access.
    std::string Text(engine::Text* text) { return text ? text->text : "(none)"; }
};

TEST_F(InRunOffersTest, EveryTemplateHoldsWhatItsScreenBinds) {
    // One kind of treasure is needed for the result popup to make a tile, whose own bindings are
    // checked at the end; with nothing gathered there would be no tile to find.
    game().PlayingGameTotalTreasure()[EnumTypes::TreasureType::Gold] = 1;
    UIManager& ui = Managers::UI();
    const UI_RevivePopup& revive = *ui.ShowPopupUI<UI_RevivePopup>();
    const UI_HealingPopup& healing = *ui.ShowPopupUI<UI_HealingPopup>();
    const UI_GameResultPopup& result = *ui.ShowPopupUI<UI_GameResultPopup>();
    const UI_ConfirmationPopup& confirmation = *ui.ShowPopupUI<UI_ConfirmationPopup>();
    RunFrames(2);
    ExpectAllBound<engine::Button, UI_RevivePopup::Buttons>(revive);
    ExpectAllBound<engine::Text, UI_RevivePopup::Texts>(revive);
    ExpectAllBound<engine::GameObject, UI_RevivePopup::Objects>(revive);
    ExpectAllBound<engine::Button, UI_HealingPopup::Buttons>(healing);
    ExpectAllBound<engine::Text, UI_HealingPopup::Texts>(healing);
    ExpectAllBound<engine::Button, UI_GameResultPopup::Buttons>(result);
    ExpectAllBound<engine::Text, UI_GameResultPopup::Texts>(result);
    ExpectAllBound<engine::GameObject, UI_GameResultPopup::Objects>(result);
    ExpectAllBound<engine::Button, UI_ConfirmationPopup::Buttons>(confirmation);
    const UI_GameResultItem* tile = world().FindObjectOfType<UI_GameResultItem>();
    ASSERT_NE(tile, nullptr);
    ExpectAllBound<engine::GameObject, UI_GameResultItem::Objects>(*tile);
    ExpectAllBound<engine::Image, UI_GameResultItem::Images>(*tile);
    ExpectAllBound<engine::Text, UI_GameResultItem::Texts>(*tile);
}

TEST_F(InRunOffersTest, ADeathFromTheReviveStageOnOffersTheReviveOnceAndEarlierGoesToTheResult) {
    struct Case {
        int stage;
        bool offered;
    };
    // The revive starts at stage 1, so stage 0 lies just below the limit and stage 1 exactly on
    // it.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stage);
        // The second pass reuses the hero and the scene of the first, so whatever the first death
        // left behind is undone: the revive mark, the open popup, the lost HP. The wait after
        // reviving matters because an invincible hero would not die again.
        settings().StartReviveNumber = 1;
        game().IsRevive = false;
        Managers::UI().CloseAllPopupUI();
        hero().ReiviveCharacter();
        RunFrames(80);  // past the invincibility
        DieAt(c.stage);
        EXPECT_EQ(Popup<UI_RevivePopup>() != nullptr, c.offered);
        EXPECT_EQ(Popup<UI_GameResultPopup>() != nullptr, !c.offered);
        // The revive offer stops time until it is answered; the result popup lets it run.
        EXPECT_EQ(engine::Time::timeScale(), c.offered ? 0.0f : 1.0f);
    }
}

TEST_F(InRunOffersTest, GemsEqualToThePriceReviveTheHeroAndTheSecondDeathEndsTheRun) {
    game().SetGem(20);
    DieAt(1);
    UI_RevivePopup* revive = Popup<UI_RevivePopup>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(Text(revive->GetText(UI_RevivePopup::Texts::GemCountText)), "-20");
    ASSERT_NE(Click("GemButton"), nullptr);
    RunFrame();
    EXPECT_EQ(Popup<UI_RevivePopup>(), nullptr);
    EXPECT_EQ(game().Gem(), 0);
    EXPECT_TRUE(game().IsRevive);
    EXPECT_EQ(hero().HP(), hero().MaxHp);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Saved()["Gem"], 0);  // the spend is on disk at once

    // Stage 2 is past the revive stage, and an empty purse does not hold the offer back, as the
    // tests with too few gems show. What rules out a second offer is the IsRevive mark left by the
    // first.
    RunFrames(80);  // past the invincibility of the revive
    DieAt(2);
    EXPECT_EQ(Popup<UI_RevivePopup>(), nullptr);
    EXPECT_NE(Popup<UI_GameResultPopup>(), nullptr);
}

TEST_F(InRunOffersTest, TooFewGemsBlinkThePriceAndOfferGemsThatOnlyACompletedPurchaseGives) {
    // One gem short of the price of 20.
    game().SetGem(19);
    DieAt(1);
    UI_RevivePopup* revive = Popup<UI_RevivePopup>();
    ASSERT_NE(revive, nullptr);
    engine::GameObject* offer = revive->GetObject(UI_RevivePopup::Objects::GemBuyPopup);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->activeSelf());
    Click("GemButton");
    RunFrame();
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(game().Gem(), 19);
    EXPECT_EQ(hero().HP(), 0);
    EXPECT_EQ(revive->GetText(UI_RevivePopup::Texts::GemCountText)->color.g, 0.0f);  // red, while paused

    // Cancelling comes first, so the check for 19 gems at the start of the second round also
    // proves that the cancelled purchase gave nothing. The bought round then adds 20, which makes
    // 39.
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "bought" : "cancelled");
        ASSERT_NE(Click("BuyGemButton"), nullptr);
        RunFrame();
        EXPECT_EQ(game().Gem(), 19);  // a press alone gives nothing
        PlatformDialog* store = world().FindObjectOfType<PlatformDialog>();
        ASSERT_NE(store, nullptr);
        store->Choose(buy);
        // The store's answer arrives over later frames, so the balance is read only once the
        // purchase is no longer pending.
        ASSERT_TRUE(RunUntil([] { return !PurchaseManager::Instance()->PurchasePending(); }));
        RunFrames(2);
    }
    EXPECT_EQ(game().Gem(), 39);
    EXPECT_EQ(Saved()["Gem"], 39);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_NE(Popup<UI_RevivePopup>(), nullptr);  // the revive is still to be chosen
}

TEST_F(InRunOffersTest, GemsPaidForAreGivenAlsoWhenTheOfferHasGoneMeanwhile) {
    game().SetGem(0);
    DieAt(1);
    Click("GemButton");
    RunFrame();
    ASSERT_NE(Click("BuyGemButton"), nullptr);
    RunFrame();
    // The popup that asked for the purchase is closed while the store is still waiting. The store
    // dialog is not among the popups closed here, so it can still be answered, and the gems must
    // reach the balance and the save without the offer that ordered them.
    Managers::UI().CloseAllPopupUI();
    RunFrame();
    world().FindObjectOfType<PlatformDialog>()->Choose(true);
    ASSERT_TRUE(RunUntil([] { return !PurchaseManager::Instance()->PurchasePending(); }));
    RunFrames(2);
    EXPECT_EQ(game().Gem(), 20);
    EXPECT_EQ(Saved()["Gem"], 20);
}

TEST_F(InRunOffersTest, AnAdvertRevivesForFreeAndSaves) {
    // Too few for the gem price, so only the advert can have paid for this revive; the balance
    // must still be 5 afterwards.
    game().SetGem(5);
    DieAt(1);
    ASSERT_NE(Popup<UI_RevivePopup>(), nullptr);
    // An advert takes a while to become ready, and the button is pressed only after that. Waiting
    // works although the death has paused the game, because frames go on being run.
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->CanShowAD(); }));
    Click("WatchADButton");
    ASSERT_TRUE(RunUntil([this] { return Popup<UI_RevivePopup>() == nullptr; }));
    EXPECT_EQ(hero().HP(), hero().MaxHp);
    EXPECT_TRUE(game().IsRevive);
    EXPECT_EQ(game().Gem(), 5);
    EXPECT_EQ(Saved()["Gem"], 5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InRunOffersTest, OneBackPressOnTheReviveOpensOneResult) {
    DieAt(1);
    ASSERT_NE(Popup<UI_RevivePopup>(), nullptr);
    PressBack();
    // One more frame gives a press that was handled twice the chance to show itself. A stack of
    // exactly one popup, the result, means that it was not.
    RunFrame();
    EXPECT_EQ(Popup<UI_RevivePopup>(), nullptr);
    EXPECT_EQ(Managers::UI().PopupStackCount(), 1);
    EXPECT_NE(Popup<UI_GameResultPopup>(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InRunOffersTest, TheHealingMerchantComesUntilItsCountAndEveryCloseGoesOnOnce) {
    // A probability of 100 takes chance out of the offer, which leaves the count of 2 as the only
    // limit. The loop clears three rooms so that the last one goes beyond it.
    settings().healingShowCount = 2;
    settings().healingShowProbability = 100;
    settings().healingPlayeBelowHpPercent = 100;  // any HP qualifies
    for (int room = 0; room < 3; ++room) {
        SCOPED_TRACE(room);
        const int roomID = scene().CurrentStage()->RoomID;
        ClearTheRoom();
        const bool offered = room < 2;
        ASSERT_EQ(Popup<UI_HealingPopup>() != nullptr, offered);
        if (offered) {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            RunFrames(30);
            EXPECT_EQ(scene().CurrentStage()->RoomID, roomID);  // the run waits for the answer
            PressBack();
            RunFrame();
            EXPECT_EQ(Popup<UI_HealingPopup>(), nullptr);
        }
        RunFrames(120);
        // The counter reads 1, 2 and 2 over the three rooms: it stops where the offers stop.
        EXPECT_EQ(game().HealingPopupShowCount, std::min(room + 1, 2));
        ASSERT_NE(scene().CurrentStage(), nullptr);
        EXPECT_NE(scene().CurrentStage()->RoomID, roomID);  // on into the next room, once
        // A close that moved the run on twice would leave this at 2 after the first room instead
        // of 1.
        EXPECT_EQ(game().StageIndex, room + 1);
        RunFrames(60);
    }
}

TEST_F(InRunOffersTest, GoldHealsPartOfTheMissingHpAndNothingAtFullHp) {
    settings().healingShowCount = 5;
    settings().healingShowProbability = 100;
    settings().healingPlayeBelowHpPercent = 100;
    struct Case {
        int hp, healed;
    };
    const int max = hero().MaxHp;
    ASSERT_GT(max, 1);
    // The second case lacks 2 x (max / 4) HP, an even number, so the 50 percent heal is exactly
    // max / 4 without rounding. With a maximum of 100 the hero goes from 50 to 75. In the first
    // case nothing is missing, so the HP stays as it is.
    for (const Case c : {Case{max, max}, Case{max - 2 * (max / 4), max - (max / 4)}}) {
        SCOPED_TRACE(c.hp);
        hero().SetHP(c.hp);
        ClearTheRoom();
        game().SetGold(150);  // over what the room's treasure box gave
        ASSERT_NE(Popup<UI_HealingPopup>(), nullptr);
        Click("GoldButton");
        RunFrame();
        EXPECT_EQ(Popup<UI_HealingPopup>(), nullptr);
        EXPECT_EQ(hero().HP(), c.healed);
        // 150 less the price of 100, in both cases: the price is taken at full HP too.
        EXPECT_EQ(game().Gold(), 50);
        EXPECT_EQ(Saved()["Gold"], 50);
        // Time for the run to reach the next room, whose gate the second case needs.
        RunFrames(180);
    }
}

TEST_F(InRunOffersTest, TooLittleGoldSpendsNothingAndTheOfferStays) {
    settings().healingShowCount = 1;
    settings().healingShowProbability = 100;
    settings().healingPlayeBelowHpPercent = 100;
    hero().SetHP(1);
    audio().ClearRecords();
    ClearTheRoom();
    // One gold short of the price, set after the room is cleared and before the button is pressed.
    game().SetGold(99);  // over what the room's treasure box gave
    UI_HealingPopup* healing = Popup<UI_HealingPopup>();
    ASSERT_NE(healing, nullptr);
    EXPECT_EQ(audio().PlayedBy("Effect").back(), "Sound/힐링상인");
    EXPECT_EQ(Text(healing->GetText(UI_HealingPopup::Texts::GoldCountText)), "100");
    Click("GoldButton");
    RunFrame();
    EXPECT_EQ(audio().PlayedBy("Effect").back(), "Sound/재화부족효과음");
    // The same object as before, so the popup was neither closed nor opened anew.
    EXPECT_EQ(Popup<UI_HealingPopup>(), healing);
    EXPECT_EQ(game().Gold(), 99);
    EXPECT_EQ(hero().HP(), 1);
}

TEST_F(InRunOffersTest, TheHealingAdvertClosesItsOwnPopupEvenUnderAnother) {
    settings().healingShowCount = 1;
    settings().healingShowProbability = 100;
    settings().healingPlayeBelowHpPercent = 100;
    hero().SetHP(2);
    // The advert is made ready before the room is cleared, so the button can be pressed as soon as
    // the offer stands.
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->CanShowAD(); }));
    ClearTheRoom();
    ASSERT_NE(Popup<UI_HealingPopup>(), nullptr);
    Click("WatchADButton");
    // No frame runs between the click and this popup, so the advert's reward finds the
    // confirmation on top of the stack. Closing whatever is on top would take away the wrong one
    // and leave the healing offer open.
    ASSERT_NE(Managers::UI().ShowPopupUI<UI_ConfirmationPopup>(), nullptr);  // something else comes on top
    ASSERT_TRUE(RunUntil([this] { return Popup<UI_HealingPopup>() == nullptr; }));
    EXPECT_NE(Popup<UI_ConfirmationPopup>(), nullptr);
    EXPECT_GT(hero().HP(), 2);
    EXPECT_EQ(game().HealingPopupShowCount, 1);
}

TEST_F(InRunOffersTest, TheResultShowsATileForEachTreasureGatheredInOrderAndTheStageReached) {
    auto& loot = game().PlayingGameTotalTreasure();
    loot[EnumTypes::TreasureType::Gold] = 30;
    loot[EnumTypes::TreasureType::Gem] = 2;
    game().StageIndex = 4;
    const int results = game().GameOverAccumForAds;
    audio().ClearRecords();
    UI_GameResultPopup* result = Managers::UI().ShowPopupUI<UI_GameResultPopup>();
    ASSERT_NE(result, nullptr);
    RunFrames(2);
    engine::GameObject* group = result->GetObject(UI_GameResultPopup::Objects::ItemGrouop);
    ASSERT_NE(group, nullptr);
    // Looked up afresh at each call, because the tiles appear one after another.
    auto tiles = [group] { return group->GetComponentsInChildren<UI_GameResultItem>(false); };
    ASSERT_EQ(tiles().size(), 1u);  // the placeholder went, gold came first
    EXPECT_EQ(tiles()[0]->m_TreasureType, EnumTypes::TreasureType::Gold);
    RunFrames(12);  // 0.2 s later
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_EQ(tiles()[1]->m_TreasureType, EnumTypes::TreasureType::Gem);
    // One sound for each tile, while the popup itself sounds once on the UI channel.
    EXPECT_EQ(audio().PlayedBy("Effect"), (std::vector<std::string>{"Sound/결과창획득사운드", "Sound/결과창획득사운드"}));
    EXPECT_EQ(audio().PlayedBy("UI"), std::vector<std::string>{"Sound/결과창 팝업 효과음"});
    EXPECT_EQ(Text(tiles()[1]->GetText(UI_GameResultItem::Texts::ItemCountText)), "2");
    // Stages count from 0 inside the game and from 1 on the screen, in two digits: index 4 reads
    // 05.
    EXPECT_EQ(Text(result->GetText(UI_GameResultPopup::Texts::StageText)), "ESTÁGIO-05");
    EXPECT_EQ(game().GameOverAccumForAds, results + 1);
}

TEST_F(InRunOffersTest, ARunWithNoTreasureShowsNoTilesAndStillCounts) {
    // The entries stay in the map with a count of zero, so it is the amount, not the presence of a
    // kind, that decides about a tile.
    for (auto& [kind, count] : game().PlayingGameTotalTreasure()) count = 0;
    const int results = game().GameOverAccumForAds;
    UI_GameResultPopup* result = Managers::UI().ShowPopupUI<UI_GameResultPopup>();
    RunFrames(30);
    EXPECT_TRUE(result->GetObject(UI_GameResultPopup::Objects::ItemGrouop)->GetComponentsInChildren<UI_GameResultItem>(false).empty());
    EXPECT_EQ(game().GameOverAccumForAds, results + 1);
}

TEST_F(InRunOffersTest, TheResultsBackActsOnceAndGoesToTheLobby) {
    Managers::UI().ShowPopupUI<UI_GameResultPopup>();
    RunFrame();
    // Three requests to leave: a click and the back key before the same frame, then another click
    // a frame later. The log must hold a single scene change.
    Click("BackButton");
    engine().input().Press(engine::Key::Escape);
    RunFrame();
    Click("BackButton");
    RunFrames(3);
    EXPECT_EQ(std::ranges::count(log().captured(), Log::Format("Change Scene : LobbyScene", Log::ColorType::Green)), 1);
    EXPECT_EQ(Managers::Scene().CurrentSceneType(), EnumTypes::SceneType::LobbyScene);
}

TEST_F(InRunOffersTest, LeavingARunShowsAnInterstitialOnlyAfterTheTutorialRewardByCountOrPlayTime) {
    settings().GameOverCountToAds = 3;
    settings().GamePlayTimeForAds = 300;
    struct Case {
        bool tutorialReward;
        int results;
        float playSeconds;
        bool shown;
        int resultsAfter;
    };
    // Without the tutorial reward neither 5 results nor 1000 s are enough, and the count stays.
    // With it, 2 results and 10 s are below both limits; 3 results or 300 s each suffice alone,
    // since reaching a limit counts. A shown advert sets the result count back to 0.
    for (const Case c : {Case{false, 5, 1000, false, 5}, Case{true, 2, 10, false, 2}, Case{true, 3, 10, true, 0},
                         Case{true, 1, 300, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.tutorialReward << " " << c.results << " " << c.playSeconds);
        game().SetTutorialReward(c.tutorialReward);
        game().GameOverAccumForAds = c.results;
        game().GamePlayTimeAccumForAds = c.playSeconds;
        EXPECT_EQ(UI_GameResultPopup::TakeInterstitialTurn(game()), c.shown);
        EXPECT_EQ(game().GameOverAccumForAds, c.resultsAfter);
        EXPECT_EQ(game().GamePlayTimeAccumForAds, c.playSeconds);  // the play time is kept
    }
}

TEST_F(InRunOffersTest, TheConfirmationSoundsAndItsButtonClosesIt) {
    // With earlier sounds cleared, comparing the whole list shows that the popup sounded exactly
    // once.
    audio().ClearRecords();
    ASSERT_NE(Managers::UI().ShowPopupUI<UI_ConfirmationPopup>(), nullptr);
    RunFrame();
    EXPECT_EQ(audio().PlayedBy("Effect"), std::vector<std::string>{"Sound/아이템구매시효과음"});
    ASSERT_NE(Click("ConfirmationButton"), nullptr);
    RunFrame();
    EXPECT_EQ(Popup<UI_ConfirmationPopup>(), nullptr);
}

}  // namespace

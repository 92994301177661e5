/*
 * Drives the purchase shop popup with button clicks from an opened lobby and checks what reaches
 * the player's gems, gold and saved record. Each test calls OpenShop first, then presses a tile or
 * a button. Where real money is asked, it also answers the platform dialog, so that
 * PurchaseManager's report comes back to the shop. Expected amounts are read from the settings'
 * product lists, so the checks follow the data instead of fixed prices. Offers and tiles are
 * numbered from 1, gems first and gold after them.
 */
#include "LobbyTest.h"

#include "engine/core/Input.h"
#include "game/services/PlatformDialog.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/meta/DailyReset.h"
#include "game/ui/meta/UI_PurchaseShop.h"
#include "game/ui/meta/UI_PurchaseShopItem.h"

#include <chrono>
#include <thread>

namespace {

using Shop = UI_PurchaseShop;

// The shop over the lobby, online, the adverts and the store answering at once.
class UI_PurchaseShopTest : public LobbyTest {
protected:
    // `prepare` receives the game manager while the lobby is being set up, so a test can fix gems
    // or counters before the shop reads them. The ASSERT here leaves only this helper; the calling
    // test runs on.
    template <class Prepare>
    void OpenShop(Prepare prepare) {
        // The service answers must be on disk and named in `serviceOverrides` before OpenLobby is
        // called. Zero delays keep the tests from waiting out simulated store and advert times.
        overrides = contentFile("services.json");
        enginetest::WriteFile(overrides, R"({"ServerTime": {"reachability": "online"},
            "Ads": {"consent": "granted", "answerSeconds": 0, "rewardedSeconds": 0},
            "Purchases": {"delaySeconds": 0}})");
        serviceOverrides = overrides;
        OpenLobby([&](GameManager& game) {
            // Set before `prepare` runs, so a test can still override it.
            game.SetTutorialReward(true);
            prepare(game);
        });
        LobbyTest::Click(UI_LobbyScene::Buttons::PurchaseShopButton);
        ASSERT_NE(shop(), nullptr);
    }
    Shop* shop() { return Managers::UI().FindPopup<Shop>(); }
    // The index counts from 1 and is not checked: it must lie between 1 and Items().size(), since
    // 0 would wrap to a huge std::size_t.
    UI_PurchaseShopItem& Tile(int index) { return *shop()->Items()[static_cast<std::size_t>(index - 1)]; }
    int GemTile(int n) { return n; }
    // Gold tiles follow on from the gem tiles. With 6 gem offers, GoldTile(2) is 6 + 2 = 8, which
    // Tile() reads as Items()[7].
    int GoldTile(int n) { return static_cast<int>(settings().PurchaseProduct.GemProducts.size()) + n; }
    // A null result from the event system fails the press, so a tile that takes no click is
    // noticed here and not in a later check. The two frames let the shop react before the caller
    // looks.
    void Press(int tile) {
        ASSERT_NE(engine().eventSystem().Click(Tile(tile).GetButton(UI_PurchaseShopItem::Buttons::ProductButton)->gameObject()),
                  nullptr);
        RunFrames(2);
    }
    // This overload hides LobbyTest::Click, so clicks on the lobby's own buttons have to name the
    // base class.
    void Click(Shop::Buttons button) {
        ASSERT_NE(engine().eventSystem().Click(shop()->GetButton(button)->gameObject()), nullptr);
        RunFrames(2);
    }
    bool Shown(Shop::Objects object) { return shop()->GetObject(object)->activeSelf(); }
    PlatformDialog* Dialog() { return world().FindObjectOfType<PlatformDialog>(); }
    // The store's dialog answered, then frames until the store's report has come.
    void AnswerStore(bool buy) {
        // The bound turns a dialog that does not appear into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 50 && !Dialog(); ++frame) RunFrame();
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->Choose(buy);
        // The report may need real time as well as frames, hence the millisecond of sleep per
        // frame, about two seconds at least before giving up. Running out is not reported here;
        // the caller's own checks then fail.
        for (int frame = 0; frame < 2000 && PurchaseManager::Instance()->PurchasePending(); ++frame) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(2);
    }
    // Numbered like the tiles, so Gems(2) is the offer shown on Tile(GemTile(2)).
    const GSSO_GameData::Product& Gems(int n) { return settings().PurchaseProduct.GemProducts[static_cast<std::size_t>(n - 1)]; }
    const GSSO_GameData::Product& Gold(int n) { return settings().PurchaseProduct.GoldProducts[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(UI_PurchaseShopTest, TheTilesTakeTheGemOffersThenTheGoldOffersInOrder) {
    OpenShop([](GameManager&) {});
    const auto& products = settings().PurchaseProduct;
    ASSERT_EQ(shop()->Items().size(), products.GemProducts.size() + products.GoldProducts.size());
    // Gem offers cost real money and carry a dollar sign; gold offers are paid in gems and show
    // the bare number.
    EXPECT_EQ(Tile(GemTile(1)).GetText(UI_PurchaseShopItem::Texts::PriceText)->text, "$" + Gems(1).Price);
    EXPECT_EQ(Tile(GemTile(1)).GetText(UI_PurchaseShopItem::Texts::GetCountText)->text, "x" + std::to_string(Gems(1).GetCount));
    EXPECT_EQ(Tile(GoldTile(2)).GetText(UI_PurchaseShopItem::Texts::PriceText)->text, Gold(2).Price);
    // The product index runs on through both lists and does not start again at the first gold
    // offer.
    EXPECT_EQ(Tile(GoldTile(2)).ProductIndex(), GoldTile(2));
}

TEST_F(UI_PurchaseShopTest, GoldForGemsIsAskedFirstAndNeverTakesMoreGemsThanThereAre) {
    OpenShop([](GameManager&) {});
    const int price = std::stoi(Gold(2).Price);
    // One gem short, then exactly enough. At a price of 100, 99 gems must stay 99 with no gold
    // given, while 100 gems must drop to 0 and bring the offer's gold.
    for (const bool enough : {false, true}) {
        SCOPED_TRACE(enough);
        GameManager& game = Managers::Game();
        game.SetGem(enough ? price : price - 1);
        game.SetGold(0);
        Press(GoldTile(2));
        ASSERT_TRUE(Shown(Shop::Objects::BuyPopup));
        EXPECT_EQ(game.Gold(), 0) << "pressing only asks";
        Click(Shop::Buttons::YesButton);
        EXPECT_EQ(game.Gem(), enough ? 0 : price - 1);
        EXPECT_EQ(game.Gold(), enough ? Gold(2).GetCount : 0);
        EXPECT_EQ(Shown(Shop::Objects::BuyPopup), !enough);
        // Blinking is read from the text's green component, which is below 1 only in the round
        // that lacks gems.
        EXPECT_EQ(shop()->GetText(Shop::Texts::TextYes)->color.g < 1, !enough) << "the shortage blinks";
        if (enough) {
            EXPECT_EQ(Saved("Gold"), Gold(2).GetCount);
        }
        // The refused round ends with the panel still shown, so No is clicked before the loop
        // presses the tile again.
        Click(Shop::Buttons::NoButton);
    }
}

TEST_F(UI_PurchaseShopTest, AStorePurchaseGrantsTheOfferItWasStartedForFromItsOwnReportAndChargesNoGems) {
    OpenShop([](GameManager& game) { game.SetGem(5); });
    Press(GemTile(2));
    EXPECT_TRUE(Shown(Shop::Objects::PauseBlack));
    EXPECT_EQ(Managers::Game().Gem(), 5) << "nothing before the store's report";
    // Puts a different offer in the shop's hands while the store is still busy. The grant must
    // come from the purchase that was started, so gems grow by Gems(2) and gold stays at 0.
    shop()->OpenBuyPopup(Gold(3));  // another offer pressed meanwhile
    AnswerStore(true);
    EXPECT_FALSE(Shown(Shop::Objects::PauseBlack));
    // The starting 5 gems are kept in the sum, so a price wrongly charged in gems would show up as
    // well as a wrong grant.
    EXPECT_EQ(Managers::Game().Gem(), 5 + Gems(2).GetCount);
    EXPECT_EQ(Managers::Game().Gold(), 0);
    EXPECT_EQ(Saved("Gem"), 5 + Gems(2).GetCount);
}

TEST_F(UI_PurchaseShopTest, ADeclinedPurchaseOrAReportWithNoPurchaseStartedGrantsNothingAndARestoredPackageIsSoldOut) {
    OpenShop([](GameManager& game) { game.SetGem(5); });
    Press(GemTile(1));
    AnswerStore(false);
    EXPECT_FALSE(Shown(Shop::Objects::PauseBlack));
    EXPECT_EQ(Managers::Game().Gem(), 5);
    // Both reports are handed in after the declined purchase has ended, so no offer is waiting for
    // them. The gem report must not be credited to Gems(1), the offer that was just declined.
    PurchaseManager::Instance()->OnPurchaseCompleted(*PurchaseManager::Instance()->Find(Shop::kGemProductID));
    PurchaseManager::Instance()->OnPurchaseCompleted(*PurchaseManager::Instance()->Find(Shop::NonConsumable_Package01_ID));
    RunFrames(2);
    // The package's unasked report is the store restoring it: owned, sold out, nothing granted.
    EXPECT_EQ(Managers::Game().Gem(), 5);
    EXPECT_EQ(Managers::Game().Gold(), 0);
    EXPECT_EQ(Managers::Game().PurchasedProducts(), std::vector<std::string>{"package_01"});
    EXPECT_FALSE(Shown(Shop::Objects::PackageGroup));
}

TEST_F(UI_PurchaseShopTest, YesOnARealMoneyOfferAskedFirstStartsThePurchaseAndGrantsNothingItself) {
    OpenShop([](GameManager& game) { game.SetGem(5); });
    // A copy, because the settings are read through a const reference. Only the flag differs,
    // which sends a real money offer through the buy panel, so the expected grant is still that of
    // Gems(1).
    GSSO_GameData::Product asked = Gems(1);
    asked.ShouldShowPopup = true;
    shop()->OpenBuyPopup(asked);
    RunFrame();
    ASSERT_TRUE(Shown(Shop::Objects::BuyPopup));
    Click(Shop::Buttons::YesButton);
    EXPECT_EQ(Managers::Game().Gem(), 5);
    EXPECT_TRUE(PurchaseManager::Instance()->PurchasePending());
    AnswerStore(true);
    EXPECT_EQ(Managers::Game().Gem(), 5 + Gems(1).GetCount);
}

TEST_F(UI_PurchaseShopTest, ThePackageIsGrantedOnceAndSoldOutAfterwardsAndOnTheNextOpening) {
    OpenShop([](GameManager&) {});
    const GSSO_GameData::PackageProduct& package = settings().PurchaseProduct.PackageProducts;
    // Energy is compared with its value before the purchase, while gold, gems and power points are
    // compared with the grant alone and so must start at 0.
    const int energy = Managers::Game().Energy();
    Click(Shop::Buttons::PackageButton);
    AnswerStore(true);
    GameManager& game = Managers::Game();
    EXPECT_EQ(game.PurchasedProducts(), std::vector<std::string>{"package_01"});
    EXPECT_EQ(game.Gold(), package.GetGoldCount);
    EXPECT_EQ(game.Gem(), package.GetGemCount);
    EXPECT_EQ(game.PowerPoint(), package.GetPowerPointCount);
    EXPECT_EQ(game.Energy(), energy + package.GetEnergyCount);
    EXPECT_FALSE(Shown(Shop::Objects::PackageGroup));
    // A repeated report grants nothing.
    shop()->OnInappPurchasePackageSuccess(*PurchaseManager::Instance()->Find(Shop::NonConsumable_Package01_ID));
    EXPECT_EQ(game.Gold(), package.GetGoldCount);
    EXPECT_EQ(game.PurchasedProducts().size(), 1u);

    // The shop is opened anew over a reopened lobby, so the hidden package has to come from the
    // player's record and not from the popup that sold it.
    Managers::UI().CloseAllPopupUI();
    Reopen([](GameManager&) {});
    LobbyTest::Click(UI_LobbyScene::Buttons::PurchaseShopButton);
    ASSERT_NE(shop(), nullptr);
    EXPECT_FALSE(Shown(Shop::Objects::PackageGroup));
    EXPECT_EQ(Saved("PurchasedProducts"), nlohmann::json::array({"package_01"}));
}

TEST_F(UI_PurchaseShopTest, TheGoldAdvertIsOfferedWithinTheDailyAllowanceWhichADayLaterIsRenewed) {
    // Leaves exactly one advert for the day. With a limit of 5 the count starts at 4 and the label
    // reads 1/5; after the advert the count is 5 and the label 0/5.
    OpenShop([this](GameManager& game) { game.SetGoldAdWatchCount(settings().RewardGoldADCount - 1); });
    const int limit = settings().RewardGoldADCount;
    ASSERT_GT(limit, 0);
    for (int frame = 0; frame < 2000 && !shop()->GoldAdvertAvailable(); ++frame) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(shop()->GoldAdvertAvailable());
    EXPECT_EQ(shop()->GetText(Shop::Texts::RewardCountText)->text, "1/" + std::to_string(limit));
    Press(GoldTile(1));
    // The close button can be clicked only once the advert is on screen, and the log line is the
    // sign of that.
    for (int frame = 0; frame < 2000 && !log().Contains("Rewarded ad full screen content opened"); ++frame) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(engine().eventSystem().Click("CloseButton"), nullptr);  // the player closes the advert
    for (int frame = 0; frame < 2000 && Managers::Game().Gold() == 0; ++frame) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Managers::Game().Gold(), Gold(1).GetCount);
    EXPECT_EQ(Managers::Game().GoldAdWatchCount(), limit);
    EXPECT_EQ(shop()->GetText(Shop::Texts::RewardCountText)->text, "0/" + std::to_string(limit));
    RunFrames(2);
    EXPECT_FALSE(shop()->GoldAdvertAvailable());
    EXPECT_TRUE(Tile(GoldTile(1)).transform().Find("NoInternetImage")->gameObject().activeSelf());
    // Calls the handler directly, so the allowance itself is tested and not just the cover over
    // the tile.
    shop()->OpenBuyPopup(Gold(1));  // the tile's press, under its "not now" cover
    RunFrames(10);
    EXPECT_EQ(Managers::Game().Gold(), Gold(1).GetCount) << "no advert beyond the allowance";

    // A day later the shop opens with the allowance whole again.
    Managers::UI().CloseAllPopupUI();
    // Moves the stored reset time to 25 hours before the start, 90,000 seconds and so more than a
    // full day. It has to be written before the shop opens, as the count is expected to be 0 right
    // after the click.
    engine::Preferences::Get().SetString(DailyReset::LastResetTimeKey,
                                         RealTime::ToDateTimeText(kStart - 25 * 3600 * RealTime::kTicksPerSecond));
    LobbyTest::Click(UI_LobbyScene::Buttons::PurchaseShopButton);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(Managers::Game().GoldAdWatchCount(), 0);
    EXPECT_EQ(shop()->GetText(Shop::Texts::RewardCountText)->text, std::to_string(limit) + "/" + std::to_string(limit));
}

TEST_F(UI_PurchaseShopTest, BackWithTheBuyPanelShownHidesOnlyThePanel) {
    OpenShop([](GameManager&) {});
    Press(GoldTile(2));
    ASSERT_TRUE(Shown(Shop::Objects::BuyPopup));
    // The first Escape is used up by the panel and leaves the shop open. The frames in between
    // make the second one a separate press, which then closes the shop.
    engine().input().Press(engine::Key::Escape);
    RunFrames(2);
    ASSERT_NE(shop(), nullptr);
    EXPECT_FALSE(Shown(Shop::Objects::BuyPopup));
    engine().input().Press(engine::Key::Escape);
    RunFrames(2);
    EXPECT_EQ(shop(), nullptr);
}

}  // namespace

// The desktop store: each purchase is confirmed (or answered at once from the settings), then
// reported from a worker thread on the main thread at a later frame; non-consumables are
// remembered in their own file and reported again by a restore.

#include "tests/EngineTest.h"

#include "engine/platform/services/LocalPurchases.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

using engine::LocalPurchases;
using engine::Product;
using engine::PurchaseFailureReason;
using Reason = std::optional<PurchaseFailureReason>;  // nothing: completed

// Drives LocalPurchases through whole purchases on a small catalogue of one consumable and one
// non-consumable, with no delay unless a test sets one. Store lays a test's settings over the
// catalogue and plugs in a scripted dialog and two report callbacks, which fill the fixture's
// lists. A test starts a purchase, lets AwaitReports run frames until the answer arrives, and then
// checks the product, the reason and the thread. Building a second store on the same owned file
// stands for a later run of the game.
const char* kCatalogue = R"({"products": {
    "consumable": {"type": "consumable", "storeIds": {"GooglePlay": "g.gems"}, "price": "$0.99", "description": "Gems"},
    "package_01": {"type": "nonConsumable", "price": "$4.99", "description": "Package"}},
  "delaySeconds": 0})";

// One callback from the store. An empty reason marks a completed or restored purchase, and the
// thread is the one the callback ran on.
struct Report {
    std::string id;
    std::string description;
    Reason reason;
    std::thread::id thread;
};

// The callbacks hold a pointer to the fixture, and the tests keep their stores in local variables,
// so a store is gone before the lists it reports into.
class LocalPurchasesTest : public EngineTest {
protected:
    // A store on the catalogue with these settings laid over it; `confirm` answers its dialog.
    std::unique_ptr<LocalPurchases> Store(std::string_view over, bool answerAtOnce, std::optional<bool> confirm = true) {
        auto settings = nlohmann::ordered_json::parse(kCatalogue);
        // A merge patch replaces only the keys it names, so "{}" leaves the catalogue as it is and
        // {"delaySeconds": 30} changes the delay alone.
        settings.merge_patch(nlohmann::ordered_json::parse(over));
        auto store = std::make_unique<LocalPurchases>(
            settings, answerAtOnce, ownedFile(), engine().dispatcher(), log(),
            [this, confirm](const Product& product, std::function<void(bool)> answer) {
                asked.push_back(product.id);
                // Without a value the dialog is recorded as asked but gets no answer, which leaves
                // the purchase waiting for the player.
                if (confirm) answer(*confirm);
            });
        store->SetReports({[this](const Product& p) { reports.push_back({p.id, p.description, {}, std::this_thread::get_id()}); },
                           [this](const Product& p, PurchaseFailureReason r) {
                               reports.push_back({p.id, p.description, r, std::this_thread::get_id()});
                           }});
        return store;
    }
    // Frames until `count` reports came, at most about two seconds of real time.
    void AwaitReports(std::size_t count) {
        // `count` is the total since the list was last cleared, not the number of new reports:
        // after AwaitReports(1), the next purchase is awaited with 2.
        for (int frame = 0; frame < 2000 && reports.size() < count; ++frame) {
            RunFrame();
            // The pause gives the worker thread time to post its answer; it is skipped once the
            // last report is in.
            if (reports.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(reports.size(), count);
    }
    std::filesystem::path ownedFile() const { return dataDir() / "Purchases.json"; }

    std::vector<std::string> asked;
    std::vector<Report> reports;
};

TEST_F(LocalPurchasesTest, EachWayAPurchaseEndsIsReportedOnceOnTheMainThreadAtALaterFrame) {
    // `confirm` is the scripted dialog answer and `asks` says whether the dialog must have been
    // opened at all. Cases answered at once leave `confirm` empty, as no dialog is expected.
    struct Case {
        const char* name;
        const char* settings;
        bool answerAtOnce;
        std::optional<bool> confirm;
        const char* product;
        bool asks;
        Reason reason;
    };
    // A confirmed dialog does not decide the outcome alone: in "declined after Buy" the settings
    // still turn it into a failure. An unknown product fails without asking, even though the
    // dialog would have said yes.
    const Case cases[] = {
        {"bought", "{}", false, true, "consumable", true, {}},
        {"cancelled in the dialog", "{}", false, false, "consumable", true, PurchaseFailureReason::UserCancelled},
        {"declined after Buy", R"({"outcome": "failed", "failureReason": "PaymentDeclined"})", false, true, "consumable",
         true, PurchaseFailureReason::PaymentDeclined},
        {"bought at once", "{}", true, std::nullopt, "consumable", false, {}},
        {"cancelled at once", R"({"outcome": "cancelled"})", true, std::nullopt, "consumable", false,
         PurchaseFailureReason::UserCancelled},
        {"not in the catalogue", "{}", false, true, "gold_mine", false, PurchaseFailureReason::ProductUnavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        // The fixture's lists outlive each round; without clearing them, AwaitReports(1) would be
        // satisfied by the previous case.
        reports.clear();
        auto store = Store(c.settings, c.answerAtOnce, c.confirm);
        store->InitiatePurchase(c.product);
        // Holds even for a purchase answered at once with no delay: the caller has returned from
        // InitiatePurchase before it hears the result.
        EXPECT_TRUE(reports.empty()) << "nothing is reported before a later frame";
        AwaitReports(1);
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(reports[0].id, c.product);
        EXPECT_EQ(reports[0].reason, c.reason);
        EXPECT_EQ(reports[0].thread, std::this_thread::get_id());
        // Compared as a std::string, so that the text counts and not the pointer. A product
        // outside the catalogue has no description to check.
        if (c.product == std::string("consumable")) {
            EXPECT_EQ(reports[0].description, "Gems");
        }
    }
}

TEST_F(LocalPurchasesTest, ASecondPurchaseWhileOneWaitsForThePlayerFails) {
    auto store = Store("{}", false, std::nullopt);  // the dialog stays open
    store->InitiatePurchase("consumable");
    store->InitiatePurchase("package_01");
    // The first purchase is still waiting for its dialog, so the one report must belong to the
    // second.
    AwaitReports(1);
    EXPECT_EQ(reports[0].id, "package_01");
    EXPECT_EQ(reports[0].reason, PurchaseFailureReason::ExistingPurchasePending);
}

TEST_F(LocalPurchasesTest, ANonConsumableIsRememberedApartFromTheSaveAndRestoredButNeverSoldTwice) {
    {
        auto store = Store("{}", true);
        store->InitiatePurchase("package_01");
        AwaitReports(1);
        // Bought as well to show that a consumable leaves no trace in the owned file, which must
        // list package_01 alone.
        store->InitiatePurchase("consumable");
        AwaitReports(2);
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "SaveData.json"));
    EXPECT_EQ(nlohmann::json::parse(enginetest::ReadFile(ownedFile())), nlohmann::json::parse(R"({"owned": ["package_01"]})"));

    reports.clear();
    auto store = Store("{}", true);  // a later run
    store->InitiatePurchase("package_01");
    AwaitReports(1);
    EXPECT_EQ(reports[0].reason, PurchaseFailureReason::DuplicateTransaction);
    store->RestorePurchases();
    AwaitReports(2);
    // The restore reports through the same callback as a completed purchase, so it carries no
    // reason, unlike the refused second sale before it.
    EXPECT_EQ(reports[1].id, "package_01");
    EXPECT_EQ(reports[1].reason, Reason{});
}

TEST_F(LocalPurchasesTest, AnUnreadableRecordIsSetAsideAndNamed) {
    // Has to be in place before the store is built, because the constructor already reads the
    // record and moves it away.
    enginetest::WriteFile(ownedFile(), "{not json");
    auto store = Store("{}", true);
    EXPECT_FALSE(std::filesystem::exists(ownedFile()));
    bool named = false;
    for (const std::string& line : log().captured()) named |= line.find(ownedFile().string()) != std::string::npos;
    EXPECT_TRUE(named);
    store->InitiatePurchase("package_01");
    AwaitReports(1);
    // An unreadable record counts as nothing owned: the sale completes instead of failing as a
    // duplicate.
    EXPECT_EQ(reports[0].reason, Reason{});
}

TEST_F(LocalPurchasesTest, AStoreGoneWhileAnAnswerWaitsStopsItsWorkerAndReportsNothing) {
    // The dialog is confirmed at once, so the purchase is left waiting out the 30 seconds of
    // delay.
    auto store = Store(R"({"delaySeconds": 30})", false);
    store->InitiatePurchase("consumable");
    const auto before = std::chrono::steady_clock::now();
    store.reset();
    // Destroying the store must cut the wait short; merely joining the worker would take the full
    // 30 seconds. The limit of 5 leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // These frames would run anything the worker had posted before it stopped.
    RunFrames(3);
    EXPECT_TRUE(reports.empty());
}

}  // namespace

// The game's side of the store: made with the root, it hands each report to the handlers of
// the purchase it answers, and a report that answers no purchase started reaches nobody.

#include "tests/game/GameTest.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/services/PlatformDialog.h"
#include "game/services/PurchaseManager.h"

#include <chrono>
#include <thread>

namespace {

using engine::Product;
using engine::PurchaseFailureReason;

// Works through the manager that the scene's root makes. What the handlers receive is noted as
// text in one list, so tests can check both the content and the order of reports.
class PurchaseManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        serviceOverrides = dataDir() / "services.json";
        // Written before StartIn(), so the services find it when the scene starts. Without a delay
        // the store's reports arrive within a few frames.
        enginetest::WriteFile(serviceOverrides, R"({"Purchases": {"delaySeconds": 0}})");
        StartIn("PurchasesShowcase");
    }
    PurchaseManager& purchases() { return *PurchaseManager::Instance(); }
    // Handlers that write down what reached them ("completed consumable", "failed ...").
    PurchaseManager::Handlers Noting() {
        // Both handlers write to the same list, so reports of two purchases that overlap can be
        // told apart by product id and order.
        return {[this](const Product& p) { reached.push_back("completed " + p.id); },
                [this](const Product& p, PurchaseFailureReason r) {
                    reached.push_back("failed " + p.id + " " + std::string(engine::NameOf(r)));
                }};
    }
    // Frames until something reached the handlers, at most about two seconds of real time.
    void AwaitReached(std::size_t count) {
        for (int frame = 0; frame < 2000 && reached.size() < count; ++frame) {
            RunFrame();
            if (reached.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Compares for equality, so a report too many fails as well as one too few.
        ASSERT_EQ(reached.size(), count);
    }
    // Null when no dialog is open. DialogText() uses the result unchecked, so it may only be
    // called while one is shown.
    PlatformDialog* Dialog() { return world().FindObjectOfType<PlatformDialog>(); }
    std::string DialogText(PlatformDialog::Texts text) { return Dialog()->GetText(text)->text; }

    std::vector<std::string> reached;
};

TEST_F(PurchaseManagerTest, TheRootMakesItWithTheCatalogueOfTheSettings) {
    ASSERT_NE(Managers::Instance(), nullptr);
    EXPECT_EQ(CountNamed("PurchaseManager"), 1);
    for (const char* id : {"consumable", "package_01", "subscription"}) {
        SCOPED_TRACE(id);
        const Product* product = purchases().Find(id);
        ASSERT_NE(product, nullptr);
        EXPECT_FALSE(product->price.empty());
        EXPECT_FALSE(product->description.empty());
        EXPECT_FALSE(product->storeIds.empty());
    }
    EXPECT_EQ(purchases().Find("package_01")->type, engine::ProductType::NonConsumable);
}

TEST_F(PurchaseManagerTest, TheDialogShowsTheProductAndItsPriceAndItsAnswerEndsThePurchase) {
    struct Case {
        bool buy;
        const char* reached;
    };
    for (const Case c : {Case{true, "completed consumable"}, Case{false, "failed consumable UserCancelled"}}) {
        SCOPED_TRACE(c.reached);
        reached.clear();
        purchases().InitiatePurchase("consumable", Noting());
        // No frame has run yet: the dialog is up as soon as InitiatePurchase() returns.
        ASSERT_NE(Dialog(), nullptr);
        const std::string body = DialogText(PlatformDialog::Texts::BodyText);
        EXPECT_NE(body.find(purchases().Find("consumable")->description), std::string::npos) << body;
        EXPECT_NE(body.find(purchases().Find("consumable")->price), std::string::npos) << body;
        // Chooses directly instead of clicking. Declining ends as a failure with the reason
        // UserCancelled, not as silence.
        Dialog()->Choose(c.buy);
        AwaitReached(1);
        EXPECT_EQ(reached[0], c.reached);
        EXPECT_EQ(Dialog(), nullptr);
        // The pending purchase has to be cleared in both outcomes, or the second round would fail
        // as ExistingPurchasePending.
        EXPECT_FALSE(purchases().PurchasePending());
    }
}

TEST_F(PurchaseManagerTest, AReportWithNoPurchasePendingForItReachesNobody) {
    const Product gems = *purchases().Find("consumable");
    const Product package = *purchases().Find("package_01");
    // With nothing pending there are no handlers to call, so both kinds of report must pass
    // without effect.
    purchases().OnPurchaseCompleted(gems);  // nothing pending at all
    purchases().OnPurchaseFailed(gems, PurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(reached.empty());

    purchases().InitiatePurchase("consumable", Noting());
    // A report is matched by product. If any report ended the pending purchase, the true answer
    // for the consumable would later find no handlers.
    purchases().OnPurchaseCompleted(package);  // pending, but of another product
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(purchases().PurchasePending());

    Dialog()->Choose(true);
    AwaitReached(1);
    // The purchase ended with its first report, so its handlers must not run again. Otherwise a
    // product could be granted twice.
    purchases().OnPurchaseCompleted(gems);  // the same report again
    RunFrames(2);
    EXPECT_EQ(reached, (std::vector<std::string>{"completed consumable"}));
}

TEST_F(PurchaseManagerTest, ASecondPurchaseWhileOneRunsFailsAndLeavesTheFirstRunning) {
    purchases().InitiatePurchase("consumable", Noting());
    purchases().InitiatePurchase("package_01", Noting());
    // The first purchase still waits for its dialog, so the one report to arrive is the refusal of
    // the second.
    AwaitReached(1);
    EXPECT_EQ(reached[0], "failed package_01 ExistingPurchasePending");
    // The open dialog still belongs to the first purchase, which the refusal did not disturb.
    Dialog()->Choose(true);
    AwaitReached(2);
    EXPECT_EQ(reached[1], "completed consumable");
}

TEST_F(PurchaseManagerTest, ARestoreReportsThePackageBoughtBefore) {
    // The package is of the non-consumable type, so the store keeps it as owned and can report it
    // again on a restore.
    purchases().InitiatePurchase("package_01", Noting());
    Dialog()->Choose(true);
    AwaitReached(1);
    // Restored products go to the handler given here, not to the handlers of the finished
    // purchase.
    purchases().RestorePurchases([this](const Product& p) { reached.push_back("restored " + p.id); });
    AwaitReached(2);
    EXPECT_EQ(reached[1], "restored package_01");
}

TEST_F(PurchaseManagerTest, LeavingTheSceneWithTheDialogOpenCancelsThePurchase) {
    purchases().InitiatePurchase("consumable", Noting());
    // The destroyed dialog answers no, and this takes the same path as a decline, so the purchase
    // does not stay pending.
    world().Destroy(Dialog()->gameObject());
    AwaitReached(1);
    EXPECT_EQ(reached[0], "failed consumable UserCancelled");
}

}  // namespace

#pragma once

#include "engine/platform/services/PurchaseService.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace engine {

class Logger;
class MainThreadDispatcher;

// The purchase service of the desktop: it asks the player to confirm each purchase (product,
// price, Buy / Cancel), then answers from a worker thread after a real-time delay, through the
// dispatcher, as a store's SDK does. The non-consumables bought are remembered in a file of
// their own in the data folder, so that a restore can report them again.
//
// Settings: "products" (id, "type" consumable / nonConsumable / subscription, "storeIds",
// "price", "description"); "outcome" of a confirmed purchase ("purchased" or "failed", with
// "failureReason"), or "cancelled", which is also what a confirmation answers at once
// (headless) when the settings say so; "delaySeconds" before each answer.
class LocalPurchases final : public PurchaseService {
public:
    // Asks the player about the product and calls `answer` once: true to buy.
    using Confirm = std::function<void(const Product&, std::function<void(bool buy)> answer)>;

    LocalPurchases(const nlohmann::ordered_json& settings, bool answerAtOnce, std::filesystem::path ownedFile,
                   MainThreadDispatcher& dispatcher, Logger& log, Confirm confirm);
    ~LocalPurchases() override;

    const std::vector<Product>& Catalogue() const override { return m_catalogue; }
    void InitiatePurchase(std::string_view productId) override;
    void RestorePurchases() override;

private:
    using Outcome = std::optional<PurchaseFailureReason>;  // nothing: purchased

    // Reports the outcome of the product from the worker, after the delay.
    void Answer(Product product, Outcome outcome);
    // On the main thread: the report itself.
    void Deliver(const Product& product, Outcome outcome);
    const Product* Find(std::string_view id) const;
    void ReadOwned();
    void WriteOwned();

    std::vector<Product> m_catalogue;
    Outcome m_confirmedOutcome;
    bool m_cancelAtOnce = false;
    bool m_answerAtOnce;
    double m_delaySeconds = 0;
    std::filesystem::path m_ownedFile;
    std::set<std::string, std::less<>> m_owned;
    std::optional<std::string> m_pending;
    MainThreadDispatcher& m_dispatcher;
    Logger& m_log;
    Confirm m_confirm;
    std::shared_ptr<LocalPurchases*> m_alive;  // what the posted reports check: gone with this
    std::condition_variable_any m_wake;
    std::mutex m_mutex;
    std::jthread m_worker;  // last: stopped and joined first
};

}  // namespace engine

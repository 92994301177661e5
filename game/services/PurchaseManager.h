#pragma once

#include "engine/platform/services/PurchaseService.h"
#include "game/core/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The game's side of the store's in-app purchases, made when the root is created so that the
// store is connected from start-up. The shop's purchase controls start a purchase here with
// the two handlers of their offer; the store's report of that purchase reaches exactly those
// handlers, once, on the main thread. A report that answers no purchase started here (nothing
// pending, or another product) reaches nobody, so it can never grant anything.
class PurchaseManager final : public Singleton<PurchaseManager> {
public:
    struct Handlers {
        std::function<void(const engine::Product&)> completed;
        std::function<void(const engine::Product&, engine::PurchaseFailureReason)> failed;
    };

    // Starts the store purchase of the product. While another purchase runs, this one fails at
    // the next frame with ExistingPurchasePending.
    void InitiatePurchase(std::string_view productId, Handlers handlers);
    // Asks the store for the non-consumables bought before; each comes back to `restored`.
    void RestorePurchases(std::function<void(const engine::Product&)> restored);
    bool PurchasePending() const { return m_pending.has_value(); }
    // The catalogue's product with this id; null when the store sells none.
    const engine::Product* Find(std::string_view productId) const;

    // The store's reports.
    void OnPurchaseCompleted(const engine::Product& product);
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason);

    void Awake() override;

private:
    struct Pending {
        std::string productId;
        Handlers handlers;
    };

    std::unique_ptr<engine::PurchaseService> m_store;
    std::optional<Pending> m_pending;
    std::function<void(const engine::Product&)> m_restored;
};

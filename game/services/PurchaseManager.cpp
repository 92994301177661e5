/*
 * Runs one purchase at a time against the local store and passes each report to whoever asked for
 * it. InitiatePurchase records the product and its handlers as pending, and the store's reports
 * come back through OnPurchaseCompleted and OnPurchaseFailed, which match them by product id.
 * Completed reports that match no pending purchase can still go to the restore callback. Awake
 * must have created the store before the other methods are used.
 */
#include "game/services/PurchaseManager.h"

#include "engine/Engine.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/platform/services/LocalPurchases.h"
#include "game/core/Log.h"
#include "game/services/PlatformDialog.h"

namespace {

// Beside the save, never inside it: what the store remembers is the store's.
constexpr const char* kOwnedFile = "Purchases.json";

// The desktop store's confirmation: the product, its price, Buy or Cancel.
void Confirm(const engine::Product& product, std::function<void(bool)> answer) {
    // The id stands in for an empty description, so the question names the product either way.
    const std::string& name = product.description.empty() ? product.id : product.description;
    PlatformDialog::Ask({"Confirm purchase", name + "\n\n<b>" + product.price + "</b>", "Buy", "Cancel"},
                        std::move(answer));
}

}  // namespace

void PurchaseManager::Awake() {
    Singleton::Awake();
    // A repeated Awake keeps the existing store.
    if (m_store) return;
    engine::Engine& engine = engine::Engine::Current();
    const engine::ServiceSettings& settings = engine.serviceSettings();
    m_store = std::make_unique<engine::LocalPurchases>(settings.Of("Purchases"), settings.answerAtOnce(),
                                                       engine.dataDirectory() / kOwnedFile, engine.dispatcher(),
                                                       engine.logger(), &Confirm);
    // Connected as soon as the store exists, before a purchase can be started through this
    // manager.
    m_store->SetReports({[this](const engine::Product& product) { OnPurchaseCompleted(product); },
                         [this](const engine::Product& product, engine::PurchaseFailureReason reason) {
                             OnPurchaseFailed(product, reason);
                         }});
}

const engine::Product* PurchaseManager::Find(std::string_view productId) const {
    for (const engine::Product& product : m_store->Catalogue())
        if (product.id == productId) return &product;
    // Null for an id the catalogue does not list.
    return nullptr;
}

void PurchaseManager::InitiatePurchase(std::string_view productId, Handlers handlers) {
    // With A pending, a request for B fails with ExistingPurchasePending and A stays untouched.
    // The failure is posted, so it does not run inside the caller's call, and the product is
    // captured by value; an unknown id gets a product made from the id alone.
    if (m_pending) {
        const engine::Product* known = Find(productId);
        engine::Engine::Current().dispatcher().Post(
            [failed = std::move(handlers.failed), product = known ? *known : engine::Product{std::string(productId)}] {
                if (failed) failed(product, engine::PurchaseFailureReason::ExistingPurchasePending);
            });
        return;
    }
    // Recorded before the store is called, so a report made during that call already finds it.
    m_pending = Pending{std::string(productId), std::move(handlers)};
    m_store->InitiatePurchase(productId);
}

void PurchaseManager::RestorePurchases(std::function<void(const engine::Product&)> restored) {
    // Kept after the restore and replaced by the next one, since nothing here marks the end of the
    // reports.
    m_restored = std::move(restored);
    m_store->RestorePurchases();
}

void PurchaseManager::OnPurchaseCompleted(const engine::Product& product) {
    // The pending purchase comes first, so a product just bought goes to its own handler even when
    // a restore callback is set.
    if (m_pending && m_pending->productId == product.id) {
        const Handlers handlers = std::move(m_pending->handlers);
        // Cleared before the handler runs, so the handler can start the next purchase at once.
        m_pending.reset();
        if (handlers.completed) handlers.completed(product);
        return;
    }
    // Only non-consumables are restored; a consumable with no matching purchase falls through to
    // the log and grants nothing.
    if (m_restored && product.type == engine::ProductType::NonConsumable) {
        m_restored(product);
        return;
    }
    Log::Show("purchase report of " + product.id + " with no purchase pending: nothing is granted",
              Log::ColorType::Red);
}

void PurchaseManager::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    // A failure that matches no pending purchase is dropped silently, as there is no handler to
    // tell.
    if (!m_pending || m_pending->productId != product.id) return;
    const Handlers handlers = std::move(m_pending->handlers);
    m_pending.reset();
    if (handlers.failed) handlers.failed(product, reason);
}

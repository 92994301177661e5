/*
 * Connects the shop buttons to PurchaseManager and shows the progress in one report line. A click
 * is matched to a product id, Buy starts the purchase with a completed and a failed handler, and
 * whichever the manager calls rewrites the line.
 */
#include "game/showcase/PurchasesShowcase.h"

#include "engine/content/TemplateFields.h"
#include "game/services/PurchaseManager.h"

#include <array>
#include <utility>

void PurchasesShowcase::ReadFields(const engine::TemplateFields& fields) {
    BaseScene::ReadFields(fields);
    fields.Read("_report", _report);
}

void PurchasesShowcase::OnClickMessage(std::string_view message) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kProductOf{{
        {"OnClickGemsButton", "consumable"},
        {"OnClickPackageButton", "package_01"},
        {"OnClickPassButton", "subscription"},
    }};
    // The first match ends the search and the method; a message in neither the table nor the test
    // below does nothing.
    for (const auto& [button, productId] : kProductOf)
        if (message == button) return Buy(productId);
    if (message == "OnClickRestoreButton") {
        Report("Restoring...");
        // The handler runs once per restored product, each report replacing the one before.
        PurchaseManager::Instance()->RestorePurchases(
            [self = engine::Weak<PurchasesShowcase>(this)](const engine::Product& product) {
                if (self) self->Report("Restored: " + product.description);
            });
    }
}

void PurchasesShowcase::Buy(std::string_view productId) {
    // Written before the purchase starts, so that it cannot overwrite the answer.
    Report("Buying " + std::string(productId) + "...");
    // The manager keeps the handlers while the purchase is pending and this scene may close
    // meanwhile, hence the weak reference.
    const engine::Weak<PurchasesShowcase> self(this);
    PurchaseManager::Instance()->InitiatePurchase(
        productId, {[self](const engine::Product& product) {
                        if (self) self->Report("Bought: " + product.description);
                    },
                    [self](const engine::Product& product, engine::PurchaseFailureReason reason) {
                        if (self) self->Report("Not bought: " + product.id + ", " + std::string(engine::NameOf(reason)));
                    }});
}

void PurchasesShowcase::Report(std::string text) {
    if (_report) _report->text = std::move(text);
}

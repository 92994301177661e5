#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

// One product of the store's catalogue, as the settings describe it.
struct Product {
    std::string id;                              // the game's own name ("package_01")
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;  // its identifier in each store, by store
    std::string price;                           // the price text a player sees ("$0.99")
    std::string description;                     // the store's localised description
};

enum class PurchaseFailureReason {
    UserCancelled,
    PaymentDeclined,
    ProductUnavailable,
    ExistingPurchasePending,
    DuplicateTransaction,
};

std::string_view NameOf(PurchaseFailureReason reason);

// The store's in-app purchases. A purchase is asked for by product id; its end comes back as
// one report, on the main thread at the start of a frame: completed with the product, or failed
// with the product and the reason. A restore reports every non-consumable bought before as
// completed again.
class PurchaseService {
public:
    struct Reports {
        std::function<void(const Product&)> completed;
        std::function<void(const Product&, PurchaseFailureReason)> failed;
    };

    virtual ~PurchaseService() = default;

    virtual const std::vector<Product>& Catalogue() const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void RestorePurchases() = 0;

    void SetReports(Reports reports) { m_reports = std::move(reports); }

protected:
    Reports m_reports;
};

}  // namespace engine

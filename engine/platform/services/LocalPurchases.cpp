/*
 * Simulates a store: a purchase is checked against the catalogue, the pending purchase and the
 * owned set, confirmed by the person or settled at once, and then answered. Answer waits out the
 * delay on a worker thread and posts to the dispatcher, where Deliver updates the state, logs and
 * calls the reports. m_alive guards the callbacks that may arrive late: they hold it weakly and do
 * nothing once this object has gone.
 */
#include "engine/platform/services/LocalPurchases.h"

#include "engine/core/Logger.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/MainThreadDispatcher.h"

#include <array>
#include <chrono>
#include <utility>

namespace engine {

namespace {

// Read both ways: Named turns the "failureReason" setting into a reason, and NameOf turns a reason
// into log text. A reason not listed here is logged as "Unknown".
constexpr std::array<std::pair<PurchaseFailureReason, std::string_view>, 5> kReasonNames{{
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
}};

constexpr std::array<std::pair<ProductType, std::string_view>, 3> kTypeNames{{
    {ProductType::Consumable, "consumable"},
    {ProductType::NonConsumable, "nonConsumable"},
    {ProductType::Subscription, "subscription"},
}};

// The match is exact, including case. Unknown or empty text gives nothing, and the caller picks
// its own fallback.
template <class Enum, std::size_t N>
std::optional<Enum> Named(const std::array<std::pair<Enum, std::string_view>, N>& names, const std::string& name) {
    for (const auto& [value, text] : names)
        if (text == name) return value;
    return std::nullopt;
}

// A missing key, a value that is not text, or an `object` that is no JSON object all give an empty
// string.
std::string Text(const nlohmann::ordered_json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::string_view NameOf(PurchaseFailureReason reason) {
    for (const auto& [value, text] : kReasonNames)
        if (value == reason) return text;
    return "Unknown";
}

LocalPurchases::LocalPurchases(const nlohmann::ordered_json& settings, bool answerAtOnce,
                               std::filesystem::path ownedFile, MainThreadDispatcher& dispatcher, Logger& log,
                               Confirm confirm)
    : m_answerAtOnce(answerAtOnce),
      m_ownedFile(std::move(ownedFile)),
      m_dispatcher(dispatcher),
      m_log(log),
      m_confirm(std::move(confirm)),
      m_alive(std::make_shared<LocalPurchases*>(this)) {
    if (const auto products = settings.find("products"); products != settings.end() && products->is_object()) {
        for (const auto& [id, entry] : products->items()) {
            Product product{id, ProductType::Consumable, {}, Text(entry, "price"), Text(entry, "description")};
            if (const auto type = Named(kTypeNames, Text(entry, "type")))
                product.type = *type;
            else
                m_log.Error("purchases: product \"" + id + "\" has no known type; it is sold as a consumable");
            if (const auto stores = entry.find("storeIds"); stores != entry.end() && stores->is_object())
                for (const auto& [store, storeId] : stores->items())
                    if (storeId.is_string()) product.storeIds[store] = storeId.get<std::string>();
            m_catalogue.push_back(std::move(product));
        }
    }
    const std::string outcome = Text(settings, "outcome");
    if (outcome == "cancelled") {
        // Takes effect only when answering at once; otherwise the person's own choice decides on
        // cancelling.
        m_cancelAtOnce = true;
    } else if (outcome == "failed") {
        const std::string reason = Text(settings, "failureReason");
        // A missing or unknown reason falls back to PaymentDeclined, so "failed" still fails.
        m_confirmedOutcome = Named(kReasonNames, reason).value_or(PurchaseFailureReason::PaymentDeclined);
    } else if (!outcome.empty() && outcome != "purchased") {
        m_log.Error("purchases: unknown outcome \"" + outcome + "\"; purchases go through");
    }
    if (const auto delay = settings.find("delaySeconds"); delay != settings.end() && delay->is_number())
        m_delaySeconds = delay->get<double>();
    ReadOwned();
}

LocalPurchases::~LocalPurchases() {
    // Cuts the delay short so that joining the worker does not wait it out. An answer posted this
    // late finds m_alive expired and is not delivered.
    m_worker.request_stop();
    m_wake.notify_all();
}

// The pointer leads into m_catalogue, so callers copy the product before keeping it for later.
const Product* LocalPurchases::Find(std::string_view id) const {
    for (const Product& product : m_catalogue)
        if (product.id == id) return &product;
    return nullptr;
}

void LocalPurchases::InitiatePurchase(std::string_view productId) {
    const Product* product = Find(productId);
    // Nothing in the catalogue matches, so the report carries a product with just the requested
    // id.
    if (!product) return Answer(Product{std::string(productId)}, PurchaseFailureReason::ProductUnavailable);
    // Checked before ownership: while a purchase is pending, even an owned product gets
    // ExistingPurchasePending.
    if (m_pending) return Answer(*product, PurchaseFailureReason::ExistingPurchasePending);
    if (product->type == ProductType::NonConsumable && m_owned.contains(product->id))
        return Answer(*product, PurchaseFailureReason::DuplicateTransaction);
    // Set before anything is answered or asked, so that a second request made meanwhile is
    // refused. Deliver clears it.
    m_pending = product->id;
    if (m_answerAtOnce)
        return Answer(*product, m_cancelAtOnce ? Outcome(PurchaseFailureReason::UserCancelled) : m_confirmedOutcome);
    // The dialog may answer after this object has gone, hence the weak reference and the copied
    // product.
    m_confirm(*product, [this, alive = std::weak_ptr(m_alive), chosen = *product](bool buy) {
        if (alive.expired()) return;
        Answer(chosen, buy ? m_confirmedOutcome : Outcome(PurchaseFailureReason::UserCancelled));
    });
}

void LocalPurchases::RestorePurchases() {
    // Each owned product is reported as a completed purchase, in catalogue order. With three
    // owned, the second and third calls to Answer each push out the one before, so only the last
    // waits the full delay.
    for (const Product& product : m_catalogue)
        if (m_owned.contains(product.id)) Answer(product, std::nullopt);
}

void LocalPurchases::Answer(Product product, Outcome outcome) {
    // One answer at a time, in order: an earlier one still waiting is sent at once.
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_wake.notify_all();
        m_worker.join();
    }
    const auto delay = std::chrono::duration<double>(m_answerAtOnce ? 0.0 : m_delaySeconds);
    m_worker = std::jthread([this, delay, alive = std::weak_ptr(m_alive), product = std::move(product),
                             outcome](std::stop_token stop) {
        {
            std::unique_lock lock(m_mutex);
            // The condition is never true, so stray wake-ups are ignored and the wait ends at the
            // delay or at a stop. Either way the answer is still posted: a stop hurries it and
            // does not cancel it.
            m_wake.wait_for(lock, stop, delay, [] { return false; });
        }
        m_dispatcher.Post([alive, product, outcome] {
            if (const auto self = alive.lock()) (*self)->Deliver(product, outcome);
        });
    });
}

void LocalPurchases::Deliver(const Product& product, Outcome outcome) {
    // A refusal for being pending must not end the purchase it collided with: asking twice for the
    // same product refuses the second request, and the first stays pending until its own answer.
    const bool answersThePending = m_pending == product.id && outcome != PurchaseFailureReason::ExistingPurchasePending;
    // Cleared before the reports, so their handlers can start the next purchase straight away.
    if (answersThePending) m_pending.reset();
    if (outcome) {
        m_log.Write("purchases: " + product.id + " failed: " + std::string(NameOf(*outcome)));
        if (m_reports.failed) m_reports.failed(product, *outcome);
        return;
    }
    m_log.Write("purchases: " + product.id + " completed");
    // Recorded before the completion is reported. Only non-consumables are kept, and a restored
    // one is already in the set, so the file is not written again.
    if (product.type == ProductType::NonConsumable && m_owned.insert(product.id).second) WriteOwned();
    if (m_reports.completed) m_reports.completed(product);
}

void LocalPurchases::ReadOwned() {
    const JsonFile::ReadResult read = JsonFile::Read(m_ownedFile);
    if (read.status == JsonFile::ReadStatus::Unreadable) {
        // Moved aside so that the next WriteOwned does not replace the unreadable file.
        const std::filesystem::path aside = JsonFile::SetAside(m_ownedFile);
        m_log.Error(m_ownedFile.string() + ": " + read.problem + "; kept as " + aside.string());
        return;
    }
    if (read.status != JsonFile::ReadStatus::Ok) return;
    if (const auto owned = read.value.find("owned"); owned != read.value.end() && owned->is_array())
        for (const auto& id : *owned)
            if (id.is_string()) m_owned.insert(id.get<std::string>());
}

void LocalPurchases::WriteOwned() {
    nlohmann::ordered_json file = {{"owned", nlohmann::ordered_json::array()}};
    for (const std::string& id : m_owned) file["owned"].push_back(id);
    std::string problem;
    // A failed write is only logged: m_owned still holds the product for the rest of this run, and
    // the next new purchase writes the full set again.
    if (!JsonFile::WriteAtomic(m_ownedFile, file.dump(), false, problem))
        m_log.Error(m_ownedFile.string() + ": the purchases bought could not be written: " + problem);
}

}  // namespace engine

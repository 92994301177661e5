/*
 * Reads the server settings, decides whether the internet counts as reachable, and turns an
 * answer's body into a record. The functions keep no state: each call looks the settings up again,
 * and bad values fall back to defaults instead of failing.
 */
#include "game/services/NetworkManager.h"

#include "engine/platform/ServiceSettings.h"
#include "engine/platform/services/Reachability.h"

#include <algorithm>

namespace {

nlohmann::ordered_json Of() { return engine::ServiceSettings::Get().Of("ServerTime"); }

std::string Text(const nlohmann::ordered_json& settings, const char* key) {
    const auto found = settings.find(key);
    return found != settings.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

NetworkManager::Settings NetworkManager::Read() {
    // A local copy, which must outlive the iterator taken from it below.
    const nlohmann::ordered_json settings = Of();
    const auto seconds = settings.find("timeoutSeconds");
    constexpr double longest = 60;  // a request never holds a worker (and the program's exit) longer
    // A missing, non-numeric, zero or negative value gives 5 seconds; 90 is cut to 60, and 0.25
    // becomes 250 ms.
    const double timeout = seconds != settings.end() && seconds->is_number() && *seconds > 0
                               ? std::min(seconds->get<double>(), longest)
                               : 5.0;
    return {Text(settings, "serverPath"), std::chrono::milliseconds(static_cast<long long>(timeout * 1000)),
            Text(settings, "certificateAuthorities")};
}

// Any value but the two forced ones, a missing entry included, asks the operating system.
bool NetworkManager::InternetReachable() {
    const std::string forced = Text(Of(), "reachability");
    if (forced == "offline") return false;
    if (forced == "online") return true;
    return engine::Reachability::FromOperatingSystem();
}

std::optional<NetworkManager::DefaultRes> NetworkManager::Parse(std::string_view body) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so returns nothing.
    const nlohmann::json record = nlohmann::json::parse(body, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    const auto status = record.find("statusCode");
    // The status is the one required field, and it must be an integer: 200.0 or "200" is refused.
    // A missing message stays empty and missing data stays null.
    if (status == record.end() || !status->is_number_integer()) return std::nullopt;
    DefaultRes parsed;
    parsed.statusCode = status->get<int>();
    if (const auto message = record.find("responseMessage"); message != record.end() && message->is_string())
        parsed.responseMessage = message->get<std::string>();
    if (const auto data = record.find("data"); data != record.end()) parsed.data = *data;
    return parsed;
}

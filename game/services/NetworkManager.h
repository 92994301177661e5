#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The game's server and the internet around it. Its settings are the "ServerTime" service's:
//   serverPath              the base address of the server's functions ("https://..."; empty: no server)
//   timeoutSeconds          how long a request may take in all
//   reachability            "system" (ask the operating system), "offline" or "online" (forced, for testing)
//   certificateAuthorities  a PEM file of the authorities to trust instead of the system's (empty: the system's)
class NetworkManager {
public:
    enum class StatusCode { OK = 200, CREATED = 201, COUPON_TIMEOUT = 301, COUPON_TIME_BEFORE_START = 302, COUPON_SOLDDOUT = 303, FAIL = 505, DB_ERROR = 600 };

    // The record every answer of the server is.
    struct DefaultRes {
        int statusCode = 0;
        std::string responseMessage;
        nlohmann::json data;
    };

    struct Settings {
        std::string serverPath;
        std::chrono::milliseconds timeout;
        std::filesystem::path certificateAuthorities;
    };

    static Settings Read();
    // Whether the internet can be reached now (the platform's report, unless the settings force it).
    static bool InternetReachable();
    // The answer's body as the record; nothing when it is not one.
    static std::optional<DefaultRes> Parse(std::string_view body);
};

#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace engine {

class Logger;

// The settings of the platform services (advert units, the product catalogue, the server's
// address, ...) and how their local providers behave. Each service has its own authored file,
// content/Settings/<Service>.json; a tester may lay a file of their own over them (the
// program's --services flag), whose top-level keys name services and whose values are laid over
// that service's settings key by key, so that a chosen outcome (consent refused, a load that
// fails, a purchase cancelled, the server down) can be tried in the real program.
class ServiceSettings {
public:
    // `overrides` may be empty (none). `answerAtOnce`: the providers answer without their
    // real-time delays and without waiting for a person (headless runs).
    ServiceSettings(std::filesystem::path contentRoot, std::filesystem::path overrides, bool answerAtOnce, Logger& log);

    // The service's settings, its overrides laid over them; an empty object when it has none.
    // A file that cannot be read is reported, naming the file, and counts as empty.
    nlohmann::ordered_json Of(std::string_view service) const;

    bool answerAtOnce() const { return m_answerAtOnce; }

    // The running engine's settings.
    static const ServiceSettings& Get();

private:
    nlohmann::ordered_json Read(const std::filesystem::path& file) const;

    std::filesystem::path m_folder;
    nlohmann::ordered_json m_overrides;
    bool m_answerAtOnce;
    Logger& m_log;
};

}  // namespace engine

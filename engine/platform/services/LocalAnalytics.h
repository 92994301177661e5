#pragma once

#include "engine/platform/services/IAnalytics.h"

#include <filesystem>
#include <string>

namespace engine {

class Logger;

// The analytics service of a desktop build: each event becomes one JSON line appended to a file
// in the data folder, {"name", "time" (UTC, ISO 8601, milliseconds), "session" (one id per
// run)}. The file is its own: a write that fails is logged once, naming the file, and the game
// goes on; the save and the preferences are never touched.
class LocalAnalytics final : public IAnalytics {
public:
    LocalAnalytics(std::filesystem::path file, Logger& log);
    void LogEvent(std::string_view name) override;

    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::string m_session;
    Logger& m_log;
    bool m_failureLogged = false;
};

}  // namespace engine

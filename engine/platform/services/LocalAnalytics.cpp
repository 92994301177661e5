/*
 * Appends each event to a file as one JSON line, stamped with the UTC time and the id of this run.
 * The file is opened anew for each event, so a failed write does not stop later ones from being
 * tried.
 */
#include "engine/platform/services/LocalAnalytics.h"

#include "engine/core/Logger.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>

namespace engine {

namespace {

std::string NowUtc() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Only the part below a second is kept: 1234567 ms since the epoch gives 567.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// Distinct for each run, also for two runs started in the same millisecond.
std::string NewSessionId() {
    std::random_device entropy;
    // Two 32-bit values make 16 hex digits, which fit with the closing zero.
    char text[20];
    std::snprintf(text, sizeof text, "%08x%08x", entropy(), entropy());
    return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, Logger& log)
    : m_file(std::move(file)), m_session(NewSessionId()), m_log(log) {}

void LocalAnalytics::LogEvent(std::string_view name) {
    const nlohmann::ordered_json line = {{"name", name}, {"time", NowUtc()}, {"session", m_session}};
    std::ofstream out(m_file, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
    // Flushing brings out a buffered write error before the stream is tested below.
    out.flush();
    if (out || m_failureLogged) return;
    m_failureLogged = true;
    m_log.Error(m_file.string() + ": analytics events could not be written; they are dropped");
}

}  // namespace engine

/*
 * Keeps the stored values as one JSON object in memory. The constructor fills it from the file,
 * the getters and setters touch only that object, and Save writes it out whole; changes since the
 * last Save are otherwise lost.
 */
#include "engine/platform/Preferences.h"

#include "engine/Engine.h"
#include "engine/core/Logger.h"
#include "engine/platform/JsonFile.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file, Logger& log) : m_file(std::move(file)), m_log(log) {
    auto read = JsonFile::Read(m_file);
    if (read.status == JsonFile::ReadStatus::Ok) {
        m_values = std::move(read.value);
    } else if (read.status == JsonFile::ReadStatus::Unreadable) {
        // Moved away because the next Save would replace it, and with it whatever could still be
        // rescued by hand.
        const auto moved = JsonFile::SetAside(m_file);
        m_log.Error(m_file.string() + ": " + read.problem + "; " +
                    (moved.empty() ? "it could not be moved aside" : "kept as " + moved.string()) + ", starting empty");
    }
}

bool Preferences::HasKey(std::string_view key) const { return m_values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto it = m_values.find(key);
    // A missing key, a value that is no integer and one too large for an int all give the
    // fallback.
    return it != m_values.end() ? JsonFile::IntOf(*it).value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = m_values.find(key);
    return it != m_values.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { m_values[std::string(key)] = value; }

void Preferences::SetString(std::string_view key, std::string_view value) {
    m_values[std::string(key)] = std::string(value);
}

void Preferences::DeleteKey(std::string_view key) { m_values.erase(std::string(key)); }

void Preferences::Save() {
    std::string problem;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them and nothing
    // would be saved.
    if (!JsonFile::WriteAtomic(m_file, m_values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                               false, problem))
        m_log.Error("preferences not saved: " + problem);
}

Preferences& Preferences::Get() { return Engine::Current().preferences(); }

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Logger;

// Small stored key-value settings (clocks and once-only markers), kept in one JSON file in
// the data directory. Changes reach the file on Save.
class Preferences {
public:
    Preferences(std::filesystem::path file, Logger& log);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void Save();

    // The running engine's preferences.
    static Preferences& Get();

private:
    std::filesystem::path m_file;
    Logger& m_log;
    nlohmann::ordered_json m_values = nlohmann::ordered_json::object();
};

}  // namespace engine

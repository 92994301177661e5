/*
 * Builds a service's settings from two layers. The authored file is read anew at each Of, while
 * the overrides are read once at construction, so later edits show only in the former.
 */
#include "engine/platform/ServiceSettings.h"

#include "engine/Engine.h"
#include "engine/core/Logger.h"
#include "engine/platform/JsonFile.h"

#include <string>

namespace engine {

ServiceSettings::ServiceSettings(std::filesystem::path contentRoot, std::filesystem::path overrides, bool answerAtOnce,
                                 Logger& log)
    : m_folder(std::move(contentRoot) / "Settings"), m_answerAtOnce(answerAtOnce), m_log(log) {
    // Done in the body because Read may log, and m_log is initialised after m_overrides.
    if (!overrides.empty()) m_overrides = Read(overrides);
}

nlohmann::ordered_json ServiceSettings::Of(std::string_view service) const {
    nlohmann::ordered_json settings = Read(m_folder / (std::string(service) + ".json"));
    if (const auto found = m_overrides.find(service); found != m_overrides.end()) {
        // Merging a value that is no object would replace all the settings. Within an object, null
        // removes a key: {"a":1,"b":2} under {"b":null} becomes {"a":1}.
        if (found->is_object())
            settings.merge_patch(*found);
        else
            m_log.Error("service settings: \"" + std::string(service) + "\" must be an object of settings");
    }
    return settings;
}

nlohmann::ordered_json ServiceSettings::Read(const std::filesystem::path& file) const {
    const JsonFile::ReadResult read = JsonFile::Read(file);
    if (read.status == JsonFile::ReadStatus::Unreadable) m_log.Error(file.string() + ": " + read.problem);
    if (read.status != JsonFile::ReadStatus::Ok) return nlohmann::ordered_json::object();
    return read.value;
}

const ServiceSettings& ServiceSettings::Get() { return Engine::Current().serviceSettings(); }

}  // namespace engine

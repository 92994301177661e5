/*
 * Serves one component's JSON entry to its ReadFields and remembers the keys taken, so that
 * leftovers can be reported. Errors and references are passed on to the TemplateBuild.
 */
#include "engine/content/TemplateFields.h"

#include "engine/content/TemplateBuild.h"

namespace engine {

const nlohmann::json* TemplateFields::Take(std::string_view key) const {
    const auto it = m_fields.find(key);
    if (it == m_fields.end()) return nullptr;
    // Noted before the type is checked, so a field of the wrong type is not reported as unknown as
    // well.
    m_read.emplace(key);
    return &*it;
}

void TemplateFields::Report(std::string_view key, std::string_view problem) const {
    // nlohmann's messages start with "[json.exception.type_error.302] ".
    const auto bracket = problem.find("] ");
    if (problem.starts_with("[json.") && bracket != std::string_view::npos) problem.remove_prefix(bracket + 2);
    m_build.Error(m_where + ": field '" + std::string(key) + "': " + std::string(problem));
}

void TemplateFields::Bind(std::string_view key, std::string path, std::function<bool(GameObject&)> bind) const {
    m_build.AddBinding(m_scope, std::move(path), m_where + ": field '" + std::string(key) + "'", std::move(bind));
}

std::vector<std::string> TemplateFields::UnreadKeys() const {
    std::vector<std::string> unread;
    // "type" and "enabled" are read by TemplateBuild::AddComponents, not through Read, so they
    // would show up here as unread.
    for (const auto& [key, value] : m_fields.items())
        if (key != "type" && key != "enabled" && !m_read.contains(key)) unread.push_back(key);
    return unread;
}

}  // namespace engine

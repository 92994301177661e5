/*
 * Finds authored files by extensionless resource path and keeps the templates it has parsed.
 * LoadTemplate asks the cache first, then the disk, and picks the parser by extension: plain JSON
 * is read here, Tiled maps go through TiledMap. LoadScene is the same path with a folder prefix,
 * so scenes and templates share one cache.
 */
#include "engine/content/ContentStore.h"

#include "engine/content/ContentFile.h"
#include "engine/content/TiledMap.h"
#include "engine/core/Logger.h"


namespace engine {

// Returns a reference, so the fallback has to outlive the call; hence the static string.
const std::string& Template::name() const {
    static const std::string unnamed;
    const auto it = json.find("name");
    return it != json.end() && it->is_string() ? it->get_ref<const std::string&>() : unnamed;
}

ContentStore::ContentStore(std::filesystem::path root, Logger& log) : m_root(std::move(root)), m_log(log) {}

std::optional<std::filesystem::path> ContentStore::Find(std::string_view resourcePath,
                                                        std::initializer_list<std::string_view> extensions) const {
    for (std::string_view extension : extensions) {
        std::filesystem::path file = m_root / (std::string(resourcePath) + std::string(extension));
        std::error_code error;
        // With the error_code overload a failing lookup counts as "no such file" instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::shared_ptr<const Template> ContentStore::LoadTemplate(std::string_view resourcePath) {
    if (auto it = m_templates.find(resourcePath); it != m_templates.end()) return it->second;
    const auto file = Find(resourcePath, {".json", ".tmj", ".tmx"});
    // A missing file is not cached, so a later call looks on disk again.
    if (!file) return nullptr;
    auto parsed = std::make_shared<Template>();
    parsed->resourcePath = std::string(resourcePath);
    parsed->file = *file;
    if (file->extension() != ".json") {
        std::string problem;
        if (auto map = TiledMap::ToTemplate(*file, m_root, problem)) {
            parsed->json = std::move(*map);
        } else {
            m_log.Error(problem);
            parsed = nullptr;
        }
    } else {
        std::string problem;
        const auto text = ReadContentFile(*file, problem);
        if (text) parsed->json = nlohmann::json::parse(*text, nullptr, false);
        if (!text || parsed->json.is_discarded() || !parsed->json.is_object()) {
            m_log.Error(file->string() + ": " + (text ? "not a JSON object" : problem));
            parsed = nullptr;
        }
    }
    // A failed parse is cached as null too; that is why its error is logged once.
    m_templates.emplace(std::string(resourcePath), parsed);
    return parsed;
}

std::shared_ptr<const Template> ContentStore::LoadScene(std::string_view sceneName) {
    return LoadTemplate("Scenes/" + std::string(sceneName));
}

}  // namespace engine

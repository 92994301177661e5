#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Logger;

// A parsed template file: an object tree, or for a scene {"objects": [trees...]}.
struct Template {
    std::string resourcePath;  // "Prefabs/Core/Database"
    std::filesystem::path file;
    nlohmann::json json;

    const std::string& name() const;
};

// Authored content under one root folder, reached by resource paths such as
// "Prefabs/Core/Database", "Sound/돌문" or "Sprites/UI/frame" (no extension).
class ContentStore {
public:
    ContentStore(std::filesystem::path root, Logger& log);

    const std::filesystem::path& root() const { return m_root; }

    // The file for a resource path with the first of these extensions that exists.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                              std::initializer_list<std::string_view> extensions) const;

    // A template is a .json file, or a Tiled map (.tmj or .tmx) read as one (see TiledMap).
    // Null when there is no such file. A file that is not valid JSON is reported once,
    // naming the file and the problem, and also gives null. Parsed files are kept.
    std::shared_ptr<const Template> LoadTemplate(std::string_view resourcePath);
    std::shared_ptr<const Template> LoadScene(std::string_view sceneName);

private:
    std::filesystem::path m_root;
    Logger& m_log;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> m_templates;
};

}  // namespace engine

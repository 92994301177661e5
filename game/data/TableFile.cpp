/*
 * Loads a table's text, parses it and logs what goes wrong, while the templates in the header move
 * the values into records. Both constructors end in Parse once there is text to read. On any
 * failure m_json stays or becomes null, which makes the table test false and Read leave its record
 * untouched. Failures of the file as a whole are counted and logged directly, because Error words
 * its report around a field path.
 */
#include "game/data/TableFile.h"

#include "engine/Engine.h"
#include "engine/content/ContentFile.h"

#include <cstdio>

// Scalars other than strings are shown by value, the rest only by kind, which keeps a long list or
// record out of the log.
std::string tablefile::Expected(std::string_view what, const TableFile::Json& found) {
    const std::string kind = found.is_number() || found.is_boolean() || found.is_null() ? found.dump()
                             : found.is_string()                                     ? "a string"
                             : found.is_array()                                      ? "a list"
                                                                                     : "an object";
    return "expected " + std::string(what) + ", found " + kind;
}

std::string tablefile::Within(std::string_view what, Range range) {
    const auto shown = [](double value) {
        char text[32];
        // Fifteen digits keep the bound 10000000 written out; plain %g would give 1e+07.
        std::snprintf(text, sizeof text, "%.15g", value);
        return std::string(text);
    };
    return std::string(what) + " from " + shown(range.min) + " to " + shown(range.max);
}

TableFile::TableFile(std::string_view resourcePath) {
    engine::ContentStore& content = engine::Engine::Current().content();
    const auto file = content.Find(resourcePath, {".json"});
    // Without a file, the name becomes the path where it was looked for under the content root, so
    // the report below can say what to add.
    m_file = file ? file->string() : (content.root() / (std::string(resourcePath) + ".json")).string();
    if (!file) {
        ++m_errors;
        engine::Engine::Current().logger().Error(m_file + ": no such table file");
        return;
    }
    std::string problem;
    auto text = engine::ReadContentFile(*file, problem);
    if (!text) {
        ++m_errors;
        engine::Engine::Current().logger().Error(m_file + ": " + problem);
        return;
    }
    m_text = std::move(*text);
    Parse();
}

TableFile::TableFile(std::string file, std::string text) : m_file(std::move(file)), m_text(std::move(text)) { Parse(); }

void TableFile::Parse() {
    try {
        m_json = Json::parse(m_text);
    } catch (const Json::exception& e) {
        // nlohmann's messages start with "[json.exception.parse_error.101] ".
        const std::string_view what = e.what();
        // The text after the bracket is kept, or the whole message if there is no such prefix.
        const auto bracket = what.find("] ");
        ++m_errors;
        engine::Engine::Current().logger().Error(m_file + ": not valid JSON: " +
                                                 std::string(bracket == what.npos ? what : what.substr(bracket + 2)));
        return;
    }
    if (!m_json.is_object()) {
        ++m_errors;
        engine::Engine::Current().logger().Error(m_file + ": a table file must hold one JSON object");
        m_json = nullptr;
    }
}

void TableFile::Error(const std::string& path, std::string_view problem) const {
    // Reading is const, so the count is mutable.
    ++m_errors;
    engine::Engine::Current().logger().Error(m_file + ": field '" + path + "': " + std::string(problem));
}

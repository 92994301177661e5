#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Tiled's XML forms (a map .tmx, a tileset .tsx, an object template .tx) read into the JSON
// form Tiled would save for them (.tmj, .tsj, .tj), so that one reader builds rooms from
// either. Null, with the problem in `problem`, when the text is not one of them.
class TiledXml {
public:
    static std::optional<nlohmann::json> ToJson(std::string_view text, std::string& problem);
};

}  // namespace engine

#include "engine/content/TiledMap.h"

#include "engine/content/ContentFile.h"
#include "engine/core/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A problem in the map or a file it uses; the message names the file when it is another one.
struct MapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

json ReadJson(const fs::path& file) {
    std::string problem;
    const auto text = ReadContentFile(file, problem);
    if (!text) throw MapError(file.string() + ": " + problem);
    json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw MapError(file.string() + ": not a JSON object");
    return parsed;
}

// A number of the map as T; one that is not a number, or that T cannot hold, is refused
// rather than cast (which would be undefined).
template <class T>
T Number(const json& value, std::string_view what) {
    bool fits = false;
    if constexpr (std::is_integral_v<T>)
        fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                          : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
    else
        fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max();
    if (!fits) throw MapError(std::string(what) + " must be " + (std::is_integral_v<T> ? "a whole number" : "a number") +
                              " that fits, not " + value.dump());
    return value.get<T>();
}

// Tiled keeps the flip flags of a placed tile in the top bits of its number.
constexpr std::uint32_t kFlipFlags = 0xF0000000u;

struct Tileset {
    int firstGid = 0;
    int count = 0;
    std::string image;  // resource path
    int tileWidth = 0;
    int tileHeight = 0;
    std::set<int> solid;  // local tile numbers
    std::set<int> oneWay;
};

bool Flag(const json& properties, std::string_view name) {
    for (const json& p : properties)
        if (p.value("name", "") == name) return p.value("value", false);
    return false;
}

// A point of the tile grid: x to the right, y up, from the grid's top-left corner.
using Corner = std::pair<int, int>;

// The outlines of the filled cells, each a closed loop going counter-clockwise around filled
// ground (and clockwise around holes), so that every edge is solid on the ground's side.
std::vector<std::vector<Corner>> Outlines(const std::vector<std::vector<bool>>& filled) {
    const int rows = static_cast<int>(filled.size());
    const int columns = rows ? static_cast<int>(filled[0].size()) : 0;
    const auto at = [&](int c, int r) { return c >= 0 && r >= 0 && c < columns && r < rows && filled[r][c]; };
    struct Edge {
        Corner from, to;
        bool used = false;
    };
    std::vector<Edge> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (!at(c, r)) continue;
            const int top = -r, bottom = -r - 1;
            if (!at(c, r + 1)) edges.push_back({{c, bottom}, {c + 1, bottom}});
            if (!at(c + 1, r)) edges.push_back({{c + 1, bottom}, {c + 1, top}});
            if (!at(c, r - 1)) edges.push_back({{c + 1, top}, {c, top}});
            if (!at(c - 1, r)) edges.push_back({{c, top}, {c, bottom}});
        }
    std::multimap<Corner, std::size_t> leaving;
    for (std::size_t i = 0; i < edges.size(); ++i) leaving.emplace(edges[i].from, i);

    std::vector<std::vector<Corner>> loops;
    for (Edge& first : edges) {
        if (first.used) continue;
        std::vector<Corner> loop;
        Edge* edge = &first;
        while (edge && !edge->used) {
            edge->used = true;
            loop.push_back(edge->from);
            const int dx = edge->to.first - edge->from.first, dy = edge->to.second - edge->from.second;
            // Where two areas touch only at a corner, two edges leave it: the left turn keeps
            // to the area being walked round.
            Edge* next = nullptr;
            const auto [begin, end] = leaving.equal_range(edge->to);
            for (auto it = begin; it != end; ++it) {
                Edge& candidate = edges[it->second];
                if (candidate.used) continue;
                const int ex = candidate.to.first - candidate.from.first, ey = candidate.to.second - candidate.from.second;
                if (!next || dx * ey - dy * ex > 0) next = &candidate;
            }
            edge = next;
        }
        // Corners on a straight run are no corners.
        std::vector<Corner> corners;
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Corner a = loop[(i + n - 1) % n], b = loop[i], c = loop[(i + 1) % n];
            const int cross = (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
            if (cross != 0) corners.push_back(b);
        }
        loops.push_back(std::move(corners));
    }
    return loops;
}

json Points(const std::vector<Corner>& corners) {
    json points = json::array();
    for (const auto& [x, y] : corners) points.push_back({x, y});
    return points;
}

class MapReader {
public:
    MapReader(fs::path file, fs::path contentRoot) : m_file(std::move(file)), m_root(std::move(contentRoot)) {}

    json Read() {
        const json map = ReadJson(m_file);
        if (map.value("orientation", "") != "orthogonal") throw MapError("only orthogonal maps are supported");
        if (map.value("infinite", false)) throw MapError("infinite maps are not supported: give the map a fixed size");
        m_rows = Number<int>(map.at("height"), "the map's height");
        m_pixels = {Number<float>(map.at("tilewidth"), "tilewidth"), Number<float>(map.at("tileheight"), "tileheight")};
        for (const json& entry : map.value("tilesets", json::array())) m_tilesets.push_back(LoadTileset(entry));
        json root = {{"name", m_file.stem().string()}};
        ApplyProperties(map.value("properties", json::array()), root);
        root["children"] = Layers(map.value("layers", json::array()));
        return root;
    }

private:
    Tileset LoadTileset(const json& entry) {
        Tileset tileset;
        tileset.firstGid = Number<int>(entry.at("firstgid"), "firstgid");
        fs::path base = m_file.parent_path();
        json data = entry;
        if (entry.contains("source")) {
            const fs::path source = (base / entry.at("source").get<std::string>()).lexically_normal();
            if (!fs::is_regular_file(source)) throw MapError("unknown tileset " + source.string());
            data = ReadJson(source);
            base = source.parent_path();
        }
        tileset.count = Number<int>(data.at("tilecount"), "tilecount");
        tileset.tileWidth = Number<int>(data.at("tilewidth"), "a tileset's tilewidth");
        tileset.tileHeight = Number<int>(data.at("tileheight"), "a tileset's tileheight");
        const fs::path image = (base / data.at("image").get<std::string>()).lexically_normal();
        const fs::path relative = image.lexically_relative(m_root);
        if (relative.empty() || *relative.begin() == "..")
            throw MapError("tileset image " + image.string() + " lies outside the content folder");
        tileset.image = fs::path(relative).replace_extension().generic_string();
        for (const json& tile : data.value("tiles", json::array())) {
            const json properties = tile.value("properties", json::array());
            const int id = Number<int>(tile.at("id"), "a tile's id");
            if (Flag(properties, "solid")) tileset.solid.insert(id);
            if (Flag(properties, "oneway")) tileset.oneWay.insert(id);
        }
        return tileset;
    }

    json Layers(const json& layers) {
        json children = json::array();
        for (const json& layer : layers) {
            const std::string type = layer.at("type").get<std::string>();
            json node = {{"name", layer.value("name", "")}};
            if (!layer.value("visible", true)) node["active"] = false;
            ApplyProperties(layer.value("properties", json::array()), node);
            if (type == "group")
                node["children"] = Layers(layer.value("layers", json::array()));
            else if (type == "tilelayer")
                TileLayer(layer, node);
            else if (type == "objectgroup")
                node["children"] = Objects(layer.value("objects", json::array()));
            else
                continue;  // image layers: nothing to build
            children.push_back(std::move(node));
        }
        return children;
    }

    void TileLayer(const json& layer, json& node) {
        const std::string name = node["name"];
        const json& data = layer.at("data");
        if (!data.is_array()) throw MapError("tile layer '" + name + "': save tile layers as CSV, not compressed");
        const int columns = Number<int>(layer.at("width"), "a layer's width"),
                  rows = Number<int>(layer.at("height"), "a layer's height");
        if (columns < 0 || rows < 0 || data.size() != static_cast<std::size_t>(columns) * rows)
            throw MapError("tile layer '" + name + "': " + std::to_string(data.size()) + " tiles do not fill " +
                           std::to_string(columns) + " x " + std::to_string(rows) + " cells");
        const Tileset* tileset = nullptr;
        std::vector<int> tiles;
        std::vector<std::vector<bool>> solid(rows, std::vector<bool>(columns)), oneWay = solid;
        for (std::size_t i = 0; i < data.size(); ++i) {
            const auto gid = Number<std::uint32_t>(data[i], "a tile");
            if (gid & kFlipFlags) throw MapError("tile layer '" + name + "': flipped or turned tiles are not supported");
            if (gid == 0) {
                tiles.push_back(-1);
                continue;
            }
            const Tileset& owner = TilesetOf(static_cast<int>(gid), name);
            if (tileset && tileset != &owner)
                throw MapError("tile layer '" + name + "' mixes tiles of two tilesets; use one per layer");
            tileset = &owner;
            const int local = static_cast<int>(gid) - owner.firstGid;
            tiles.push_back(local);
            const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
            solid[r][c] = owner.solid.contains(local);
            oneWay[r][c] = !solid[r][c] && owner.oneWay.contains(local);
        }
        // The grid hangs down from the layer's top-left corner, the map's top.
        node["position"] = {0, m_rows};
        json renderer = {{"type", "TileLayerRenderer"}, {"cellSize", {1, 1}}, {"sortingOrder", m_tileLayers++},
                         {"columns", columns},         {"rows", rows},       {"tiles", tiles}};
        if (tileset) {  // an empty layer still has its renderer, for a room to find
            renderer["tileset"] = tileset->image;
            renderer["tileWidth"] = tileset->tileWidth;
            renderer["tileHeight"] = tileset->tileHeight;
        }
        node["components"] = json::array({std::move(renderer)});
        json colliders = json::array();
        for (const auto& loop : Outlines(solid))
            colliders.push_back({{"type", "EdgeCollider2D"}, {"points", Points(loop)}, {"loop", true}});
        AddColliders(node, "Ground", std::move(colliders));
        colliders = json::array();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (!oneWay[r][c] || (c > 0 && oneWay[r][c - 1])) continue;
                int end = c;
                while (end < columns && oneWay[r][end]) ++end;
                // Along the top, right to left: solid from above only.
                colliders.push_back({{"type", "EdgeCollider2D"}, {"points", Points({{end, -r}, {c, -r}})}});
            }
        AddColliders(node, "OneWayBridge", std::move(colliders));
    }

    static void AddColliders(json& node, const std::string& tag, json colliders) {
        if (colliders.empty()) return;
        json child = {{"name", tag}, {"tag", tag}, {"components", std::move(colliders)}};
        if (node.contains("layer")) child["layer"] = node["layer"];
        node["children"].push_back(std::move(child));
    }

    const Tileset& TilesetOf(int gid, const std::string& layer) const {
        for (const Tileset& t : m_tilesets)
            if (gid >= t.firstGid && gid < t.firstGid + t.count) return t;
        throw MapError("tile layer '" + layer + "': tile " + std::to_string(gid) + " belongs to no tileset");
    }

    json Objects(const json& objects) {
        json children = json::array();
        for (const json& placed : objects) {
            const json object = WithTemplate(placed);
            const std::string type = object.value("class", object.value("type", ""));
            json node;
            if (!type.empty()) node["template"] = type;
            if (const std::string name = object.value("name", ""); !name.empty()) node["name"] = name;
            node["position"] = {Number<float>(object.value("x", json(0)), "an object's x") / m_pixels.first,
                                static_cast<float>(m_rows) - Number<float>(object.value("y", json(0)), "an object's y") / m_pixels.second};
            if (const float turn = Number<float>(object.value("rotation", json(0)), "an object's rotation"); turn != 0) node["rotation"] = -turn;  // Tiled turns clockwise
            if (!object.value("visible", true)) node["active"] = false;
            ApplyProperties(object.value("properties", json::array()), node);
            children.push_back(std::move(node));
        }
        return children;
    }

    // An object made from a Tiled object template: the template's object with the placed
    // one's own entries over it (its properties one by one).
    json WithTemplate(const json& placed) {
        if (!placed.contains("template")) return placed;
        const fs::path file = (m_file.parent_path() / placed.at("template").get<std::string>()).lexically_normal();
        if (!fs::is_regular_file(file)) throw MapError("unknown object template " + file.string());
        json object = ReadJson(file).at("object");
        json properties = object.value("properties", json::array());
        for (const json& own : placed.value("properties", json::array())) {
            auto same = std::find_if(properties.begin(), properties.end(),
                                     [&](const json& p) { return p.at("name") == own.at("name"); });
            if (same != properties.end())
                *same = own;
            else
                properties.push_back(own);
        }
        for (const auto& [key, value] : placed.items()) object[key] = value;
        object["properties"] = std::move(properties);
        return object;
    }

    static void ApplyProperties(const json& properties, json& node) {
        for (const json& property : properties) {
            const std::string name = property.at("name").get<std::string>();
            const json& value = property.at("value");
            const auto dot = name.find('.');
            if (name == "tag" || name == "layer")
                node[name] = value;
            else if (dot != std::string::npos && dot > 0 && dot + 1 < name.size())
                node["fields"][name.substr(0, dot)][name.substr(dot + 1)] = value;
            else
                throw MapError("property '" + name + "' is none of \"tag\", \"layer\" or \"Component.field\"");
        }
        if (node.contains("fields") && !node.contains("template"))
            throw MapError("'" + node.value("name", "") + "' sets component fields but places no template (it has no class)");
    }

    fs::path m_file;
    fs::path m_root;
    int m_rows = 0;
    std::pair<float, float> m_pixels;  // of a tile
    std::vector<Tileset> m_tilesets;
    int m_tileLayers = 0;
};

}  // namespace

json TiledMap::ToTemplate(const fs::path& file, const fs::path& contentRoot, Logger& log) {
    try {
        return MapReader(file, contentRoot).Read();
    } catch (const MapError& e) {
        log.Error(file.string() + ": " + e.what());
    } catch (const json::exception& e) {
        std::string_view what = e.what();  // "[json.exception.type_error.302] type must be ..."
        if (const auto bracket = what.find("] "); bracket != std::string_view::npos) what.remove_prefix(bracket + 2);
        log.Error(file.string() + ": not a Tiled map: " + std::string(what));
    }
    return nullptr;
}

}  // namespace engine

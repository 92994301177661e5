/*
 * Rewrites a Tiled map as the JSON of an ordinary template, so the code that builds objects needs
 * to know nothing of maps. MapReader reads the map's size first, since positions depend on it,
 * then the tilesets, then the layers: groups recurse, tile layers become a renderer with edge
 * colliders, and object layers become children that place templates. Pixels with y down turn into
 * tile units with y up on the way. What the game cannot show is refused with a MapError, which
 * ToTemplate turns into a problem text.
 */
#include "engine/content/TiledMap.h"

#include "engine/content/TiledXml.h"
#include "engine/render/ImageFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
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

// Bounds far above any room of the game, checked before memory is spent on what a file
// claims to hold.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
constexpr int kMaxSide = 4096;  // tiles along either side of the map
// Tighter than the side limit alone: a map 4096 tiles wide may be at most 256 high.
constexpr long long kMaxCells = 1 << 20;  // tiles of the map
// Counted over the whole map, with groups and the layers inside them each counting as one.
constexpr int kMaxLayers = 256;
constexpr int kMaxNesting = 16;  // groups within groups
constexpr int kMaxObjects = 1 << 14;
constexpr std::size_t kMaxTilesets = 64;
// Also the limit for a single tile's id, which has to stay below it.
constexpr int kMaxTileCount = 1 << 16;  // tiles of one tileset

// Checks the upper end only, and a value equal to `most` passes. Callers that cannot take zero or
// negative values test for those themselves.
void Bound(long long value, long long most, const std::string& what) {
    if (value > most) throw MapError(what + " (" + std::to_string(value) + ") exceeds " + std::to_string(most));
}

// A map, tileset or object template in Tiled's JSON form, or in its XML form (.tmx, .tsx, .tx)
// read into the JSON form.
json ReadTiledFile(const fs::path& file) {
    std::error_code error;
    // The size is asked for before the file is opened, so an oversized one is refused without
    // being read into memory.
    const std::uintmax_t bytes = fs::file_size(file, error);
    if (error) throw MapError("cannot read " + file.string());
    Bound(static_cast<long long>(bytes), kMaxFileBytes, file.string() + ": its size in bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MapError("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    const std::string ext = file.extension().string();
    if (ext == ".tmx" || ext == ".tsx" || ext == ".tx") {
        std::string problem;
        auto converted = TiledXml::ToJson(text.str(), problem);
        if (!converted) throw MapError(file.string() + ": " + problem);
        return std::move(*converted);
    }
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw MapError(file.string() + ": not a JSON object");
    return parsed;
}

// A number of the map as T; one that is not a number, or that T cannot hold, is refused
// rather than cast (which would be undefined).
template <class T>
T Number(const json& value, std::string_view what) {
    bool fits = false;
    // Signed and unsigned JSON integers are compared in their own type, so neither wraps before
    // the test: 3000000000 is refused as an int but fits a uint32. A whole number written as 2.0
    // is refused for an integer. For float targets it is the size that counts, so 1e300 is
    // refused.
    if constexpr (std::is_integral_v<T>)
        fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                          : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
    else
        fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max();
    if (!fits) throw MapError(std::string(what) + " must be " + (std::is_integral_v<T> ? "a whole number" : "a number") +
                              " that fits, not " + value.dump());
    return value.get<T>();
}

constexpr float kRadians = std::numbers::pi_v<float> / 180;  // per degree

// Tiled keeps the flip flags of a placed tile in the top bits of its number.
constexpr std::uint32_t kFlipFlags = 0xF0000000u;

// A tileset as the map uses it. Its tiles have the map-wide numbers from firstGid up to, but not
// including, firstGid + count; the local number is the difference to firstGid, and the two sets
// hold local numbers.
struct Tileset {
    std::string name;
    int firstGid = 0;
    int count = 0;  // the ids it covers
    std::string image;  // resource path; empty for a collection of images (the objects' pictures)
    int tileWidth = 0;
    int tileHeight = 0;
    std::set<int> solid;  // local tile numbers
    std::set<int> oneWay;
};

// An absent property counts as false; one whose value is not a boolean throws a JSON exception and
// so fails the whole map.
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
    // Cells beyond the grid count as empty, so ground that reaches the border is closed off there
    // too.
    const auto at = [&](int c, int r) { return c >= 0 && r >= 0 && c < columns && r < rows && filled[r][c]; };
    struct Edge {
        Corner from, to;
        bool used = false;
    };
    std::vector<Edge> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (!at(c, r)) continue;
            // Row r lies between y = -r and y = -r - 1, because rows count downwards while y
            // points up.
            const int top = -r, bottom = -r - 1;
            // An edge is made only where the neighbour is empty, and runs with the filled cell on
            // its left. The single cell (0, 0) gives (0,-1) to (1,-1) to (1,0) to (0,0) and back:
            // counter-clockwise. Two filled neighbours have no edge between them, which is what
            // joins them into one outline.
            if (!at(c, r + 1)) edges.push_back({{c, bottom}, {c + 1, bottom}});
            if (!at(c + 1, r)) edges.push_back({{c + 1, bottom}, {c + 1, top}});
            if (!at(c, r - 1)) edges.push_back({{c + 1, top}, {c, top}});
            if (!at(c - 1, r)) edges.push_back({{c, top}, {c, bottom}});
        }
    // Finds the edges that start at a corner. A multimap, since two edges leave a corner where
    // filled cells touch diagonally.
    std::multimap<Corner, std::size_t> leaving;
    for (std::size_t i = 0; i < edges.size(); ++i) leaving.emplace(edges[i].from, i);

    std::vector<std::vector<Corner>> loops;
    // Each edge ends up in exactly one loop: a walk starts at an edge not yet used, marks what it
    // passes and stops when no unused edge leaves its end. The vector must not grow from here on,
    // because the walk holds pointers into it.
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
                // The cross product is positive for a left turn. Going right (1, 0), an edge going
                // up (0, 1) gives 1 and replaces the other candidate, whichever was found first.
                // Two cells that touch at a corner thus become two squares instead of one outline
                // crossing itself.
                if (!next || dx * ey - dy * ex > 0) next = &candidate;
            }
            edge = next;
        }
        // Corners on a straight run are no corners.
        std::vector<Corner> corners;
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The indices wrap around, so the corner where the walk happened to start is tested
            // like the others.
            const Corner a = loop[(i + n - 1) % n], b = loop[i], c = loop[(i + 1) % n];
            // Zero means the direction does not change: for (0,-1), (1,-1), (2,-1) it is 1 * 0 - 0
            // * 1, and the middle point is dropped. A row of two cells has six edges but keeps
            // four corners.
            const int cross = (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
            if (cross != 0) corners.push_back(b);
        }
        loops.push_back(std::move(corners));
    }
    return loops;
}

// No scaling is needed: a cell is one unit wide and high, so grid corners already are local
// coordinates.
json Points(const std::vector<Corner>& corners) {
    json points = json::array();
    for (const auto& [x, y] : corners) points.push_back({x, y});
    return points;
}

// Reads one map. The tilesets and the counters build up during Read, so each map needs a fresh
// reader.
class MapReader {
public:
    MapReader(fs::path file, fs::path contentRoot) : m_file(std::move(file)), m_root(std::move(contentRoot)) {}

    json Read() {
        const json map = ReadTiledFile(m_file);
        if (map.value("orientation", "") != "orthogonal") throw MapError("only orthogonal maps are supported");
        if (map.value("infinite", false)) throw MapError("infinite maps are not supported: give the map a fixed size");
        // A missing key makes at() throw a JSON exception; ToTemplate catches it, so required keys
        // need no check of their own here.
        const int columns = Number<int>(map.at("width"), "width");
        m_rows = Number<int>(map.at("height"), "height");
        if (columns < 1 || m_rows < 1) throw MapError("the map has no tiles (" + std::to_string(columns) + " x " +
                                                      std::to_string(m_rows) + ")");
        Bound(std::max(columns, m_rows), kMaxSide, "the map's side in tiles");
        // Multiplied as long long, so the product cannot overflow before it is compared.
        Bound(static_cast<long long>(columns) * m_rows, kMaxCells, "the map's tiles");
        m_pixels = {Number<float>(map.at("tilewidth"), "tilewidth"),
                    Number<float>(map.at("tileheight"), "tileheight")};
        // Each pixel position is later divided by these, so zero has to be refused here.
        if (m_pixels.first <= 0 || m_pixels.second <= 0) throw MapError("the map's tiles have no size in pixels");
        const json tilesets = map.value("tilesets", json::array());
        Bound(static_cast<long long>(tilesets.size()), kMaxTilesets, "the number of tilesets");
        // All tilesets are loaded before the first layer: layers look tiles up in the list and
        // hold references into it, so it must not grow afterwards.
        for (const json& entry : tilesets) m_tilesets.push_back(LoadTileset(entry));
        json root = {{"name", m_file.stem().string()}};
        // The map itself places no template, so "tag" and "layer" are the properties it can carry;
        // ApplyProperties refuses component fields here.
        ApplyProperties(map.value("properties", json::array()), root);
        root["children"] = Layers(map.value("layers", json::array()), 0, 1);
        return root;
    }

private:
    Tileset LoadTileset(const json& entry) {
        Tileset tileset;
        // Read from the map's own entry even when the tileset is in a separate file, because the
        // number belongs to this map.
        tileset.firstGid = Number<int>(entry.at("firstgid"), "firstgid");
        fs::path base = m_file.parent_path();
        json data = entry;
        std::string where = "tileset '" + entry.value("name", "") + "'";
        if (entry.contains("source")) {
            const fs::path source = (base / entry.at("source").get<std::string>()).lexically_normal();
            if (!fs::is_regular_file(source)) throw MapError("unknown tileset " + source.string());
            data = ReadTiledFile(source);
            // Paths inside a separate tileset file are relative to that file, not to the map.
            base = source.parent_path();
            where = "tileset " + source.string();
        }
        tileset.name = data.value("name", "");
        const int count = Number<int>(data.at("tilecount"), "tilecount");
        Bound(count, kMaxTileCount, where + ": its tilecount");
        tileset.count = count;
        for (const json& tile : data.value("tiles", json::array())) {
            const int id = Number<int>(tile.at("id"), "id");
            if (id < 0 || id >= kMaxTileCount) throw MapError(where + ": tile id " + std::to_string(id) + " is out of range");
            // With a tilecount of 2 and the ids 0 and 5, the count becomes 6; otherwise tile 5
            // would belong to no tileset.
            tileset.count = std::max(tileset.count, id + 1);  // a collection's ids may have gaps
            const json properties = tile.value("properties", json::array());
            if (Flag(properties, "solid")) tileset.solid.insert(id);
            if (Flag(properties, "oneway")) tileset.oneWay.insert(id);
        }
        // The empty image path marks a collection from here on; TileLayer refuses tiles from such
        // a set.
        if (!data.contains("image")) return tileset;  // a collection of images, one per tile
        tileset.tileWidth = Number<int>(data.at("tilewidth"), "tilewidth");
        tileset.tileHeight = Number<int>(data.at("tileheight"), "tileheight");
        const fs::path image = (base / data.at("image").get<std::string>()).lexically_normal();
        // Works on the text of the paths alone. A result that is empty or starts with ".." means
        // the image cannot be named by a resource path, which starts at the content root.
        const fs::path relative = image.lexically_relative(m_root);
        if (relative.empty() || *relative.begin() == "..")
            throw MapError(where + ": its image " + image.string() + " lies outside the content folder");
        // Resource paths have no extension and use forward slashes on each platform.
        tileset.image = fs::path(relative).replace_extension().generic_string();
        // Gets the tilecount as declared, not the one raised to cover the ids.
        CheckTileCount(data, image, count, where);
        return tileset;
    }

    // Tiled saves a tileset whose image it could not show with only the tiles that carry
    // properties, so a count that disagrees with the image is told apart from a map that
    // uses a tile the tileset lacks.
    void CheckTileCount(const json& data, const fs::path& image, int count, const std::string& where) const {
        std::string problem;
        const auto size = ImageFileSize(image, problem);
        if (!size) throw MapError(where + ": its image " + problem);
        const int margin = Number<int>(data.value("margin", json(0)), "margin");
        const int spacing = Number<int>(data.value("spacing", json(0)), "spacing");
        const int width = Number<int>(data.at("tilewidth"), "tilewidth");
        const int height = Number<int>(data.at("tileheight"), "tileheight");
        if (width < 1 || height < 1) throw MapError(where + ": its tiles have no size in pixels");
        // n tiles need n * width + (n - 1) * spacing pixels between the two margins, so adding one
        // spacing makes the division come out even. A width of 72 with margin 1, spacing 2 and
        // tiles of 16 gives (72 - 2 + 2) / 18 = 4 columns. A remainder too small for a tile is
        // dropped.
        const int columns = (size->first - 2 * margin + spacing) / (width + spacing);
        const int rows = (size->second - 2 * margin + spacing) / (height + spacing);
        if (columns * rows == count) return;
        throw MapError(where + ": its tilecount is " + std::to_string(count) + " but its image " +
                       image.filename().string() + " (" + std::to_string(size->first) + " x " +
                       std::to_string(size->second) + " pixels) holds " + std::to_string(columns * rows) +
                       " tiles of " + std::to_string(width) + " x " + std::to_string(height) +
                       (count < columns * rows ? "; it was saved by a Tiled that could not show the image: "
                                                 "set the tilecount back to " + std::to_string(columns * rows)
                                               : ""));
    }

    // The layers as objects; `nesting` groups hold them, whose opacities multiply to `opacity`.
    json Layers(const json& layers, int nesting, float opacity) {
        Bound(nesting, kMaxNesting, "the nesting of groups");
        json children = json::array();
        for (const json& layer : layers) {
            // Counted ahead of the skip below, so hidden image layers use up the limit too.
            Bound(++m_layers, kMaxLayers, "the number of layers");
            const std::string type = layer.at("type").get<std::string>();
            const std::string name = layer.value("name", "");
            const std::string where = "layer '" + name + "'";
            const bool visible = layer.value("visible", true);
            // An absent factor counts as 1, which is the value that passes.
            if (Number<float>(layer.value("parallaxx", json(1)), "parallaxx") != 1 ||
                Number<float>(layer.value("parallaxy", json(1)), "parallaxy") != 1)
                throw MapError(where + ": its parallax factor is not carried into the game; set it to 1");
            if (layer.contains("tintcolor"))
                throw MapError(where + ": its tint colour is not carried into the game; remove it");
            if (type == "imagelayer") {
                if (visible)
                    throw MapError(where + " is an image layer, which the game does not draw (a room's backdrop "
                                           "comes from its episode); hide it or remove it");
                continue;  // a hidden picture for the author to trace
            }
            json node = {{"name", name}};
            if (!visible) node["active"] = false;
            // Tiled's offsets are in pixels, y down; a tile layer's grid hangs from the map's top.
            const float x = Number<float>(layer.value("offsetx", json(0)), "offsetx") / m_pixels.first;
            // Only the sign and the scale change here; 16 pixels down with tiles 16 high becomes
            // -1.
            const float y = -Number<float>(layer.value("offsety", json(0)), "offsety") / m_pixels.second;
            // Tile rows run from local y = 0 downwards, so the layer is lifted by the map's
            // height: in a map 10 high the top row lies between 10 and 9. Object layers are not
            // lifted, because Objects already measures from the bottom of the map.
            node["position"] = {x, type == "tilelayer" ? y + static_cast<float>(m_rows) : y};
            // Has to come before TileLayer, which copies the "layer" property to its collider
            // children.
            ApplyProperties(layer.value("properties", json::array()), node);
            // A group has no opacity of its own in the result; it is multiplied into the layers
            // inside. Two nested groups at 0.5 leave a tile layer at 0.25.
            const float alpha = opacity * Number<float>(layer.value("opacity", json(1)), "opacity");
            if (type == "group")
                node["children"] = Layers(layer.value("layers", json::array()), nesting + 1, alpha);
            else if (type == "tilelayer")
                TileLayer(layer, node, alpha);
            else if (type == "objectgroup") {
                // The product is tested, so a translucent group around an opaque object layer is
                // refused too.
                if (alpha < 1) throw MapError(where + ": the game draws objects opaque; set the opacity to 1");
                node["children"] = Objects(layer.value("objects", json::array()), name);
            } else
                throw MapError(where + " is of an unknown type '" + type + "'");
            children.push_back(std::move(node));
        }
        return children;
    }

    void TileLayer(const json& layer, json& node, float opacity) {
        const std::string name = node["name"];
        const json& data = layer.at("data");
        if (!data.is_array()) throw MapError("tile layer '" + name + "': save tile layers as CSV, not compressed");
        const int columns = Number<int>(layer.at("width"), "width"), rows = Number<int>(layer.at("height"), "height");
        Bound(std::max(columns, rows), kMaxSide, "tile layer '" + name + "': its side in tiles");
        Bound(static_cast<long long>(columns) * rows, kMaxCells, "tile layer '" + name + "': its tiles");
        // The negative test comes first, so the cast sees no negative number. Once the count fits,
        // each index below stays inside the grid, and with zero columns there is no data, so the
        // division by `columns` is not reached.
        if (columns < 0 || rows < 0 || data.size() != static_cast<std::size_t>(columns) * rows)
            throw MapError("tile layer '" + name + "': " + std::to_string(data.size()) + " tiles do not fill " +
                           std::to_string(columns) + " x " + std::to_string(rows) + " cells");
        const Tileset* tileset = nullptr;
        std::vector<int> tiles;
        std::vector<std::vector<bool>> solid(rows, std::vector<bool>(columns)), oneWay = solid;
        for (std::size_t i = 0; i < data.size(); ++i) {
            // Read as unsigned, since a number with the top flag bit set would not fit an int.
            // Without flags it does fit, which makes the casts below sound.
            const auto gid = Number<std::uint32_t>(data[i], "a tile");
            if (gid & kFlipFlags) throw MapError("tile layer '" + name + "': flipped or turned tiles are not supported");
            if (gid == 0) {
                // An empty cell still takes its place in the list, as -1, so that positions in the
                // list keep matching cells.
                tiles.push_back(-1);
                continue;
            }
            const Tileset& owner = TilesetOf(static_cast<int>(gid), name);
            if (owner.image.empty())
                throw MapError("tile layer '" + name + "' holds pictures of the image collection '" + owner.name +
                               "'; place those as objects");
            // The renderer entry has room for one tileset image, so a second tileset in the layer
            // is refused. Comparing addresses works because TilesetOf returns references into one
            // unchanging list.
            if (tileset && tileset != &owner)
                throw MapError("tile layer '" + name + "' mixes tiles of two tilesets; use one per layer");
            tileset = &owner;
            // With firstGid 101, the map's tile 105 is local tile 4.
            const int local = static_cast<int>(gid) - owner.firstGid;
            tiles.push_back(local);
            // The data runs row by row from the top: with 10 columns, entry 23 is column 3 of row
            // 2.
            const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
            solid[r][c] = owner.solid.contains(local);
            // Solid wins when a tile is marked as both, so one cell does not yield both kinds of
            // collider.
            oneWay[r][c] = !solid[r][c] && owner.oneWay.contains(local);
        }
        // Tile layers are numbered in the order they are read, on through groups and across the
        // whole map.
        json renderer = {{"type", "TileLayerRenderer"}, {"cellSize", {1, 1}}, {"sortingOrder", m_tileLayers++},
                         {"columns", columns},         {"rows", rows},       {"tiles", tiles}};
        if (tileset) {  // an empty layer still has its renderer, for a room to find
            renderer["tileset"] = tileset->image;
            renderer["tileWidth"] = tileset->tileWidth;
            renderer["tileHeight"] = tileset->tileHeight;
        }
        if (opacity < 1) renderer["color"] = {1, 1, 1, opacity};
        node["components"] = json::array({std::move(renderer)});
        json colliders = json::array();
        // A closed loop for each patch of ground and for each hole in it, rather than a box per
        // tile: inner edges between neighbouring tiles do not exist.
        for (const auto& loop : Outlines(solid))
            colliders.push_back({{"type", "EdgeCollider2D"}, {"points", Points(loop)}, {"loop", true}});
        AddColliders(node, "Ground", std::move(colliders));
        colliders = json::array();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // A run of neighbouring one-way cells becomes a single edge, made at its leftmost
                // cell. For cells 3 to 5 of row 2, `end` stops at 6 and the edge goes from (6,-2)
                // to (3,-2).
                if (!oneWay[r][c] || (c > 0 && oneWay[r][c - 1])) continue;
                int end = c;
                while (end < columns && oneWay[r][end]) ++end;
                // Along the top, right to left: solid from above only.
                colliders.push_back({{"type", "EdgeCollider2D"}, {"points", Points({{end, -r}, {c, -r}})}});
            }
        AddColliders(node, "OneWayBridge", std::move(colliders));
    }

    // Colliders go on a child because an object has one tag, and a layer can need both "Ground"
    // and "OneWayBridge". The physics layer is copied along, as the colliders do not sit on the
    // map layer's own object. Without colliders no child is made.
    static void AddColliders(json& node, const std::string& tag, json colliders) {
        if (colliders.empty()) return;
        json child = {{"name", tag}, {"tag", tag}, {"components", std::move(colliders)}};
        if (node.contains("layer")) child["layer"] = node["layer"];
        node["children"].push_back(std::move(child));
    }

    // The ranges are half-open: a set with firstGid 1 and count 100 owns 1 to 100. Should raised
    // counts make two ranges overlap, the set listed first wins.
    const Tileset& TilesetOf(int gid, const std::string& layer) const {
        for (const Tileset& t : m_tilesets)
            if (gid >= t.firstGid && gid < t.firstGid + t.count) return t;
        throw MapError("tile layer '" + layer + "': tile " + std::to_string(gid) + " belongs to no tileset");
    }

    // Turns placed objects into template entries. `object` has the values of its Tiled object
    // template merged in, while `placed` holds just what this map wrote, which is how a resized
    // picture is told from one at its template's size.
    json Objects(const json& objects, const std::string& layer) {
        json children = json::array();
        for (const json& placed : objects) {
            Bound(++m_objects, kMaxObjects, "the number of objects");
            const json object = WithTemplate(placed);
            // Tiled has stored an object's class under either key, depending on its version.
            const std::string type = object.value("class", object.value("type", ""));
            const std::string name = object.value("name", "");
            const std::string where = "object '" + (name.empty() ? "#" + std::to_string(Number<int>(object.value("id", json(0)), "id")) : name) +
                                      "' in layer '" + layer + "'";
            for (const auto& [shape, called] : {std::pair{"ellipse", "an ellipse"}, std::pair{"polygon", "a polygon"},
                                                std::pair{"polyline", "a polyline"}, std::pair{"text", "a text"}})
                if (object.contains(shape))
                    throw MapError(where + " is " + called +
                                   ": a room holds points, tile objects (from the object templates) and rectangles");
            json node;
            // The class is the path of the template to place, which TemplateBuild looks up under
            // "Prefabs/". Set before ApplyProperties below, which refuses component fields on a
            // node without a template.
            if (!type.empty()) node["template"] = type;
            if (!name.empty()) node["name"] = name;
            const float width = Number<float>(object.value("width", json(0)), "width");
            const float height = Number<float>(object.value("height", json(0)), "height");
            // The number itself is not looked up in the map's tilesets; having one is what marks
            // the object as a picture.
            const bool tile = object.contains("gid");
            // A rectangle without width and height is treated as a point.
            const bool area = !tile && !object.value("point", false) && (width > 0 || height > 0);
            if (tile) {
                if (Number<std::uint32_t>(object.at("gid"), "gid") & kFlipFlags)
                    throw MapError(where + " is flipped, which the game does not draw; unflip it (the direction an "
                                           "object faces is one of its properties)");
                if (placed.contains("template") && (placed.contains("width") || placed.contains("height")))
                    throw MapError(where + " is resized, but the game draws it at its own size; "
                                           "right-click it and choose Reset Tile Size");
            }
            // Where the object stands: a point at itself, a picture at the middle of its bottom
            // edge (Tiled holds it by the bottom-left corner), a rectangle at its middle; Tiled
            // turns objects clockwise about the point it holds them by.
            const float holdX = tile || area ? width / 2 : 0, holdY = area ? height / 2 : 0;
            const float turn = Number<float>(object.value("rotation", json(0)), "rotation");
            const float c = std::cos(turn * kRadians), s = std::sin(turn * kRadians);
            // Turns the offset from the holding point along with the object. A picture 16 wide at
            // (32, 64), unturned, stands at (40, 64); turned by 90 degrees the cosine is 0 and the
            // sine 1, and it stands at (32, 72).
            const float x = Number<float>(object.value("x", json(0)), "x") + holdX * c - holdY * s;
            const float y = Number<float>(object.value("y", json(0)), "y") + holdX * s + holdY * c;
            // Height is measured from the bottom of the map. With tiles of 16 and 10 rows, the
            // pixel (40, 64) becomes (2.5, 6).
            node["position"] = {x / m_pixels.first, static_cast<float>(m_rows) - y / m_pixels.second};
            // The sign flips together with the y axis.
            if (turn != 0) node["rotation"] = -turn;
            if (!object.value("visible", true)) node["active"] = false;
            ApplyProperties(object.value("properties", json::array()), node);
            if (area) {
                // An area: the box collider of the template it places takes the rectangle's size.
                if (type.empty())
                    throw MapError(where + " is a rectangle but places no template (it has no class), so its "
                                           "area has no use; give it the class of an area or make it a point");
                // Indexing creates "fields" and the collider's entry where they are missing. This
                // comes after ApplyProperties, so a size the author set by hand is already there
                // to be noticed.
                json& collider = node["fields"]["BoxCollider2D"];
                if (collider.contains("size"))
                    throw MapError(where + " sets \"BoxCollider2D.size\", but a rectangle's size is its own");
                // In tile units like the position: 48 x 32 pixels with tiles of 16 become 3 x 2.
                collider["size"] = {width / m_pixels.first, height / m_pixels.second};
            }
            children.push_back(std::move(node));
        }
        return children;
    }

    // An object made from a Tiled object template: the template's object with the placed
    // one's own entries over it (its properties one by one).
    json WithTemplate(const json& placed) {
        if (!placed.contains("template")) return placed;
        json object = TemplateObject(placed.at("template").get<std::string>());
        // Merged on the side, because copying the placed object's keys further down would replace
        // the template's whole list. If the template sets "tag" and "Gate.portalType" and the
        // placed object only the latter, the tag stays and the placed value wins.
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
        // Must follow the copy of the keys, which has just overwritten this entry with the placed
        // object's own list.
        object["properties"] = std::move(properties);
        return object;
    }

    // The object of an object template, read once however often it is placed.
    const json& TemplateObject(const std::string& reference) {
        // Relative to the map's folder, and normalised so that two spellings of one path share a
        // cache entry.
        const fs::path file = (m_file.parent_path() / reference).lexically_normal();
        auto it = m_templates.find(file);
        if (it != m_templates.end()) return it->second;
        if (!fs::is_regular_file(file)) throw MapError("unknown object template " + file.string());
        // The reference stays good while more templates are added, as a std::map does not move its
        // elements.
        return m_templates.emplace(file, ReadTiledFile(file).at("object")).first->second;
    }

    // Sorts Tiled's flat properties into the template form: "Gate.portalType" becomes fields,
    // Gate, portalType. Any name outside the accepted forms is an error, so a misspelt one does
    // not vanish unnoticed.
    static void ApplyProperties(const json& properties, json& node) {
        for (const json& property : properties) {
            const std::string name = property.at("name").get<std::string>();
            const json& value = property.at("value");
            // The first dot splits the name, and both sides need text: ".size" and "Gate." are
            // refused.
            const auto dot = name.find('.');
            if (name == "tag" || name == "layer")
                node[name] = value;
            else if (dot != std::string::npos && dot > 0 && dot + 1 < name.size())
                node["fields"][name.substr(0, dot)][name.substr(dot + 1)] = value;
            else
                throw MapError("property '" + name + "' is none of \"tag\", \"layer\" or \"Component.field\"");
        }
        // TemplateBuild reads "fields" only on entries that place a template; on others they would
        // be dropped without a word.
        if (node.contains("fields") && !node.contains("template"))
            throw MapError("'" + node.value("name", "") + "' sets component fields but places no template (it has no class)");
    }

    fs::path m_file;
    fs::path m_root;
    // The map's height in tiles, which is also the y of its top edge. Set in Read before any layer
    // is converted.
    int m_rows = 0;
    std::pair<float, float> m_pixels;  // of a tile
    std::vector<Tileset> m_tilesets;
    // Object templates already read, by normalised path.
    std::map<fs::path, json> m_templates;
    int m_tileLayers = 0;
    int m_layers = 0;
    int m_objects = 0;
};

}  // namespace

// Gives a whole template or none: the first problem ends the reading, and `problem` then names the
// map file.
std::optional<json> TiledMap::ToTemplate(const fs::path& file, const fs::path& contentRoot, std::string& problem) {
    try {
        return MapReader(file, contentRoot).Read();
    } catch (const MapError& e) {
        // MapError carries a finished message, so it gets just the file's name in front.
        problem = file.string() + ": " + e.what();
    } catch (const json::exception& e) {
        // Missing keys and values of the wrong type arrive here from the JSON library, which is
        // why the reader can use at() and get() without testing first.
        std::string_view what = e.what();  // "[json.exception.type_error.302] type must be ..."
        if (const auto bracket = what.find("] "); bracket != std::string_view::npos) what.remove_prefix(bracket + 2);
        problem = file.string() + ": not a Tiled map: " + std::string(what);
    }
    return std::nullopt;
}

}  // namespace engine

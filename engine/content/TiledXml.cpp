/*
 * Turns the XML form of a Tiled map, tileset or object template into JSON shaped like Tiled's own
 * JSON form, so that callers can read both forms with the same code. ToJson parses the text and
 * Convert picks the path by the root element. Tileset, Object and Layers then build their parts on
 * Element, which carries over attributes and custom properties, and add what XML keeps in child
 * elements. A refusal deep in the tree is thrown as XmlError and becomes the problem text in
 * ToJson.
 */
#include "engine/content/TiledXml.h"

#include <pugixml.hpp>

#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// A type of its own, so that ToJson turns only these refusals into a problem text and lets other
// exceptions through.
struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Deeper than this, the file is no map Tiled wrote (groups nest far less deeply in rooms).
constexpr int kMaxDepth = 64;

// The attributes Tiled writes as numbers; the rest (names, classes, paths) stay text, even
// where they look like numbers.
bool Numeric(std::string_view name) {
    // Built once, on the first call. The views point at string literals, which live as long as the
    // program.
    static const std::set<std::string_view> names = {
        "x",         "y",          "width",       "height",      "id",          "gid",         "rotation",
        "offsetx",   "offsety",    "opacity",     "parallaxx",   "parallaxy",   "firstgid",    "tilewidth",
        "tileheight", "tilecount", "columns",     "margin",      "spacing",     "nextlayerid", "nextobjectid",
        "imagewidth", "imageheight", "compressionlevel"};
    return names.contains(name);
}

// The attributes of an element, as Tiled's JSON form holds them: numbers as numbers, the
// flags "visible" and "infinite" as booleans.
void Attributes(const pugi::xml_node& node, json& out) {
    for (const pugi::xml_attribute& a : node.attributes()) {
        const std::string name = a.name();
        const std::string value = a.value();
        if (name == "visible" || name == "infinite")
            out[name] = a.as_bool();
        else if (!Numeric(name))
            out[name] = value;
        else if (value.find_first_of(".eE") == std::string::npos)
            out[name] = a.as_llong();
        else
            out[name] = a.as_double();
    }
}

json Properties(const pugi::xml_node& node) {
    json list = json::array();
    for (const pugi::xml_node& p : node.child("properties").children("property")) {
        // Tiled leaves the type out for plain strings, hence the default.
        const std::string type = p.attribute("type").as_string("string");
        const pugi::xml_attribute value = p.attribute("value");
        json property = {{"name", p.attribute("name").as_string()}, {"type", type}};
        // An "object" property holds the id of another object, so it is a whole number too. A
        // missing value attribute reads as 0 here, and as false for a bool.
        if (type == "int" || type == "object")
            property["value"] = value.as_llong();
        else if (type == "float")
            property["value"] = value.as_double();
        else if (type == "bool")
            property["value"] = value.as_bool();
        else
            property["value"] = value ? value.as_string() : p.text().as_string();  // a long text is the element's
        list.push_back(std::move(property));
    }
    return list;
}

// The attributes and properties of an element.
json Element(const pugi::xml_node& node) {
    json out = json::object();
    Attributes(node, out);
    // The key is left out when the element has no properties, so a reader must look it up before
    // using it.
    if (node.child("properties")) out["properties"] = Properties(node);
    return out;
}

// Flattens the <image> child into its owner's keys, where the JSON form keeps them. A size the XML
// does not give leaves its key out instead of writing 0.
void Image(const pugi::xml_node& image, json& into) {
    into["image"] = image.attribute("source").as_string();
    if (image.attribute("width")) into["imagewidth"] = image.attribute("width").as_int();
    if (image.attribute("height")) into["imageheight"] = image.attribute("height").as_int();
}

// Serves a tileset embedded in a map, a reference to an outside file, and the root of a tileset
// file. A reference has a "source" and gets no "type", since its contents are in the other file.
json Tileset(const pugi::xml_node& node) {
    json out = Element(node);
    if (!node.attribute("source")) out["type"] = "tileset";
    if (const pugi::xml_node image = node.child("image")) Image(image, out);
    json tiles = json::array();
    for (const pugi::xml_node& tile : node.children("tile")) {
        json entry = Element(tile);
        if (const pugi::xml_node image = tile.child("image")) Image(image, entry);
        tiles.push_back(std::move(entry));
    }
    // Only tiles with an element of their own are listed, and the key is absent when there are
    // none.
    if (!tiles.empty()) out["tiles"] = std::move(tiles);
    return out;
}

// XML marks an object's shape by a child element, and here it becomes a key of the same name. Only
// its presence is carried over: "polygon" holds the element's name, not its points.
json Object(const pugi::xml_node& node) {
    json out = Element(node);
    for (const char* shape : {"point", "ellipse", "polygon", "polyline", "text"})
        if (node.child(shape)) out[shape] = shape == std::string_view("point") ? json(true) : json(node.child(shape).name());
    return out;
}

// A tile layer's cells: CSV or one element per tile; any other encoding stays a string, which
// the map reader refuses with how to save it.
json Data(const pugi::xml_node& data) {
    const std::string encoding = data.attribute("encoding").as_string();
    if (encoding == "csv") {
        json cells = json::array();
        std::stringstream text(data.text().as_string());
        for (std::string cell; std::getline(text, cell, ',');) {
            try {
                // std::stoull skips leading white space, so the line breaks between rows do no
                // harm: "1,2,\n3,4" splits into "1", "2", "\n3", "4" and gives 1, 2, 3, 4. The
                // unsigned type keeps the flip flags that Tiled stores in a tile number's top
                // bits.
                cells.push_back(std::stoull(cell));
            } catch (const std::logic_error&) {
                throw XmlError("a tile layer holds \"" + cell + "\", which is no tile number");
            }
        }
        return cells;
    }
    if (encoding.empty()) {
        json cells = json::array();
        // A <tile> without a gid is an empty cell and reads as 0. It still has to be pushed,
        // because a cell's place in the list is its place in the layer.
        for (const pugi::xml_node& tile : data.children("tile")) cells.push_back(tile.attribute("gid").as_ullong());
        return cells;
    }
    return data.text().as_string();
}

// Calls itself for groups, with depth counting the groups around the current level. The map's own
// layers have depth 0, so 64 nested groups are accepted and a 65th is refused.
json Layers(const pugi::xml_node& parent, int depth) {
    if (depth > kMaxDepth) throw XmlError("groups nest deeper than " + std::to_string(kMaxDepth));
    json layers = json::array();
    // Goes through all children in one pass instead of kind by kind, which keeps layers of
    // different kinds in document order, the order Tiled draws them in.
    for (const pugi::xml_node& node : parent.children()) {
        const std::string kind = node.name();
        json layer = Element(node);
        if (kind == "layer") {
            // The type is set after Element has copied the attributes, so it replaces any "type"
            // attribute of the node.
            layer["type"] = "tilelayer";
            layer["data"] = Data(node.child("data"));
        } else if (kind == "objectgroup") {
            layer["type"] = "objectgroup";
            layer["objects"] = json::array();
            for (const pugi::xml_node& object : node.children("object")) layer["objects"].push_back(Object(object));
        } else if (kind == "group") {
            layer["type"] = "group";
            layer["layers"] = Layers(node, depth + 1);
        } else if (kind == "imagelayer") {
            layer["type"] = "imagelayer";
            if (const pugi::xml_node image = node.child("image")) layer["image"] = image.attribute("source").as_string();
        } else {
            continue;  // properties, tilesets, editor settings
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

// The root element alone decides what the file is; its extension is not known here. For a map,
// "tilesets" and "layers" are present even when empty.
json Convert(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    const std::string kind = root.name();
    if (kind == "map") {
        json map = Element(root);
        map["type"] = "map";
        map["tilesets"] = json::array();
        for (const pugi::xml_node& tileset : root.children("tileset")) map["tilesets"].push_back(Tileset(tileset));
        map["layers"] = Layers(root, 0);
        return map;
    }
    if (kind == "tileset") return Tileset(root);
    if (kind == "template") {
        json out = {{"type", "template"}, {"object", Object(root.child("object"))}};
        // A template has a tileset beside its object only when that object is a tile, so the key
        // is optional.
        if (const pugi::xml_node tileset = root.child("tileset")) out["tileset"] = Tileset(tileset);
        return out;
    }
    throw XmlError("<" + kind + "> is none of Tiled's <map>, <tileset> or <template>");
}

}  // namespace

// Returns nothing both for text that is not XML and for XML that Convert refuses; `problem` is
// written only in these cases. The text needs no terminating zero, since its length is passed
// along.
std::optional<json> TiledXml::ToJson(std::string_view text, std::string& problem) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        problem = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    try {
        return Convert(document);
    } catch (const XmlError& e) {
        problem = e.what();
    }
    return std::nullopt;
}

}  // namespace engine

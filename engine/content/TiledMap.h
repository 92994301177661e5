#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

class Logger;

// A map saved by the Tiled editor in its JSON form (.tmj), read as a template, so that rooms
// are drawn in Tiled and built like any other template. One tile is one world unit; the
// map's bottom-left corner is the origin, y up.
//
// - The root object is named after the file. Each layer becomes a child object (group layers
//   hold their layers as children; a hidden layer is an inactive object).
// - A tile layer gets a TileLayerRenderer (the tileset's image, its tile size, cells of one
//   unit, drawn in layer order). Tiles whose tileset entry has the property "solid" become a
//   child "Ground" (tag "Ground") of EdgeCollider2D loops along the outlines of the solid
//   areas; tiles with "oneway" become a child "OneWayBridge" (tag "OneWayBridge") with one
//   edge along the top of each row of them. All tiles of a layer come from one tileset.
// - An object layer's objects become its children. An object's class (saved as "type", or
//   "class" by Tiled 1.9) names the template it places ("World/Gate"); without a class it is a
//   plain object. Its name names it and its point (x, y) becomes its position. Objects made
//   from Tiled object templates (.tj) take the template's class, name and properties unless
//   they set their own.
// - Custom properties, of layers and objects: "tag" and "layer" set those of the object;
//   "Type.field" sets a field of the placed template's first component of that type, so
//   "Gate.portalType" = 1 becomes "fields": {"Gate": {"portalType": 1}}. A tile layer's
//   "layer" also puts its colliders on that physics layer.
class TiledMap {
public:
    // The template form of the map in `file`, whose tileset images lie under `contentRoot`.
    // A map that cannot be read is reported (the file and the problem) and gives null.
    static nlohmann::json ToTemplate(const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                                     Logger& log);
};

}  // namespace engine

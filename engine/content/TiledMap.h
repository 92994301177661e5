#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A map saved by the Tiled editor in its JSON form (.tmj) or its XML form (.tmx), read as a
// template, so that rooms are drawn in Tiled and built like any other template. One tile is
// one world unit; the map's bottom-left corner is the origin, y up. What the game cannot carry out of a map is
// refused, naming the layer or object, never dropped.
//
// - The root object is named after the file. Each layer becomes a child object (group layers
//   hold their layers as children; a hidden layer is an inactive object), placed by the
//   layer's offset. Parallax factors, tint colours and visible image layers are refused.
// - A tile layer gets a TileLayerRenderer (the tileset's image, its tile size, cells of one
//   unit, drawn in layer order, its opacity times its groups' as the colour's alpha). Tiles
//   whose tileset entry has the property "solid" become a child "Ground" (tag "Ground") of
//   EdgeCollider2D loops along the outlines of the solid areas; tiles with "oneway" become a
//   child "OneWayBridge" (tag "OneWayBridge") with one edge along the top of each row of them.
//   All tiles of a layer come from one tileset, whose tilecount must match its image.
// - An object layer's objects become its children (an object layer is drawn opaque). An
//   object's class (saved as "type", or "class" by Tiled 1.9) names the template it places
//   ("World/Gate"); without a class it is a plain object. Its name names it. A point stands at
//   its point; a tile object (a picture, as the object templates place) at the middle of the
//   picture's bottom edge, at its own size; a rectangle at its middle, and its size becomes the
//   size of the placed template's BoxCollider2D (an area). Ellipses, polygons, polylines, text
//   and flipped pictures are refused. Objects made from Tiled object templates (.tj) take the
//   template's class, name and properties unless they set their own.
// - Custom properties, of layers and objects: "tag" and "layer" set those of the object;
//   "Type.field" sets a field of the placed template's first component of that type, so
//   "Gate.portalType" = 1 becomes "fields": {"Gate": {"portalType": 1}}. A tile layer's
//   "layer" also puts its colliders on that physics layer.
// - Tilesets and object templates may be in either form too (.tsj or .tsx, .tj or .tx). A map
//   beyond sane bounds (file size, tiles, layers, nesting of groups, objects, tilesets) is
//   refused before its contents are built.
class TiledMap {
public:
    // The template form of the map in `file`, whose tileset images lie under `contentRoot`.
    // Null, with the file and the problem in `problem`, when the map cannot be read.
    static std::optional<nlohmann::json> ToTemplate(const std::filesystem::path& file,
                                                    const std::filesystem::path& contentRoot, std::string& problem);
};

}  // namespace engine

#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// How a renderer's image is painted: an image of its own, if any, and how far that image is
// scrolled. A material is shared by the renderers that are given the same one; a renderer
// whose template names a material gets a copy of its own (a parallax layer scrolls alone).
struct Material {
    std::string name;
    std::shared_ptr<const Texture> mainTexture;  // null: the renderer's own image
    // The scroll of the image, in whole images; it wraps around (1 = one full turn).
    Vec2 mainTextureOffset;
    // Named numbers that change how the image is painted. A sprite renderer whose material
    // has "_HalftoneFade" shows its sprite through a halftone screen (see SpriteRenderer).
    std::map<std::string, float, std::less<>> floats;
};

}  // namespace engine

#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

// A texture holding a copy of an SDL surface's pixels (of any format); null, with SDL's
// error set, when the surface cannot be converted. The surface stays the caller's.
std::shared_ptr<const Texture> TextureFromSurface(std::string name, SDL_Surface* surface);

}  // namespace engine

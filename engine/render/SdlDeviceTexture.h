#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// What an SDL device keeps of a texture: SDL's copy of it, and copies scaled and mirrored as
// the frames draw it. SDL's software renderer blends an image into a frame several times
// faster upright and one pixel to one than scaled or mirrored, and a scene draws most images
// the same way frame after frame (at the camera's scale, or the canvas's); so an image drawn
// one way for a few frames running gets a copy made that way, sampled nearest as SDL's own
// scaling does (the picture does not change), and is copied one to one from then on. An image
// drawn differently every frame (growing in a tween) is drawn scaled, as it would be anyway.
class SdlDeviceTexture final : public DeviceTexture {
public:
    // How the image is drawn: at this size in pixels, mirrored or not.
    struct Look {
        int width = 0;
        int height = 0;
        bool mirroredX = false;
        bool mirroredY = false;
        bool operator==(const Look&) const = default;
    };

    // `made` may be null: a texture the device could not hold, drawn as a plain shape.
    SdlDeviceTexture(SDL_Texture* made, std::weak_ptr<bool> deviceAlive)
        : texture(made), m_deviceAlive(std::move(deviceAlive)) {}
    ~SdlDeviceTexture() override;
    SdlDeviceTexture(const SdlDeviceTexture&) = delete;
    SdlDeviceTexture& operator=(const SdlDeviceTexture&) = delete;

    // The image as `look`, to draw one to one in frame number `frame`: the texture itself when
    // that is how it is, a copy once the look has been asked for on a few frames running, or
    // null (draw the texture scaled).
    SDL_Texture* As(const Look& look, std::uint64_t frame, const Texture& source, SDL_Renderer* renderer);

    SDL_Texture* const texture;

private:
    struct Copy {
        Look look;
        SDL_Texture* texture = nullptr;  // null while the look is not yet steady
        std::uint64_t firstAsked = 0;
        std::uint64_t lastAsked = 0;
    };

    static SDL_Texture* MakeCopy(const Texture& source, const Look& look, SDL_Renderer* renderer);

    std::vector<Copy> m_copies;
    std::weak_ptr<bool> m_deviceAlive;
};

}  // namespace engine

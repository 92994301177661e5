#pragma once

#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// What an SDL device keeps of a texture: SDL's copy of it, and copies scaled and mirrored as
// the frames draw it. SDL's software renderer blends an image into a frame several times
// faster upright and one pixel to one than scaled or mirrored, and a scene draws most images
// the same way frame after frame (at the camera's scale, or the canvas's); so an image drawn
// one way for a few frames running (or in the frame it is first drawn) gets a copy made that
// way, sampled nearest as SDL's own scaling does (the picture does not change), and is copied
// one to one from then on. An image drawn differently every frame (growing in a tween) is
// drawn scaled, as it would be anyway. Each image drawn one to one knows its coverage, so that
// its clear parts are left out; the whole image finds its own the first time it is drawn so.
class SdlDeviceTexture final : public DeviceTexture {
public:
    // SDL's texture (null when SDL could not make it) and which parts of it are clear or solid.
    // Each image made has a number of its own, so that a frame can tell it from one made later
    // where a freed one was.
    struct Image {
        SDL_Texture* texture = nullptr;
        Coverage coverage;
        std::uint64_t number = 0;
    };

    // How the image is drawn: at this size in pixels, mirrored or not.
    struct Look {
        int width = 0;
        int height = 0;
        bool mirroredX = false;
        bool mirroredY = false;
        bool operator==(const Look&) const = default;
    };

    // SDL's copy of `source` (which may be null: a texture the device could not hold, drawn as
    // a plain shape). Copies that let nothing through are made in `opaqueFormat`: the frame's
    // own, when it has one without alpha, so that SDL copies them without converting a pixel.
    SdlDeviceTexture(SDL_Texture* made, const Texture& source, Uint32 opaqueFormat, std::weak_ptr<bool> deviceAlive);
    ~SdlDeviceTexture() override;
    SdlDeviceTexture(const SdlDeviceTexture&) = delete;
    SdlDeviceTexture& operator=(const SdlDeviceTexture&) = delete;

    // The image as `look`, to draw one to one in frame number `frame`: the texture itself when
    // that is how it is, a copy once the look has been asked for on a few frames running, or
    // null (draw the texture scaled).
    const Image* As(const Look& look, std::uint64_t frame, const Texture& source, SDL_Renderer* renderer);

    SDL_Texture* texture() const { return m_whole.texture; }
    // The image itself, to draw scaled; null when SDL could not make it.
    const Image* whole() const { return m_whole.texture ? &m_whole : nullptr; }
    // The one colour of an image all of one colour (the fader's black); none for any other.
    const std::optional<SDL_Color>& plainColor() const { return m_plainColor; }

private:
    struct Copy {
        Look look;
        Image image;  // no texture while the look is not yet steady
        std::uint64_t firstAsked = 0;
        std::uint64_t lastAsked = 0;
        // Asked for in the frame that first drew the image scaled. The looks an image is first
        // drawn in are most often those it keeps (the backdrop's, the tiles', the slices of a
        // panel): they are copied at once, or a room's first frame would be drawn scaled
        // throughout, several times slower.
        bool firstLook = false;
    };

    // Calls `reader(pixels, pitch)` with the whole image's pixels (pitch in pixels); false when
    // SDL cannot show them.
    template <typename Reader>
    bool Read(Reader&& reader) const;
    Image MakeCopy(const Texture& source, const Look& look, SDL_Renderer* renderer) const;

    Image m_whole;
    bool m_wholeCovered = false;    // m_whole.coverage has been found
    std::uint64_t m_firstFrame = 0;  // the frame that first drew the image scaled
    std::optional<SDL_Color> m_plainColor;
    Uint32 m_opaqueFormat;
    std::vector<Copy> m_copies;
    std::weak_ptr<bool> m_deviceAlive;
};

}  // namespace engine

#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

// Two triangles of a frame that make an upright rectangle on the screen with an image laid
// straight over it (mirrored or not), in one colour. SDL's software renderer copies such a pair
// as a rectangle of pixels, many times faster than it fills two triangles; and fastest of all
// when the image is upright and at its own size, which OneToOne arranges.
struct ScreenRectangle {
    // `corners` as the two triangles: corners 0, 1, 2 and 0, 2, 3.
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};

    std::array<SDL_Vertex, 4> corners;  // as the frame gave them
    SDL_FPoint min, max;                // its sides, in window pixels
    SDL_FPoint uvMin, uvMax;            // the image's coordinates at min and at max

    // The rectangle that the two triangles a, b, c and a, c, d make, if they make one. Without a
    // texture the image coordinates do not count.
    static std::optional<ScreenRectangle> Of(const std::array<SDL_Vertex, 4>& corners, bool textured);

    bool mirroredX() const { return uvMin.x > uvMax.x; }
    bool mirroredY() const { return uvMin.y > uvMax.y; }
    // The size of the whole image drawn at this rectangle's scale, rounded up.
    std::pair<int, int> ImageSize() const;
    // Its corners moved to whole pixels: SDL truncates a rectangle's corner and its size apart,
    // which would leave a pixel's gap here and there between tiles that meet.
    std::array<SDL_Vertex, 4> OnWholePixels() const;
    // The pixels those corners enclose.
    SDL_Rect Area() const;
    // A copy of the image, `width` x `height` pixels and mirrored as the rectangle shows it,
    // laid on it one pixel to one.
    struct Copied {
        SDL_Rect part;  // the pixels of the copy that the rectangle shows
        SDL_FPoint at;  // where the part's top-left pixel goes, on a whole pixel
        int width, height;
        SDL_Color color;
        // The corners that draw `piece` (pixels of the copy within `part`) where it goes.
        std::array<SDL_Vertex, 4> Corners(const SDL_Rect& piece) const;
    };
    // The copy laid with the top-left corner moved to a whole pixel, the size the image part's.
    // That may reach one pixel beyond the rectangle's rounded sides (an overlap with a
    // neighbour, never a gap); null when it would fall short.
    std::optional<Copied> OneToOne(int width, int height) const;
};

}  // namespace engine

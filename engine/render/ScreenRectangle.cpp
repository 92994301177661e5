/*
 * Recognises two triangles that form an upright, one-coloured rectangle and works out which pixels
 * it covers. Of checks the corners and sorts them into the sides and image coordinates that the
 * other methods rely on. For a textured one, ImageSize gives the size of the copy to ask for,
 * OneToOne places a copy of that size, and Corners turns pieces of it into vertices. OnWholePixels
 * serves drawing without such a copy, and Area a plain fill.
 */
#include "engine/render/ScreenRectangle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Pixel(float p) { return static_cast<float>(std::lround(p)); }

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

std::optional<ScreenRectangle> ScreenRectangle::Of(const std::array<SDL_Vertex, 4>& corners, bool textured) {
    ScreenRectangle found{corners};
    const auto& c = found.corners;
    found.min = {std::min({c[0].position.x, c[1].position.x, c[2].position.x, c[3].position.x}),
                 std::min({c[0].position.y, c[1].position.y, c[2].position.y, c[3].position.y})};
    found.max = {std::max({c[0].position.x, c[1].position.x, c[2].position.x, c[3].position.x}),
                 std::max({c[0].position.y, c[1].position.y, c[2].position.y, c[3].position.y})};
    // Written as a negation so that a NaN extent is refused along with an empty one.
    if (!(found.max.x - found.min.x > 1e-3f && found.max.y - found.min.y > 1e-3f)) return std::nullopt;
    // The shared side must be a diagonal, and each corner must be where the others are not.
    const auto left = [&](const SDL_Vertex& v) { return Near(v.position.x, found.min.x); };
    const auto top = [&](const SDL_Vertex& v) { return Near(v.position.y, found.min.y); };
    // The last test lets corner 1 share exactly one side with corner 0: sharing both would put it
    // on corner 0, sharing neither on corner 2.
    if (left(c[0]) == left(c[2]) || top(c[0]) == top(c[2]) || left(c[1]) == left(c[3]) || top(c[1]) == top(c[3]) ||
        (left(c[0]) == left(c[1])) == (top(c[0]) == top(c[1])))
        return std::nullopt;
    for (const SDL_Vertex& v : c) {
        if (!left(v) && !Near(v.position.x, found.max.x)) return std::nullopt;
        if (!top(v) && !Near(v.position.y, found.max.y)) return std::nullopt;
        if (!SameColor(v.color, c[0].color)) return std::nullopt;
        (left(v) ? found.uvMin.x : found.uvMax.x) = v.tex_coord.x;
        (top(v) ? found.uvMin.y : found.uvMax.y) = v.tex_coord.y;
    }
    if (!textured) return found;
    // The image straight over it: the two corners on each side agree on that side's coordinate.
    for (const SDL_Vertex& v : c)
        if (!Near(v.tex_coord.x, left(v) ? found.uvMin.x : found.uvMax.x) ||
            !Near(v.tex_coord.y, top(v) ? found.uvMin.y : found.uvMax.y))
            return std::nullopt;
    // ImageSize divides by these spans, so neither may be nearly zero.
    if (Near(found.uvMin.x, found.uvMax.x) || Near(found.uvMin.y, found.uvMax.y)) return std::nullopt;
    return found;
}

std::pair<int, int> ScreenRectangle::ImageSize() const {
    const auto size = [](float extent, float uvExtent) {
        // A 50 pixel side showing a quarter of the image gives 50 / 0.25 = 200. Taking off 0.01
        // keeps a float error such as 200.001 from becoming 201.
        return static_cast<int>(std::ceil(extent / std::abs(uvExtent) - 0.01f));
    };
    return {size(max.x - min.x, uvMax.x - uvMin.x), size(max.y - min.y, uvMax.y - uvMin.y)};
}

std::array<SDL_Vertex, 4> ScreenRectangle::OnWholePixels() const {
    std::array<SDL_Vertex, 4> moved = corners;
    for (SDL_Vertex& v : moved) v.position = {Pixel(v.position.x), Pixel(v.position.y)};
    return moved;
}

SDL_Rect ScreenRectangle::Area() const {
    const int x = static_cast<int>(Pixel(min.x)), y = static_cast<int>(Pixel(min.y));
    // The size is the difference of the rounded sides: 10.4 and 20.6 give x 10 and width 11,
    // though the extent is 10.2.
    return {x, y, static_cast<int>(Pixel(max.x)) - x, static_cast<int>(Pixel(max.y)) - y};
}

std::optional<ScreenRectangle::Copied> ScreenRectangle::OneToOne(int width, int height) const {
    // The image part in pixels of the copy, which is mirrored as the rectangle shows it.
    const auto part = [&](float a, float b, bool mirrored, int size) {
        const auto s = static_cast<float>(size);
        // Mirrored coordinates fall from min to max; taken from 1 they rise: 0.75 to 0.25 of 100
        // pixels becomes 25 to 75.
        return mirrored ? std::pair{Pixel((1 - a) * s), Pixel((1 - b) * s)} : std::pair{Pixel(a * s), Pixel(b * s)};
    };
    auto [fromX, toX] = part(uvMin.x, uvMax.x, mirroredX(), width);
    auto [fromY, toY] = part(uvMin.y, uvMax.y, mirroredY(), height);
    const SDL_FPoint p0{Pixel(min.x), Pixel(min.y)};
    // A part that ends a pixel short of the rounded side, by rounding, takes the copy's next
    // pixel when it has one.
    const auto reach = [](float start, float& to, float side, int size) {
        // Sides 10.4 and 20.6 showing 0 to 0.51 of 20 pixels give start 10 and to 10, ending at
        // 20; the rounded side is 21, so to becomes 11.
        if (start + to < side && start + to + 1 >= side && side - start <= static_cast<float>(size)) to = side - start;
    };
    reach(p0.x - fromX, toX, Pixel(max.x), width);
    reach(p0.y - fromY, toY, Pixel(max.y), height);
    const SDL_FPoint p1{p0.x + toX - fromX, p0.y + toY - fromY};
    const auto reaches = [&](float end, float side) { return end == Pixel(side) || end == Pixel(side) + 1; };
    if (p1.x <= p0.x || p1.y <= p0.y || !reaches(p1.x, max.x) || !reaches(p1.y, max.y)) return std::nullopt;
    const auto whole = [](float p) { return static_cast<int>(p); };
    return Copied{{whole(fromX), whole(fromY), whole(toX - fromX), whole(toY - fromY)}, p0, width, height,
                  corners[0].color};
}

std::array<SDL_Vertex, 4> ScreenRectangle::Copied::Corners(const SDL_Rect& piece) const {
    // A quarter of a pixel in: SDL truncates texture coordinates to pixels.
    const auto u = [&](int x) { return std::min(1.0f, (static_cast<float>(x) + 0.25f) / static_cast<float>(width)); };
    const auto v = [&](int y) { return std::min(1.0f, (static_cast<float>(y) + 0.25f) / static_cast<float>(height)); };
    const SDL_FPoint p0{at.x + static_cast<float>(piece.x - part.x), at.y + static_cast<float>(piece.y - part.y)};
    const SDL_FPoint p1{p0.x + static_cast<float>(piece.w), p0.y + static_cast<float>(piece.h)};
    const int right = piece.x + piece.w, bottom = piece.y + piece.h;
    // Corners 0 and 2 are the diagonal that kTriangles shares. The coordinates rise even for a
    // mirrored rectangle, as the copy's pixels are mirrored already.
    return {SDL_Vertex{p0, color, {u(piece.x), v(piece.y)}}, SDL_Vertex{{p0.x, p1.y}, color, {u(piece.x), v(bottom)}},
            SDL_Vertex{p1, color, {u(right), v(bottom)}}, SDL_Vertex{{p1.x, p0.y}, color, {u(right), v(piece.y)}}};
}

}  // namespace engine

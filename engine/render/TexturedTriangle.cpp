#include "engine/render/TexturedTriangle.h"

#include "engine/render/PixelRows.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// Places in half pixels, so that a pixel's middle lies on whole ones.
struct Point {
    int x, y;
};

std::int64_t Cross(Point a, Point b, int x, int y) {
    return std::int64_t{b.x - a.x} * (y - a.y) - std::int64_t{b.y - a.y} * (x - a.x);
}

// Whether the edge from a to b is a top or a left one, which keeps the pixels whose middles lie
// right on it.
bool TopLeft(Point a, Point b, bool clockwise) {
    return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Quotients rounded down and up, of a divisor above zero.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
    return dividend >= 0 ? dividend / divisor : -((-dividend + divisor - 1) / divisor);
}
std::int64_t CeilDivide(std::int64_t dividend, std::int64_t divisor) { return -FloorDivide(-dividend, divisor); }

// A texel's place along a row: the whole part and the remainder of a sum over the triangle's
// area, which grows by the same step from one pixel to the next.
class Quotient {
public:
    Quotient(std::int64_t sum, std::int64_t step, std::int64_t area)
        : m_whole(sum / area), m_left(sum % area), m_stepWhole(step / area), m_stepLeft(step % area), m_area(area) {
        if (m_stepLeft < 0) {
            m_stepLeft += area;
            --m_stepWhole;
        }
    }
    int whole() const { return static_cast<int>(m_whole); }
    // Without a branch: whether the remainder carries over changes from pixel to pixel.
    void Next() {
        m_whole += m_stepWhole;
        m_left += m_stepLeft;
        const std::int64_t carry = m_left >= m_area;
        m_whole += carry;
        m_left -= carry * m_area;
    }

private:
    std::int64_t m_whole, m_left, m_stepWhole, m_stepLeft, m_area;
};

}  // namespace

void BlendTexturedTriangle(std::span<const SDL_Vertex> corners, SDL_Point origin, const PixelImage& image,
                           const PixelImage& picture, const SDL_Rect& clip, std::vector<std::uint32_t>& row) {
    Point d[3], s[3];
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& v = corners[static_cast<std::size_t>(i)];
        s[i] = {static_cast<int>(v.tex_coord.x * static_cast<float>(image.width)),
                static_cast<int>(v.tex_coord.y * static_cast<float>(image.height))};
        d[i] = {(static_cast<int>(v.position.x) + origin.x) * 2, (static_cast<int>(v.position.y) + origin.y) * 2};
    }
    std::int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;
    // The texels reach up to the last one, not beyond it (nor beyond the image, where a
    // triangle has no width in the image).
    const auto [leftmost, rightmost] = std::minmax({s[0].x, s[1].x, s[2].x});
    const auto [topmost, bottommost] = std::minmax({s[0].y, s[1].y, s[2].y});
    for (Point& texel : s) {
        if (rightmost > leftmost && texel.x == rightmost) --texel.x;
        if (bottommost > topmost && texel.y == bottommost) --texel.y;
        texel = {std::min(texel.x, image.width - 1), std::min(texel.y, image.height - 1)};
    }
    const auto [left, right] = std::minmax({d[0].x, d[1].x, d[2].x});
    const auto [top, bottom] = std::minmax({d[0].y, d[1].y, d[2].y});
    const SDL_Rect box{left / 2, top / 2, (right - left) / 2, (bottom - top) / 2};
    SDL_Rect drawn;
    if (!SDL_IntersectRect(&box, &clip, &drawn)) return;

    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area = std::llabs(area);
    // Each corner's weight at the middle of the first pixel, and its steps across and down.
    const Point first{drawn.x * 2 + 1, drawn.y * 2 + 1};
    std::int64_t weightRow[3] = {sign * Cross(d[1], d[2], first.x, first.y), sign * Cross(d[2], d[0], first.x, first.y),
                                 sign * Cross(d[0], d[1], first.x, first.y)};
    const int across[3] = {sign * 2 * (d[1].y - d[2].y), sign * 2 * (d[2].y - d[0].y), sign * 2 * (d[0].y - d[1].y)};
    const int down[3] = {sign * 2 * (d[2].x - d[1].x), sign * 2 * (d[0].x - d[2].x), sign * 2 * (d[1].x - d[0].x)};
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    // A texel is the corners' texels weighed by the weights, over the area.
    const auto texelSum = [&](std::int64_t w0, std::int64_t w1, int (Point::*axis)) {
        return w0 * (s[0].*axis - s[2].*axis) + w1 * (s[1].*axis - s[2].*axis) + s[2].*axis * area;
    };
    const auto texelStep = [&](int (Point::*axis)) {
        return std::int64_t{across[0]} * (s[0].*axis - s[2].*axis) + std::int64_t{across[1]} * (s[1].*axis - s[2].*axis);
    };
    const std::int64_t stepX = texelStep(&Point::x), stepY = texelStep(&Point::y);
    // A turned row of the picture crosses the image's rows, and the image is rarely still in the
    // cache (the frame's copies pass through it): its lines are asked for all at once, rather
    // than waited for one by one as the rows come to them.
    constexpr int kLine = 64 / sizeof(std::uint32_t);
    for (int y = topmost; y <= std::min(bottommost, image.height - 1); ++y)
        for (int x = leftmost; x < std::min(rightmost + 1, image.width); x += kLine)
            __builtin_prefetch(image.pixels + static_cast<std::ptrdiff_t>(y) * image.pitch + x);
    row.resize(static_cast<std::size_t>(drawn.w));
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        // The pixels of the row inside: where each weight, growing by its step, stays at or above
        // its bias.
        int start = drawn.x, end = drawn.x + drawn.w;
        for (int i = 0; i < 3; ++i) {
            const std::int64_t missing = -bias[i] - weightRow[i];  // what the steps across must make up
            if (across[i] > 0)
                start = static_cast<int>(std::max<std::int64_t>(start, drawn.x + CeilDivide(missing, across[i])));
            else if (across[i] < 0)
                end = static_cast<int>(std::min<std::int64_t>(end, drawn.x + FloorDivide(-missing, -across[i]) + 1));
            else if (missing > 0)
                end = start;
        }
        if (start < end) {
            const std::int64_t w0 = weightRow[0] + std::int64_t{across[0]} * (start - drawn.x);
            const std::int64_t w1 = weightRow[1] + std::int64_t{across[1]} * (start - drawn.x);
            Quotient u(texelSum(w0, w1, &Point::x), stepX, area), v(texelSum(w0, w1, &Point::y), stepY, area);
            for (int x = start; x < end; ++x) {
                row[static_cast<std::size_t>(x - start)] =
                    image.pixels[static_cast<std::ptrdiff_t>(v.whole()) * image.pitch + u.whole()];
                u.Next();
                v.Next();
            }
            BlendRow(row.data(), picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch + start, end - start);
        }
        for (int i = 0; i < 3; ++i) weightRow[i] += down[i];
    }
}

}  // namespace engine

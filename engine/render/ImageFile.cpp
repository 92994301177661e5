#include "engine/render/ImageFile.h"

#include "engine/core/Logger.h"
#include "engine/render/SurfaceTexture.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <optional>

namespace engine {

namespace {

// Cairo's pixels have their colour multiplied by alpha; ours are straight.
std::uint32_t Unpremultiply(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    if (a == 0 || a == 255) return a == 0 ? 0 : pixel;
    auto channel = [&](int shift) {
        const std::uint32_t c = (pixel >> shift) & 0xFF;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Draws an SVG document into width x height pixels, the document's own size being w x h.
// Null (with cairo's or librsvg's reason) when it cannot be drawn.
std::optional<std::vector<std::uint32_t>> PaintSvg(RsvgHandle* handle, double w, double h, int width, int height,
                                                   std::string& problem) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, w, h};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    std::optional<std::vector<std::uint32_t>> pixels;
    if (drawn) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        pixels.emplace(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) (*pixels)[static_cast<std::size_t>(y) * width + x] = Unpremultiply(row[x]);
        }
    } else {
        problem = error ? error->message : "cannot draw it";
        if (error) g_error_free(error);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

// An SVG image at its own size in pixels, read at once; its pixels are painted when first
// needed. One that cannot be painted then is reported and shows magenta.
std::shared_ptr<const Texture> ReadSvg(const std::string& name, const std::string& file, Logger& log,
                                       std::string& problem) {
    GError* error = nullptr;
    RsvgHandle* opened = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!opened) {
        problem = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        return nullptr;
    }
    const std::shared_ptr<RsvgHandle> handle(opened, g_object_unref);
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w < 1 || h < 1) {
        problem = "the image has no size in pixels (give the <svg> element a width and a height)";
        return nullptr;
    }
    const int width = static_cast<int>(std::ceil(w));
    const int height = static_cast<int>(std::ceil(h));
    return std::make_shared<const Texture>(name, width, height, [=, &log] {
        std::string failure;
        if (auto pixels = PaintSvg(handle.get(), w, h, width, height, failure)) return std::move(*pixels);
        log.Error("image \"" + name + "\": " + file + ": " + failure);
        return std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kMissingImageColor);
    });
}

std::shared_ptr<const Texture> DecodePng(const std::string& name, const std::string& file, std::string& problem) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    auto texture = loaded ? TextureFromSurface(name, loaded) : nullptr;
    SDL_FreeSurface(loaded);
    if (!texture) problem = IMG_GetError();
    return texture;
}

}  // namespace

std::shared_ptr<const Texture> ReadImageFile(const std::filesystem::path& file, const std::string& name, Logger& log,
                                             std::string& problem) {
    return file.extension() == ".svg" ? ReadSvg(name, file.string(), log, problem)
                                      : DecodePng(name, file.string(), problem);
}

std::optional<std::pair<int, int>> ImageFileSize(const std::filesystem::path& file, std::string& problem) {
    Logger quiet;  // the SVG is not painted here, so it has nothing to report
    quiet.SetTerminal(false);
    const auto texture = ReadImageFile(file, file.string(), quiet, problem);
    if (!texture) return std::nullopt;
    return std::pair{texture->width(), texture->height()};
}

bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& problem) {
    // The pixels are 0xAARRGGBB words, which SDL calls ARGB8888.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(texture.pixels().data()), texture.width(), texture.height(), 32,
        texture.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool written = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!written) problem = file.string() + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine

#include "engine/render/ImageFile.h"

#include "engine/content/ContentFile.h"
#include "engine/core/Logger.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SurfaceTexture.h"
#include "engine/render/SvgLibrary.h"

#include <SDL_image.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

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
std::optional<std::vector<std::uint32_t>> PaintSvg(const SvgLibrary& svg, RsvgHandle* handle, double w, double h,
                                                   int width, int height, std::string& problem) {
    cairo_surface_t* surface = svg.image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = svg.create(surface);
    const RsvgRectangle viewport{0, 0, w, h};
    GError* error = nullptr;
    const bool drawn = svg.handle_render_document(handle, cairo, &viewport, &error);
    svg.destroy(cairo);
    std::optional<std::vector<std::uint32_t>> pixels;
    if (drawn) {
        svg.surface_flush(surface);
        const unsigned char* data = svg.image_surface_get_data(surface);
        const int stride = svg.image_surface_get_stride(surface);
        pixels.emplace(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) (*pixels)[static_cast<std::size_t>(y) * width + x] = Unpremultiply(row[x]);
        }
    } else {
        problem = error ? error->message : "cannot draw it";
        if (error) svg.error_free(error);
    }
    svg.surface_destroy(surface);
    return pixels;
}

// The widest and tallest image drawn, in pixels: four times a phone screen's long side.
constexpr double kMaxImageSide = 8192;

// "the image is 1e+06 x 12 pixels, beyond the 8192 x 8192 an image may be"; empty when the size
// is one the game can draw.
std::string SizeProblem(double w, double h) {
    if (std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1 && w <= kMaxImageSide && h <= kMaxImageSide) return {};
    std::ostringstream shown;
    shown.precision(15);
    shown << "the image is " << w << " x " << h << " pixels, ";
    if (std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1)
        shown << "beyond the " << kMaxImageSide << " x " << kMaxImageSide << " an image may be";
    else
        shown << "not a size of at least 1 x 1";
    return shown.str();
}

// An SVG document read; null, with librsvg's reason, when it cannot be.
std::shared_ptr<RsvgHandle> OpenSvg(const SvgLibrary& svg, const std::string& text, std::string& problem) {
    GError* error = nullptr;
    RsvgHandle* opened = svg.handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!opened) {
        problem = error ? error->message : "unreadable";
        if (error) svg.error_free(error);
        return nullptr;
    }
    return std::shared_ptr<RsvgHandle>(opened, svg.object_unref);
}

// The document's pixels at width x height, its own size being w x h; magenta, reported, when it
// cannot be painted. Painted pixels are kept in the cache file, when there is one.
std::vector<std::uint32_t> Painted(const SvgLibrary& svg, RsvgHandle* handle, double w, double h, int width, int height,
                                   const std::string& name, const std::string& file,
                                   const std::filesystem::path& cacheFile, Logger& log) {
    std::string failure;
    if (auto pixels = PaintSvg(svg, handle, w, h, width, height, failure)) {
        if (!cacheFile.empty()) RasterCache::Write(cacheFile, width, height, *pixels);
        return std::move(*pixels);
    }
    log.Error("image \"" + name + "\": " + file + ": " + failure);
    return std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kMissingImageColor);
}

// The pixels of an SVG file painted before: read from the cache file when it keeps them whole,
// painted from the file again otherwise.
std::vector<std::uint32_t> Repainted(const std::string& name, const std::filesystem::path& file,
                                     const std::filesystem::path& cacheFile, int width, int height, Logger& log) {
    if (const auto entry = cacheFile.empty() ? std::nullopt : RasterCache::Find(cacheFile))
        if (entry->width == width && entry->height == height)
            if (auto pixels = RasterCache::Read(*entry)) return std::move(*pixels);
    std::string problem;
    const SvgLibrary* svg = SvgLibrary::Open(problem);
    const auto text = svg ? ReadContentFile(file, problem) : std::nullopt;
    const auto handle = text ? OpenSvg(*svg, *text, problem) : nullptr;
    double w = 0, h = 0;
    if (handle && svg->handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h))
        return Painted(*svg, handle.get(), w, h, width, height, name, file.string(), cacheFile, log);
    log.Error("image \"" + name + "\": " + file.string() + ": " + (problem.empty() ? "it has no size" : problem));
    return std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kMissingImageColor);
}

// An SVG image at its own size in pixels, read at once; its pixels are painted when first
// needed, or read from the cache, which then spares reading the document at all. One that
// cannot be painted then is reported and shows magenta.
std::shared_ptr<const Texture> ReadSvg(const std::string& name, const std::string& text, const std::filesystem::path& file,
                                       const RasterCache* cache, Logger& log, std::string& problem) {
    const std::filesystem::path cacheFile = cache ? cache->FileFor(text) : std::filesystem::path();
    if (const auto entry = cache ? RasterCache::Find(cacheFile) : std::nullopt)
        return std::make_shared<const Texture>(name, entry->width, entry->height, [=, &log] {
            return Repainted(name, file, cacheFile, entry->width, entry->height, log);
        });
    const SvgLibrary* svg = SvgLibrary::Open(problem);
    auto handle = svg ? OpenSvg(*svg, text, problem) : nullptr;
    if (!handle) return nullptr;
    double w = 0, h = 0;
    if (!svg->handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
        problem = "the image has no size in pixels (give the <svg> element a width and a height)";
        return nullptr;
    }
    problem = SizeProblem(w, h);
    if (!problem.empty()) return nullptr;
    const int width = static_cast<int>(std::ceil(w));
    const int height = static_cast<int>(std::ceil(h));
    if (cache) RasterCache::Write(cacheFile, width, height, {});  // its size, for the next start
    // The document is painted once from what was read; it goes then, and a later painting
    // starts from the cache or the file.
    auto document = std::make_shared<std::shared_ptr<RsvgHandle>>(std::move(handle));
    return std::make_shared<const Texture>(name, width, height, [=, &log] {
        if (!*document) return Repainted(name, file, cacheFile, width, height, log);
        const auto painted = std::exchange(*document, nullptr);
        return Painted(*svg, painted.get(), w, h, width, height, name, file.string(), cacheFile, log);
    });
}

// A PNG's size as its header declares it, read before anything is decoded; nullopt when the
// header is not a PNG's (the decoder then says why).
std::optional<std::pair<std::uint32_t, std::uint32_t>> DeclaredPngSize(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::pair{word(16), word(20)};
}

std::shared_ptr<const Texture> DecodePng(const std::string& name, const std::string& bytes, std::string& problem) {
    if (const auto size = DeclaredPngSize(bytes)) {
        problem = SizeProblem(size->first, size->second);
        if (!problem.empty()) return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    auto texture = loaded ? TextureFromSurface(name, loaded) : nullptr;
    SDL_FreeSurface(loaded);
    if (!texture) problem = IMG_GetError();
    return texture;
}

}  // namespace

std::shared_ptr<const Texture> ReadImageFile(const std::filesystem::path& file, const std::string& name, Logger& log,
                                             std::string& problem, const RasterCache* cache) {
    const auto bytes = ReadContentFile(file, problem);
    if (!bytes) return nullptr;
    return file.extension() == ".svg" ? ReadSvg(name, *bytes, file, cache, log, problem)
                                      : DecodePng(name, *bytes, problem);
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

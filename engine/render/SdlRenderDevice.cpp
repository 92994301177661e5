#include "engine/render/SdlRenderDevice.h"

#include "engine/render/PixelRows.h"
#include "engine/render/ScreenRectangle.h"
#include "engine/render/SdlDeviceTexture.h"
#include "engine/render/TexturedTriangle.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

SDL_Surface* NewFrame(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

constexpr float kBarDimming = 0.45f;  // how dark the bars beside the view are made

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// The layouts PixelRows reads and writes: ours, and ours without the alpha.
bool OurLayout(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

// The corners of triangles, and the pixels that SDL may touch drawing them: with one to spare
// around, as its rounding may reach a pixel beyond the corners.
struct Corners {
    SDL_FPoint min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    void Add(const SDL_FPoint& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    SDL_Rect Around() const {
        return {static_cast<int>(std::floor(min.x)) - 1, static_cast<int>(std::floor(min.y)) - 1,
                static_cast<int>(std::ceil(max.x - min.x)) + 3, static_cast<int>(std::ceil(max.y - min.y)) + 3};
    }
};

// Whether two triangles (six indices into `corners`) make a rectangle upright on the picture:
// two distinct places across and two down.
bool Upright(std::span<const SDL_Vertex> corners, std::span<const int> six) {
    std::array<float, 6> across{}, down{};
    for (std::size_t k = 0; k < 6; ++k) {
        across[k] = corners[static_cast<std::size_t>(six[k])].position.x;
        down[k] = corners[static_cast<std::size_t>(six[k])].position.y;
    }
    const auto distinct = [](std::array<float, 6>& places) {
        std::sort(places.begin(), places.end());
        return std::unique(places.begin(), places.end()) - places.begin();
    };
    return distinct(across) == 2 && distinct(down) == 2;
}

std::uint32_t* PixelOf(void* pixels, int pitch, int x, int y) {
    return static_cast<std::uint32_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * (pitch / 4) + x;
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool keepLastFrame,
                                                             std::string& problem) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        problem = SDL_GetError();
        return nullptr;
    }
    auto device = std::unique_ptr<SdlRenderDevice>(
        new SdlRenderDevice(renderer, nullptr, window, SDL_GetWindowPixelFormat(window)));
    SDL_AddEventWatch(&SdlRenderDevice::WatchWindow, device.get());
    if (keepLastFrame) device->m_frame = NewFrame(device->width(), device->height());
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height, std::string& problem) {
    SDL_Surface* frame = NewFrame(width, height);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) {
        problem = SDL_GetError();
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, frame, nullptr, frame->format->format));
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Window* window, Uint32 frameFormat)
    : m_renderer(renderer), m_frame(frame), m_window(window) {
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's renderer copies an opaque image into a frame of its own format without converting
    // it; the layout of this one is ours without the alpha.
    m_opaqueFormat = m_software && frameFormat == SDL_PIXELFORMAT_RGB888 ? frameFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

SdlRenderDevice::~SdlRenderDevice() {
    if (m_window) SDL_DelEventWatch(&SdlRenderDevice::WatchWindow, this);
    m_alive.reset();
    SDL_DestroyTexture(m_turned);
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_frame);
}

int SdlRenderDevice::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, nullptr);
    return w;
}

int SdlRenderDevice::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, nullptr, &h);
    return h;
}

SdlDeviceTexture* SdlRenderDevice::DeviceCopy(const Texture& texture) {
    if (auto* copy = static_cast<SdlDeviceTexture*>(texture.deviceTexture(this))) return copy;
    const Uint32 format = texture.opaque() ? m_opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
    // The software renderer's scaled copies are made from this one, which it must let them read.
    // (So must the game, which lays the one-to-one copies itself.)
    const int access = m_software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* made = SDL_CreateTexture(m_renderer, format, access, texture.width(), texture.height());
    if (made) {
        SDL_UpdateTexture(made, nullptr, texture.pixels().data(), texture.width() * 4);
    }
    // A texture the device cannot hold is drawn as a plain shape rather than asked for again.
    auto copy = std::make_unique<SdlDeviceTexture>(made, texture, m_opaqueFormat, m_alive);
    SdlDeviceTexture* kept = copy.get();
    texture.SetDeviceTexture(this, std::move(copy));
    if (made) texture.ReleasePixels();  // the device has its own
    return kept;
}

void SdlRenderDevice::DrawFrame(const DrawList& sortedItems, const FrameView& view) {
    const Vec2 origin = view.layout.viewOrigin();
    const Vec2 size = view.layout.viewSize();
    const SDL_Rect clip{static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)),
                        static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    const bool bars = clip.x > 0 || clip.y > 0 || clip.w < width() || clip.h < height();
    const Color& bg = view.background;
    const SDL_Color background{Channel(bg.r), Channel(bg.g), Channel(bg.b), 255};
    SDL_Surface* picture = m_software ? Picture() : nullptr;
    m_picture = picture && OurLayout(picture->format->format) ? picture : nullptr;
    SetClip(nullptr);
    // The background fills the bars too, when the view does not fill the picture.
    if (bars) Fill({0, 0, width(), height()}, background);

    const auto& items = sortedItems.items();
    const auto& vertices = sortedItems.vertices();
    const auto& indices = sortedItems.indices();
    m_vertices.resize(vertices.size());
    m_opaque.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const DrawItem& item = items[k];
        const AxisMapping& toScreen = item.key.space == DrawSpace::World ? view.worldToScreen : view.referenceToScreen;
        bool opaque = !item.texture || item.texture->opaque();
        for (std::uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const DrawVertex& v = vertices[i];
            const Vec2 p = toScreen.Apply(v.position);
            m_vertices[i] = {{p.x, p.y},
                             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                             {v.uv.x, v.uv.y}};
            opaque = opaque && m_vertices[i].color.a == 255;
        }
        m_opaque[k] = opaque;
    }
    ++m_frameNumber;
    // Where the world's origin is drawn, to the pixel: what the world shows moves with it.
    m_anchor = view.hasCamera ? SDL_Point{static_cast<int>(std::lround(view.worldToScreen.offset.x)),
                                          static_cast<int>(std::lround(view.worldToScreen.offset.y))}
                              : SDL_Point{};
    std::size_t k = 0;
    if (bars && view.hasCamera) {
        // The backdrop goes on into the bars, dimmed there; everything else keeps to the view.
        for (; k < items.size() && IsBackdrop(items[k].key); ++k) DrawTriangles(items[k], m_opaque[k], indices);
        DimAround(clip);
    }
    SetClip(&clip);
    if (!bars) Fill(clip, background);
    for (; k < items.size(); ++k)
        if (items[k].key.space == DrawSpace::Screen || view.hasCamera) DrawTriangles(items[k], m_opaque[k], indices);
    Run();
    if (m_window) {
        ReadBack();
        SDL_RenderPresent(m_renderer);
    }
    m_drawn = true;
}

int SdlRenderDevice::WatchWindow(void* device, SDL_Event* event) {
    auto* self = static_cast<SdlRenderDevice*>(device);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->m_window)) {
        // A window made larger, smaller, or shown again may have a new picture, though it be
        // where the old one was: the next frame is drawn whole.
        const Uint8 what = event->window.event;
        if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED ||
            what == SDL_WINDOWEVENT_EXPOSED)
            self->m_lastPixels = nullptr;
    }
    return 0;
}

void SdlRenderDevice::SetClip(const SDL_Rect* clip) {
    Flush();
    m_clip = clip ? *clip : SDL_Rect{0, 0, width(), height()};
}

SDL_Surface* SdlRenderDevice::Picture() const {
    // SDL's software renderer draws a window into the window's own surface.
    return m_window ? SDL_GetWindowSurface(m_window) : m_frame;
}

void SdlRenderDevice::DimAround(const SDL_Rect& view) {
    const int w = width(), h = height();
    const SDL_Rect bars[] = {{0, 0, view.x, h},
                             {view.x + view.w, 0, w - view.x - view.w, h},
                             {view.x, 0, view.w, view.y},
                             {view.x, view.y + view.h, view.w, h - view.y - view.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) Fill(bar, {0, 0, 0, Channel(kBarDimming)});
}

void SdlRenderDevice::DrawTriangles(const DrawItem& item, bool opaque, const std::vector<std::uint32_t>& indices) {
    static constexpr int kTriangle[] = {0, 1, 2};
    SdlDeviceTexture* copies = item.texture ? DeviceCopy(*item.texture) : nullptr;
    const SdlDeviceTexture::Image* whole = copies ? copies->whole() : nullptr;
    const std::uint32_t end = item.firstIndex + item.indexCount;
    for (std::uint32_t i = item.firstIndex; i < end;) {
        const std::uint32_t* six = &indices[i];
        if (end - i >= 6 && six[3] == six[0] && six[4] == six[2]) {
            // Two triangles sharing a side, kept together: SDL may copy them as a rectangle.
            DrawPair(item.texture, copies, opaque,
                     {m_vertices[six[0]], m_vertices[six[1]], m_vertices[six[2]], m_vertices[six[5]]});
            i += 6;
        } else {
            const SDL_Vertex corners[] = {m_vertices[six[0]], m_vertices[six[1]], m_vertices[six[2]]};
            Draw(whole, opaque, corners, kTriangle);
            i += 3;
        }
    }
}

void SdlRenderDevice::DrawPair(const Texture* texture, SdlDeviceTexture* copies, bool opaque,
                               const std::array<SDL_Vertex, 4>& corners) {
    const SdlDeviceTexture::Image* whole = copies ? copies->whole() : nullptr;
    const auto rectangle = ScreenRectangle::Of(corners, whole != nullptr);
    if (!rectangle) return Draw(whole, opaque, corners, ScreenRectangle::kTriangles);
    if (const auto color = PlainColor(copies, rectangle->corners[0].color)) return Fill(rectangle->Area(), *color);
    if (whole && m_software) {
        const auto [width, height] = rectangle->ImageSize();
        const auto* image = copies->As({width, height, rectangle->mirroredX(), rectangle->mirroredY()}, m_frameNumber,
                                       *texture, m_renderer);
        if (const auto copied = image ? rectangle->OneToOne(width, height) : std::nullopt)
            return DrawCopied(*image, opaque, *copied);
    }
    Draw(whole, opaque, rectangle->OnWholePixels(), ScreenRectangle::kTriangles);
}

void SdlRenderDevice::DrawCopied(const SdlDeviceTexture::Image& image, bool opaque,
                                 const ScreenRectangle::Copied& copied) {
    const SDL_Rect& part = copied.part;
    const bool within = part.x >= 0 && part.y >= 0 && part.x + part.w <= copied.width && part.y + part.h <= copied.height;
    if (within && LayCopied(image, opaque, copied)) return;
    if (opaque || !within) return Draw(&image, opaque, copied.Corners(part), ScreenRectangle::kTriangles);
    // The pieces do not overlap, so their order does not matter: the solid ones first, in one
    // run, then the others. A colour that lets the image through shows no piece as solid.
    const bool solidShows = copied.color.a == 255;
    if (solidShows)
        image.coverage.Split(part, [&](const SDL_Rect& piece, Coverage::Kind kind) {
            if (kind == Coverage::Kind::Solid) Draw(&image, true, copied.Corners(piece), ScreenRectangle::kTriangles);
        });
    image.coverage.Split(part, [&](const SDL_Rect& piece, Coverage::Kind kind) {
        if (kind == Coverage::Kind::Mixed || !solidShows)
            Draw(&image, false, copied.Corners(piece), ScreenRectangle::kTriangles);
    });
}

bool SdlRenderDevice::LayCopied(const SdlDeviceTexture::Image& image, bool opaque, const ScreenRectangle::Copied& copied) {
    const SDL_Color& color = copied.color;
    Uint32 format = 0;
    if (!m_picture || color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255 ||
        SDL_QueryTexture(image.texture, &format, nullptr, nullptr, nullptr) != 0 || !OurLayout(format))
        return false;
    // The part of the copy that shows within the clip.
    const SDL_Point at{static_cast<int>(copied.at.x), static_cast<int>(copied.at.y)};
    const SDL_Rect placed{at.x, at.y, copied.part.w, copied.part.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&placed, &m_clip, &shown)) return true;
    const SDL_Point offset{at.x - copied.part.x, at.y - copied.part.y};  // from the copy's pixels to the picture's
    const SDL_Rect part{shown.x - offset.x, shown.y - offset.y, shown.w, shown.h};
    Flush();
    Command& lay = m_commands.emplace_back(Command{Command::Kind::Lay, image.texture});
    lay.image = image.number;
    lay.offset = offset;
    lay.first = static_cast<int>(m_pieces.size());
    // A piece just below one alike (as wide, and as solid) joins it: tall solid pieces cover
    // whole cells of what lies behind. The pieces come in rows from the top, each row from the
    // left, so the pieces of the row above are met in turn.
    m_piecesAbove.clear();
    m_piecesInRow.clear();
    std::size_t nextAbove = 0;
    int rowTop = -1;
    const auto piece = [&](const SDL_Rect& area, Coverage::Kind kind) {
        const Piece next{{area.x + offset.x, area.y + offset.y, area.w, area.h}, kind == Coverage::Kind::Solid};
        if (next.area.y != rowTop) {
            rowTop = next.area.y;
            m_piecesAbove.swap(m_piecesInRow);
            m_piecesInRow.clear();
            nextAbove = 0;
        }
        while (nextAbove < m_piecesAbove.size() && m_pieces[m_piecesAbove[nextAbove]].area.x < next.area.x) ++nextAbove;
        Piece* above = nextAbove < m_piecesAbove.size() ? &m_pieces[m_piecesAbove[nextAbove]] : nullptr;
        if (above && above->solid == next.solid && above->area.x == next.area.x && above->area.w == next.area.w &&
            above->area.y + above->area.h == next.area.y) {
            above->area.h += next.area.h;
            m_piecesInRow.push_back(m_piecesAbove[nextAbove]);
        } else {
            m_piecesInRow.push_back(m_pieces.size());
            m_pieces.push_back(next);
        }
    };
    if (opaque)
        piece(part, Coverage::Kind::Solid);
    else
        image.coverage.Split(part, piece);
    lay.count = static_cast<int>(m_pieces.size()) - lay.first;
    return true;
}

std::optional<SDL_Color> SdlRenderDevice::PlainColor(const SdlDeviceTexture* copies, const SDL_Color& color) {
    if (!copies || !copies->texture()) return color;
    const auto& image = copies->plainColor();
    if (!image) return std::nullopt;
    // The image's colour tinted as SDL tints it.
    const auto tinted = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
    return SDL_Color{tinted(image->r, color.r), tinted(image->g, color.g), tinted(image->b, color.b),
                     tinted(image->a, color.a)};
}

void SdlRenderDevice::Fill(const SDL_Rect& area, const SDL_Color& color) {
    if (color.a == 0) return;
    Flush();
    Command& fill = m_commands.emplace_back(Command{Command::Kind::Fill});
    fill.color = color;
    fill.first = static_cast<int>(m_pieces.size());
    fill.count = 1;
    SDL_Rect within;
    if (!SDL_IntersectRect(&area, &m_clip, &within)) within = {};
    m_pieces.push_back({within, color.a == 255});
}

void SdlRenderDevice::Run() {
    Flush();
    if (m_picture) {
        Compare();
        Scroll();
        Hide();
    }
    for (const Command& command : m_commands) {
        switch (command.kind) {
            case Command::Kind::Triangles: RunTriangles(command); break;
            case Command::Kind::Lay: RunLay(command); break;
            case Command::Kind::Fill: RunFill(command); break;
        }
    }
    m_commands.clear();
    m_pieces.clear();
    m_shown.clear();
    m_runVertices.clear();
    m_runIndices.clear();
    m_batchFirstVertex = m_batchFirstIndex = 0;
    m_lastPixels = m_picture ? m_picture->pixels : nullptr;
    m_lastAnchor = m_anchor;
}

void SdlRenderDevice::Compare() {
    m_changed.Begin(m_picture->w, m_picture->h, m_anchor);
    m_triangleAreas.resize(m_runIndices.size() / 3);
    for (const Command& command : m_commands)
        command.kind == Command::Kind::Triangles ? SignTriangles(command) : SignPieces(command);
    m_changed.Compare(m_lastPixels == m_picture->pixels);
    // SDL draws a triangle whole: one that reaches into a changed cell is drawn again, with all
    // that lies under it, and so changes every cell it touches; which may reach others again.
    for (bool spread = true; spread;) {
        spread = false;
        for (const SDL_Rect& area : m_triangleAreas)
            if (m_changed.AnyChanged(area) && !m_changed.AllChanged(area)) {
                m_changed.MarkChanged(area);
                spread = true;
            }
    }
    m_kept.clear();
    m_changed.ForEachUnchanged([&](const SDL_Rect& area, bool withWorld) { m_kept.push_back({area, withWorld}); });
}

void SdlRenderDevice::Scroll() {
    const SDL_Point moved{m_anchor.x - m_lastAnchor.x, m_anchor.y - m_lastAnchor.y};
    if (moved.x == 0 && moved.y == 0) return;
    // The pixels kept from the last frame move as far as the world has (across only where they
    // move with it). Each is read before another moves onto it: the rows go from the side the
    // world moves towards, and so do the parts of a row when the world moves along it.
    const bool backwards = moved.y > 0 || (moved.y == 0 && moved.x > 0);
    if (backwards) std::ranges::reverse(m_kept);
    for (auto row = m_kept.begin(); row != m_kept.end();) {
        const auto end = std::find_if(row, m_kept.end(), [&](const Kept& part) { return part.area.y != row->area.y; });
        for (int i = 0; i < row->area.h; ++i) {
            const int y = moved.y > 0 ? row->area.y + row->area.h - 1 - i : row->area.y + i;
            for (auto part = row; part != end; ++part) {
                const SDL_Point by{part->withWorld ? moved.x : 0, moved.y};
                if (by.x == 0 && by.y == 0) continue;
                std::memmove(PixelOf(m_picture->pixels, m_picture->pitch, part->area.x, y),
                             PixelOf(m_picture->pixels, m_picture->pitch, part->area.x - by.x, y - by.y),
                             static_cast<std::size_t>(part->area.w) * 4);
            }
        }
        row = end;
    }
    if (backwards) std::ranges::reverse(m_kept);
}

void SdlRenderDevice::SignPieces(const Command& command) {
    using Cells = ChangedCells;
    const std::uint64_t what = Cells::Mix(command.image, std::bit_cast<std::uint32_t>(command.color));
    for (int k = command.first; k < command.first + command.count; ++k) {
        const Piece& piece = m_pieces[k];
        const SDL_Rect& a = piece.area;
        if (command.kind == Command::Kind::Fill) {
            m_changed.Fill(a, Cells::Mix(what, piece.solid), piece.solid);
            continue;
        }
        // The part of the copy shown, wherever it is drawn.
        const SDL_Point inCopy{a.x - command.offset.x, a.y - command.offset.y};
        const std::uint64_t drawn = Cells::Mix(Cells::Mix(Cells::Mix(what, inCopy), SDL_Point{a.w, a.h}), piece.solid);
        piece.solid ? m_changed.Cover(a, drawn) : m_changed.Add(a, drawn);
    }
}

void SdlRenderDevice::SignTriangles(const Command& command) {
    using Cells = ChangedCells;
    const std::uint64_t what = Cells::Mix(command.image, command.opaque);
    for (int i = command.first; i < command.first + command.count; i += 3) {
        Corners corners;
        for (int corner = 0; corner < 3; ++corner)
            corners.Add(m_runVertices[command.firstVertex + m_runIndices[i + corner]].position);
        // What shows of the triangle: the part of its rectangle within the clip, and the
        // triangle in it.
        const SDL_Rect around = corners.Around();
        SDL_Rect within;
        if (!SDL_IntersectRect(&around, &command.clip, &within)) within = {};
        std::uint64_t triangle = Cells::Mix(what, SDL_Point{within.w, within.h});
        for (int corner = 0; corner < 3; ++corner) {
            const SDL_Vertex& v = m_runVertices[command.firstVertex + m_runIndices[i + corner]];
            const SDL_FPoint at{v.position.x - static_cast<float>(within.x), v.position.y - static_cast<float>(within.y)};
            triangle = Cells::Mix(Cells::Mix(Cells::Mix(triangle, std::bit_cast<std::uint64_t>(at)),
                                             std::bit_cast<std::uint64_t>(v.tex_coord)),
                                  std::bit_cast<std::uint32_t>(v.color));
        }
        m_triangleAreas[static_cast<std::size_t>(i / 3)] = within;
        m_changed.Add(within, triangle);
    }
}

void SdlRenderDevice::Hide() {
    // From the front to the back: each piece shows where nothing solid laid after it covers it,
    // nor has it been laid so in the last frame.
    m_covered.Reset(m_changed.grid());
    for (const Kept& kept : m_kept) m_covered.Cover(kept.area);
    for (auto command = m_commands.rbegin(); command != m_commands.rend(); ++command) {
        if (command->kind == Command::Kind::Triangles) continue;
        command->firstShown = static_cast<int>(m_shown.size());
        for (int k = command->first; k < command->first + command->count; ++k)
            if (m_pieces[k].area.w > 0 && m_pieces[k].area.h > 0)
                m_covered.Uncovered(m_pieces[k].area, [&](const SDL_Rect& part) { m_shown.push_back({part, m_pieces[k].solid}); });
        for (int k = command->first; k < command->first + command->count; ++k)
            if (m_pieces[k].solid) m_covered.Cover(m_pieces[k].area);
        command->shownCount = static_cast<int>(m_shown.size()) - command->firstShown;
    }
}

void SdlRenderDevice::RunTriangles(const Command& command) {
    std::span<const int> indices(m_runIndices.data() + command.first, static_cast<std::size_t>(command.count));
    if (m_picture) {
        // The triangles that change nothing are left out.
        m_drawnIndices.clear();
        for (std::size_t i = 0; i < indices.size(); i += 3)
            if (m_changed.AnyChanged(m_triangleAreas[(static_cast<std::size_t>(command.first) + i) / 3]))
                m_drawnIndices.insert(m_drawnIndices.end(), indices.begin() + i, indices.begin() + i + 3);
        if (m_drawnIndices.empty()) return;
        if (m_drawnIndices.size() < indices.size()) indices = m_drawnIndices;
        if (!command.opaque && command.texture && BlendTurned(command, indices)) return;
    }
    const SDL_BlendMode blend = command.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (command.texture)
        SDL_SetTextureBlendMode(command.texture, blend);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_RenderSetClipRect(m_renderer, &command.clip);
    SDL_RenderGeometry(m_renderer, command.texture, m_runVertices.data() + command.firstVertex, command.vertexCount,
                       indices.data(), static_cast<int>(indices.size()));
}

bool SdlRenderDevice::BlendTurned(const Command& command, std::span<const int> indices) {
    const std::span<const SDL_Vertex> corners(m_runVertices.data() + command.firstVertex,
                                              static_cast<std::size_t>(command.vertexCount));
    const auto corner = [&](int i) -> const SDL_Vertex& { return corners[static_cast<std::size_t>(i)]; };
    // SDL tints as it blends; and the game reads only images in its own layout, within them.
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(command.texture, &format, &access, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    const auto within = [](float place) { return place >= 0 && place <= 1; };
    for (const int i : indices)
        if (std::bit_cast<std::uint32_t>(corner(i).color) != 0xFFFFFFFF || !within(corner(i).tex_coord.x) ||
            !within(corner(i).tex_coord.y))
            return false;
    const auto sharesSide = [&](std::size_t a, std::size_t b) {
        int shared = 0;
        for (std::size_t i = a; i < a + 3; ++i)
            shared += static_cast<int>(std::count(&indices[b], &indices[b] + 3, indices[i]));
        return shared >= 2;
    };
    // The run in units: a triangle, or one and the next that shares a side with it.
    m_turnedUnits.clear();
    for (std::size_t at = 0; at < indices.size();) {
        const std::size_t size = at + 6 <= indices.size() && sharesSide(at, at + 3) ? 6 : 3;
        Corners of;
        for (const int i : indices.subspan(at, size)) of.Add(corner(i).position);
        const SDL_Rect box = of.Around();
        if (box.w > kTurnedSize || box.h > kTurnedSize) return false;
        m_turnedUnits.push_back({at, size, box, size == 6 && Upright(corners, indices.subspan(at, size))});
        at += size;
    }
    // SDL copies an upright rectangle by a way of its own: those it draws itself, without
    // blending, into a clear copy (in groups that do not overlap and fit in it), which is then
    // blended into the picture. The game lays the other units itself, as SDL would.
    SDL_RenderFlush(m_renderer);  // what SDL was asked to draw before goes first
    SDL_Rect area{};
    m_turnedGroup.clear();
    m_turnedIndices.clear();
    const auto blendGroup = [&] {
        if (!m_turnedGroup.empty()) BlendCopy(command, area);
        m_turnedGroup.clear();
        m_turnedIndices.clear();
    };
    for (const TurnedUnit& unit : m_turnedUnits) {
        const bool overlaps =
            std::ranges::any_of(m_turnedGroup, [&](const SDL_Rect& r) { return SDL_HasIntersection(&r, &unit.box); });
        SDL_Rect joined = unit.box;
        if (!m_turnedGroup.empty()) SDL_UnionRect(&area, &unit.box, &joined);
        if (overlaps || (unit.upright && (joined.w > kTurnedSize || joined.h > kTurnedSize))) {
            blendGroup();
            joined = unit.box;
        }
        const auto triangles = indices.subspan(unit.first, unit.size);
        if (unit.upright) {
            m_turnedGroup.push_back(unit.box);
            m_turnedIndices.insert(m_turnedIndices.end(), triangles.begin(), triangles.end());
            area = joined;
        } else {
            LayTurned(command, triangles, {unit.box.x, unit.box.y});
        }
    }
    blendGroup();
    return true;
}

void SdlRenderDevice::LayTurned(const Command& command, std::span<const int> triangles, SDL_Point origin) {
    void* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height);
    if (SDL_LockTexture(command.texture, nullptr, &pixels, &pitch) != 0) return;
    const PixelImage image{static_cast<std::uint32_t*>(pixels), width, height, pitch / 4};
    const PixelImage picture{static_cast<std::uint32_t*>(m_picture->pixels), m_picture->w, m_picture->h,
                             m_picture->pitch / 4};
    const SDL_Rect whole{0, 0, m_picture->w, m_picture->h};
    SDL_Rect clip;
    if (SDL_IntersectRect(&command.clip, &whole, &clip))
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            std::array<SDL_Vertex, 3> corners{};
            for (std::size_t k = 0; k < 3; ++k) {
                corners[k] = m_runVertices[static_cast<std::size_t>(command.firstVertex + triangles[t + k])];
                corners[k].position.x -= static_cast<float>(origin.x);
                corners[k].position.y -= static_cast<float>(origin.y);
            }
            BlendTexturedTriangle(corners, origin, image, picture, clip, m_turnedRow);
        }
    SDL_UnlockTexture(command.texture);
}

void SdlRenderDevice::BlendCopy(const Command& command, const SDL_Rect& area) {
    const std::span<const int> indices = m_turnedIndices;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&area, &command.clip, &shown)) return;
    if (!m_turned)
        m_turned = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kTurnedSize, kTurnedSize);
    if (!m_turned || SDL_SetRenderTarget(m_renderer, m_turned) != 0) {
        // SDL blends them itself, before anything else is laid.
        SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(m_renderer, &command.clip);
        SDL_RenderGeometry(m_renderer, command.texture, m_runVertices.data() + command.firstVertex,
                           command.vertexCount, indices.data(), static_cast<int>(indices.size()));
        SDL_RenderFlush(m_renderer);
        return;
    }
    // Drawn without blending into a clear copy, which SDL does four times as fast and at the
    // same pixels; then the copy is blended into the picture.
    const SDL_Rect copy{0, 0, area.w, area.h};
    SDL_RenderSetClipRect(m_renderer, &copy);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(m_renderer, &copy);
    const SDL_Vertex* corners = m_runVertices.data() + command.firstVertex;
    m_turnedCorners.assign(corners, corners + command.vertexCount);
    for (SDL_Vertex& v : m_turnedCorners)
        v.position = {v.position.x - static_cast<float>(area.x), v.position.y - static_cast<float>(area.y)};
    SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(m_renderer, command.texture, m_turnedCorners.data(), command.vertexCount, indices.data(),
                       static_cast<int>(indices.size()));
    m_turnedPixels.resize(static_cast<std::size_t>(copy.w) * copy.h);
    const bool read =
        SDL_RenderReadPixels(m_renderer, &copy, SDL_PIXELFORMAT_ARGB8888, m_turnedPixels.data(), copy.w * 4) == 0;
    SDL_SetRenderTarget(m_renderer, nullptr);
    if (!read) return;
    for (int y = shown.y; y < shown.y + shown.h; ++y)
        BlendRow(m_turnedPixels.data() + static_cast<std::ptrdiff_t>(y - area.y) * copy.w + (shown.x - area.x),
                 PixelOf(m_picture->pixels, m_picture->pitch, shown.x, y), shown.w);
}

void SdlRenderDevice::RunLay(const Command& command) {
    SDL_RenderFlush(m_renderer);  // what SDL was asked to draw before goes first
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(command.texture, nullptr, &pixels, &pitch) != 0) return;
    for (int k = command.firstShown; k < command.firstShown + command.shownCount; ++k) {
        const SDL_Rect& part = m_shown[k].area;
        for (int y = part.y; y < part.y + part.h; ++y) {
            const std::uint32_t* from = PixelOf(pixels, pitch, part.x - command.offset.x, y - command.offset.y);
            std::uint32_t* to = PixelOf(m_picture->pixels, m_picture->pitch, part.x, y);
            m_shown[k].solid ? CopyRow(from, to, part.w) : BlendRow(from, to, part.w);
        }
    }
    SDL_UnlockTexture(command.texture);
}

void SdlRenderDevice::RunFill(const Command& command) {
    const SDL_Color& c = command.color;
    if (!m_picture) {
        SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderSetClipRect(m_renderer, nullptr);  // the fill keeps to the clip it was asked within
        SDL_RenderFillRect(m_renderer, &m_pieces[command.first].area);
        return;
    }
    SDL_RenderFlush(m_renderer);
    // In our layout: the picture's, its alpha ignored where it has none.
    const std::uint32_t pixel = std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    for (int k = command.firstShown; k < command.firstShown + command.shownCount; ++k) {
        const SDL_Rect& part = m_shown[k].area;
        for (int y = part.y; y < part.y + part.h; ++y) {
            std::uint32_t* row = PixelOf(m_picture->pixels, m_picture->pitch, part.x, y);
            m_shown[k].solid ? std::fill(row, row + part.w, pixel) : BlendColor(pixel, row, part.w);
        }
    }
}

void SdlRenderDevice::Draw(const SdlDeviceTexture::Image* image, bool opaque, std::span<const SDL_Vertex> corners,
                           std::span<const int> triangles) {
    SDL_Texture* texture = image ? image->texture : nullptr;
    const bool gathering = m_runIndices.size() > m_batchFirstIndex;
    if (gathering && (texture != m_batchTexture || opaque != m_batchOpaque)) Flush();
    m_batchTexture = texture;
    m_batchImage = image ? image->number : 0;
    m_batchOpaque = opaque;
    const auto first = static_cast<int>(m_runVertices.size() - m_batchFirstVertex);  // indices count from the run's start
    m_runVertices.insert(m_runVertices.end(), corners.begin(), corners.end());
    for (int i : triangles) m_runIndices.push_back(first + i);
}

void SdlRenderDevice::Flush() {
    if (m_runIndices.size() == m_batchFirstIndex) return;
    Command& run = m_commands.emplace_back(Command{Command::Kind::Triangles, m_batchTexture});
    run.image = m_batchImage;
    run.opaque = m_batchOpaque;
    run.clip = m_clip;
    run.firstVertex = static_cast<int>(m_batchFirstVertex);
    run.vertexCount = static_cast<int>(m_runVertices.size() - m_batchFirstVertex);
    run.first = static_cast<int>(m_batchFirstIndex);
    run.count = static_cast<int>(m_runIndices.size() - m_batchFirstIndex);
    m_batchFirstVertex = m_runVertices.size();
    m_batchFirstIndex = m_runIndices.size();
}

void SdlRenderDevice::ReadBack() {
    if (!m_frame) return;
    const int w = width();
    const int h = height();
    if (m_frame->w != w || m_frame->h != h) {
        SDL_FreeSurface(m_frame);
        m_frame = NewFrame(w, h);
        if (!m_frame) return;
    }
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_frame->pixels, m_frame->pitch);
}

bool SdlRenderDevice::SaveLastFrame(const std::filesystem::path& file, std::string& problem) const {
    const SDL_Surface* frame = lastFrame();
    if (!frame) {
        problem = "no frame has been drawn";
        return false;
    }
    // Without the alpha, which blending leaves a little short of whole here and there: the
    // picture is opaque on the screen, and so is its file.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(frame), SDL_PIXELFORMAT_RGB24, 0);
    const bool saved = opaque && IMG_SavePNG(opaque, file.c_str()) == 0;
    if (!saved) problem = opaque ? IMG_GetError() : SDL_GetError();
    SDL_FreeSurface(opaque);
    return saved;
}

}  // namespace engine

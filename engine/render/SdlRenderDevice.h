#pragma once

#include "engine/render/ChangedCells.h"
#include "engine/render/CoveredCells.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenRectangle.h"
#include "engine/render/SdlDeviceTexture.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Draws frames with an SDL renderer: into a window, or (offscreen) with SDL's software
// renderer into an image in memory, which needs no video driver at all. With SDL's software
// renderer the game lays the images drawn one pixel to one into the picture itself, and leaves
// out what a solid image laid later hides; SDL draws the rest (turned, scaled or tinted). And
// as the picture keeps the last frame, only the parts of it that change are drawn again.
class SdlRenderDevice final : public RenderDevice {
public:
    // Draws into the window with the renderer SDL picks for it. With keepLastFrame each frame
    // is read back before it is shown, so that it can be saved. Null (with SDL's reason) when
    // the window has no renderer.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, bool keepLastFrame, std::string& problem);
    // Draws into an image of this size.
    static std::unique_ptr<SdlRenderDevice> Offscreen(int width, int height, std::string& problem);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    bool draws() const override { return true; }
    int width() const override;
    int height() const override;
    void DrawFrame(const DrawList& sortedItems, const FrameView& view) override;

    // The last frame drawn (pixels in SDL_PIXELFORMAT_ARGB8888); null before the first, and
    // always null for a window that does not keep its frames.
    const SDL_Surface* lastFrame() const { return m_drawn ? m_frame : nullptr; }
    // Writes the last frame as a PNG file; false with the reason.
    bool SaveLastFrame(const std::filesystem::path& file, std::string& problem) const;

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Window* window, Uint32 frameFormat);
    SdlDeviceTexture* DeviceCopy(const Texture& texture);
    void DrawTriangles(const DrawItem& item, bool opaque, const std::vector<std::uint32_t>& indices);
    // Darkens the picture outside the view: the bars the backdrop fills.
    void DimAround(const SDL_Rect& view);
    // Two triangles a, b, c and a, c, d: a rectangle on whole pixels, copied one to one when
    // the texture has a copy for the way it is drawn.
    void DrawPair(const Texture* texture, SdlDeviceTexture* copies, bool opaque, const std::array<SDL_Vertex, 4>& corners);
    // A copy laid one to one, drawn piece by piece: its solid pieces without blending, its clear
    // ones left out.
    void DrawCopied(const SdlDeviceTexture::Image& image, bool opaque, const ScreenRectangle::Copied& copied);
    // The same laid into the software renderer's picture by the game itself; false (nothing
    // drawn) when SDL must draw it: tinted, or in a layout of pixels other than ours.
    bool LayCopied(const SdlDeviceTexture::Image& image, bool opaque, const ScreenRectangle::Copied& copied);
    // The picture SDL's software renderer draws into: the window's surface, or the frame.
    SDL_Surface* Picture() const;
    // What is drawn from now on keeps to `clip` (null: the whole picture).
    void SetClip(const SDL_Rect* clip);
    // The colour of a rectangle drawn in `color` with the texture of `copies` (or with none),
    // when that comes to one colour; none when the texture is an image of several.
    static std::optional<SDL_Color> PlainColor(const SdlDeviceTexture* copies, const SDL_Color& color);
    // Fills `area` (within the clip) with a colour, blended by its alpha.
    void Fill(const SDL_Rect& area, const SDL_Color& color);
    // Adds triangles (indices into `corners`) with `image` (or none) to the run of them drawn
    // alike, closing the run first when these are drawn otherwise.
    void Draw(const SdlDeviceTexture::Image* image, bool opaque, std::span<const SDL_Vertex> corners,
              std::span<const int> triangles);
    // Closes the run of triangles drawn alike.
    void Flush();
    // Draws the frame asked for, in order: only where it changes the picture, and what the game
    // lays itself only where nothing solid laid later covers it.
    void Run();
    // Finds the cells of the picture that the frame changes (m_changed), and those it keeps
    // (m_kept).
    void Compare();
    // Moves what is kept of the last frame (m_kept) as far as the world has moved since.
    void Scroll();
    // Finds the parts of each copy and fill that show (m_shown), from the front to the back.
    void Hide();
    void ReadBack();
    // Hears of the window's changes that may take its picture away (an SDL event watch).
    static int WatchWindow(void* device, SDL_Event* event);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_frame;  // offscreen: the picture itself; windowed: the copy read back (or null)
    SDL_Window* m_window;  // null offscreen
    SDL_Rect m_clip{};     // what the picture's drawing keeps to
    bool m_software;  // SDL's own renderer, for which images are copied at the scale they are drawn
    Uint32 m_opaqueFormat;  // of the images that let nothing through
    bool m_drawn = false;
    // Device copies of textures may outlive the device; they look here before freeing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<SDL_Vertex> m_vertices;  // the frame's vertices in window pixels
    std::vector<char> m_opaque;          // per item: drawn without blending
    // The picture the game lays copies and fills into itself (SDL's software renderer's, in our
    // layout of pixels); null when SDL draws everything.
    SDL_Surface* m_picture = nullptr;
    // A rectangle of the picture: laid without blending, or blended.
    struct Piece {
        SDL_Rect area;
        bool solid;
    };
    // One thing to draw, in order: a run of triangles for SDL, or a copy or fill the game lays.
    struct Command {
        enum class Kind : std::uint8_t { Triangles, Lay, Fill };
        Kind kind;
        SDL_Texture* texture = nullptr;  // triangles (or null), lay
        std::uint64_t image = 0;         // the number of the image that texture is (triangles, lay)
        bool opaque = false;             // triangles
        SDL_Rect clip{};                 // triangles
        int firstVertex = 0, vertexCount = 0;
        int first = 0, count = 0;            // triangles: m_runIndices; lay and fill: m_pieces
        int firstShown = 0, shownCount = 0;  // lay and fill: m_shown
        SDL_Point offset{};                  // lay: from the copy's pixels to the picture's
        SDL_Color color{};                   // fill
    };
    void RunTriangles(const Command& command);
    // Blends the triangles `indices` of a run (untinted, each triangle or pair of them within a
    // square of kTurnedSize) into the picture faster than SDL blends them, the picture the same;
    // false (nothing drawn) when they are not such.
    bool BlendTurned(const Command& command, std::span<const int> indices);
    // A unit of them laid by the game itself; `origin`: whole pixels above and left of it.
    void LayTurned(const Command& command, std::span<const int> triangles, SDL_Point origin);
    // The group of upright rectangles gathered (m_turnedIndices), which do not overlap, within
    // `area` of the picture: drawn by SDL by way of a copy. The caller clears the group.
    void BlendCopy(const Command& command, const SDL_Rect& area);
    void RunLay(const Command& command);
    void RunFill(const Command& command);
    // Adds to the cells' signatures what a command draws over them.
    void SignPieces(const Command& command);
    void SignTriangles(const Command& command);
    std::vector<Command> m_commands;
    std::vector<SDL_Vertex> m_runVertices;
    std::vector<int> m_runIndices;
    std::vector<Piece> m_pieces;
    std::vector<Piece> m_shown;  // the parts of the pieces that show
    // Of a copy being laid: its pieces (in m_pieces) in the row above and in the row coming in.
    std::vector<std::size_t> m_piecesAbove, m_piecesInRow;
    CoveredCells m_covered;
    ChangedCells m_changed;
    // The pixels each triangle of m_runIndices may touch, and those of a run that are drawn.
    std::vector<SDL_Rect> m_triangleAreas;
    std::vector<int> m_drawnIndices;
    // The parts of the picture the frame leaves as they were, in rows from the top; moved with
    // the world, or only up or down with it.
    struct Kept {
        SDL_Rect area;
        bool withWorld;
    };
    std::vector<Kept> m_kept;
    // Where the world's origin is drawn in this frame and in the last.
    SDL_Point m_anchor{}, m_lastAnchor{};
    // Of the picture the last frame was drawn into; null when it may have been lost since.
    const void* m_lastPixels = nullptr;
    // Where turned images are drawn on their way into the picture (made when first needed).
    static constexpr int kTurnedSize = 256;
    SDL_Texture* m_turned = nullptr;
    // A triangle of a run, or two that share a side: `size` indices from `first`.
    struct TurnedUnit {
        std::size_t first, size;
        SDL_Rect box;  // the pixels it may touch
        bool upright;  // a rectangle upright on the picture
    };
    std::vector<TurnedUnit> m_turnedUnits;
    std::vector<SDL_Rect> m_turnedGroup;  // the boxes of the units of a group
    std::vector<int> m_turnedIndices;     // and their triangles
    std::vector<std::uint32_t> m_turnedRow;
    std::vector<SDL_Vertex> m_turnedCorners;
    std::vector<std::uint32_t> m_turnedPixels;
    // The run of triangles drawn alike being gathered (with one texture, blended or not): the
    // ends of m_runVertices and m_runIndices from these on.
    std::size_t m_batchFirstVertex = 0;
    std::size_t m_batchFirstIndex = 0;
    SDL_Texture* m_batchTexture = nullptr;
    std::uint64_t m_batchImage = 0;
    bool m_batchOpaque = false;
    std::uint64_t m_frameNumber = 0;
};

}  // namespace engine

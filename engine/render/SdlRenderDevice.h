#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenRectangle.h"
#include "engine/render/SdlDeviceTexture.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Draws frames with an SDL renderer: into a window, or (offscreen) with SDL's software
// renderer into an image in memory, which needs no video driver at all.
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
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* frame, bool windowed, Uint32 frameFormat);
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
    // Adds triangles (indices into `corners`) to the run of them drawn alike, drawing the run
    // first when these are drawn otherwise.
    void Draw(SDL_Texture* texture, bool opaque, std::span<const SDL_Vertex> corners, std::span<const int> triangles);
    void Flush();
    void ReadBack();

    SDL_Renderer* m_renderer;
    SDL_Surface* m_frame;  // offscreen: the picture itself; windowed: the copy read back (or null)
    bool m_windowed;
    bool m_software;  // SDL's own renderer, for which images are copied at the scale they are drawn
    Uint32 m_opaqueFormat;  // of the images that let nothing through
    bool m_drawn = false;
    // Device copies of textures may outlive the device; they look here before freeing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<SDL_Vertex> m_vertices;  // the frame's vertices in window pixels
    std::vector<char> m_opaque;          // per item: drawn without blending
    // One run of triangles drawn alike: with one texture, blended or not.
    std::vector<SDL_Vertex> m_batchVertices;
    std::vector<int> m_batchIndices;
    SDL_Texture* m_batchTexture = nullptr;
    bool m_batchOpaque = false;
    std::uint64_t m_frameNumber = 0;
};

}  // namespace engine

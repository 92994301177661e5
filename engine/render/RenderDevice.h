#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenLayout.h"

namespace engine {

// What a frame shows besides its items: the letterboxed view, its background, and where each
// space's positions land in window pixels.
struct FrameView {
    ScreenLayout layout{static_cast<int>(ScreenLayout::kReferenceWidth), static_cast<int>(ScreenLayout::kReferenceHeight)};
    Color background{0, 0, 0, 1};
    bool hasCamera = false;    // without a main camera, world items are not drawn
    AxisMapping worldToScreen;  // the main camera's
    AxisMapping referenceToScreen;
};

// Where frames go: a window, an image in memory, or nowhere.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // False for a device that shows nothing: the renderer then skips drawing altogether.
    virtual bool draws() const = 0;
    // The picture's size in pixels (the window's drawable size, or the image's).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws one frame: the view filled with its background, then the sorted items clipped to
    // the view; then shows it. Bars beside the view show the background and the backdrop (see
    // IsBackdrop), dimmed.
    virtual void DrawFrame(const DrawList& sortedItems, const FrameView& view) = 0;
};

}  // namespace engine

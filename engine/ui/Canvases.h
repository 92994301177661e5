#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Graphic;

// The canvases that are active and enabled (they register themselves): drawn over the world
// each drawn frame, and searched for what lies under a pointer. One destroyed during a frame
// counts as gone at once.
class Canvases final : public ScreenPass {
public:
    // Returns the canvas's place in the order of enabling.
    std::uint64_t Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // From the bottom of the drawing order to the top, as their orders stand now.
    const std::vector<Canvas*>& InDrawingOrder();

    // The topmost widget under a window point that presses stop at (a raycast target not
    // under a group that lets presses through); null when there is none.
    Graphic* Raycast(Vec2 screenPoint, const ScreenLayout& layout);
    // The first active object of this name on the topmost canvas that has one; null if none.
    GameObject* FindWidget(std::string_view name);

    void DrawScreen(DrawList& list, const ScreenLayout& layout) override;

private:
    std::vector<Canvas*> m_canvases;
    std::uint64_t m_enabled = 0;
};

}  // namespace engine

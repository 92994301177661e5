/*
 * Keeps the list of enabled canvases, sorted anew whenever it is asked for, and walks it for
 * drawing, for hit tests and for finding widgets by name. The walks share Canvas::Visit, so what
 * is hit matches what is drawn on top. Destroyed canvases may still be listed, so each walk skips
 * them.
 */
#include "engine/ui/Canvases.h"

#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

std::uint64_t Canvases::Add(Canvas& canvas) {
    m_canvases.push_back(&canvas);
    // Counts from 1 and never goes back, so a canvas enabled again comes after its equals.
    return ++m_enabled;
}

void Canvases::Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

const std::vector<Canvas*>& Canvases::InDrawingOrder() {
    // Sorted at each call because sortingOrder may change at any time. The enabling numbers
    // differ, so equal orders still have one fixed outcome.
    std::sort(m_canvases.begin(), m_canvases.end(), [](const Canvas* a, const Canvas* b) {
        return std::tuple(a->sortingOrder, a->enableSequence()) < std::tuple(b->sortingOrder, b->enableSequence());
    });
    return m_canvases;
}

// The last widget drawn under the point is the one on top.
Graphic* Canvases::Raycast(Vec2 screenPoint, const ScreenLayout& layout) {
    const AxisMapping toScreen = CanvasToScreen(layout);
    Graphic* hit = nullptr;
    for (const Canvas* canvas : InDrawingOrder())
        if (canvas->IsAlive())
            canvas->Visit([&](const GameObject& object, const WidgetState& state) {
                auto* graphic = object.GetComponent<Graphic>();
                if (graphic && graphic->enabled() && graphic->raycastTarget && state.blocksRaycasts &&
                    state.placement.CanvasRect().Mapped(toScreen).Contains(screenPoint))
                    hit = graphic;
            });
    return hit;
}

GameObject* Canvases::FindWidget(std::string_view name) {
    const auto& canvases = InDrawingOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!(*it)->IsAlive()) continue;
        const GameObject* found = nullptr;
        (*it)->Visit([&](const GameObject& object, const WidgetState&) {
            // Visit cannot be stopped early, so the first match is kept and later ones are passed
            // over.
            if (!found && object.name == name) found = &object;
        });
        if (found) return const_cast<GameObject*>(found);
    }
    return nullptr;
}

void Canvases::DrawScreen(DrawList& list, const ScreenLayout& layout) {
    const AxisMapping toScreen = CanvasToScreen(layout);
    for (const Canvas* canvas : InDrawingOrder()) {
        if (!canvas->IsAlive()) continue;  // destroyed this frame, still to be disabled
        const DrawKey key{DrawSpace::Screen, 0, canvas->sortingOrder};
        canvas->Visit([&](const GameObject& object, const WidgetState& state) {
            const auto* graphic = object.GetComponent<Graphic>();
            if (!graphic || !graphic->enabled()) return;
            // Joins widget to canvas and canvas to window in one mapping, used for both the
            // rectangle and the scale. The scale is passed on without its sign, as a size.
            const AxisMapping toWindow = state.placement.toCanvas.Then(toScreen);
            graphic->DrawWidget(
                {list, key, layout, state.placement.rect.Mapped(toWindow), std::abs(toWindow.scale.x), state.alpha});
        });
    }
}

}  // namespace engine

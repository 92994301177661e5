#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace engine {

// What a widget inherits from the branch above it: where it lies, the alpha of the canvas
// groups over it, and whether presses may stop at it.
struct WidgetState {
    UiPlacement placement;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// The root of a screen of UI: it draws its object's tree over the world, in the portrait
// 720 x 1280 reference canvas scaled to fit the window (letterboxed). Canvases are drawn from
// the lowest sortingOrder up, so a popup with a higher order covers a screen and takes the
// presses over it; equal orders go by the order the canvases were enabled. The order may be
// changed at any time. Within a canvas a parent is drawn before its children and children
// in their order, so later siblings cover earlier ones. A canvas inside another's tree is
// drawn by itself, at its own order.
class Canvas final : public Component {
public:
    int sortingOrder = 0;

    // The state of `child` under a parent whose state is `parent`, and of an object wherever
    // it stands now.
    static WidgetState StateBelow(const WidgetState& parent, const GameObject& child);
    static WidgetState StateOf(const GameObject& object);

    // Calls f(object, state) for the canvas's object and each active object of its tree, in
    // drawing order, leaving out the trees of canvases inside it.
    template <class F>
    void Visit(F&& f) const {
        VisitTree(gameObject(), StateOf(gameObject()), f);
    }

    // When it was enabled, among the canvases: the later one is drawn over an equal order.
    std::uint64_t enableSequence() const { return m_enableSequence; }

    // Fields: "sortingOrder".
    void ReadFields(const TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    static void VisitTree(const GameObject& object, const WidgetState& state, F& f) {
        f(object, state);
        for (const Transform* child : object.transform.children()) {
            const GameObject& each = child->gameObject();
            if (each.activeSelf() && !each.GetComponent<Canvas>()) VisitTree(each, StateBelow(state, each), f);
        }
    }

    std::uint64_t m_enableSequence = 0;
};

}  // namespace engine

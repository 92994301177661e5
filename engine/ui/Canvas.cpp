/*
 * Works out what a widget inherits from its ancestors, and enters the canvas in the engine's list
 * of canvases while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"

namespace engine {

WidgetState Canvas::StateBelow(const WidgetState& parent, const GameObject& child) {
    WidgetState state{PlaceChild(parent.placement, child), parent.alpha, parent.blocksRaycasts};
    if (const auto* group = child.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Alphas multiply down the branch: 0.5 within 0.5 gives 0.25. Blocking, once turned off by
        // a group, stays off below it.
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

WidgetState Canvas::StateOf(const GameObject& object) {
    const Transform* up = object.transform.parent();
    // Climbs to the root first, then combines the states on the way back down.
    return StateBelow(up ? StateOf(up->gameObject()) : WidgetState{}, object);
}

void Canvas::ReadFields(const TemplateFields& fields) { fields.Read("sortingOrder", sortingOrder); }

void Canvas::OnEnable() { m_enableSequence = Engine::Current().canvases().Add(*this); }

void Canvas::OnDisable() { Engine::Current().canvases().Remove(*this); }

}  // namespace engine

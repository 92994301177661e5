#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// One press as the event system hands it on: which pointer (PointerInput::kMouse or a
// finger's id) and where, in window pixels.
struct PointerEventData {
    std::int64_t pointerId = 0;
    Vec2 position;
};

// A component that takes presses on its object's widgets (the image or label under the
// pointer, or any below it that has no handler of its own). A press goes to the topmost
// widget under the pointer only. Down: the pointer went down on it. Up: the pointer that went
// down on it went up, wherever it is then (always sent, so a handler's pressed state ends).
// Click: it went up over the same object it went down on. A handler that is disabled or not
// interactable, or under a canvas group that is not, takes no down and no click.
class PointerHandler : public Component {
public:
    virtual bool IsInteractable() const { return true; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings for a whole branch of the UI: its alpha multiplies every widget below it (a fader,
// a panel fading in), and it can make the branch ignore presses (interactable false: its
// widgets take no presses but still cover what lies beneath) or let them through to what
// lies beneath (blocksRaycasts false).
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group from this object up lets its widgets take presses.
    static bool AllowsInteraction(const GameObject& object);

    // Fields: "alpha", "interactable", "blocksRaycasts".
    void ReadFields(const TemplateFields& fields) override;
};

}  // namespace engine

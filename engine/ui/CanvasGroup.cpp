/*
 * Reads a group's settings, and tells whether the groups over an object let it take presses.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // The object's own group counts too, and one group that refuses settles it, whatever the
    // others say.
    for (const Transform* t = &object.transform; t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>();
            group && group->enabled() && !group->interactable)
            return false;
    return true;
}

void CanvasGroup::ReadFields(const TemplateFields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine

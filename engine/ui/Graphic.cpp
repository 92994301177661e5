/*
 * Reads the fields common to graphics; Image::ReadFields calls it before its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/TemplateFields.h"

namespace engine {

void Graphic::ReadFields(const TemplateFields& fields) {
    fields.Read("color", color);
    fields.Read("raycastTarget", raycastTarget);
}

}  // namespace engine

#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/Renderer.h"

namespace engine {

void Drawable::ReadFields(const TemplateFields& fields) {
    fields.Read("sortingLayer", sortingLayer);
    fields.Read("sortingOrder", sortingOrder);
}

LocalFrame Drawable::frame() const {
    const Transform& t = transform();
    const Vec2 origin = t.TransformPoint({}).xy();
    return {origin, t.TransformPoint({1, 0, 0}).xy() - origin, t.TransformPoint({0, 1, 0}).xy() - origin};
}

void Drawable::OnEnable() { Engine::Current().renderer().Add(*this); }

void Drawable::OnDisable() { Engine::Current().renderer().Remove(*this); }

}  // namespace engine

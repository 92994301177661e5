/*
 * Registers a component with the engine's renderer while it is enabled, and turns its transform
 * into an origin and two axes.
 */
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
    // Subtracting the origin takes the position out of the axes, so the drawn offset moves the
    // origin alone.
    const Vec2 xAxis = t.TransformPoint({1, 0, 0}).xy() - origin, yAxis = t.TransformPoint({0, 1, 0}).xy() - origin;
    return {origin + t.drawnOffset(), xAxis, yAxis};
}

void Drawable::OnEnable() { Engine::Current().renderer().Add(*this); }

void Drawable::OnDisable() { Engine::Current().renderer().Remove(*this); }

}  // namespace engine

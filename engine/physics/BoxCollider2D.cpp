/*
 * Supplies a rectangle's corners to the base collider, which builds the fixtures from them.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/content/TemplateFields.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    m_size = size;
    Rebuild();
}

void BoxCollider2D::ReadFields(const TemplateFields& fields) {
    Collider2D::ReadFields(fields);
    fields.Read("size", m_size);
}

void BoxCollider2D::Outline(std::vector<Vec2>& points) const {
    // A size of {4, 2} gives corners from {-2, -1} to {2, 1}, counter-clockwise.
    const float w = m_size.x / 2, h = m_size.y / 2;
    points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

}  // namespace engine

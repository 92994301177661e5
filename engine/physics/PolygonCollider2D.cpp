/*
 * Takes a polygon's corners from code or from a template; only SetPoints follows the change with a
 * Rebuild.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/content/TemplateFields.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    Rebuild();
}

void PolygonCollider2D::ReadFields(const TemplateFields& fields) {
    Collider2D::ReadFields(fields);
    fields.Read("points", m_points);
}

}  // namespace engine

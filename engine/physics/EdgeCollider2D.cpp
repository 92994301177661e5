/*
 * Stores the chain that the base collider builds its fixtures from.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/content/TemplateFields.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points, bool loop) {
    m_points = std::move(points);
    m_loop = loop;
    // Runs after both assignments, so points and loop change together.
    Rebuild();
}

void EdgeCollider2D::ReadFields(const TemplateFields& fields) {
    Collider2D::ReadFields(fields);
    fields.Read("points", m_points);
    fields.Read("loop", m_loop);
}

}  // namespace engine

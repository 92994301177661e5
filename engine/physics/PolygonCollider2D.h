#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// Any simple polygon, given by its corners in order (either way round), concave ones too.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

    // points, and the fields of every collider
    void ReadFields(const TemplateFields& fields) override;

protected:
    void Outline(std::vector<Vec2>& points) const override { points = m_points; }

private:
    std::vector<Vec2> m_points;
};

}  // namespace engine

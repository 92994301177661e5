#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// A chain of straight segments through `points`, closed back to the first point when `loop`
// is set: ground and walls that a body runs along without catching on the joints between
// segments. Each segment is solid on one side only, as Box2D's chains are: a body collides
// from the right of the direction of travel and passes through from the left. So an outline
// around solid ground goes counter-clockwise, and the top of a floor runs right to left.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return m_points; }
    bool loop() const { return m_loop; }
    void SetPoints(std::vector<Vec2> points, bool loop = false);

    // points, loop, and the fields of every collider
    void ReadFields(const TemplateFields& fields) override;

protected:
    void Outline(std::vector<Vec2>& points) const override { points = m_points; }
    OutlineKind outlineKind() const override { return m_loop ? OutlineKind::Loop : OutlineKind::Chain; }

private:
    std::vector<Vec2> m_points;
    bool m_loop = false;
};

}  // namespace engine

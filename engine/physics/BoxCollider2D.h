#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size);

    // size, and the fields of every collider
    void ReadFields(const TemplateFields& fields) override;

protected:
    void Outline(std::vector<Vec2>& points) const override;

private:
    Vec2 m_size{1, 1};
};

}  // namespace engine

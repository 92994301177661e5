#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Place of an object in the hierarchy and in the world. A 2D transform: position (z only
// orders drawing), a rotation about z in degrees and a scale; a negative x scale mirrors.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}

    GameObject& gameObject() const { return *m_owner; }

    Vec3 localPosition;
    float localRotation = 0;  // degrees about z
    Vec3 localScale{1, 1, 1};

    Transform* parent() const { return m_parent; }
    // Moves the object under `parent` (null: to the top level). With worldPositionStays the
    // object keeps where it is in the world; otherwise it keeps its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();

    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const { return m_children.at(index); }
    const std::vector<Transform*>& children() const { return m_children; }
    // The direct child with this name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Where this frame draws the object: its position, carried along with itself or the nearest
    // parent that is drawn between physics steps (StepPoses).
    Vec3 drawnPosition() const;
    Vec2 drawnOffset() const;

private:
    friend class StepPoses;
    friend class World;
    struct Affine {  // x' = a x + b y + tx ; y' = c x + d y + ty
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
    };
    Affine LocalToWorld() const;

    GameObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec2 m_drawnOffset;  // from where it is to where it is drawn, while drawn between steps
    bool m_drawnBetweenSteps = false;
};

}  // namespace engine

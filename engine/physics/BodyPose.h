#pragma once

#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Transform;

// The link between a Box2D body and the transform it stands for. It remembers the transform
// as it was when the body was last put there or wrote itself back, so that a transform moved
// by game code (a teleport) can be told from one that only followed its body.
class BodyPose {
public:
    // Puts the body where the transform is (keeping its velocity) and wakes it.
    void Place(b2Body& body, const Transform& transform);
    // Places the body when the transform moved since the last Place or WriteBack.
    void Follow(b2Body& body, const Transform& transform);
    // Moves the transform to where the body went.
    void WriteBack(const b2Body& body, Transform& transform);

private:
    void Remember(const b2Body& body, const Transform& transform);

    Vec3 m_position;
    float m_rotation = 0;  // the transform's, degrees
    float m_angle = 0;     // the body's, radians
};

}  // namespace engine

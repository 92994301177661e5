#pragma once

#include "engine/core/Clock.h"
#include "game/autoplay/RoomGrid.h"

#include <limits>

// A kinematic model of the hero's movement, physics step by physics step, against the room's
// cells: how it runs, turns at walls, falls, slides down walls and jumps, as its states and its
// body do. The automatic player tries presses on it before it makes them.
class HeroModel {
public:
    static constexpr float kStep = static_cast<float>(engine::Clock::fixedDeltaTime);  // the physics step

    // What the hero is doing, as far as its movement goes.
    enum class Mode : unsigned char {
        Run,    // on the ground, turning at walls
        Jump,   // rising from a jump, running on
        Fall,   // falling, running on
        Drop,   // falling straight down (off the foot of a wall)
        Slide,  // sliding down the wall behind it
    };

    struct Pose {
        float x = 0, y = 0;  // the hero's origin, the middle of its feet
        float vy = 0;
        float face = 1;  // +1 right, -1 left
        Mode mode = Mode::Run;
        unsigned char jumps = 0;  // jumps used since the ground or a wall
        bool apex = false;        // a jump has begun to fall: the fall is asked for next step
        bool requested = false;  // the last step asked the hero for another state
    };

    // The hero's numbers, as its template and its stats give them.
    struct Tuning {
        float runSpeed = 0;
        float gravity = 0;       // on the body, in units per second squared
        float slideGravity = 0;  // while sliding down a wall
        float jumpSpeed = 0;
        float doubleJumpSpeed = 0;
        float slideSpeed = 0;    // the slide is held to this speed down
        float maxFallSpeed = 0;
    };

    // A box of the hero, facing right, from its origin.
    struct Box {
        float x = 0, y = 0;  // the centre: ahead of the origin and above it
        float halfWidth = 0, halfHeight = 0;
    };
    // The hero's solid body and its probes, as its components place them.
    struct Shape {
        Box body;
        // The three rays ahead: from the middle one, the others half the spread above and below.
        float frontX = 0, frontY = 0, frontLength = 0, frontSpread = 0;
        Box ground;  // the box under the feet
        Box back;    // the box behind, for the wall slid down
    };

    HeroModel(const RoomGrid& grid, Tuning tuning, Shape shape) : m_grid(grid), m_tuning(tuning), m_shape(shape) {}

    const Tuning& tuning() const { return m_tuning; }
    const Shape& shape() const { return m_shape; }

    // One physics step: the state's work on the probes, then the body's flight and contacts,
    // then the state asked for.
    void Step(Pose& pose) const { Step(pose, false); }
    // A press of the jump button now, then one step. It reaches the hero before that step
    // (`atOnce`) or after it, and starts a jump (from the ground, off a wall or in the air)
    // unless the hero has no jump left or a request for another state wins over it. Whether it
    // jumped.
    bool Press(Pose& pose, bool atOnce) const;

private:
    // Heights the feet may take after a step.
    struct Span {
        float lowest = -std::numeric_limits<float>::infinity();
        float highest = std::numeric_limits<float>::infinity();
    };

    // The probes: a wall ahead, ground under the feet, the wall slid down.
    bool FrontWall(const Pose& pose) const;
    bool Ground(const Pose& pose) const;
    bool WallBehind(const Pose& pose) const;

    void Step(Pose& pose, bool pressed) const;
    // The jump a press starts once it reaches the hero.
    void Jump(Pose& pose) const;
    // The run's move in the facing direction; where the body may then be after the step.
    Span Run(Pose& pose) const;
    void Fly(Pose& pose, float gravity) const;
    // Whether the body spans a cell of this row that is solid (or, for a floor, a one-way
    // bridge) and faces the open row next to it: a floor's top or a ceiling's underside.
    bool Touches(const Pose& pose, int row, int open, bool floor) const;
    static void Enter(Pose& pose, Mode mode);
    // The body's sides, its feet and its head.
    float Left(const Pose& pose) const { return pose.x + pose.face * m_shape.body.x - m_shape.body.halfWidth; }
    float Right(const Pose& pose) const { return pose.x + pose.face * m_shape.body.x + m_shape.body.halfWidth; }
    float Feet(const Pose& pose) const { return pose.y + m_feet; }
    float Head(const Pose& pose) const { return Feet(pose) + m_height; }

    const RoomGrid& m_grid;
    Tuning m_tuning;
    Shape m_shape;
    float m_feet = m_shape.body.y - m_shape.body.halfHeight;  // from the origin
    float m_height = 2 * m_shape.body.halfHeight;
};

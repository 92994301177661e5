#pragma once

#include "engine/core/Math.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterStates.h"

// What a planner may know of the hero at one moment (the automatic player plans on it): a copy
// of its pose, its state, its flags and its counters, so that reading it changes nothing.
struct CharacterSnapshot {
    using MovementStates = CharacterStates::MovementStates;

    engine::Vec3 position;    // the hero's origin, the middle of its feet
    engine::Vec2 velocity;    // the body's
    float facing = 1;         // +1 right, -1 left
    float gravityScale = 0;   // the body's, now (less while sliding down a wall)
    MovementStates state = MovementStates::Null;      // the state the machine works in
    MovementStates requested = MovementStates::Idle;  // the request the next frame applies
    MovementStates previousRequest = MovementStates::Null;
    bool jumpPending = false;  // a jump request waits to be applied
    CharacterController::ControllerState flags;
    int jumpCount = 0;  // jumps since the ground or a wall
    int hp = 0;
    bool heldInWeb = false;  // a spider's web holds it (UnusualState SpiderWebGrab)
};

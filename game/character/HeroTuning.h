#pragma once

// The feel of the hero that is not authored content: one list, read by the controller and its
// states. (The hero's template holds the jump powers, the wall slide's speed and gravity and
// the fall clamp; the tables hold its stats and the reach of each swing.)
namespace HeroTuning {

inline constexpr int kMaxJumps = 2;                 // jumps before touching the ground or a wall
inline constexpr float kGroundedSpeed = 0.01f;      // standing: slower than this up or down, ground below
inline constexpr float kSlideStartSpeed = 1;        // downward speed set when a wall slide starts or ends
inline constexpr float kKnockbackPower = 13;        // a knockback's throw, up and away from the facing
inline constexpr float kKnockbackSeconds = 0.5f;    // until the thrown hero is stopped
inline constexpr float kSwingEnd = 0.99f;           // normalised time at which a swing has played out
inline constexpr double kDefensePerPoint = 0.01;    // each defence point takes 1 % off a hit, rounded up
inline constexpr float kDamageNumberHeight = 0.8f;  // a damage number shows this far above the hero

}  // namespace HeroTuning

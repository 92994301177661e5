/*
 * Holds the object tags as compile-time string constants, so a misspelt constant fails to compile
 * instead of silently matching nothing. The views refer to string literals and stay valid for the
 * whole run.
 */
#pragma once

#include <string_view>

// Object tags, spelt once for every user.
struct Tag {
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_WEAPON_COLLIDER = "WeaponCollider";
    static constexpr std::string_view TAG_BODY_COLLIDER = "BodyCollider";
    static constexpr std::string_view TAG_MONSTER = "Monster";
    static constexpr std::string_view TAG_GROUND = "Ground";
    static constexpr std::string_view TAG_PORTAL = "Portal";
    static constexpr std::string_view TAG_ONEWAY_BRIDGE = "OneWayBridge";
    static constexpr std::string_view TAG_TRAP = "Trap";
    static constexpr std::string_view TAG_BLOCK = "Block";
    static constexpr std::string_view TAG_TREASURE = "Treasure";
};

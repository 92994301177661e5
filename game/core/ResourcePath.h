/*
 * Holds template paths and folders as compile-time constants.
 */
#pragma once

#include <string_view>

// Resource paths of templates that several objects instantiate.
struct ResourcePath {
    static constexpr std::string_view Path_Prefab_DamageText = "UI/DamageText";
    // Already starts with "Prefabs/", unlike the others; ResourceManager::Instantiate adds that
    // prefix itself to a path it is given.
    static constexpr std::string_view Path_Prefab_SkillFolder = "Prefabs/Skill";
    static constexpr std::string_view Path_Prefab_EffectFolder = "Effect";
    static constexpr std::string_view Path_Prefab_PlayerDamageFX = "Effect/PlayerDamageFX";
};

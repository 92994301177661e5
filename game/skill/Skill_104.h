#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "game/skill/BuffDataAsset.h"
#include "game/skill/BuffSkill.h"

#include <string>

// The battle potion, a timed buff: it appears over the hero, holds the hero still while the
// potion animation of the skill's level plays, applies its buff, and goes when the animation
// ends (the next cast makes a new one). It takes no cast lock.
class Skill_104 final : public BuffSkill {
public:
    static constexpr std::string_view ANIMATION_FORMAT = "potion/play_{0}";

    BuffDataAsset BuffValue;
    engine::Vec3 OffsetPos;
    bool m_IsInitialized = false;

    bool Do_Initialized() override;
    void UseSkill() override;
    // The potion stays over the hero's head while it plays.
    void LateUpdate() override { FollowHero(); }
    // The skill's level as the potion plays it: the registry's, within 1 ... the table's MaxLv.
    int BuffLevel() const;

    // BuffValue, OffsetPos
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void FollowHero();
    engine::Coroutine Drink();
    void OnAnimationComplete();
};

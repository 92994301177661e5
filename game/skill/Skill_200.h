#pragma once

#include "game/skill/AbsSkill.h"

// The empty skill: it fills a slot and does nothing.
class Skill_200 final : public AbsSkill {
public:
    void UseSkill() override {}
};

#pragma once

#include "game/skill/AbsSkill.h"

// A skill object that lifts the hero's stats for a while, then goes.
class BuffSkill : public AbsSkill {};

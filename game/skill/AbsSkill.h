#pragma once

#include "engine/core/Weak.h"
#include "game/character/SpineController.h"

class CharacterController;
class Skill_Comp;

// The object of a skill, made from the skill's template on its first cast and kept for the
// later ones. It runs its first cast on its own first frame; every later cast is `UseSkill`.
class AbsSkill : public SpineController {
public:
    engine::Weak<Skill_Comp> SkillComp;  // the component that made it

    virtual void UseSkill() = 0;

    void Start() override { UseSkill(); }

protected:
    // The hero casting (none once it has gone).
    static CharacterController* Hero();

    // The cast lock (`Skill_Comp::s_IsCastable`), taken by a cast while it runs. A skill frees
    // only the lock it took itself, so that an end arriving late (an "Exit" after the skill's
    // own end, a timer) never frees the lock of a skill cast since. True when it held it.
    void TakeCastLock();
    bool ReleaseCastLock();
    bool HoldsCastLock() const { return m_HoldsCastLock; }

private:
    bool m_HoldsCastLock = false;
};

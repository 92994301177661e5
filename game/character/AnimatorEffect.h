#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Weak.h"
#include "game/character/ICharacterEffect.h"

#include <string_view>

// An effect played by its animator: Show starts it over on the chosen trigger, Hide parks it
// under its owner (the object it came with unless `_parent` names another).
class AnimatorEffect : public ICharacterEffect {
public:
    ICharacterEffect* Initalized() override;
    ICharacterEffect* Show() override;
    ICharacterEffect* Hide() override;

    // _parent (reference)
    void ReadFields(const engine::TemplateFields& fields) override;

protected:
    engine::Transform* owner() const { return _parent.get(); }
    void SetTrigger(std::string_view trigger) { _animationName = trigger; }

private:
    engine::Weak<engine::Transform> _parent;
    engine::Weak<engine::Animator> _animator;
    std::string_view _animationName;
};

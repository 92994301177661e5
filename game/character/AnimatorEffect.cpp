/*
 * Plays an effect through its animator; Initalized has to run first, since Show does nothing until
 * the animator is found.
 */
#include "game/character/AnimatorEffect.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Transform.h"

ICharacterEffect* AnimatorEffect::Initalized() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    // Filled only while empty, so repeated calls keep the first owner even after the effect has
    // been moved elsewhere.
    if (!_parent) _parent = transform().parent();
    return this;
}

ICharacterEffect* AnimatorEffect::Show() {
    if (_animator) {
        _animator->Rebind();
        _animator->SetTrigger(_animationName);
    }
    return this;
}

ICharacterEffect* AnimatorEffect::Hide() {
    ParkUnder(_parent.get());
    return this;
}

void AnimatorEffect::ReadFields(const engine::TemplateFields& fields) { fields.Read("_parent", _parent); }

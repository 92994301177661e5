/*
 * Finds the skeleton and effect on enabling and forwards skeleton events to the derived class
 * until disabling. Derived overrides must call these base versions, or `_spine` stays unset and
 * PlayOnce does nothing.
 */
#include "game/loot/OpeningBox.h"

void OpeningBox::OnEnable() {
    _boxCollider2D = GetComponent<engine::BoxCollider2D>();
    _effect = gameObject().GetComponentInChildren<engine::Animator>(true);
    _spine = gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    if (_spine)
        _spine->AddEventListener(*this, [this](engine::TrackEntry*, const engine::Event& e) { HandleSpineAnimationEvent(e); });
}

void OpeningBox::OnDisable() {
    if (_spine) _spine->RemoveListeners(*this);
}

std::string_view OpeningBox::animationName() const {
    if (!_spine) return {};
    const engine::TrackEntry* current = _spine->GetCurrent(0);
    return current ? std::string_view(current->animationName()) : std::string_view();
}

void OpeningBox::PlayOnce(std::string_view animationName) {
    if (_spine) _spine->SetAnimation(0, animationName, false);
}

void OpeningBox::ShowEffect() {
    if (!_effect) return;
    // The effect's object may start inactive, so it is switched on before its animator gets the
    // trigger.
    _effect->gameObject().SetActive(true);
    _effect->SetTrigger(TRIGGER_OPEN_ITEM_FX);
}

/*
 * Moves an icicle down along an easing curve once Play() is called, and flashes the tint of a
 * character that touches it. Play() records the starting position and the clock, and Update()
 * works out each later position from those two. CollisionEnter() stores the character that
 * Interact() then affects.
 */
#include "game/trap/FallingIce.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "game/character/CharacterController.h"
#include "game/character/SpineTinitAnimation.h"
#include "game/core/Log.h"

#include <algorithm>

void from_json(const nlohmann::json& j, FallingIce::FallTween& tween) {
    tween.duration = j.at("duration").get<float>();
    const std::string& name = j.at("easing").get_ref<const std::string&>();
    tween.easing = engine::FindEasing(name);
    // Rejecting an unknown name here lets Update() call the easing without a null check.
    if (!tween.easing) throw nlohmann::json::other_error::create(501, "\"" + name + "\" is not an easing", &j);
}

void FallingIce::Play() {
    // m_elapsed stays at the duration after landing, so falling() remains true and a second Play()
    // changes nothing.
    if (falling()) return;
    m_from = transform().localPosition;
    m_elapsed = 0;
}

void FallingIce::Update() {
    if (!falling() || m_elapsed >= _fallTween.duration) return;
    m_elapsed = std::min(m_elapsed + engine::Time::deltaTime(), _fallTween.duration);
    const float fraction = _fallTween.duration > 0 ? m_elapsed / _fallTween.duration : 1;
    // Measured from m_from, so rounding does not build up: halfway through a linear fall of 4
    // units the icicle is 2 below its start.
    transform().localPosition = m_from - engine::Vec3{0, fallDistance * _fallTween.easing(fraction), 0};
}

bool FallingIce::Interact() {
    if (!TakeContact()) return true;
    Log::Show("고드름 !!", Log::ColorType::Red);
    if (_characterController) _characterController->AddCharacterEffectComponent<SpineTinitAnimation>().Initalized()->Show();
    return true;
}

void FallingIce::CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) {
    InteractableObject::CollisionEnter(collider2D, interaction);
    _characterController = interaction;
    _opponentCollider2D = collider2D;
}

void FallingIce::ReadFields(const engine::TemplateFields& fields) {
    InteractableObject::ReadFields(fields);
    fields.Read("_fallTween", _fallTween);
}

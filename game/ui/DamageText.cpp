/*
 * Raises a text, fades it and destroys its object after a set time. The setters fetch the renderer
 * themselves, so a creator can use them before Start() has run.
 */
#include "game/ui/DamageText.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

DamageText* DamageText::SetText(std::string value) {
    if (engine::TextRenderer* label = GetComponent<engine::TextRenderer>()) label->text = std::move(value);
    return this;
}

DamageText* DamageText::SetPosition(float x, float y, float z) {
    transform().SetPosition({x, y, z});
    return this;
}

DamageText* DamageText::SetColor(float r, float g, float b, float a) {
    if (engine::TextRenderer* label = GetComponent<engine::TextRenderer>()) label->color = {r, g, b, a};
    return this;
}

void DamageText::Start() {
    text = GetComponent<engine::TextRenderer>();
    // The fade starts from the colour set by now; a later SetColor() is overwritten by the next
    // Update().
    if (text) m_Alpha = text->color;
    StartCoroutine(DestroyAfterLifetime());
}

void DamageText::Update() {
    const float dt = engine::Time::deltaTime();
    transform().localPosition.y += _moveSpeed * dt;
    // Takes a share of what is left: at speed 2.5 and a 0.02 s frame, 5%, so 1 becomes 0.95, then
    // 0.9025. The clamp stops a long frame from pushing alpha below zero.
    m_Alpha.a += (0 - m_Alpha.a) * std::clamp(_alphaSpeed * dt, 0.0f, 1.0f);
    if (text) text->color = m_Alpha;
}

engine::Coroutine DamageText::DestroyAfterLifetime() {
    co_await engine::WaitForSeconds{_destroyTime};
    gameObject().world().Destroy(gameObject());
}

void DamageText::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("_moveSpeed", _moveSpeed);
    fields.Read("_alphaSpeed", _alphaSpeed);
    fields.Read("_destroyTime", _destroyTime);
}

#include "game/character/MovementDustFX.h"

#include "engine/content/TemplateFields.h"

#include <cmath>

namespace {

void RideAlong(engine::Transform& dust, engine::Transform* parent, engine::Vec3 local) {
    dust.SetParent(parent);
    dust.localPosition = local;
    dust.localScale = {std::abs(dust.localScale.x), std::abs(dust.localScale.y), 1};
}

}  // namespace

ICharacterEffect* MovementDustFX::Initalized() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return this;
}

MovementDustFX* MovementDustFX::SetEffect(FX effect) {
    Initalized();
    _effectType = effect;
    engine::Transform& dust = transform();
    engine::Transform* parent = _parent.get();
    switch (effect) {
        case FX::Dust_Move:
            RideAlong(dust, parent, {-0.9f, 0, 0});
            _animationName = "triggerMoveFX";
            break;
        case FX::Dust_Jump: {
            dust.SetParent(nullptr);
            if (parent) {
                const engine::Vec3 at = parent->position();
                const float facing = parent->lossyScale().x < 0 ? -1.0f : 1.0f;
                dust.SetPosition({at.x - 0.5f * facing, at.y, at.z});
            }
            _animationName = "triggerJumpFX";
            break;
        }
        case FX::Dust_DoubleJump:
            dust.SetParent(nullptr);
            if (parent) dust.SetPosition(parent->position());
            _animationName = "triggerDoubleJumpFX";
            break;
        case FX::Dust_Slip:
            RideAlong(dust, parent, {-0.4f, 0, 0});
            _animationName = "triggerSlipFX";
            break;
    }
    return this;
}

ICharacterEffect* MovementDustFX::Show() {
    if (_animator) {
        _animator->Rebind();
        _animator->SetTrigger(_animationName);
    }
    return this;
}

ICharacterEffect* MovementDustFX::Hide() {
    ParkUnder(_parent.get());
    return this;
}

void MovementDustFX::ReadFields(const engine::TemplateFields& fields) { fields.Read("_parent", _parent); }

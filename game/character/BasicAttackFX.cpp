#include "game/character/BasicAttackFX.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Engine.h"
#include "game/camera/CameraShake.h"
#include "game/camera/MainCameraController.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/core/SoundManager.h"

ICharacterEffect* BasicAttackFX::Initalized() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    // Unless told otherwise, the effect belongs to the object it came with.
    if (!_parent) _parent = transform().parent();
    return this;
}

void BasicAttackFX::SetPosition(engine::Vec3 position) { transform().SetPosition(position); }

BasicAttackFX* BasicAttackFX::SetEffect(FX effect) {
    Initalized();
    _effectType = effect;
    transform().localRotation = 0;
    switch (effect) {
        case FX::Attack_3:
            _animationName = _animationName_3;
            transform().localRotation = static_cast<float>(engine::Engine::Current().random().Range(0, 360));
            if (MainCameraController* camera = Managers::Game()->MainCameraController.get())
                if (CameraShake* shake = camera->CameraShake.get()) shake->Shake();
            Managers::Sound()->Play(EnumTypes::Sound::PlayerMovement, ATTACK_SOUND, 1, 1);
            break;
        case FX::Attack_2: _animationName = _animationName_2; break;
        case FX::Attack_1: _animationName = _animationName_1; break;
    }
    return this;
}

ICharacterEffect* BasicAttackFX::Show() {
    if (_animator) {
        _animator->Rebind();
        _animator->SetTrigger(_animationName);
    }
    return this;
}

ICharacterEffect* BasicAttackFX::Hide() {
    ParkUnder(_parent.get());
    return this;
}

void BasicAttackFX::ReadFields(const engine::TemplateFields& fields) { fields.Read("_parent", _parent); }

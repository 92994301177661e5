/*
 * Prepares the spark for one combo strike: SetEffect chooses the trigger that a later Show fires,
 * and for the third strike also adds the random turn, camera shake and sound at once.
 */
#include "game/character/BasicAttackFX.h"

#include "engine/Engine.h"
#include "game/camera/CameraShake.h"
#include "game/camera/MainCameraController.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/progress/GameManager.h"

void BasicAttackFX::SetPosition(engine::Vec3 position) { transform().SetPosition(position); }

BasicAttackFX* BasicAttackFX::SetEffect(FX effect) {
    Initalized();
    _effectType = effect;
    // Reset for every strike, so the random turn of an earlier third strike doesn't carry over to
    // the first two.
    transform().localRotation = 0;
    switch (effect) {
        case FX::Attack_3:
            SetTrigger(_animationName_3);
            transform().localRotation = static_cast<float>(engine::Engine::Current().random().Range(0, 360));
            if (MainCameraController* camera = Managers::Game().MainCameraController.get())
                if (CameraShake* shake = camera->CameraShake.get()) shake->Shake();
            Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, ATTACK_SOUND, 1, 1);
            break;
        case FX::Attack_2: SetTrigger(_animationName_2); break;
        case FX::Attack_1: SetTrigger(_animationName_1); break;
    }
    return this;
}

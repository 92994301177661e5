/*
 * Runs the flurry attack between a cast and its closing animation event. UseSkill takes the cast
 * lock, stops the hero and enters the casting state; shake events rock the camera meanwhile, and
 * the end event or an early exit leads to EndSkill. Events are ignored while the lock is not held.
 */
#include "game/skill/Skill_102.h"

#include "engine/anim/Event.h"
#include "game/camera/CameraShake.h"
#include "game/camera/MainCameraController.h"
#include "game/character/CharacterController.h"
#include "game/character/states/StateActiveSkill_2.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/progress/GameManager.h"

void Skill_102::OnEnable() {
    StateActiveSkill_2::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
}

void Skill_102::OnDisable() { StateActiveSkill_2::s_SpineEventAction.Remove(*this); }

void Skill_102::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    TakeCastLock();
    Managers::Sound().Play(EnumTypes::Sound::Effect, SKILL_SOUND, 1, 1);
    hero->EnableInvincible();
    hero->SetConstraintsY(false);
    // EndSkill's Play undoes this stop, so each way out of the skill has to pass through EndSkill.
    hero->MoveStop();
    hero->SetState(CharacterStates::MovementStates::ActiveSkil_2);
}

void Skill_102::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (!HoldsCastLock()) return;
    if (e.name == EVENT_SHAKE) {
        // Camera and shake are both optional; without them the attack goes on unshaken.
        if (MainCameraController* camera = Managers::Game().MainCameraController.get())
            if (CameraShake* shake = camera->CameraShake.get()) shake->Shake();
    } else if (e.name == EVENT_SKILL_2_END || e.name == ActiveSkillState::EVENT_EXIT) {
        EndSkill();
    }
}

void Skill_102::EndSkill() {
    // Comes before the hero check, so a vanished hero does not leave the lock taken.
    ReleaseCastLock();
    CharacterController* hero = Hero();
    if (!hero) return;
    hero->Play();
    hero->SetVelocity({0, 0});
    hero->SetConstraintsY(true);
    hero->UpdateState();
}

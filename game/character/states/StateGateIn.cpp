/*
 * Halts the hero, plays the walk through the door, and makes the skeleton fully transparent once
 * the animation reports its end. No code here moves on to another state.
 */
#include "game/character/states/StateGateIn.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/StatusBar.h"
#include "game/core/Hash.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

void StateGateIn::OperateEnter() {
    Log::Show("캐릭터 Idle Gate OperateEnter", Log::ColorType::Yellow);
    m_Controller.SetAnimatorTrigger(Hash::Trigger_DoorIn);
    m_Controller.MoveStop();
    m_Controller.SetVelocity({0, 0});
    if (StatusBar* bar = m_Controller.GetStatusBar()) bar->HideStatusBar();
    // StateMoveing starts its looping sound on this channel and has no exit step of its own, so
    // the loop is silenced here.
    Managers::Sound().Stop(EnumTypes::Sound::EffectLoop);
}

void StateGateIn::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != EVENT_DOOR_IN_END) return;
    Log::Show("캐릭터 Idle Gate OperateEnd", Log::ColorType::Yellow);
    m_Controller.SetSkeletonAlpha(0);
}

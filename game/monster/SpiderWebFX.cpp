/*
 * Wraps the hero in a web and frees the hero again on a ground attack. Hold hides the hero, raises
 * the GRAB flag and creates the web object, which then follows the hero each frame. Entering
 * either ground attack triggers the closing animation and calls Release at once; the object itself
 * goes later, when the animation handler reports its finish. The flag lives on the hero, so
 * spiders and eggs can ask IsHolding without knowing the web.
 */
#include "game/monster/SpiderWebFX.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/character/AnimationEventHandler.h"
#include "game/character/CharacterController.h"
#include "game/character/MovementDustFX.h"
#include "game/character/StatusBar.h"
#include "game/character/states/StateGroundAttack.h"
#include "game/character/states/StateGroundAttack2nd.h"
#include "game/core/Managers.h"
#include "game/monster/InRoom.h"
#include "game/progress/GameManager.h"

namespace {

constexpr CharacterStates::UnusualState GRAB = CharacterStates::UnusualState::SpiderWebGrab;

}  // namespace

CharacterController* SpiderWebFX::Hero() {
    return Managers::Instance() ? Managers::Game().CharacterController.get() : nullptr;
}

bool SpiderWebFX::IsHolding(const CharacterController* hero) {
    if (!hero) return false;
    // A missing entry means the same as 0, not held. The hero is const here, so the lookup must
    // not insert one as operator[] would.
    const auto grab = hero->UnusualState.find(GRAB);
    return grab != hero->UnusualState.end() && grab->second != 0;
}

void SpiderWebFX::Hold(CharacterController& hero, engine::Transform& room) {
    hero.SetState(CharacterStates::MovementStates::Idle);
    if (StatusBar* bar = hero.GetStatusBar()) bar->Hide();
    hero.SetSkeletonAlpha(0);
    if (MovementDustFX* dust = hero.GetMovementDustFX()) dust->Hide();
    hero.UnusualState[GRAB] = 1;
    InstantiateInRoom(PATH, room);
}

void SpiderWebFX::OnEnable() {
    engine::GameObject& self = gameObject();
    m_Animator = self.GetComponent<engine::Animator>();
    m_AnimationEventHandler = self.GetComponent<AnimationEventHandler>();
    if (m_AnimationEventHandler) m_AnimationEventHandler->OnFinish.Add(*this, [this] { OnFinish(); });
    StateGroundAttack::OnEnterAction.Add(*this, [this] { OnEnterGroundAttack(); });
    StateGroundAttack2nd::OnEnterAction.Add(*this, [this] { OnEnterGroundAttack(); });
}

void SpiderWebFX::OnDisable() { Unsubscribe(); }

void SpiderWebFX::OnDestroy() {
    Unsubscribe();
    // A web already torn has released the hero. Releasing again as it goes could clear the flag of
    // a newer web that caught the hero during the closing animation.
    if (!m_IsTriggerClose) Release();
}

// The ground attack actions are static and outlive the web, so a subscription left behind would
// call a destroyed object. This may run twice, from OnDisable and then OnDestroy.
void SpiderWebFX::Unsubscribe() {
    if (m_AnimationEventHandler) m_AnimationEventHandler->OnFinish.Remove(*this);
    StateGroundAttack::OnEnterAction.Remove(*this);
    StateGroundAttack2nd::OnEnterAction.Remove(*this);
}

void SpiderWebFX::Update() {
    if (const CharacterController* hero = Hero()) {
        const engine::Vec3 at = hero->transform().position();
        transform().SetPosition({at.x, at.y + HERO_OFFSET_Y, at.z});
    }
}

void SpiderWebFX::OnEnterGroundAttack() {
    // Further attacks during the closing animation must neither trigger it again nor release the
    // hero from another web.
    if (m_IsTriggerClose) return;
    m_IsTriggerClose = true;
    if (m_Animator) m_Animator->SetTrigger(TRIGGER_CLOSE);
    Release();
}

void SpiderWebFX::Release() {
    CharacterController* hero = Hero();
    if (!hero) return;
    if (StatusBar* bar = hero->GetStatusBar()) bar->ShowStatusBar(false);
    hero->SetSkeletonAlpha(1);
    if (MovementDustFX* dust = hero->GetMovementDustFX()) dust->Show();
    hero->UnusualState[GRAB] = 0;
}

void SpiderWebFX::OnFinish() { gameObject().world().Destroy(gameObject()); }

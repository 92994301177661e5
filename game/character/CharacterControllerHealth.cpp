/*
 * Every change to the hero's hit points goes through SetHP, which clamps the value and refreshes
 * the status bar. A hit enters at TakeDamage, which may refuse it, then reduces it by defence,
 * stores the new total, raises invincibility and shows the effects before choosing between death
 * and a hit reaction. Death is both requested and entered at once through DeadState.
 * ReiviveCharacter refills the points and hands control back to Play.
 */
#include "game/character/CharacterController.h"

#include "game/character/CharacterStat.h"
#include "game/character/MovementDustFX.h"
#include "game/character/SpineTinitAnimation.h"
#include "game/character/StatusBar.h"
#include "game/core/Managers.h"
#include "game/core/Percent.h"
#include "game/core/ResourceManager.h"
#include "game/core/ResourcePath.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilsEx.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/data/Database.h"
#include "game/ui/DamageText.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameScene.h"

#include <algorithm>
#include <cmath>

// The hero's hit points: damage through its defence, invincibility, death, revive and healing.

using MovementStates = CharacterStates::MovementStates;

namespace {

constexpr std::string_view REVIVE_FX = "Effect/ReviveFX";
constexpr std::string_view DEAD_VOICE = "플레이어사망시보이스";
constexpr std::string_view HIT_VOICE = "플레이어피격시보이스";
constexpr std::string_view REVIVE_SOUND = "부활효과음";

}  // namespace

int CharacterController::HP() const { return m_CharacterStat ? m_CharacterStat->Health.GetValue() : 0; }

void CharacterController::SetHP(int value) {
    if (!m_CharacterStat) return;
    // The inner max keeps the upper bound from dropping below 0, because std::clamp is undefined
    // when its bounds are reversed. With MaxHp 100, a value of 130 becomes 100 and -20 becomes 0.
    m_CharacterStat->Health.SetValue(std::clamp(value, 0, std::max(MaxHp, 0)));
    if (m_StatusBar && MaxHp > 0) m_StatusBar->SetHp(HP(), MaxHp);
}

bool CharacterController::TakeDamage(int amount, const AttackInfo* attackInfo) {
    // A refused hit returns false before anything changes. A hero without stats is refused too,
    // since HP() then reads 0.
    if (State.Isinvincibility || IsPortalStatus() || HP() <= 0 || m_CurrentMovementState == MovementStates::Skill_Defense)
        return false;
    const int damage = DamageAfterDefense(amount);
    SetHP(HP() - damage);
    EnableInvincible();
    ShowHit(damage);

    SoundManager& sound = Managers::Sound();
    // HP() is read again here, after SetHP has clamped it, so an overkill hit shows up as exactly
    // 0.
    if (HP() <= 0 && m_CurrentMovementState != MovementStates::Dead) {
        // Request only records the state, and UpdateMovementState does nothing for Dead, so
        // DeadState has to switch the state machine itself.
        Request(MovementStates::Dead);
        DeadState();
        sound.Play(EnumTypes::Sound::PlayerMovement, DEAD_VOICE, 1, 1);
        sound.Stop(EnumTypes::Sound::EffectLoop);
        const GameManager& game = Managers::Game();
        // StageIndex counts from 0 and the logged stage from 1, so index 0 is reported as stage 1.
        if (game.CurrentEpisode() == 0)
            AnalyticsManager::Instance()->LogEvent_Ep0_Tutorial_Over(game.StageIndex + 1);
        else
            AnalyticsManager::Instance()->LogEvent_Ep1_Stage_Over(game.StageIndex + 1);
        return true;
    }
    sound.Play(EnumTypes::Sound::PlayerMovement, HIT_VOICE, 1, 1);
    // Rewritten by each hit survived, so an earlier knockback does not linger; a null attackInfo
    // means none. Without knockback the hero keeps its current movement state.
    State.Knockback = attackInfo && attackInfo->IsKnockback;
    if (State.Knockback) Request(MovementStates::Hitting);
    return true;
}

int CharacterController::DamageAfterDefense(int amount) const {
    const double defense = m_CharacterStat ? m_CharacterStat->Defense.GetValue() : 0.0;
    // The blocked part is rounded up, which favours the hero. If defence times kDefensePerPoint
    // comes to 0.25, a hit of 10 blocks ceil(2.5) = 3 and deals 7.
    return amount - static_cast<int>(std::ceil(defense * HeroTuning::kDefensePerPoint * amount));
}

void CharacterController::ShowHit(int damage) {
    Managers::Resource().Instantiate(ResourcePath::Path_Prefab_PlayerDamageFX, &transform());
    // The cast gives null when the current scene's UI is not a UI_GameScene, and the blood overlay
    // is then skipped.
    if (auto* screen = dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI())) screen->ShowBloodScreen();
    AddCharacterEffectComponent<SpineTinitAnimation>().Initalized()->Show();
    if (engine::GameObject* number = Managers::Resource().Instantiate(ResourcePath::Path_Prefab_DamageText))
        if (DamageText* text = number->GetComponent<DamageText>()) {
            const engine::Vec3 at = transform().position();
            // Shows the damage left after defence, not the amount the attacker sent.
            text->SetText(std::to_string(damage))
                ->SetPosition(at.x, at.y + HeroTuning::kDamageNumberHeight, at.z)
                ->SetCharacterHitDamageTextColor();
        }
}

void CharacterController::EnableInvincible() {
    State.Isinvincibility = true;
    // Each hit starts its own clear; the hero may be gone by then.
    engine::Weak<CharacterController> hero(this);
    UtilsEx::TimerCommon::CallWaitForSeconds(Database::Instance()->CharacterData.invincibleTime, [hero] {
        if (hero) hero->State.Isinvincibility = false;
    });
}

void CharacterController::DeadState() {
    IState& dead = *_dicState.at(MovementStates::Dead);
    // Leaving early when Dead is already the current state keeps DeadAction from being invoked
    // again for the same death.
    if (StateMachine->CurrentState == &dead) return;
    StateMachine->SetState(dead);
    if (m_MovementDustFX) m_MovementDustFX->gameObject().SetActive(false);
    DeadAction.Invoke();
}

void CharacterController::ReiviveCharacter() {
    // Hit points come back first: while HP() is 0, TakeDamage refuses every hit.
    SetHP(MaxHp);
    if (m_StatusBar) m_StatusBar->ShowStatusBar(false);
    // Undoes the deactivation done in DeadState; without it the dust object would stay off after a
    // revive.
    if (m_MovementDustFX) m_MovementDustFX->gameObject().SetActive(true);
    Managers::Resource().Instantiate(REVIVE_FX, &transform());
    Managers::Sound().Play(EnumTypes::Sound::Effect, REVIVE_SOUND, 1, 1);
    EnableInvincible();
    // Requests Moveing in place of Dead, which lets UpdateMovementState switch states again.
    Play();
}

void CharacterController::HpRecovery() {
    const int percent = Database::Instance()->GameData.healingHpAmountPercent;
    // Heals a share of the missing points, not of the maximum. At 100 of 200 with 30 percent, 30
    // points are added, so repeated healing gives less each time.
    SetHP(HP() + PercentOf(percent, MaxHp - HP()));
    Managers::Sound().Play(EnumTypes::Sound::Effect, REVIVE_SOUND, 1, 1);
}

void CharacterController::DestroyCharacter() { gameObject().world().Destroy(gameObject()); }

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/monster/MonsterKind.h"

#include <string>

namespace engine {
class GameObject;
}

// What the two kinds that shoot share: they take their aim when the wind-up begins, a hit
// interrupts and resets their timers, and their shots (spores, eggs) belong to the room, not to
// the monster, so they outlive it and go with the room.
class RangedMonsterParts {
public:
    // Resource path of the shot's template (under Prefabs/).
    std::string bulletTemplate;
    // Unit vector towards where the hero stood when the wind-up began (zero when on top of it).
    engine::Vec2 vAttackDirection{};

    // The aim towards `target` from `from`.
    static engine::Vec2 AimAt(engine::Vec3 from, engine::Vec3 target);
    // A new shot at `at`, turned as the shooter is, placed in the shooter's room.
    engine::GameObject* InstantiateBullet(engine::Transform& shooter, engine::Vec3 at) const;

protected:
    void ReadBulletTemplate(const engine::TemplateFields& fields);
};

template <class Kind>
class RangedMonster : public MonsterKind<Kind>, public RangedMonsterParts {
public:
    void ReadFields(const engine::TemplateFields& fields) override {
        Monster::ReadFields(fields);
        ReadBulletTemplate(fields);
    }

protected:
    // Faces the hero and takes the aim of the coming shot.
    void FaceAndAim() {
        this->FaceTarget();
        vAttackDirection = this->m_Target ? AimAt(this->transform().position(), this->m_Target->transform.position())
                                          : engine::Vec2{};
    }
    // The wind-up's timer; the shot follows once it has run its length.
    void UpdateWindUp() {
        this->attackReadyAccumTime += engine::Time::deltaTime();
        if (this->attackReadyAccumTime < this->attackReadyTime) return;
        this->attackReadyAccumTime = 0;
        this->ChangeState(EnumTypes::MonsterState::Attack);
    }
    // "attack_end": the delay before the next attack starts, walking.
    void OnAttackEnd() {
        this->postAttackDelayAccumTime = 0;
        this->ChangeState(EnumTypes::MonsterState::Moving);
    }
    void EnterHitAndReset() {
        this->EnterHit();
        this->attackReadyAccumTime = 0;
        this->postAttackDelayAccumTime = 0;
    }
};

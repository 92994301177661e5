#pragma once

#include "engine/core/Weak.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/trap/HurtingTrap.h"

// Spikes on a timer: up (and hurting) for `DurationTime`, down for `CooldownTime`, starting up.
// The phase switches at once; the picture follows in two steps of `SpriteSpeed` seconds each
// (through the middle sprite) while the timers go on.
class AutoTrap final : public HurtingTrap {
public:
    enum class TrapState { On = 0, Off = 1 };

    engine::Sprite DownTrap, MiddleTrap, UpTrap;
    float SpriteSpeed = 0.1f;
    float CooldownTime = 2;
    float CooldownAccumTime = 0;
    float DurationTime = 2;
    float DurationAccumTime = 0;

    TrapState State() const { return m_TrapState; }

    bool Interact() override;
    void Start() override;
    void Update() override;
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    // The picture's steps towards `last`; they belong to the trap and end with its room.
    engine::Coroutine ShowSteps(const engine::Sprite* last);
    void Show(const engine::Sprite& sprite);
    void Switch(TrapState state);

    engine::Weak<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Weak<engine::BoxCollider2D> m_TrapBoxCollider2D;
    TrapState m_TrapState = TrapState::On;
    engine::CoroutineId m_steps = 0;
};

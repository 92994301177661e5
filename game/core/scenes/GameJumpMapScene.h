#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"
#include "game/core/BaseScene.h"
#include "game/world/AbsBaseStage.h"

// The practice scene reached from the title's jump-mode button: the practice room 1009 with the
// hero, without room progression.
class GameJumpMapScene final : public BaseScene {
public:
    static constexpr int kRoomID = 1009;

    int m_ClearMonsterCount = 0;  // the monsters the practice room started with

    AbsBaseStage* CurrentStage() const { return m_CurrentStage.get(); }

    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
    // The hero has died: the result after a moment, no revive in practice.
    void OnGameOver();

private:
    engine::Coroutine PlayAfterOneSecond();
    engine::Coroutine ResultAfterAMoment();

    engine::Weak<AbsBaseStage> m_CurrentStage;
};

#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"
#include "game/core/BaseScene.h"
#include "game/ui/UI_GameScene.h"
#include "game/world/AbsBaseStage.h"

#include <functional>

// The scene of a run: one room per stage of the current episode, from the first stage to the
// episode's clear or the hero's death. Every step is chained through waits; nothing runs per frame.
class GameScene final : public BaseScene {
public:
    int m_ClearMonsterCount = 0;  // the monsters the current room started with

    AbsBaseStage* CurrentStage() const { return m_CurrentStage.get(); }

    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
    void Start() override;

    // The hero stands at the arrival gate: the stage is cleared. True marks the gate as used.
    bool OnArrivalPortalAction();
    // The hero has died.
    void OnGameOver();
    // Whether the healing merchant shows up after a room, given a roll from 1 to 100: a few
    // times a run at most, by chance, and only for a hero low on HP.
    bool IsHealingOffered(int roll) const;

private:
    // The HUD's skill press: true when the hero holds the skill and it was cast.
    static bool CastSkill(int skillID);
    // Builds the room of the current stage; false (and the run ends back in the lobby) when it
    // cannot be built.
    bool CreateStage();
    // Gives the room's tile layers the look of the run.
    static void ApplyTileMaterial(AbsBaseStage& stage);
    void StartGameIntro();
    void AwardClearedStage();
    void ClearEpisode();

    engine::Coroutine FadeInThenIntro();
    engine::Coroutine Intro();
    engine::Coroutine LeaveRoom();
    // After the fade-out: the episode's end, or the healing offer, the advert and the next room.
    void AfterRoom();
    // The stage-clear events of the new StageIndex, tutorial or episode.
    void SendStageClear();
    engine::Coroutine ShowStageText(int roomID);
    // The HUD's fade, or `then` at once without a HUD.
    void Fade(bool in, std::function<void()> then);
    engine::Coroutine NextRoom();
    engine::Coroutine GameOverAfterOneSecond();

    engine::Weak<AbsBaseStage> m_CurrentStage;
    engine::Weak<UI_GameScene> _gameSceneUI;
};

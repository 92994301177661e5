/*
 * Runs a single practice room: builds the stage, puts the hero at its departure gate and hands
 * over control one second later. The hero's death marks the game as over and, 1.5 seconds later,
 * brings up the result popup. Both waits are coroutines started on this scene.
 */
#include "game/core/scenes/GameJumpMapScene.h"

#include "game/camera/MainCameraController.h"
#include "game/character/CharacterController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_GameScene.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

bool GameJumpMapScene::Do_Initialized() {
    GameManager& game = Managers::Game();
    game.TakeMainCameraController();
    Managers::UI().ShowSceneUI<UI_GameScene>();
    m_CurrentStage = game.CreateStage(kRoomID);
    // If the room cannot be built, no hero is created here either; the scene still finishes its
    // setup, and PlayAfterOneSecond copes through its own null check.
    if (m_CurrentStage) {
        // The practice room has no next room: its arrival gate only counts as cleared.
        m_CurrentStage->ArrivalPortalAction().Add(*this, [] { return true; });
        m_ClearMonsterCount = m_CurrentStage->MonsterCount;
        game.CreatePlayer(m_CurrentStage->DepartureGate()->BottomPosition());
        if (MainCameraController* camera = game.MainCameraController.get()) camera->Initialized();
        if (CharacterController* hero = game.CharacterController.get())
            hero->DeadAction.Add(*this, [this] { OnGameOver(); });
    }
    game.IsGameOver = false;
    StartCoroutine(PlayAfterOneSecond());
    return true;
}

void GameJumpMapScene::OnGameOver() {
    Managers::Game().IsGameOver = true;
    StartCoroutine(ResultAfterAMoment());
}

engine::Coroutine GameJumpMapScene::ResultAfterAMoment() {
    co_await engine::WaitForSeconds{1.5f};
    Managers::UI().ShowPopupUI<UI_GameResultPopup>();
}

engine::Coroutine GameJumpMapScene::PlayAfterOneSecond() {
    co_await engine::WaitForSeconds{1.0f};
    GameManager& game = Managers::Game();
    game.SetPause(false);
    game.CanInputButton = true;
    // The hero is fetched anew after the wait and tested, because it may be gone by then.
    if (CharacterController* hero = game.CharacterController.get()) {
        hero->State.Moveing = true;
        hero->Play();
    }
}

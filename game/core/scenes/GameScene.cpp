/*
 * Drives a run through an episode, room after room. Do_Initialized resets the run's counters,
 * builds the first room and places the hero; Start then fades in, and StartGameIntro and Intro
 * hand control to the player. Reaching the arrival gate awards the stage, saves and fades out to
 * AfterRoom, which either ends the episode or goes on through NextRoom to the next fade-in. A
 * death leads to the revive offer or the result instead. Coroutines and fade callbacks chain these
 * steps, and they share the GameManager's StageIndex.
 */
#include "game/core/scenes/GameScene.h"

#include "engine/Engine.h"
#include "engine/core/Saturating.h"
#include "engine/render/Sprites.h"
#include "game/camera/MainCameraController.h"
#include "game/character/CharacterController.h"
#include "game/character/StatusBar.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/Percent.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/data/Database.h"
#include "game/loot/TreasureBox.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GamesServicesIds.h"
#include "game/services/GamesServicesManager.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_Comp.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_GameScene.h"
#include "game/ui/UI_HealingPopup.h"
#include "game/ui/UI_RevivePopup.h"

#include <algorithm>
#include <string>

namespace {

// The waits of the run's flow, in game time.
constexpr float kEntrySeconds = 0.7f;            // from the room's fade-in until the hero runs
constexpr float kGateCloseSeconds = 0.8f;        // from reaching the arrival gate until it closes
constexpr float kAfterGateCloseSeconds = 0.7f;   // from the closing until the fade-out
constexpr float kGameOverSeconds = 1.0f;         // from a death until the revive offer or the result

}  // namespace

bool GameScene::Do_Initialized() {
    GameManager& game = Managers::Game();
    game.StageIndex = 0;
    game.IsRevive = false;
    game.HealingPopupShowCount = 0;
    for (auto& [type, count] : game.PlayingGameTotalTreasure()) count = 0;
    _gameSceneUI = Managers::UI().ShowSceneUI<UI_GameScene>();
    Managers::Sound().Play(EnumTypes::Sound::Bgm, "인게임배경음", 1, 1);
    game.TakeMainCameraController();
    game.ClearVisitedRooms();
    // Checked before a room is built: when it fails, no stage is set, so Start begins no fade
    // while the change to the lobby is under way.
    if (!Database::Instance()->CanStartRun()) {
        Log::Show("GameScene : the tables cannot start a run (see the problems above); back to the lobby",
                  Log::ColorType::Red);
        Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
        return true;
    }
    if (!CreateStage()) return true;
    game.CreatePlayer(m_CurrentStage->DepartureGate()->BottomPosition());
    if (MainCameraController* camera = game.MainCameraController.get()) camera->Initialized();
    if (CharacterController* hero = game.CharacterController.get()) {
        hero->SetSkeletonAlpha(1);
        if (StatusBar* bar = hero->GetStatusBar()) bar->HideStatusBar();
        hero->DeadAction.Add(*this, [this] { OnGameOver(); });
    }
    if (_gameSceneUI) _gameSceneUI->AddEventListenerSkillButtonClick(*this, [](int skillID) { return CastSkill(skillID); });
    // Input stays off through the fade and the entry wait, until Intro turns it on.
    game.CanInputButton = false;
    game.IsGameOver = false;
    Managers::GamesServices().CheckUnlockAchievementAll();
    return true;
}

bool GameScene::CastSkill(int skillID) {
    // This test must come first: the component below is dereferenced without a null check, so an
    // acquired skill is expected to have one.
    if (!SkillController::IsAcquireSkill(skillID)) return false;
    return SkillController::GetSkillComponent(skillID)->Execute();
}

void GameScene::Start() {
    if (m_CurrentStage) StartCoroutine(FadeInThenIntro());
}

bool GameScene::CreateStage() {
    GameManager& game = Managers::Game();
    // The room follows from the episode and StageIndex, so the index must already have been
    // advanced when NextRoom comes here.
    m_CurrentStage = game.CreateStage(game.CurrentEpisode(), game.StageIndex);
    if (!m_CurrentStage) {
        Log::Show("GameScene : the room of stage " + std::to_string(game.StageIndex) + " of episode " +
                      std::to_string(game.CurrentEpisode()) + " could not be built; back to the lobby",
                  Log::ColorType::Red);
        Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
        return false;
    }
    m_ClearMonsterCount = m_CurrentStage->MonsterCount;
    // The listener is attached to this stage, so every newly built room has to be given it again.
    m_CurrentStage->ArrivalPortalAction().Add(*this, [this] { return OnArrivalPortalAction(); });
    ApplyTileMaterial(*m_CurrentStage);
    StartCoroutine(ShowStageText(m_CurrentStage->RoomID));
    return true;
}

// The ID is passed by value, so the text does not depend on the room still being there a frame
// later.
engine::Coroutine GameScene::ShowStageText(int roomID) {
    co_await engine::NextFrame{};
    if (_gameSceneUI) _gameSceneUI->SetStageText(roomID);
}

void GameScene::Fade(bool in, std::function<void()> then) {
    // Without the scene UI there is nothing to fade, so the next step runs at once and the flow
    // does not stall.
    if (!_gameSceneUI) return then();
    if (in)
        _gameSceneUI->FadeIn(std::move(then));
    else
        _gameSceneUI->FadeOut(std::move(then));
}

void GameScene::ApplyTileMaterial(AbsBaseStage& stage) {
    const auto& materials = Database::Instance()->GameData.GameResource.TileMaterials;
    if (materials.empty()) return;
    // One look for every room for now; the table may give each episode its own.
    const std::shared_ptr<engine::Material> material = engine::Engine::Current().sprites().CopyMaterial(materials.front());
    if (!material) return;
    Log::Show("material : " + material->name, Log::ColorType::Green);
    // Both layers share the one copy, so a later change to that material shows on both.
    if (stage.Layer_OutGround) stage.Layer_OutGround->material = material;
    if (stage.Layer_Near) stage.Layer_Near->material = material;
}

engine::Coroutine GameScene::FadeInThenIntro() {
    co_await engine::NextFrame{};
    Fade(true, [this] { StartGameIntro(); });
}

void GameScene::StartGameIntro() {
    const RoomData* room = Database::Instance()->StageData.FindRoom(m_CurrentStage->RoomID);
    CharacterController* hero = Managers::Game().CharacterController.get();
    if (hero) {
        hero->SetGateOutState();
        hero->SetSkeletonAlpha(1);
        // A room without a data row makes the hero face right, as does one whose row says Right.
        if (!room || room->direction == EnumTypes::Direction::Right)
            hero->SetDirectionRight();
        else
            hero->SetDirectionLeft();
        hero->State.Moveing = true;
    }
    StartCoroutine(Intro());
}

engine::Coroutine GameScene::Intro() {
    co_await engine::WaitForSeconds{kEntrySeconds};
    GameManager& game = Managers::Game();
    game.SetPause(false);
    if (CharacterController* hero = game.CharacterController.get()) {
        if (StatusBar* bar = hero->GetStatusBar()) bar->ShowStatusBar(false);
        hero->Play();
    }
    game.CanInputButton = true;
    // The departure gate stays open during the entry wait and closes as the hero starts to run.
    if (m_CurrentStage) m_CurrentStage->DepartureGate()->CloseGate();
}

bool GameScene::OnArrivalPortalAction() {
    GameManager& game = Managers::Game();
    // Input is taken away first and returns only in the next room's Intro, so the player cannot
    // steer during the exit.
    game.CanInputButton = false;
    engine::World& world = engine::Engine::Current().world();
    engine::GameObject* found = world.Find("OBJ_TreasureBox");
    // A missing box is merely logged; the room still counts as cleared and the flow goes on.
    if (TreasureBox* box = found ? found->GetComponent<TreasureBox>() : nullptr)
        box->OpenTreasureBox();
    else
        Log::Show("FindWithTag Treasure 못 찾음", Log::ColorType::Green);
    if (CharacterController* hero = game.CharacterController.get()) hero->SetGateInState();
    AwardClearedStage();
    // Saving follows the award, so that the points and the record just set are already in place.
    game.SaveGame();
    StartCoroutine(LeaveRoom());
    return true;
}

void GameScene::AwardClearedStage() {
    GameManager& game = Managers::Game();
    const GSSO_StageData& tables = Database::Instance()->StageData;
    // An episode outside the table throws here, whereas a stage index past the end of its list
    // just earns no points.
    const auto& stageIDs = tables.epsodieDataList.at(static_cast<std::size_t>(game.CurrentEpisode())).stageIDs;
    const auto index = static_cast<std::size_t>(game.StageIndex);
    if (const StageData* stage = index < stageIDs.size() ? tables.FindStage(stageIDs[index]) : nullptr) {
        int& runPoints = game.PlayingGameTotalTreasure()[EnumTypes::TreasureType::PowerPoint];
        // The points go to both the run's tally and the player's total. Saturating addition holds
        // each at its limit instead of letting it overflow.
        runPoints = engine::SaturatingAdd(runPoints, stage->powerPoint);
        game.SetPowerPoint(engine::SaturatingAdd(game.PowerPoint(), stage->powerPoint));
    }
    // The award above needs the index of the room just cleared, so the step comes after it. From
    // here on the index equals the number of rooms cleared: 1 after the first.
    game.StageIndex += 1;

    // A record from an older save may hold fewer episodes than the table.
    std::vector<int> best = game.BestStage();
    const auto episode = static_cast<std::size_t>(game.CurrentEpisode());
    // With two entries and episode 2, the list grows to three and the new entry is 0, so the first
    // clear there sets a record.
    if (best.size() <= episode) best.resize(episode + 1);
    // Only a better result is stored and reported: with a best of 5, clearing the fifth room again
    // changes nothing, while the sixth reports 6.
    if (best[episode] < game.StageIndex) {
        best[episode] = game.StageIndex;
        Managers::GamesServices().ReportLeaderboard(
            GamesServicesIds::leaderboard_stageranking, game.StageIndex, [](bool success) {
                Log::Show(std::string("리더보드 : ") + (success ? "True" : "False"), Log::ColorType::Green);
            });
    }
    game.SetBestStage(std::move(best));
}

engine::Coroutine GameScene::LeaveRoom() {
    // The two waits add up to 0.8 + 0.7 = 1.5 s between reaching the gate and the start of the
    // fade-out.
    co_await engine::WaitForSeconds{kGateCloseSeconds};
    if (m_CurrentStage) m_CurrentStage->ArrivalGate()->CloseGate();
    co_await engine::WaitForSeconds{kAfterGateCloseSeconds};
    SendStageClear();
    Fade(false, [this] { AfterRoom(); });
}

void GameScene::SendStageClear() {
    const GameManager& game = Managers::Game();
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    // Episode 0 sends the tutorial events and all others share the Ep1 ones. The index has already
    // been advanced, so clearing the first room sends 1.
    if (game.CurrentEpisode() == 0) {
        analytics.LogEvent_Funnel3_Tutorial_Clear(game.StageIndex);
        analytics.LogEvent_Ep0_Tutorial_Clear(game.StageIndex);
    } else {
        analytics.LogEvent_Funnel5_Ep1_Stage_Clear(game.StageIndex);
        analytics.LogEvent_Ep1_Stage_Clear(game.StageIndex);
    }
}

void GameScene::AfterRoom() {
    GameManager& game = Managers::Game();
    if (game.IsEpsoideClear()) {
        ClearEpisode();
        return;
    }
    UI_HealingPopup* healing = IsHealingOffered(engine::Engine::Current().random().Range(1, 101))
                                   ? Managers::UI().ShowPopupUI<UI_HealingPopup>()
                                   : nullptr;
    if (healing)
        healing->ClosePopupAction.Add(*this, [this] {
            // An offer counts towards its limit when it is closed, not when it is shown, and
            // closing it is also what starts the next room.
            Managers::Game().HealingPopupShowCount += 1;
            StartCoroutine(NextRoom());
        });
    const auto& adStages = Database::Instance()->GameData.ADStage;
    if (std::ranges::find(adStages, game.StageIndex) != adStages.end()) AdsManager::Instance()->ShowInterstitialAd();
    // With an offer open, its close action starts the next room; starting it here too would build
    // two rooms.
    if (!healing) StartCoroutine(NextRoom());
}

void GameScene::ClearEpisode() {
    GameManager& game = Managers::Game();
    Managers::UI().ShowPopupUI<UI_GameResultPopup>();
    // Replaying an earlier episode leaves the furthest episode reached where it is.
    game.SetBestEpisode(std::max(game.BestEpisode(), game.CurrentEpisode() + 1));
    // This must follow the line above. Clearing episode 2 with a best of 2 makes both 3; replaying
    // episode 1 with a best of 3 keeps the best and moves the player on to 3.
    game.SetCurrentEpisode(game.BestEpisode());
    game.StageIndex = 0;
}

engine::Coroutine GameScene::NextRoom() {
    if (m_CurrentStage) engine::Engine::Current().world().Destroy(m_CurrentStage->gameObject());
    // The old room and its gates must be gone before the next room looks for its gates.
    co_await engine::NextFrame{};
    // CreateStage has already asked for the lobby when it fails, so there is nothing left to do
    // here.
    if (!CreateStage()) co_return;
    // The same hero goes on from room to room, so it is only moved to the new departure gate,
    // before the fade-in shows the room.
    if (CharacterController* hero = Managers::Game().CharacterController.get())
        hero->transform().SetPosition(m_CurrentStage->DepartureGate()->BottomPosition());
    Fade(true, [this] {
        StartGameIntro();
        Managers::GamesServices().CheckUnlockAchievementStageClear();
    });
}

bool GameScene::IsHealingOffered(int roll) const {
    const GameManager& game = Managers::Game();
    const CharacterController* hero = game.CharacterController.get();
    if (!hero) return false;
    const GSSO_GameData& settings = Database::Instance()->GameData;
    // Whole-number arithmetic, so that 30 % of 100 is 30 and a hero at exactly 30 HP qualifies.
    const int threshold = PercentOf(settings.healingPlayeBelowHpPercent, hero->MaxHp);
    // All three conditions must hold: offers left in this run, a lucky roll, and HP at or below
    // the threshold. With a probability of 30, a roll of 30 passes and 31 does not.
    return game.HealingPopupShowCount < settings.healingShowCount && settings.healingShowProbability >= roll &&
           threshold >= hero->HP();
}

void GameScene::OnGameOver() {
    Managers::Game().IsGameOver = true;
    StartCoroutine(GameOverAfterOneSecond());
}

engine::Coroutine GameScene::GameOverAfterOneSecond() {
    GameManager& game = Managers::Game();
    // Decided at the moment of death, before the wait, so later changes to these values do not
    // alter the outcome. With a StartReviveNumber of 3, a death at index 2 goes straight to the
    // result, and one at index 3 gets the offer unless a revive was already used.
    const bool mayRevive = !game.IsRevive && game.StageIndex >= Database::Instance()->GameData.StartReviveNumber;
    co_await engine::WaitForSeconds{kGameOverSeconds};
    if (!mayRevive) {
        Managers::UI().ShowPopupUI<UI_GameResultPopup>();
        co_return;
    }
    game.SaveGame();
    Managers::UI().ShowPopupUI<UI_RevivePopup>();
}

/*
 * Plays a run of the game by itself and reports how it went. Create or CreateForRoom puts the
 * player on an object that outlives scene changes; after that Update does the work of each frame,
 * walking the menus, answering popups, following the hero from room to room and clicking the run
 * screen's buttons. Progress renews m_lastProgress, and a run that goes too long without any ends
 * as stuck. End writes the summary, then quits or, for a run begun in the menus, leaves Update to
 * wait for the lobby.
 */
#include "game/autoplay/AutoPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterSnapshot.h"
#include "game/core/Managers.h"
#include "game/core/scenes/GameScene.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/world/AbsBaseStage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

double Now() { return engine::Engine::Current().clock().time; }

double Rounded(double seconds) { return std::round(seconds * 100) / 100; }

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// The game's managers and tables, as the first scene would make them, with the terminal kept
// for the player's lines.
void PrepareGame() {
    engine::Engine::Current().logger().SetTerminal(false);
    Managers::Initialized();
}

}  // namespace

// The trial has to start first, because the episode handed to Create is the one current after it.
AutoPlayer* AutoPlayer::CreateForRoom(int roomID, std::string& problem) {
    PrepareGame();
    if (!Managers::Game().StartRoomTrial(roomID, problem)) return nullptr;
    return Create(Managers::Game().CurrentEpisode(), problem);
}

AutoPlayer* AutoPlayer::Create(int episode, std::string& problem) {
    engine::Engine& engine = engine::Engine::Current();
    PrepareGame();
    const auto& episodes = Database::Instance()->StageData.epsodieDataList;
    if (episode < 0 || episode >= static_cast<int>(episodes.size())) {
        problem = "there is no episode " + std::to_string(episode) + " (the table has " +
                  std::to_string(episodes.size()) + ")";
        return nullptr;
    }
    Managers::Game().SetCurrentEpisode(episode);
    engine::GameObject& object = engine.world().CreateObject("@AutoPlayer");
    engine.world().DontDestroyOnLoad(object);
    AutoPlayer& player = object.AddComponent<AutoPlayer>();
    player.m_episode = episode;
    // Starting at the present count keeps the first Update from counting steps taken before the
    // player existed.
    player.m_stepsSeen = engine.clock().fixedStepCount;
    player.m_stages = static_cast<int>(episodes[static_cast<std::size_t>(episode)].stageIDs.size());
    return &player;
}

// Replaces the answers object whole, so call it before the run rather than during it.
void AutoPlayer::AnswerReviveWith(PopupAnswers::Revive revive) {
    m_answers = PopupAnswers(revive);
    PrepareServicesFor(revive);
}

void AutoPlayer::PrepareServicesFor(PopupAnswers::Revive revive) {
    // The lobby starts the adverts; a run started here starts them for the advert it will watch.
    if (revive == PopupAnswers::Revive::Ad) AdsManager::Instance();
}

void AutoPlayer::Update() {
    const std::uint64_t stepsNow = engine::Engine::Current().clock().fixedStepCount;
    // The exchange stores the new count and yields the old one. It comes before the early returns,
    // so steps spent in menus do not pile up for the pilot; a short frame can give 0.
    const int steps = static_cast<int>(stepsNow - std::exchange(m_stepsSeen, stepsNow));
    if (m_result != Result::Playing) {
        if (m_walker) AwaitLobby();
        return;
    }
    if (!m_scene && MenuWalker::InMenus()) {
        WalkMenus();
        return;
    }
    m_answers.Update();
    if (m_answers.ResultShown()) {
        // The result has to stay up for kResultFrames frames before the run ends, and that wait
        // must not count as being stuck.
        m_lastProgress = Now();
        if (++m_resultFrames >= kResultFrames) End(m_cleared >= m_stages ? Result::Cleared : Result::Died);
        return;
    }

    if (!m_scene) m_scene = gameObject().world().FindObjectOfType<GameScene>();
    const CharacterController* hero = Managers::Game().CharacterController.get();
    if (m_scene && hero) FollowRooms(*m_scene, *hero);
    const AbsBaseStage* room = m_room.get();
    if (room && hero && m_pilot) {
        const CharacterSnapshot seen = hero->Snapshot();
        // Judged before any press, since this can end the run, mark the room as cleared or find
        // the hero dead, and in those cases no button is pressed this frame.
        Judge(*room, seen);
        if (m_result == Result::Playing && !m_arrived && !m_dead) {
            // The pilot is asked before the rope, so it gets this frame's steps even when the rope
            // takes the press.
            const RoomPilot::Press press = m_pilot->Decide(seen, steps, StepNext());
            switch (m_rope->Decide(seen, engine::Time::deltaTime())) {
                case RopeSwing::Press::Rope: engine::Engine::Current().eventSystem().Click(m_rope->Button()); break;
                case RopeSwing::Press::Jump: PressControl(RoomPilot::Press::Jump); break;
                case RopeSwing::Press::None:
                    // A jump goes before a skill, and a skill goes before an attack. When the
                    // pilot wants to jump, the caster is not even asked.
                    if (press == RoomPilot::Press::Jump || !PressSkill(seen, hero->MaxHp)) PressControl(press);
                    break;
            }
        }
    }
    if (m_result == Result::Playing && Now() - m_lastProgress > kStuckSeconds) {
        ReportRoom("stuck after");
        End(Result::Stuck);
    }
}

void AutoPlayer::FollowRooms(const GameScene& scene, const CharacterController& hero) {
    AbsBaseStage* room = scene.CurrentStage();
    if (!room || room == m_room.get()) return;
    m_room = room;
    m_roomID = room->RoomID;
    m_stage = Managers::Game().StageIndex;
    m_arrived = false;
    // The helpers are rebuilt for each room, and the pilot has to exist before the starting
    // distance is measured with it.
    m_pilot.emplace(*room, hero);
    m_rope.emplace(RopeSwing::ButtonOfRope());
    m_caster.emplace();
    m_roomStart = m_lastProgress = Now();
    m_nearest = m_pilot->Distance(hero.Snapshot());
}

void AutoPlayer::Judge(const AbsBaseStage& room, const CharacterSnapshot& hero) {
    // A dead hero waits for the revive or the result, which the popups decide.
    if (const bool dead = hero.hp <= 0; dead != m_dead) {
        m_dead = dead;
        ReportRoom(dead ? "died after" : "revived after");
    }
    if (m_dead) {
        m_lastProgress = Now();
        return;
    }
    if (!m_arrived && room.ArrivalGate()->isClear()) {
        // Set once per room and reset by FollowRooms, so a gate that stays clear adds only one to
        // m_cleared.
        m_arrived = true;
        ++m_cleared;
        ReportRoom("cleared in");
    }
    if (m_arrived) {
        // The scene closes the episode after its last room: the run is over.
        if (m_cleared >= m_stages && Managers::Game().StageIndex == 0) End(Result::Cleared);
        m_lastProgress = Now();
        return;
    }
    // Only a new nearest distance counts: after 12, moving to 15 and back to 13 renews nothing, so
    // a hero running to and fro still ends as stuck.
    const float distance = m_pilot->Distance(hero);
    if (distance < m_nearest) {
        m_nearest = distance;
        m_lastProgress = Now();
    }
}

void AutoPlayer::PressControl(RoomPilot::Press press) const {
    // This drives the player's controls, not the hero: it clicks the run screen's buttons
    // through the event system, as a finger would.
    engine::EventSystem& events = engine::Engine::Current().eventSystem();
    if (press == RoomPilot::Press::Jump) events.Click("JumpButton");
    if (press == RoomPilot::Press::Attack) events.Click("AttackButton");
}

// Returns whether a skill was chosen, not whether the click had an effect.
bool AutoPlayer::PressSkill(const CharacterSnapshot& seen, int maxHp) {
    const std::string_view button = m_caster->Decide(seen, maxHp);
    if (!button.empty()) engine::Engine::Current().eventSystem().Click(button);
    return !button.empty();
}

bool AutoPlayer::StepNext() const {
    // The next frame is taken to be as long as this one.
    const engine::Clock& clock = engine::Engine::Current().clock();
    // With a fixed step of 0.02, an accumulator of 0.005 and a frame of 0.016 make 0.021, so a
    // step is due. The tiny addition covers sums that fall just short through rounding.
    return clock.fixedAccumulator + clock.deltaTime + 1e-9 >= engine::Clock::fixedDeltaTime;
}

void AutoPlayer::WalkMenus() {
    // Made on the first frame in the menus. That it exists later tells Update and End that the run
    // began there.
    if (!m_walker) m_walker.emplace(m_episode, m_spends);
    // Keeps time spent in menus from counting against the room that follows.
    m_lastProgress = Now();
    if (engine::GameObject* widget = m_walker->Next()) engine::Engine::Current().eventSystem().Click(*widget);
    if (m_walker->outcome() == MenuWalker::Outcome::Locked) {
        Report("autoplay: episode " + std::to_string(m_episode) + " is locked in the lobby");
        End(Result::Stuck);
    }
}

void AutoPlayer::AwaitLobby() {
    // A person leaves the result by its button.
    if (m_answers.ResultShown()) engine::Engine::Current().eventSystem().Click("BackButton");
    // The time limit ends the program even if the lobby is never reached.
    if (MenuWalker::InLobby() || Now() - m_endedAt > kBackToLobbySeconds) engine::Engine::Current().Quit();
}

void AutoPlayer::Stop() {
    // A finished run already has its summary, so stopping it again must not write a second one.
    if (m_result != Result::Playing) return;
    ReportRoom("stuck after");
    End(Result::Stuck);
}

void AutoPlayer::Report(std::string_view line) const {
    // The length is passed because a string_view need not end in a null character; the flush lets
    // a reader on a pipe see each line at once.
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
    engine::Engine::Current().logger().Write(line);
}

void AutoPlayer::ReportRoom(std::string_view outcome) const {
    // Before the first room is entered there is nothing to name.
    if (m_roomID == 0) return;
    Report("autoplay: stage " + std::to_string(m_stage) + " room " + std::to_string(m_roomID) + " " +
           std::string(outcome) + " " + Seconds(Now() - m_roomStart));
}

void AutoPlayer::End(Result result) {
    // Leaving Playing is what keeps Update and Stop from ending the run again.
    m_result = result;
    // Indexed by the result's value, so the order must match the Result enumerators.
    static constexpr const char* kNames[] = {"playing", "cleared", "died", "stuck"};
    nlohmann::ordered_json summary;
    summary["episode"] = m_episode;
    summary["stagesCleared"] = m_cleared;
    summary["stages"] = m_stages;
    summary["result"] = kNames[static_cast<int>(result)];
    summary["gameSeconds"] = Rounded(Now());
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - m_wallStart;
    summary["wallSeconds"] = Rounded(wall.count());
    summary["saveFailures"] = Managers::Instance() ? Managers::Game().SaveFailures() : 0;
    summary["revived"] = m_answers.revived();
    summary["healed"] = m_answers.healed();
    Report(summary.dump());
    // Starts the time limit that AwaitLobby checks.
    m_endedAt = Now();
    // From the menus, the walk goes on back to the lobby.
    if (!m_walker) engine::Engine::Current().Quit();
}

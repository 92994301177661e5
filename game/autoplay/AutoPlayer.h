#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/autoplay/MenuWalker.h"
#include "game/autoplay/PopupAnswers.h"
#include "game/autoplay/RoomPilot.h"
#include "game/autoplay/RopeSwing.h"
#include "game/autoplay/SkillCaster.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AbsBaseStage;
class GameScene;

// The automatic player. It plays a run of an episode as a person would: it presses the
// player's jump and attack controls, never the hero itself, deciding from what the hero can
// sense of the room (a RoomPilot per room), and its skill buttons when a skill helps (SkillCaster). It writes one line per room cleared or failed and,
// when the run ends, a summary line of JSON, to the terminal and the log; then it ends the
// program. It answers the popups of the run (PopupAnswers); the run ends once the result popup
// is up. A room in which the hero gets no nearer to the arrival gate for kStuckSeconds of
// game time ends the run as stuck.
//
// Started in the title or the lobby, it first walks through them to the run (see MenuWalker),
// and after the run it goes on until the lobby is back (or kBackToLobbySeconds have passed),
// so that one command goes round the whole loop.
class AutoPlayer final : public engine::Component {
public:
    enum class Result { Playing, Cleared, Died, Stuck };
    static constexpr float kStuckSeconds = 20;
    static constexpr float kBackToLobbySeconds = 30;

    // A player on a persistent object for the run of `episode`, which the next game scene plays;
    // null (and the reason) when the episode table has no such episode. The terminal then shows
    // the player's lines only.
    static AutoPlayer* Create(int episode, std::string& problem);
    // A player for a trial run of the room `roomID` alone, in the room's episode (see
    // GameManager::StartRoomTrial); null (and the reason) when the table has no such room.
    static AutoPlayer* CreateForRoom(int roomID, std::string& problem);

    // In the lobby before the run it spends first (see ShopSpender).
    void SpendBetweenRuns() { m_spends = true; }
    Result result() const { return m_result; }
    // How it answers the revive offer (by default it declines).
    void AnswerReviveWith(PopupAnswers::Revive revive);
    // What the game needs for that answer, as the player prepares it (a replay of its run too).
    static void PrepareServicesFor(PopupAnswers::Revive revive);
    // Ends a run still going as stuck (the program is closing).
    void Stop();

    void Update() override;

private:
    // Takes over the room the scene has put up, if it is another one.
    void FollowRooms(const GameScene& scene, const CharacterController& hero);
    // The room's outcome, once it has one.
    void Judge(const AbsBaseStage& room, const CharacterSnapshot& hero);
    void PressControl(RoomPilot::Press press) const;
    // A skill button instead, when the skill caster has one to press.
    bool PressSkill(const CharacterSnapshot& seen, int maxHp);
    // Whether the next frame runs a physics step.
    bool StepNext() const;
    void Report(std::string_view line) const;
    void ReportRoom(std::string_view outcome) const;
    void End(Result result);
    // Before the run: the title's and the lobby's clicks.
    void WalkMenus();
    // After a run that began in the menus: the program ends once the lobby is back.
    void AwaitLobby();

    // Once the result popup is up, the run ends after this many frames (a person reads it).
    static constexpr int kResultFrames = 60;

    int m_episode = 0;
    int m_stages = 0;
    int m_cleared = 0;
    Result m_result = Result::Playing;
    engine::Weak<GameScene> m_scene;
    engine::Weak<AbsBaseStage> m_room;
    int m_roomID = 0;
    int m_stage = 0;  // the room's stage index
    std::optional<RoomPilot> m_pilot;
    std::optional<RopeSwing> m_rope;
    std::optional<SkillCaster> m_caster;
    double m_roomStart = 0;     // game time
    double m_lastProgress = 0;  // game time of the last room or the hero's last step nearer the gate
    float m_nearest = 0;
    bool m_arrived = false;     // at the room's arrival gate
    bool m_dead = false;        // the hero lies dead, waiting for the revive or the result
    int m_resultFrames = 0;     // frames the result popup has been up
    PopupAnswers m_answers;
    std::uint64_t m_stepsSeen = 0;  // physics steps at the last frame
    std::optional<MenuWalker> m_walker;  // while the run began in the menus
    bool m_spends = false;
    double m_endedAt = 0;                // game time of the run's end
    std::chrono::steady_clock::time_point m_wallStart = std::chrono::steady_clock::now();
};

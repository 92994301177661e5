#include "AutoPlayTest.h"

#include "game/GameTypes.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kTimeLimit = 60;  // game seconds for a room's run, its entry and exit included

class RoomVerificationTest : public AutoPlayTest {
protected:
    // The rooms of the table, or those the stages of `episode` draw from.
    std::vector<RoomData> Rooms(std::optional<int> episode = std::nullopt) {
        engine::Engine tables(Options());
        RegisterGameTypes(tables);
        const GSSO_StageData& stages = Database::Instance()->StageData;
        if (!episode) return stages.roomDataList;
        std::set<int> ids;
        for (const int stage : stages.epsodieDataList.at(static_cast<std::size_t>(*episode)).stageIDs)
            for (const int room : stages.FindRoomGroup(stages.FindStage(stage)->roomGroup)->roomList) ids.insert(room);
        std::vector<RoomData> rooms;
        for (const int id : ids) rooms.push_back(*stages.FindRoom(id));
        return rooms;
    }

    // A run of the room alone, the automatic player playing with `equipped` as its skills; a
    // failure when it is not cleared in time, saying how the run ended.
    void ExpectCleared(const RoomData& room, const std::vector<int>& equipped = {}) {
        engine::Engine engine(Options());
        engine.logger().SetCapture(true);
        RegisterGameTypes(engine);
        std::string problem;
        const AutoPlayer* player = AutoPlayer::CreateForRoom(room.ID, problem);
        ASSERT_NE(player, nullptr) << problem;
        if (!equipped.empty()) Managers::Game().SetEquippedSkills(equipped);
        ASSERT_TRUE(engine.LoadSceneNow("GameScene"));
        const bool over = PlayUntilOver(engine, kTimeLimit);
        if (over && player->result() == AutoPlayer::Result::Cleared) return;
        std::string said = "still playing";
        for (const std::string& line : engine.logger().captured())
            if (line.starts_with("autoplay: ")) said = line;
        ADD_FAILURE() << "room " << room.ID << " (" << room.roomName << ") is not cleared within " << kTimeLimit
                      << " s" << (equipped.empty() ? "" : " with skill " + std::to_string(equipped.front())) << ": "
                      << said;
    }
};

// Every room of the table, each on its own in a run of its own, is cleared by the automatic
// player, the real hero and the real physics within the time limit.
TEST_F(RoomVerificationTest, EveryRoomOfTheTableIsClearedByTheAutomaticPlayer) {
    const std::vector<RoomData> rooms = Rooms();
    ASSERT_FALSE(rooms.empty());
    for (const RoomData& room : rooms) ExpectCleared(room);
}

// Casting a skill where it helps never costs a room: each active skill in the first button, every
// room of the first episode.
TEST_F(RoomVerificationTest, EveryRoomOfTheFirstEpisodeIsClearedWithEachActiveSkill) {
    const std::vector<RoomData> rooms = Rooms(1);
    ASSERT_FALSE(rooms.empty());
    for (const int skill : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110})
        for (const RoomData& room : rooms) ExpectCleared(room, {skill, 0, 0, 0});
}

}  // namespace

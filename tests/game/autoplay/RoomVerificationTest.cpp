#include "AutoPlayTest.h"

#include "game/GameTypes.h"

#include <string>
#include <vector>

namespace {

constexpr double kTimeLimit = 60;  // game seconds for a room's run, its entry and exit included

// Every room of the table, each on its own in a run of its own, is cleared by the automatic
// player, the real hero and the real physics within the time limit.
TEST_F(AutoPlayTest, EveryRoomOfTheTableIsClearedByTheAutomaticPlayer) {
    std::vector<RoomData> rooms;
    {
        engine::Engine tables(Options());
        RegisterGameTypes(tables);
        rooms = Database::Instance()->StageData.roomDataList;
    }
    ASSERT_FALSE(rooms.empty());
    for (const RoomData& room : rooms) {
        engine::Engine engine(Options());
        engine.logger().SetCapture(true);
        RegisterGameTypes(engine);
        const AutoPlayer& player = PlayRoomAlone(engine, room.ID);
        const bool over = PlayUntilOver(engine, kTimeLimit);
        if (over && player.result() == AutoPlayer::Result::Cleared) continue;
        std::string said = "still playing";
        for (const std::string& line : engine.logger().captured())
            if (line.starts_with("autoplay: ")) said = line;
        ADD_FAILURE() << "room " << room.ID << " (" << room.roomName << ") is not cleared within " << kTimeLimit
                      << " s: " << said;
    }
}

}  // namespace

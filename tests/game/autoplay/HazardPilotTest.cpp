#include "AutoPlayTest.h"

#include "game/GameTypes.h"

#include <algorithm>
#include <limits>

namespace {

// Through the rooms of spikes the automatic player times its jumps so that no spike touches
// the hero (in the rooms without monsters, nothing else hurts him), and on its way it smashes
// the urns the sword reaches.
TEST_F(AutoPlayTest, ThePlayerClearsTheSpikedRoomsUnhurtAndBreaksWhatItPasses) {
    struct Case {
        int room;
        const char* what;
        bool unhurt;
        int urnsAtLeast;
    };
    for (const Case c : {Case{1002, "thorns in the tutorial", true, 0}, Case{2001, "rows of thorns", true, 1},
                         Case{2002, "timed spikes", true, 0}, Case{1005, "timed spikes and a slime", false, 1},
                         Case{1003, "slimes and an urn", false, 1}}) {
        engine::Engine engine(Options());
        engine.logger().SetCapture(true);
        RegisterGameTypes(engine);
        const AutoPlayer& player = PlayRoomAlone(engine, c.room);
        int lowest = std::numeric_limits<int>::max(), full = 0;
        while (!engine.quitRequested() && engine.clock().time < 60) {
            engine.RunFrame(1.0 / 60.0);
            if (const CharacterController* hero = Managers::Game().CharacterController.get()) {
                lowest = std::min(lowest, hero->HP());
                full = hero->MaxHp;
            }
        }
        EXPECT_EQ(player.result(), AutoPlayer::Result::Cleared) << c.what;
        if (c.unhurt) {
            EXPECT_EQ(lowest, full) << c.what;
        }
        EXPECT_GE(Managers::Game().Achieve().OpenJarsCount, c.urnsAtLeast) << c.what;
    }
}

}  // namespace

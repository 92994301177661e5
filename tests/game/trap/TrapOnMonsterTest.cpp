#include "../monster/MonsterTest.h"

namespace {

// The traps' colliders carry the "Trap" tag: a monster walking into spikes dies there, at once,
// through the monsters' own contact rule.
TEST_F(MonsterTest, AMonsterWalkingIntoSpikesDies) {
    Target({-8, 0});
    float x = 0;
    for (const char* trap : {"World/Thorn", "World/AutoTrap"}) {
        Managers::Resource().Instantiate(trap)->transform.SetPosition({x + 2, 0, 0});
        Monster& slime = Spawn("Slime", {x, 0}, 1);
        EXPECT_GE(SecondsUntil([&] { return slime.CurrentState() == MonsterState::Dead; }, 5), 0) << trap;
        x += 10;  // clear of the fallen one
    }
}

}  // namespace

/*
 * Asks MonsterThreats what a running hero should do about one spawned Ogre, varying the hero's
 * place and HP, the monster's state and whether a swing is already requested. One Ogre serves all
 * the cases and is killed at the end.
 */
#include "../monster/MonsterTest.h"
#include "game/autoplay/MonsterThreats.h"

namespace {

class MonsterThreatsTest : public MonsterTest {
protected:
    static HeroModel::Pose Running(float x) {
        HeroModel::Pose pose;
        pose.x = x;
        pose.face = 1;
        pose.mode = HeroModel::Mode::Run;
        return pose;
    }
};

TEST_F(MonsterThreatsTest, StrikeWhatCanBeHurtAndJumpOverAGuardedOneWhenLow) {
    Monster& ogre = Spawn("Ogre", {2, 0}, -1);
    RunFrames(2);
    const MonsterThreats threats(100);
    using Answer = MonsterThreats::Answer;
    struct Case {
        const char* what;
        float heroX;
        MonsterState state;
        int hp;
        bool requested;
        Answer answer;
    };
    // Low HP alone does not bring a jump: at 10 HP an idle Ogre is still attacked. During the
    // wind-up, 40 HP gives Attack and 20 gives Jump, so the switch lies between them.
    for (const Case c : {
             Case{"out of reach", -3, MonsterState::Moving, 100, false, Answer::None},
             Case{"calm, in reach", 0.6f, MonsterState::Moving, 100, false, Answer::Attack},
             Case{"calm, the hero low", 0.6f, MonsterState::Idle, 10, false, Answer::Attack},
             Case{"winding up, the hero fit", 0.6f, MonsterState::AttackReady, 100, false, Answer::Attack},
             Case{"winding up, the hero a third down", 0.6f, MonsterState::AttackReady, 40, false, Answer::Attack},
             Case{"winding up, the hero low", 0.6f, MonsterState::AttackReady, 20, false, Answer::Jump},
             Case{"slamming, the hero low", 0.6f, MonsterState::Attack, 20, false, Answer::Jump},
             Case{"mid-swing", 0.6f, MonsterState::Moving, 100, true, Answer::None},
         }) {
        // No frame runs between this change and the question, so the Ogre cannot leave the forced
        // state first.
        ogre.ChangeState(c.state);
        HeroModel::Pose pose = Running(c.heroX);
        pose.requested = c.requested;
        EXPECT_EQ(threats.Facing(pose, c.hp), c.answer) << c.what;
    }
    ogre.DeadState();
    RunFrame();
    EXPECT_EQ(threats.Facing(Running(0.6f), 100), Answer::None) << "dead";
}

}  // namespace

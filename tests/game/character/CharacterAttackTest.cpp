/*
 * Drives the hero's attacks and checks the combo's timing, the damage and knockback of each hit,
 * and the state an attack leads to. Most tests press the attack button, then wait on the
 * animator's normalized time or on the hero's state, while a TrainingDummy records the hits it
 * takes. The state is read in two ways: CurrentMovementState gives the one last asked for, and In
 * the one being played, which may follow a frame later.
 */
#include "HeroTest.h"
#include "TrainingDummy.h"

#include "engine/anim/Animator.h"
#include "game/character/BasicAttackFX.h"
#include "game/character/CharacterStat.h"
#include "game/core/Hash.h"

namespace {

using Dummy = TrainingDummy;

class CharacterAttackTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        hero = &Hero();
    }
    const engine::Animator& animator() { return *hero->Animator(); }
    float Time() { return animator().currentState().normalizedTime; }
    bool Playing(int animatorState) { return animator().currentState().shortNameHash == animatorState; }
    // Waits until the animator plays `animatorState` at `time` or later.
    bool UntilAt(int animatorState, float time) {
        // The state is compared before the time, so that a late time left over from another
        // animation does not end the wait early.
        return RunUntil([&] { return Playing(animatorState) && Time() >= time; }, 120);
    }
    // A monster standing in reach ahead of the hero.
    Dummy& Monster() {
        engine::GameObject& monster = Create("Monster");
        monster.tag = std::string(Tag::TAG_MONSTER);
        monster.layer = 6;
        // The place is worked out once from where the hero stands at this call, so a test calls
        // this before the hero runs on. The offset is toward +x, ahead of a hero facing right.
        monster.transform.localPosition = At(*hero) + engine::Vec3{1.0f, 0.7f, 0};
        auto& box = monster.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.6f, 1.2f});
        box.SetTrigger(true);
        return monster.AddComponent<Dummy>();
    }

    CharacterController* hero = nullptr;
};

TEST_F(CharacterAttackTest, OnePressSwingsOnceAndTheHeroRunsOn) {
    hero->AttackButtonClick();
    RunFrame();
    EXPECT_TRUE(In(*hero, MovementStates::GroundAttack));
    EXPECT_TRUE(hero->State.GroundAttackPhase_1);
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::Moveing); }, 60));
    EXPECT_FALSE(hero->State.GroundAttackPhase_1);
}

// The buffer windows of the three steps: late in the first, any time in the second, only at
// the very end of the third.
TEST_F(CharacterAttackTest, PressesAreBufferedOnlyInsideEachStepsWindow) {
    hero->AttackButtonClick();
    ASSERT_TRUE(UntilAt(Hash::Animator_GroundAttack, 0.3f));
    // Guards the test itself: if a frame had carried the swing past 0.35, the press below would no
    // longer show that an early one is lost.
    ASSERT_LT(Time(), 0.35f);
    hero->AttackButtonClick();  // too early: lost
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::Moveing); }, 60));

    hero->AttackButtonClick();
    ASSERT_TRUE(UntilAt(Hash::Animator_GroundAttack, 0.4f));
    hero->AttackButtonClick();
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::GroundAttack2nd); }, 60));
    // One frame into the second step is enough for a press to count, while the first step lost a
    // press made at 0.3.
    RunFrame();
    hero->AttackButtonClick();  // at once: kept
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::GroundAttack3nd); }, 60));

    ASSERT_TRUE(UntilAt(Hash::Animator_GroundAttack3nd, 0.5f));
    hero->AttackButtonClick();  // too early in the finisher: lost
    ASSERT_TRUE(RunUntil([&] { return !In(*hero, MovementStates::GroundAttack3nd); }, 60));
    EXPECT_TRUE(In(*hero, MovementStates::Moveing) || hero->CurrentMovementState() == MovementStates::Moveing);

    // Round again to the finisher, this time pressing late in it: the combo starts over.
    hero->AttackButtonClick();
    ASSERT_TRUE(UntilAt(Hash::Animator_GroundAttack, 0.4f));
    hero->AttackButtonClick();
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::GroundAttack2nd); }, 60));
    hero->AttackButtonClick();
    // The finisher lost a press at 0.5 above; at 0.82 it is kept and leads back to the first
    // swing, not to a fourth step.
    ASSERT_TRUE(UntilAt(Hash::Animator_GroundAttack3nd, 0.82f));
    hero->AttackButtonClick();
    ASSERT_TRUE(RunUntil([&] { return !In(*hero, MovementStates::GroundAttack3nd); }, 60));
    // Leaving the finisher and entering the next swing need not fall in the same frame, so one
    // more is run before looking.
    RunFrame();
    EXPECT_TRUE(In(*hero, MovementStates::GroundAttack));
}

TEST_F(CharacterAttackTest, TheAttackSpeedStatSetsTheSwingSpeed) {
    hero->GetCharacterStat()->AttackSpeed.SetValue(1.5f);
    hero->AttackButtonClick();
    RunFrames(2);
    EXPECT_FLOAT_EQ(animator().currentState().speed, 1.5f);
}

// A step that ends with no ground below gives a fall, except the finisher, which asks for the
// run (and the run then finds no ground).
TEST_F(CharacterAttackTest, AStepEndingInTheAirFallsExceptTheFinisher) {
    engine::BoxCollider2D& floor = *world().Find("Floor")->GetComponent<engine::BoxCollider2D>();
    // The top of this floor is at -5.5 + 0.5 = -5. It catches the hero once the first floor is
    // switched off, so that the finisher can be tried from solid ground as well.
    engine::BoxCollider2D& lower = Block("LowerFloor", {10, -5.5f}, {40, 1});
    hero->AttackButtonClick();
    RunFrames(3);
    floor.SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return !In(*hero, MovementStates::GroundAttack); }, 60));
    EXPECT_TRUE(In(*hero, MovementStates::Falling));

    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::Moveing); }, 240));
    // The finisher is asked for directly, as only its ending matters here and not the two steps
    // that lead to it.
    hero->SetState(MovementStates::GroundAttack3nd);
    RunFrames(3);
    ASSERT_TRUE(In(*hero, MovementStates::GroundAttack3nd));
    lower.SetEnabled(false);
    // Waits on the requested state rather than with In, because the run lasts only until it
    // notices the missing ground and could be gone before In showed it.
    ASSERT_TRUE(RunUntil([&] { return hero->CurrentMovementState() != MovementStates::GroundAttack3nd; }, 60));
    EXPECT_EQ(hero->CurrentMovementState(), MovementStates::Moveing);
}

TEST_F(CharacterAttackTest, OnlyTheFinisherKnocksBackAndShowsTheBigSpark) {
    Dummy& dummy = Monster();
    hero->AttackButtonClick();
    ASSERT_TRUE(UntilAt(Hash::Animator_GroundAttack, 0.4f));
    hero->AttackButtonClick();
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::GroundAttack2nd); }, 60));
    hero->AttackButtonClick();
    // The presses above queue all three steps, so the hits arrive in combo order: index 0 and 1
    // from the first two swings, index 2 from the finisher.
    ASSERT_TRUE(RunUntil([&] { return dummy.hits.size() >= 3; }, 120));
    const int power = hero->GetCharacterStat()->AttackPower.GetValue();
    EXPECT_EQ(dummy.hits[0].amount, power);
    EXPECT_FALSE(dummy.hits[0].knockback);
    EXPECT_FALSE(dummy.hits[1].knockback);
    EXPECT_TRUE(dummy.hits[2].knockback);

    const BasicAttackFX* spark = world().FindObjectOfType<BasicAttackFX>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->effectType(), BasicAttackFX::FX::Attack_3);
    EXPECT_NEAR(spark->transform().position().x, dummy.transform().position().x, 0.01f);
}

// The skills' hits: each request's damage, and its knockback, some of which keep what the hit
// before left.
TEST_F(CharacterAttackTest, EachRequestHitsWithItsOwnDamageAndKnockback) {
    // Negative, so it cannot be mistaken for a real damage in the table, where 0 is a valid value.
    // It is swapped for the stat's value when compared.
    constexpr int kPower = -1;  // the hero's attack power
    const struct {
        // The earlier request sets up the knockback that a later one may inherit: GroundAttack3nd
        // leaves it on and Moveing leaves it off. ActiveSkil_1 has a row after each and gives
        // true, then false, so it keeps what it finds. Skill_ThreeStepSlash turns it on by itself,
        // and Skill_BackDash turns it off.
        MovementStates before, request;
        bool spinning;
        int damage;
        bool knockback;
    } cases[] = {
        {MovementStates::GroundAttack3nd, MovementStates::Moveing, false, kPower, false},
        {MovementStates::Moveing, MovementStates::GroundAttack3nd, false, kPower, true},
        {MovementStates::GroundAttack3nd, MovementStates::ActiveSkil_1, false, 35, true},
        {MovementStates::Moveing, MovementStates::ActiveSkil_1, false, 35, false},
        {MovementStates::GroundAttack3nd, MovementStates::ActiveSkil_2, false, 30, true},
        {MovementStates::Moveing, MovementStates::Skill_ThreeStepSlash, false, 20, true},
        {MovementStates::Moveing, MovementStates::Skill_SpinningAttack, true, 15, true},
        {MovementStates::Moveing, MovementStates::Skill_SpinningAttack, false, 15, false},
        {MovementStates::GroundAttack3nd, MovementStates::Skill_SpinningAttack, false, 15, true},
        {MovementStates::GroundAttack3nd, MovementStates::Skill_Defense, false, 0, true},
        {MovementStates::GroundAttack3nd, MovementStates::Skill_BackDash, false, kPower, false},
    };
    Dummy& dummy = Monster();
    auto& monster = *dummy.gameObject().GetComponent<engine::BoxCollider2D>();
    const int power = hero->GetCharacterStat()->AttackPower.GetValue();
    for (const auto& c : cases) {
        dummy.hits.clear();
        for (const MovementStates request : {c.before, c.request}) {
            // The flag is raised only for the request under test, so the hit before it is not
            // affected. With it, Skill_SpinningAttack knocks back even after Moveing; without it,
            // the earlier knockback is kept.
            hero->State.SpinningAttack = request == c.request && c.spinning;
            hero->SetState(request);
            // The hit is handed straight to the handler and no frame runs inside the loop, so
            // neither animation nor physics can add hits. It also means the damage follows the
            // requested state at once.
            hero->OnAttackSpineTriggerEnter2D(monster, EnumTypes::CharacterColliderType::SpineAttack);
        }
        // One hit for the earlier request and one for the request under test; only the second is
        // compared with the table.
        ASSERT_EQ(dummy.hits.size(), 2u);
        EXPECT_EQ(dummy.hits[1].amount, c.damage == kPower ? power : c.damage) << static_cast<int>(c.request);
        EXPECT_EQ(dummy.hits[1].knockback, c.knockback) << static_cast<int>(c.request);
    }
}

TEST_F(CharacterAttackTest, AJumpAttackPassesABridgeAndLandsRunning) {
    engine::BoxCollider2D& bridge = Block("Bridge", {3.5f, 2}, {3, 0.2f});
    bridge.gameObject().tag = std::string(Tag::TAG_ONEWAY_BRIDGE);
    hero->JumpButtonClick();
    RunFrames(4);
    hero->AttackButtonClick();
    RunFrame();
    EXPECT_TRUE(In(*hero, MovementStates::JumpAttack));
    // Remembers a slide seen at any check, since one that came and went before the landing would
    // not show in the final state.
    bool slid = false;
    ASSERT_TRUE(RunUntil([&] {
        slid = slid || In(*hero, MovementStates::WallSliping);
        return In(*hero, MovementStates::Moveing);
    }, 180));
    EXPECT_FALSE(slid);
}

TEST_F(CharacterAttackTest, AWallAttackSlashesAndGoesBackToTheSlide) {
    // Spans x 4 to 5 and y 0 to 12, high enough that the jump meets its side and not its top.
    Block("Pillar", {4.5f, 6}, {1, 12});
    hero->JumpButtonClick();
    ASSERT_TRUE(RunUntil([&] { return In(*hero, MovementStates::WallSliping); }, 60));
    hero->AttackButtonClick();
    RunFrame();
    EXPECT_TRUE(In(*hero, MovementStates::WallAttack));
    ASSERT_TRUE(RunUntil([&] { return !In(*hero, MovementStates::WallAttack); }, 60));
    // The slash may end close to the ground, where the slide has already turned into the run, so
    // both states are accepted.
    EXPECT_TRUE(In(*hero, MovementStates::WallSliping) || In(*hero, MovementStates::Moveing));
    EXPECT_GE(hero->GetVelocity().y, -2.05f);  // still held to the slide
}

}  // namespace

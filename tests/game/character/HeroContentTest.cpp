// The hero's skeleton, animator and effects as the game ships them: they load cleanly, every
// state the game steers the hero into plays an animation of the skeleton, each animation
// delivers the events the hero's states wait for (the weapon hit box's on and off, the end of
// a combo step, the end of the walk into a door) in order before its state ends, and the
// effects play and go as the hero's code expects.

#include "../GameTest.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/StringHash.h"
#include "engine/core/Weak.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Hash.h"
#include "game/core/ResourceManager.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 60;

class HeroContent : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game();  // the game's components and state behaviours, registered
    }

    // The hero as its template carries them: the animator on the object, the skeleton on a child.
    engine::Animator& MakeHero() {
        auto& hero = world().CreateObject("Hero");
        auto& skeleton = world().CreateObject("Skeleton", &hero.transform).AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData("Skeleton/Hero");
        auto& animator = hero.AddComponent<engine::Animator>();
        animator.SetController("Animators/Hero");
        m_skeleton = &skeleton;
        return animator;
    }
    engine::SkeletonAnimation& skeleton() { return *m_skeleton; }

private:
    engine::SkeletonAnimation* m_skeleton = nullptr;
};

TEST_F(HeroContent, TheSkeletonAndTheAnimatorLoadAndEveryStatePlaysAnAnimationOfTheSkeleton) {
    engine::AnimationAssets& assets = engine().animations();
    const auto skeleton = assets.Skeleton("Skeleton/Hero");
    const auto controller = assets.Controller("Animators/Hero");
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(controller, nullptr);

    EXPECT_EQ(controller->states[controller->initialState].name, "idle");
    for (const engine::AnimatorState& state : controller->states) {
        SCOPED_TRACE(state.name);
        const engine::AnimationData* animation = skeleton->FindAnimation(state.motion);
        ASSERT_NE(animation, nullptr) << "no animation " << state.motion;
        EXPECT_GT(animation->duration, 0);
        EXPECT_THAT(state.behaviours, Contains("SpineAnimationBehavior"));
    }

    // What the hero's code names: the states it tests and every trigger it sets.
    for (const Hash::Id state : {Hash::Animator_GroundAttack, Hash::Animator_GroundAttack2nd, Hash::Animator_GroundAttack3nd,
                                 Hash::Animator_JumpAttack, Hash::Animator_SlipAttack, Hash::Animator_Hit})
        EXPECT_GE(controller->FindState(state), 0) << state;
    for (const Hash::Id trigger :
         {Hash::Trigger_Idle, Hash::Trigger_DoorIn, Hash::Trigger_DoorOut, Hash::Trigger_Dead, Hash::Trigger_Move,
          Hash::Trigger_Hit, Hash::Trigger_GroundAttack, Hash::Trigger_GroundAttack2nd, Hash::Trigger_GroundAttack3nd,
          Hash::Trigger_JumpAttack, Hash::Trigger_JumpDown, Hash::Trigger_JumpUp, Hash::Trigger_JumpMiddle,
          Hash::Trigger_WallSlip, Hash::Trigger_WallSlipAttack, Hash::Trigger_GroundSkill, Hash::Trigger_JumpSkill,
          Hash::Trigger_SlipSkill, Hash::Trigger_HookSkill, Hash::Trigger_ThreeStepSlash, Hash::Trigger_BackDash,
          Hash::Trigger_SpinningAttack, Hash::Trigger_Defense, Hash::Trigger_Shild}) {
        const int parameter = controller->FindParameter(trigger);
        ASSERT_GE(parameter, 0) << trigger;
        EXPECT_EQ(controller->parameters[parameter].type, engine::AnimatorParameter::Type::Trigger);
    }
    const int attackSpeed = controller->FindParameter(engine::StringToHash("paramAttackSpeed"));
    ASSERT_GE(attackSpeed, 0);
    EXPECT_FLOAT_EQ(controller->parameters[attackSpeed].initialValue, 1);
    EXPECT_THAT(log().captured(), IsEmpty());  // a missing image or a bad key would be reported here
}

// Each trigger leads to its state, and the skeleton delivers exactly these events, in this
// order, before the state's normalised time reaches 1, even at a raised attack speed.
TEST_F(HeroContent, EachStateDeliversItsEventsInOrderBeforeItsEnd) {
    struct Case {
        const char* trigger;
        const char* state;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"triggerGroundAttack_1", "attack_ground_1",
         {"ground_attack_1/ground_attack_1_show", "ground_attack_1/ground_attack_1_hide", "ground_attack_1/idle_end"}},
        {"triggerGroundAttack_2", "attack_ground_2",
         {"ground_attack_2/ground_attack_2_show", "ground_attack_2/ground_attack_2_hide", "ground_attack_2/idle_end"}},
        {"triggerGroundAttack_3", "attack_ground_3",
         {"ground_attack_3/ground_attack_3_show", "ground_attack_3/ground_attack_3_hide", "ground_attack_3/idle_end"}},
        {"triggerJumpAttack", "attack_jump", {"jump_attack/jump_attack_1_show", "jump_attack/jump_attack_1_hide"}},
        {"triggerSlipAttack", "attack_slip", {"slip_attack/slip_attack_1_show", "slip_attack/slip_attack_1_hide"}},
        {"triggerDoorIn", "door_in", {"character_end/door_in_end"}},
        // The rest carry none: a wall slide, for one, must not switch the hit box on.
        {"triggerIdle", "idle", {}},
        {"triggerMove", "run", {}},
        {"triggerJumpUp", "jump_up", {}},
        {"triggerJumpMiddle", "jump_middle", {}},
        {"triggerJumpDown", "jump_down", {}},
        {"triggerSlip", "slip", {}},
        {"triggerHit", "damage", {}},
        {"triggerDead", "dead", {}},
        {"triggerDoorOut", "door_out", {}},
    };
    engine::Animator& hero = MakeHero();
    std::vector<std::string> heard;
    skeleton().AddEventListener(skeleton(), [&](engine::TrackEntry*, const engine::Event& e) { heard.push_back(e.name); });
    RunFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        heard.clear();
        hero.SetTrigger(c.trigger);
        hero.SetFloat("paramAttackSpeed", 1.5f);
        RunFrame();
        ASSERT_EQ(hero.currentState().name, c.state);
        for (int frame = 0; frame < 200 && hero.currentState().name == c.state && hero.currentState().normalizedTime < 1; ++frame)
            RunFrame();
        EXPECT_THAT(heard, ElementsAreArray(c.events));
    }
    EXPECT_THAT(log().captured(), IsEmpty());
}

TEST_F(HeroContent, TheApexTuckGoesOnIntoTheFall) {
    engine::Animator& hero = MakeHero();
    hero.SetTrigger(Hash::Trigger_JumpMiddle);
    RunFrame();
    const float tuck = skeleton().FindAnimation("jump_middle")->duration;
    RunFrames(static_cast<int>(tuck / kFrame) + 1);
    EXPECT_EQ(hero.currentState().name, "jump_down");
    EXPECT_TRUE(skeleton().GetCurrent(0)->loop());
}

// The hit on the hero and the revival are one-shot effects made as children of the hero: each
// plays for its length and then removes itself.
TEST_F(HeroContent, TheOneShotEffectsRemoveThemselvesWhenTheyHavePlayed) {
    const struct {
        const char* path;
        float seconds;
    } cases[] = {{"Effect/PlayerDamageFX", 0.3f}, {"Effect/ReviveFX", 0.8f}};
    auto& hero = world().CreateObject("Hero");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const engine::Weak<engine::GameObject> effect = ResourceManager().Instantiate(c.path, &hero.transform);
        ASSERT_TRUE(effect);
        RunFrames(static_cast<int>(c.seconds / kFrame) - 2);
        EXPECT_TRUE(effect) << "gone too soon";
        RunFrames(4);
        EXPECT_FALSE(effect) << "still there";
    }
    EXPECT_THAT(log().captured(), IsEmpty());
}

// The sword's hit spark stays on the hero and is replayed: from rest (showing nothing) each
// trigger plays its own spark once and comes back to rest.
TEST_F(HeroContent, TheHitSparkPlaysTheSparkOfEachTriggerAndComesBackToRest) {
    engine::GameObject* spark = ResourceManager().Instantiate("Effect/BasicAttackFX");
    ASSERT_NE(spark, nullptr);
    auto* animator = spark->GetComponent<engine::Animator>();
    auto* renderer = spark->GetComponent<engine::SpriteRenderer>();
    RunFrame();
    EXPECT_EQ(animator->currentState().name, "none");
    EXPECT_FALSE(renderer->sprite);
    const struct {
        const char* trigger;
        const char* state;
    } cases[] = {{"triggerAttack1", "attack_1"}, {"triggerAttack2", "attack_2"}, {"triggerAttack3", "attack_3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        animator->Rebind();
        animator->SetTrigger(c.trigger);
        RunFrame();
        EXPECT_EQ(animator->currentState().name, c.state);
        EXPECT_TRUE(renderer->sprite);
        RunFrames(static_cast<int>(animator->currentState().length / kFrame) + 1);
        EXPECT_EQ(animator->currentState().name, "none");
    }
    EXPECT_THAT(log().captured(), IsEmpty());
}

}  // namespace

#include "AutoPlayTest.h"

#include "engine/core/Input.h"
#include "game/autoplay/HeroModel.h"
#include "game/autoplay/RoomGrid.h"
#include "game/autoplay/RoomPilot.h"
#include "game/character/CharacterSnapshot.h"
#include "game/progress/GameManager.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

// Presses the jump key now and then (a fixed seed) and writes down, each frame before the hero
// moves on, the hero's pose, the physics steps so far and whether it pressed.
class RandomPresser final : public engine::Component {
public:
    struct Frame {
        std::optional<HeroModel::Pose> pose;
        long steps = 0;
        bool pressed = false;
    };
    std::vector<Frame> frames;

    void FixedUpdate() override { ++m_steps; }
    void Update() override {
        Frame frame{std::nullopt, m_steps, false};
        if (const CharacterController* hero = Managers::Game().CharacterController.get())
            frame.pose = RoomPilot::PoseOf(hero->Snapshot());
        if (frame.pose && frames.size() >= m_lastPress + 3 && m_random() % 20 == 0) {
            engine::Engine::Current().input().Press(engine::Key::Space);
            frame.pressed = true;
            m_lastPress = frames.size();
        }
        frames.push_back(frame);
    }

private:
    std::mt19937 m_random{7};
    long m_steps = 0;
    std::size_t m_lastPress = 0;
};

class HeroModelTest : public AutoPlayTest, public testing::WithParamInterface<int> {};

// Half a second ahead, from any pose of a hero jumping about a room, the model has the hero
// where the real one gets to, near enough always: only a body just touching a corner can go
// either way.
TEST_P(HeroModelTest, ForeseesTheRealHeroHalfASecondAhead) {
    constexpr int kAhead = 30;  // frames
    game();
    TablesOfOneRoom(GetParam());
    engine::GameObject& holder = Create("Presser");
    world().DontDestroyOnLoad(holder);
    const RandomPresser& presser = holder.AddComponent<RandomPresser>();
    StartIn("GameScene");
    RunFrame();
    // Read before the run ends: at its end the game goes back to the lobby.
    const RoomGrid grid = RoomGrid::Of(scene().CurrentStage()->gameObject());
    const HeroModel model = RoomPilot::ModelOf(grid, hero());
    for (int frame = 1; frame < 1800 && !engine().quitRequested(); ++frame) RunFrame();
    const auto& frames = presser.frames;
    int foreseen = 0, tried = 0;
    for (std::size_t start = 0; start + kAhead < frames.size(); ++start) {
        if (!frames[start].pose || !frames[start + kAhead].pose) continue;
        HeroModel::Pose pose = *frames[start].pose;
        bool pressed = false;
        for (std::size_t at = start; at < start + kAhead; ++at) {
            // The keys are read before the hero moves on: a press reaches it before the next step.
            pressed |= frames[at].pressed;
            for (long step = frames[at].steps; step < frames[at + 1].steps; ++step) {
                if (std::exchange(pressed, false))
                    model.Press(pose, true);
                else
                    model.Step(pose);
            }
        }
        const HeroModel::Pose& real = *frames[start + kAhead].pose;
        ++tried;
        foreseen += real.mode == pose.mode && real.face == pose.face && std::abs(real.x - pose.x) < 0.02f &&
                    std::abs(real.y - pose.y) < 0.02f;
    }
    ASSERT_GT(tried, 500);
    EXPECT_GT(foreseen, tried * 95 / 100) << foreseen << " of " << tried;
}

// The walls tutorial, a climb over one-way bridges, a deep shaft.
INSTANTIATE_TEST_SUITE_P(Rooms, HeroModelTest, testing::Values(1004, 2112, 2115));

// The model knows the hero only from the hero: change the template, and the model changes.
class HeroModelOfTemplateTest : public GameFixtureTest {};

TEST_F(HeroModelOfTemplateTest, FollowsAChangedCopyOfTheHerosTemplate) {
    std::filesystem::copy(GATEBOUND_CONTENT_DIR, contentDir(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = contentDir() / "Prefabs/Game/Character.json";
    nlohmann::json hero = nlohmann::json::parse(enginetest::ReadFile(file));
    const auto component = [&](nlohmann::json& object, std::string_view type) -> nlohmann::json& {
        for (nlohmann::json& c : object["components"])
            if (c["type"] == type) return c;
        throw std::runtime_error("no " + std::string(type));
    };
    const auto child = [&](std::string_view name) -> nlohmann::json& {
        for (nlohmann::json& c : hero["children"])
            if (c.value("name", "") == name) return c;
        throw std::runtime_error("no " + std::string(name));
    };
    component(hero, "Rigidbody2D")["gravityScale"] = 2.5;
    component(hero, "BoxCollider2D").update({{"offset", {0.1, 0.75}}, {"size", {0.8, 1.5}}});
    component(hero, "CharacterController")
        .update({{"_SlipGravityScale", 0.5}, {"_SlipVelocity", -3}, {"_JumpDirection", {0, 1.25}},
                 {"_JumpPowerOnce", 14}, {"_JumpPowerDouble", 12}, {"_maxFallSpeed", 18}});
    component(hero, "CharacterRaycastSystem")
        .update({{"_frontRaySize", {0.5, 1.2}}, {"_downRayBoxSize", {0.6, 0.2}}, {"_backRayBoxSize", {0.3, 1}}});
    child("FrontRay")["position"] = {0.05, 0.7};
    child("DownRay")["position"] = {0, 0.02};
    child("BackRay")["position"] = {-0.45, 0.7};
    enginetest::WriteFile(file, hero.dump());

    StartIn("EmptyScene");
    Managers::Game().CreatePlayer({3, 2, 0});
    RunFrames(2);
    CharacterController& controller = *Managers::Game().CharacterController;
    controller.SetDirectionLeft();  // the shape is the same either way the hero faces
    const RoomGrid nothing = RoomGrid::Of(controller.gameObject());
    const HeroModel model = RoomPilot::ModelOf(nothing, controller);
    const HeroModel::Tuning& tuning = model.tuning();
    EXPECT_FLOAT_EQ(tuning.gravity, 9.81f * 2.5f);
    EXPECT_FLOAT_EQ(tuning.slideGravity, 9.81f * 0.5f);
    EXPECT_FLOAT_EQ(tuning.slideSpeed, 3);
    EXPECT_FLOAT_EQ(tuning.jumpSpeed, 14 * 1.25f);
    EXPECT_FLOAT_EQ(tuning.doubleJumpSpeed, 12 * 1.25f);
    EXPECT_FLOAT_EQ(tuning.maxFallSpeed, 18);
    EXPECT_FLOAT_EQ(tuning.runSpeed, controller.moveSpeed);

    const HeroModel::Shape& shape = model.shape();
    const auto expectBox = [](const HeroModel::Box& box, float x, float y, float halfWidth, float halfHeight) {
        EXPECT_NEAR(box.x, x, 1e-5f);
        EXPECT_NEAR(box.y, y, 1e-5f);
        EXPECT_NEAR(box.halfWidth, halfWidth, 1e-5f);
        EXPECT_NEAR(box.halfHeight, halfHeight, 1e-5f);
    };
    expectBox(shape.body, 0.1f, 0.75f, 0.4f, 0.75f);
    expectBox(shape.ground, 0, 0.02f, 0.3f, 0.1f);
    expectBox(shape.back, -0.45f, 0.7f, 0.15f, 0.5f);
    EXPECT_NEAR(shape.frontX, 0.05f, 1e-5f);
    EXPECT_NEAR(shape.frontY, 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(shape.frontLength, 0.5f);
    EXPECT_FLOAT_EQ(shape.frontSpread, 1.2f);
}

}  // namespace

#include "AutoPlayTest.h"

#include "engine/core/Input.h"
#include "game/autoplay/HeroModel.h"
#include "game/autoplay/RoomGrid.h"
#include "game/autoplay/RoomPilot.h"

#include <cmath>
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
            frame.pose = RoomPilot::PoseOf(*hero);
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
    TablesOfOneRoom(game(), GetParam());
    engine::GameObject& holder = Create("Presser");
    world().DontDestroyOnLoad(holder);
    const RandomPresser& presser = holder.AddComponent<RandomPresser>();
    StartIn("GameScene");
    for (int frame = 0; frame < 1800 && !engine().quitRequested(); ++frame) RunFrame();

    const RoomGrid grid = RoomGrid::Of(scene().CurrentStage()->gameObject());
    const HeroModel model(grid, RoomPilot::TuningOf(hero()));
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

}  // namespace

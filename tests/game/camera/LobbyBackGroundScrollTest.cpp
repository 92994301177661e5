/*
 * Checks the endless sideways drift of the lobby's backdrop, first on a single strip built in the
 * test, with exact start and end positions, then on the two strips of the real LobbyScene, which
 * have to keep their distance while they move.
 */
#include "CameraFixture.h"

#include "engine/ui/RectTransform.h"
#include "game/camera/LobbyBackGroundScroll.h"

#include <string>

namespace {

class LobbyBackGroundScrollTest : public CameraFixtureTest {};

struct ScrollCase {
    float startX;
    int steps;
    float endX;
};

// One step from 719.85 gives 719.95 and does not wrap. One step from 719.95 would give 720.05 and
// lands on -720 exactly, so the overshoot is not carried over.
TEST_F(LobbyBackGroundScrollTest, ItDriftsRightBySpeedTimesTheStepAndComesBackInAtTheLeft) {
    // 5 units a second: 0.1 a step.
    const ScrollCase cases[] = {{0, 10, 1}, {719.85f, 1, 719.95f}, {719.95f, 1, -720}, {-720, 3, -719.7f}};
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.startX);
        // The canvas stands away from the origin so that local and world positions differ: a limit
        // compared with the world x would wrap 100 units too early.
        engine::GameObject& canvas = Build(R"({"name": "Canvas", "position": [100, 50], "children": [
            {"name": "Strip", "position": [0, 30, 2], "components": [{"type": "LobbyBackGroundScroll", "speed": 5}]}]})");
        engine::Transform& strip = *canvas.transform.Find("Strip");
        strip.localPosition.x = c.startX;
        Steps(c.steps);
        EXPECT_NEAR(strip.localPosition.x, c.endX, 1e-3f);
        EXPECT_EQ(strip.localPosition.y, 30);
        EXPECT_EQ(strip.localPosition.z, 2);
        world().Destroy(canvas);
    }
}

TEST_F(LobbyBackGroundScrollTest, TheLobbysTwoStripsLieOneScreenApartAndMoveTheirRectangles) {
    StartIn("LobbyScene");
    auto strip = [this](const std::string& name) -> engine::RectTransform* {
        engine::Transform* found = world().Find("@UI_Root")->transform.Find("UI_LobbyScene/" + name);
        return found ? found->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    };
    engine::RectTransform* first = strip("Background_1");
    engine::RectTransform* second = strip("Background_2");
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->gameObject().GetComponent<LobbyBackGroundScroll>(), nullptr);
    ASSERT_NE(second->gameObject().GetComponent<LobbyBackGroundScroll>(), nullptr);
    const float start = first->anchoredPosition.x;
    // The first strip must not wrap within these frames, or it would jump back to the left and the
    // gap between the strips would change sign.
    RunFrames(60);
    EXPECT_GT(first->anchoredPosition.x, start);
    // Both add the same steps, rounded at different magnitudes: apart by a hair more or less.
    EXPECT_NEAR(first->anchoredPosition.x - second->anchoredPosition.x, LobbyBackGroundScroll::kWrapX, 0.01f);
}

}  // namespace

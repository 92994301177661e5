#include "CameraFixture.h"

#include "game/camera/LobbyBackGroundScroll.h"

namespace {

class LobbyBackGroundScrollTest : public CameraFixtureTest {};

struct ScrollCase {
    float startX;
    int steps;
    float endX;
};

TEST_F(LobbyBackGroundScrollTest, ItDriftsRightBySpeedTimesTheStepAndComesBackInAtTheLeft) {
    // 5 units a second: 0.1 a step.
    const ScrollCase cases[] = {{0, 10, 1}, {719.85f, 1, 719.95f}, {719.95f, 1, -720}, {-720, 3, -719.7f}};
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.startX);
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

TEST_F(LobbyBackGroundScrollTest, TheLobbysTwoStripsLieOneScreenApart) {
    StartIn("LobbyScene");
    engine::Transform* first = world().Find("LobbyBackground")->transform.Find("Background_1");
    engine::Transform* second = world().Find("LobbyBackground")->transform.Find("Background_2");
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->gameObject().GetComponent<LobbyBackGroundScroll>(), nullptr);
    ASSERT_NE(second->gameObject().GetComponent<LobbyBackGroundScroll>(), nullptr);
    RunFrames(60);
    // Both add the same steps, rounded at different magnitudes: apart by a hair more or less.
    EXPECT_NEAR(first->localPosition.x - second->localPosition.x, LobbyBackGroundScroll::kWrapX, 0.01f);
}

}  // namespace

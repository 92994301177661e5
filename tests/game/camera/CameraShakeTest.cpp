#include "CameraFixture.h"

#include "game/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec3;

class CameraShakeTest : public CameraFixtureTest {
protected:
    static constexpr double kJoltFrame = 0.005;  // the jolt interval: one jolt falls in each such frame

    void SetUp() override {
        CameraFixtureTest::SetUp();
        engine::GameObject& camera = Build(R"({"name": "Camera", "position": [4.5, 8, -10], "components": [
            {"type": "Camera"}, {"type": "CameraShake", "mainCamera": "", "shakeRange": 0.05, "duration": 0.5}]})");
        shake = camera.GetComponent<CameraShake>();
        RunFrame();
    }
    Vec3 At() const { return shake->transform().position(); }
    // Frames of one jolt interval; the largest sideways and upward moves of a frame, and how
    // many frames moved the camera.
    struct Moves {
        float largestX = 0, largestY = 0;
        int moved = 0;
    };
    Moves RunJoltFrames(int count) {
        Moves moves;
        for (int i = 0; i < count; ++i) {
            const Vec3 before = At();
            engine().RunFrame(kJoltFrame);
            const Vec3 d = At() - before;
            moves.largestX = std::max(moves.largestX, std::abs(d.x));
            moves.largestY = std::max(moves.largestY, std::abs(d.y));
            if (d.x != 0 || d.y != 0) ++moves.moved;
            EXPECT_EQ(d.z, 0.0f);
        }
        return moves;
    }

    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, JoltsWithinTheRangeEveryIntervalUntilTheDurationAndStaysWhereItEnds) {
    const Vec3 start = At();
    shake->Shake();
    EXPECT_EQ(shake->cameraPos, start);
    EXPECT_NE(At(), start);  // the first jolt comes at once
    const Moves during = RunJoltFrames(100);  // 0.5 s
    EXPECT_EQ(during.moved, 100);
    EXPECT_LE(during.largestX, 0.05f + 1e-6f);
    EXPECT_LE(during.largestY, 0.05f + 1e-6f);
    EXPECT_GT(during.largestX, 0.04f);  // spread over the whole range
    EXPECT_GT(during.largestY, 0.04f);
    const Vec3 ended = At();
    EXPECT_EQ(RunJoltFrames(60).moved, 0);
    EXPECT_EQ(At(), ended);
    EXPECT_NE(ended, start);  // not put back
}

TEST_F(CameraShakeTest, TheFirstShakesEndAlsoEndsASecondShakeStartedBeforeIt) {
    shake->Shake();
    RunJoltFrames(60);  // 0.3 s
    shake->Shake();
    const Moves both = RunJoltFrames(40);  // to the first shake's end
    EXPECT_EQ(both.moved, 40);
    // Two series jolt in the same frames, so a frame's move can pass one jolt's range.
    EXPECT_GT(std::max(both.largestX, both.largestY), 0.05f);
    EXPECT_LE(std::max(both.largestX, both.largestY), 0.1f + 1e-6f);
    // The second shake would have gone on for 0.3 s more.
    EXPECT_EQ(RunJoltFrames(80).moved, 0);
}

}  // namespace

/*
 * Drives the camera controller by fixed physics steps and checks where the camera stands
 * afterwards, for the Rectangle, None and Tile strategies. Most tests take a camera from
 * FollowingCamera, move the shared target, run some steps and compare positions. The others cover
 * a missing hero, a destroyed target, an unknown strategy name and the cameras of the real run
 * scenes.
 */
#include "CameraFixture.h"

#include "game/camera/CameraShake.h"
#include "game/camera/MainCameraController.h"
#include "game/character/CharacterController.h"

#include <optional>

namespace {

using engine::Vec3;

class MainCameraControllerTest : public CameraFixtureTest {
protected:
    void SetUp() override {
        CameraFixtureTest::SetUp();
        target = &Create("Target");
    }

    // A camera at `at` with these controller fields, initialised (no hero: it holds on itself),
    // then following the target.
    MainCameraController& FollowingCamera(const std::string& fields, Vec3 at = {4.5f, 8, -10}) {
        // The fields are pasted between a comma and the closing brace, so they must hold at least
        // one JSON member and no trailing comma.
        engine::GameObject& camera = Build(R"({"name": "Camera", "position": [)" + std::to_string(at.x) + ", " +
                                           std::to_string(at.y) + ", " + std::to_string(at.z) +
                                           R"(], "components": [{"type": "MainCameraController", )" + fields + "}]}");
        auto& controller = *camera.GetComponent<MainCameraController>();
        // Initialized sets the followed transform itself, to the camera when there is no hero, so
        // the target is assigned after it.
        controller.Initialized();
        controller.player = &target->transform;
        return controller;
    }
    Vec3 CameraAt(const MainCameraController& controller) const { return controller.transform().position(); }

    engine::GameObject* target = nullptr;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One strategy's settings, a fixed target, and the position where the camera must come to rest.
struct SettleCase {
    const char* name;
    const char* fields;
    Vec3 target;
    Vec3 rest;
};

TEST_F(MainCameraControllerTest, EachStrategyComesToRestWhereItsRuleSays) {
    // In the first case x 30 is held at 19.5 and 0.5 is added, giving 20, while y 3 is raised to 8
    // and 1 is added, giving 9. In the second the offset counts anew on each step, so the camera
    // rests where the pull towards the target cancels it: 5 + 0.1 / 0.25 = 5.4 and 6 - 0.2 / 0.25
    // = 5.2. The camera's own z stays at -10.
    const SettleCase cases[] = {
        {"a rectangle holds a target beyond its right limit at max.x + offset.x",
         R"("_boundaryType": "Rectangle", "smoothing": 0.2, "offset": [0.5, 1, 0],
            "minCameraBoundary": [4.5, 8, 0], "maxCameraBoundary": [19.5, 10, 0])",
         {30, 3, 0}, {20, 9, -10}},
        {"free following with an offset rests at target + offset / smoothing",
         R"("_boundaryType": "None", "smoothing": 0.25, "offset": [0.1, -0.2, 0])", {5, 6, 0}, {5.4f, 5.2f, -10}},
        {"walls out of reach let the tile rule follow to target + offset",
         R"("_boundaryType": "Tile", "smoothing": 0.5, "offset": [0, 1, 0], "SideRayDistance": 2,
            "UpDownRayDistance": 1, "layerMask": "Ground")",
         {5, 6, 0}, {5, 7, -10}},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        target->transform.SetPosition(c.target);
        MainCameraController& camera = FollowingCamera(c.fields);
        // Smoothing closes only a share of the gap on each step, so the camera needs many steps to
        // come within the tolerance.
        Steps(300);
        ExpectNear(CameraAt(camera), c.rest);
        world().Destroy(camera.gameObject());
    }
}

// Limits come from the room's edges less half the view, so in a room 7 wide (0 to 7) or 14 high
// under a view 9 by 16 they cross: the room is shown centred, wherever the hero goes.
TEST_F(MainCameraControllerTest, ARoomNarrowerOrLowerThanTheViewIsShownCentred) {
    struct RoomCase {
        const char* name;
        Vec3 min, max;
        std::optional<float> centreX, centreY;  // where the limits cross
    };
    // Where a minimum exceeds its maximum, the expected centre is their mean: (4.5 + 2.5) / 2 =
    // 3.5 across and (8 + 6) / 2 = 7 upwards.
    const RoomCase rooms[] = {
        {"narrower", {4.5f, 8, 0}, {2.5f, 20, 0}, 3.5f, {}},
        {"lower", {4.5f, 8, 0}, {30, 6, 0}, {}, 7},
        {"both", {4.5f, 8, 0}, {2.5f, 6, 0}, 3.5f, 7},
    };
    MainCameraController& camera = FollowingCamera(R"("_boundaryType": "Rectangle", "smoothing": 0.5)");
    for (const RoomCase& room : rooms) {
        SCOPED_TRACE(room.name);
        camera.SetBoundary(room.min, room.max);
        // The second target lies between the crossed limits and only 0.1 from the centre on both
        // axes, so a camera that followed it there would miss the tolerance.
        for (const Vec3 at : {Vec3{-5, -5, 0}, Vec3{3.6f, 7.1f, 0}, Vec3{12, 12, 0}, Vec3{40, 30, 0}}) {
            target->transform.SetPosition(at);
            Steps(60);
            const Vec3 seen = CameraAt(camera);
            // An axis without a centre is compared with itself and passes, since only the crossed
            // axis is under test.
            EXPECT_NEAR(seen.x, room.centreX.value_or(seen.x), 1e-3f);
            EXPECT_NEAR(seen.y, room.centreY.value_or(seen.y), 1e-3f);
        }
    }
}

TEST_F(MainCameraControllerTest, SmoothingAboveOneJumpsToTheGoalAndBelowZeroStaysPut) {
    target->transform.SetPosition({10, 9, 0});
    MainCameraController& jumping = FollowingCamera(R"("_boundaryType": "Rectangle", "smoothing": 1.7,
        "offset": [0, 1, 0], "minCameraBoundary": [4.5, 8, 0], "maxCameraBoundary": [19.5, 12, 0])");
    MainCameraController& still = FollowingCamera(R"("_boundaryType": "Rectangle", "smoothing": -0.5,
        "minCameraBoundary": [4.5, 8, 0], "maxCameraBoundary": [19.5, 12, 0])");
    Steps(1);
    // The goal is y 9 + 1 = 10. A factor of 1.7 used as it stands would overshoot: x would go from
    // 4.5 to 4.5 + 1.7 * 5.5 = 13.85.
    EXPECT_EQ(CameraAt(jumping), (Vec3{10, 10, -10}));
    Steps(50);
    EXPECT_EQ(CameraAt(jumping), (Vec3{10, 10, -10}));
    EXPECT_EQ(CameraAt(still), (Vec3{4.5f, 8, -10}));
}

TEST_F(MainCameraControllerTest, ANewRoomsLimitsApplyOnTheNextStep) {
    target->transform.SetPosition({30, 3, 0});
    // With smoothing 1 a single step reaches the goal, so the limits in force can be read off
    // exactly.
    MainCameraController& camera = FollowingCamera(R"("_boundaryType": "Rectangle", "smoothing": 1)");
    camera.SetBoundary({4.5f, 8, 0}, {19.5f, 8, 0});
    Steps(1);
    EXPECT_EQ(CameraAt(camera), (Vec3{19.5f, 8, -10}));
    camera.SetBoundary({4.5f, 8, 0}, {43.5f, 16, 0});
    Steps(1);
    // x 30 now lies within the limits and is followed, while y 3 is still below the minimum and
    // stays held at 8.
    EXPECT_EQ(CameraAt(camera), (Vec3{30, 8, -10}));
}

TEST_F(MainCameraControllerTest, TheTileRuleKeepsTheCameraSidewaysWhileTheTargetRunsAlongAWall) {
    Build(R"({"name": "Wall", "layer": "Ground", "position": [10, 10],
              "components": [{"type": "BoxCollider2D", "size": [1, 20]}]})");
    target->transform.SetPosition({8.8f, 2, 0});  // 0.7 from the wall: inside the side rays, outside the others
    MainCameraController& camera = FollowingCamera(R"("_boundaryType": "Tile", "smoothing": 0.5,
        "SideRayDistance": 2, "UpDownRayDistance": 0.4, "layerMask": "Ground")", {3, 5, -10});
    // The target climbs beside the wall, whose collider spans y 0 to 20. The camera must follow in
    // y yet keep its starting x of 3 exactly, not drift towards 8.8.
    for (float y = 2; y <= 6; y += 0.5f) {
        target->transform.SetPosition({8.8f, y, 0});
        Steps(5);
        EXPECT_EQ(CameraAt(camera).x, 3.0f);
    }
    EXPECT_NEAR(CameraAt(camera).y, 6, 0.1f);

    target->transform.SetPosition({9.3f, 6, 0});  // against the wall: the second pair stops it too
    // Read before any step runs with the target at the wall. At x 9.3 the target is 0.2 from the
    // wall's face at 9.5, within the 0.4 of the second pair, so even a move up to y 9 must leave
    // the camera at this height.
    const float heldY = CameraAt(camera).y;
    target->transform.SetPosition({9.3f, 9, 0});
    Steps(20);
    EXPECT_EQ(CameraAt(camera), (Vec3{3, heldY, -10}));

    target->transform.SetPosition({5, 6, 0});  // away from the wall: it follows again
    Steps(40);
    ExpectNear(CameraAt(camera), {5, 6, -10});
}

TEST_F(MainCameraControllerTest, WithoutAHeroTheCameraHoldsOnItselfAndALostTargetLeavesItStill) {
    engine::GameObject& object = Build(R"({"name": "Camera", "position": [4.5, 8, -10],
        "components": [{"type": "MainCameraController", "_boundaryType": "None", "smoothing": 0.3}]})");
    auto& camera = *object.GetComponent<MainCameraController>();
    Steps(5);  // not initialised yet: nothing to follow
    camera.Initialized();
    EXPECT_EQ(camera.player.get(), &object.transform);
    Steps(5);
    EXPECT_EQ(CameraAt(camera), (Vec3{4.5f, 8, -10}));

    target->transform.SetPosition({7, 8, 0});
    camera.player = &target->transform;
    // One step at 0.3 leaves the camera part of the way, at x 4.5 + 0.3 * 2.5 = 5.25, so any
    // further following after the target is destroyed would show.
    Steps(1);
    const Vec3 left = CameraAt(camera);
    world().Destroy(*target);
    Steps(10);
    EXPECT_EQ(CameraAt(camera), left);
}

TEST_F(MainCameraControllerTest, AnUnknownStrategyNameIsReportedWithItsField) {
    Build(R"({"name": "Camera", "components": [{"type": "MainCameraController", "_boundaryType": "Sideways"}]})");
    EXPECT_TRUE(log().Contains("field '_boundaryType': \"Sideways\" is not one of None, Rectangle, Tile"));
}

TEST_F(MainCameraControllerTest, TheRunScenesCameraFollowsTheHeroAndCarriesItsShake) {
    for (const char* scene : {"GameScene", "JumpMapScene"}) {
        SCOPED_TRACE(scene);
        StartIn(scene);
        engine::GameObject* object = world().Find("Main Camera");
        ASSERT_NE(object, nullptr);
        auto* camera = object->GetComponent<MainCameraController>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->CameraShake.get(), object->GetComponent<CameraShake>());
        ::CharacterController* hero = Managers::Game().CharacterController.get();
        ASSERT_NE(hero, nullptr);
        // These scenes do have a hero, so the same call that falls back to the camera itself
        // elsewhere must pick the hero here.
        camera->Initialized();
        EXPECT_EQ(camera->player.get(), &hero->transform());
    }
}

}  // namespace

// The game's rooms, drawn in Tiled: each builds with what a room must hold, sized as its
// camera limits assume, and draws.

#include "tests/EngineTest.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TileLayerRenderer.h"
#include "game/core/GameTypes.h"
#include "game/core/ResourceManager.h"
#include "game/world/Gate.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using ::testing::IsEmpty;

namespace {

struct Room {
    int id;
    int width, height;  // units
};
constexpr Room kRooms[] = {{1001, 24, 16}, {1009, 48, 24}};

std::string Path(const Room& room) { return "Stage/Room_" + std::to_string(room.id); }

}  // namespace

class GameRooms : public RealContentEngineTest {
protected:
    engine::GameObject* Build(const Room& room) {
        RegisterGameTypes(engine());
        return ResourceManager().Instantiate(Path(room));
    }
};

TEST_F(GameRooms, EachHoldsItsLayersAndTwoGatesStandingOnTheGround) {
    for (const Room& r : kRooms) {
        SCOPED_TRACE(r.id);
        TearDown();
        engine::GameObject* room = Build(r);
        ASSERT_NE(room, nullptr);
        EXPECT_THAT(log().captured(), IsEmpty());
        for (const char* layer : {"Layer_TileTerrain/Layer_OutGround", "Layer_TileTerrain/Layer_Near"}) {
            const engine::Transform* found = room->transform.Find(layer);
            ASSERT_NE(found, nullptr) << layer;
            const auto* tiles = found->gameObject().GetComponent<engine::TileLayerRenderer>();
            ASSERT_NE(tiles, nullptr) << layer;
            EXPECT_EQ(tiles->columns(), r.width);
            EXPECT_EQ(tiles->rows(), r.height);
        }
        const engine::Transform* monsters = room->transform.Find("Layer_Monster");
        ASSERT_NE(monsters, nullptr);

        std::vector<Gate::PortalType> types;
        for (engine::GameObject* portal : world().FindGameObjectsWithTag("Portal")) {
            const Gate* gate = portal->GetComponent<Gate>();
            ASSERT_NE(gate, nullptr);
            types.push_back(gate->PortalState());
            const engine::Vec3 bottom = gate->BottomPosition();
            engine::RaycastHit2D hit[1];
            ASSERT_EQ(engine::Physics2D::Raycast({bottom.x, bottom.y + 0.5f}, {0, -1}, 1,
                                                 engine::LayerMask::GetMask({"Ground"}), hit),
                      1);
            EXPECT_EQ(hit[0].collider->gameObject().tag, "Ground");
            EXPECT_NEAR(hit[0].point.y, bottom.y, 1e-3f);
        }
        EXPECT_THAT(types, ::testing::UnorderedElementsAre(Gate::PortalType::Departure, Gate::PortalType::Arrival));
        world().Destroy(*room);
        RunFrame();
    }
}

TEST_F(GameRooms, AreAsLargeAsTheirCameraLimitsAssume) {
    // The camera's centre stays half a view (4.5 x 8 units) inside the room, whose origin is
    // its bottom-left corner.
    std::ifstream in(std::filesystem::path(GATEBOUND_CONTENT_DIR) / "Data/StageData.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    for (const Room& r : kRooms) {
        SCOPED_TRACE(r.id);
        const auto& rows = data.at("roomDataList");
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& d) { return d.at("ID") == r.id; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->at("resourcePath"), Path(r));
        const auto min = row->at("minCameraBoundary"), max = row->at("maxCameraBoundary");
        EXPECT_EQ(min[0].get<float>() + max[0].get<float>(), static_cast<float>(r.width));
        EXPECT_EQ(max[1].get<float>() + min[1].get<float>(), static_cast<float>(r.height));
    }
}

TEST(GameRoomPicture, Room1009DrawsItsTilesInPlace) {
    std::string problem;
    auto device = engine::SdlRenderDevice::Offscreen(960, 480, problem);
    ASSERT_NE(device, nullptr) << problem;
    engine::SdlRenderDevice& picture = *device;
    enginetest::TempDirectory data;
    engine::Engine e({.contentRoot = GATEBOUND_CONTENT_DIR, .dataDirectory = data.path(), .seed = 1,
                      .renderDevice = std::move(device), .terminalLog = false});
    e.logger().SetCapture(true);
    RegisterGameTypes(e);
    ASSERT_NE(ResourceManager().Instantiate("Stage/Room_1009"), nullptr);
    // A portrait view 13.5 x 24 units, x 27 to 40.5, at 20 pixels a unit from pixel column 345.
    engine::GameObject& eye = e.world().CreateObject("Main Camera", nullptr);
    eye.tag = engine::Camera::kMainCameraTag;
    eye.transform.localPosition = {33.75f, 12, 0};
    eye.AddComponent<engine::Camera>().orthographicSize = 12;
    e.RunFrame(1.0 / 60.0);
    EXPECT_THAT(e.logger().captured(), IsEmpty());
    const SDL_Surface* frame = picture.lastFrame();
    ASSERT_NE(frame, nullptr);

    struct Spot {
        const char* what;
        float x, y;  // world
        bool (*looks)(int r, int g, int b);
    };
    const Spot spots[] = {
        {"grass on the floor", 30.5f, 2.95f, [](int r, int g, int b) { return g > r + 30 && g > b + 30; }},
        {"background rock", 30.5f, 6, [](int r, int g, int b) { return r < 90 && g < 90 && b < 100; }},
        {"the one-way plank", 31.5f, 10.9f, [](int r, int g, int b) { return r > 140 && r > g + 30 && g > b; }},
        {"the stone wall", 37, 8, [](int r, int g, int b) { return r > 80 && b > 80 && std::abs(r - b) < 40 && g > 80; }},
    };
    for (const Spot& spot : spots) {
        const int px = 345 + static_cast<int>((spot.x - 27) * 20), py = static_cast<int>((24 - spot.y) * 20);
        const std::uint32_t argb = static_cast<const std::uint32_t*>(frame->pixels)[py * (frame->pitch / 4) + px];
        const int r = argb >> 16 & 0xff, g = argb >> 8 & 0xff, b = argb & 0xff;
        EXPECT_TRUE(spot.looks(r, g, b)) << spot.what << ": " << r << ", " << g << ", " << b;
    }
}

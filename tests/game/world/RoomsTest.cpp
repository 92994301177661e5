// The game's rooms, drawn in Tiled: every room of the room table builds with what a room must
// hold, sized as its camera limits assume, closed all round, and the picture test shows it draws.

#include "tests/EngineTest.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TileLayerRenderer.h"
#include "game/GameTypes.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/world/Gate.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

using ::testing::IsEmpty;

namespace {

// A row of the room table cut down to what the tests compare. The size is worked out from the
// camera limits, not read from the map, so that the map can be checked against it.
struct Room {
    int id;
    std::string resourcePath;
    bool runsRight;
    int width, height;  // units: the camera's centre stays half a view (4.5 x 8 units) inside the room
};

// Half the camera's view, in units.
constexpr float kHalfViewWidth = 4.5f, kHalfViewHeight = 8;
// How far below the room the camera may look, so that the hero walking on its floor shows
// above the HUD's buttons.
constexpr float kBelowFloor = 1;

// Every room the game can build, as the room table describes it.
std::vector<Room> TableRooms() {
    // A missing file or field throws here and fails the test, so rooms cannot drop out of the
    // checks unnoticed.
    std::ifstream in(std::filesystem::path(GATEBOUND_CONTENT_DIR) / "Data/StageData.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    std::vector<Room> rooms;
    for (const nlohmann::json& row : data.at("roomDataList")) {
        const auto min = row.at("minCameraBoundary"), max = row.at("maxCameraBoundary");
        // The lower x limit is half a view and the upper one the width less half a view, so their
        // sum is the width: 4.5 + 35.5 = 40. The height uses only the upper limit, 16 + 8 = 24,
        // because the lower y limit is set kBelowFloor further down and would make the sum one
        // short.
        rooms.push_back({row.at("ID"), row.at("resourcePath"), row.at("direction") == "Right",
                         static_cast<int>(min[0].get<float>() + max[0].get<float>()),
                         static_cast<int>(max[1].get<float>() + kHalfViewHeight)});
    }
    return rooms;
}

std::string Path(const Room& room) { return "Stage/Room_" + std::to_string(room.id); }

// True when the first hit on the Ground layer also carries the Ground tag; an object with only the
// layer does not count. The hit is read only after the ray reports one.
bool HitsGround(engine::Vec2 from, engine::Vec2 direction, float distance) {
    engine::RaycastHit2D hit[1];
    return engine::Physics2D::Raycast(from, direction, distance, engine::LayerMask::GetMask({"Ground"}), hit) == 1 &&
           hit[0].collider->gameObject().tag == "Ground";
}

}  // namespace

class GameRooms : public RealContentEngineTest {
protected:
    // Uses a temporary ResourceManager, so Managers need not be running. A test that runs frames
    // while the room stands starts them first, as EachIsClosedAllRound does.
    engine::GameObject* Build(const Room& room) {
        RegisterGameTypes(engine());
        return ResourceManager().Instantiate(Path(room));
    }
};

TEST_F(GameRooms, EachHoldsItsLayersAndTwoGatesStandingOnTheGround) {
    const std::vector<Room> rooms = TableRooms();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(rooms.empty());
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.id);
        // Called by hand between rooms because the checks below look at the whole log and at every
        // portal in the world, where an earlier room's traces would count.
        TearDown();
        engine::GameObject* room = Build(r);
        ASSERT_NE(room, nullptr);
        EXPECT_THAT(log().captured(), IsEmpty());
        for (const char* layer : {"Layer_TileTerrain/Layer_OutGround", "Layer_TileTerrain/Layer_Near"}) {
            const engine::Transform* found = room->transform.Find(layer);
            ASSERT_NE(found, nullptr) << layer;
            EXPECT_NE(found->gameObject().GetComponent<engine::TileLayerRenderer>(), nullptr) << layer;
        }
        const engine::Transform* monsters = room->transform.Find("Layer_Monster");
        ASSERT_NE(monsters, nullptr);

        std::vector<Gate::PortalType> types;
        // Both start at 0, so the comparison at the end means something only if each gate type was
        // found; the check on the types covers that.
        float departureX = 0, arrivalX = 0;
        for (engine::GameObject* portal : world().FindGameObjectsWithTag("Portal")) {
            const Gate* gate = portal->GetComponent<Gate>();
            ASSERT_NE(gate, nullptr);
            types.push_back(gate->PortalState());
            const engine::Vec3 bottom = gate->BottomPosition();
            (gate->PortalState() == Gate::PortalType::Departure ? departureX : arrivalX) = bottom.x;
            // The ray starts half a unit above the gate's foot and ends half a unit below it. For
            // a foot at y 3 it runs from 3.5 to 2.5 and must hit at 3, within 0.001, so a gate may
            // neither float nor sink.
            engine::RaycastHit2D hit[1];
            ASSERT_EQ(engine::Physics2D::Raycast({bottom.x, bottom.y + 0.5f}, {0, -1}, 1,
                                                 engine::LayerMask::GetMask({"Ground"}), hit),
                      1);
            EXPECT_EQ(hit[0].collider->gameObject().tag, "Ground");
            EXPECT_NEAR(hit[0].point.y, bottom.y, 1e-3f);
        }
        EXPECT_THAT(types, ::testing::UnorderedElementsAre(Gate::PortalType::Departure, Gate::PortalType::Arrival));
        // The hero comes out of the departure gate facing the room's direction, toward the arrival.
        EXPECT_EQ(departureX < arrivalX, r.runsRight) << "departure at x " << departureX << ", arrival at x " << arrivalX;
        world().Destroy(*room);
        RunFrame();
    }
}

TEST_F(GameRooms, AreAsLargeAsTheirCameraLimitsAssume) {
    std::ifstream in(std::filesystem::path(GATEBOUND_CONTENT_DIR) / "Data/StageData.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    // Each row must have the lower limits 4.5 and 8 - 1 = 7. TableRooms relies on the first: it
    // adds the row's own lower x limit, which gives the true width only while that is half a view.
    for (const nlohmann::json& row : data.at("roomDataList")) {
        SCOPED_TRACE(row.at("ID").get<int>());
        EXPECT_EQ(row.at("minCameraBoundary"),
                  nlohmann::json::array({kHalfViewWidth, kHalfViewHeight - kBelowFloor, 0}));
    }
    for (const Room& r : TableRooms()) {
        SCOPED_TRACE(r.id);
        // Build goes by the path made from the ID, so the table's own path must be the same one.
        EXPECT_EQ(r.resourcePath, Path(r));
        TearDown();
        engine::GameObject* room = Build(r);
        ASSERT_NE(room, nullptr);
        for (const char* layer : {"Layer_TileTerrain/Layer_OutGround", "Layer_TileTerrain/Layer_Near"}) {
            const engine::Transform* found = room->transform.Find(layer);
            ASSERT_NE(found, nullptr) << layer;
            const auto* tiles = found->gameObject().GetComponent<engine::TileLayerRenderer>();
            ASSERT_NE(tiles, nullptr) << layer;
            // One tile is one unit, and both layers must fill the whole room, not just the part
            // they draw on.
            EXPECT_EQ(tiles->columns(), r.width) << layer;
            EXPECT_EQ(tiles->rows(), r.height) << layer;
        }
    }
}

TEST_F(GameRooms, EachIsClosedAllRound) {
    // There is no falling out of a room: every tile along its edges is ground, which a ray from
    // just outside the map meets at the map's edge.
    for (const Room& r : TableRooms()) {
        SCOPED_TRACE(r.id);
        TearDown();
        engine::GameObject* room = Build(r);
        ASSERT_NE(room, nullptr);
        Managers::Initialized();  // the rooms' traps and loot may sound from their first frame
        RunFrame();
        // The rays below take the room's lower left corner to be at the world's origin.
        const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
        for (int y = 0; y < r.height; ++y) {
            // Aims at the middle of the tile, away from the seam with its neighbour. Starting half
            // a unit outside with a length of 0.6, the ray reaches only 0.1 into the room: for row
            // 3 it runs from (-0.5, 3.5) to (0.1, 3.5). So only the edge tile can answer, not
            // ground further in.
            const float at = static_cast<float>(y) + 0.5f;
            EXPECT_TRUE(HitsGround({-0.5f, at}, {1, 0}, 0.6f)) << "left edge, row " << y << " from the bottom";
            EXPECT_TRUE(HitsGround({w + 0.5f, at}, {-1, 0}, 0.6f)) << "right edge, row " << y << " from the bottom";
        }
        for (int x = 0; x < r.width; ++x) {
            const float at = static_cast<float>(x) + 0.5f;
            EXPECT_TRUE(HitsGround({at, -0.5f}, {0, 1}, 0.6f)) << "bottom edge, column " << x;
            EXPECT_TRUE(HitsGround({at, h + 0.5f}, {0, -1}, 0.6f)) << "top edge, column " << x;
        }
    }
}

// Draws one frame of a real room into an offscreen picture and looks at the colour of single
// pixels where known tiles should be.
TEST(GameRoomPicture, Room1009DrawsItsTilesInPlace) {
    std::string problem;
    auto device = engine::SdlRenderDevice::Offscreen(960, 480, problem);
    ASSERT_NE(device, nullptr) << problem;
    // The device is moved into the engine below, so this reference is the way to its picture
    // afterwards; it is good only while the engine lives.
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
    // This is half the view's height: 24 units over 480 pixels make 20 pixels a unit. The 13.5
    // units across then take 270 of the 960 pixels, leaving 345 on each side.
    eye.AddComponent<engine::Camera>().orthographicSize = 12;
    e.RunFrame(1.0 / 60.0);
    EXPECT_THAT(e.logger().captured(), IsEmpty());
    const SDL_Surface* frame = picture.lastFrame();
    ASSERT_NE(frame, nullptr);

    // Colours are judged by loose bounds and by which channel leads, so a tile's shading does not
    // matter as long as the right tile is there.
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
        // World y runs up and picture rows run down, hence 24 - y. The background rock at (30.5,
        // 6) is at column 345 + 70 = 415 and row 360.
        const int px = 345 + static_cast<int>((spot.x - 27) * 20), py = static_cast<int>((24 - spot.y) * 20);
        // The pitch is in bytes and may include padding, so the row length in pixels comes from
        // it, at 4 bytes a pixel, and not from the width.
        const std::uint32_t argb = static_cast<const std::uint32_t*>(frame->pixels)[py * (frame->pitch / 4) + px];
        const int r = argb >> 16 & 0xff, g = argb >> 8 & 0xff, b = argb & 0xff;
        EXPECT_TRUE(spot.looks(r, g, b)) << spot.what << ": " << r << ", " << g << ", " << b;
    }
}

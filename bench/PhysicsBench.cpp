// One physics step of a room-sized world: through the engine's physics layer (transform
// sync, frozen axes, resting snap, write-back, contact messages) and, for comparison, the
// same world built and stepped with Box2D alone. The difference is the layer's cost.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <vector>

namespace {

// A 60 x 20 m room framed by 1 m tiles, with ledges (about 300 tiles); 40 walkers, each a
// solid body with a trigger hit box; 20 trap triggers on the floor.
constexpr int kWidth = 60, kHeight = 20, kWalkers = 40, kTraps = 20;
// Run untimed in both benchmarks before the measured loop: 50 x 0.02 s is 1 s of simulated time,
// one whole leg of the walkers' pacing, so the drop to the floor and the first contacts are not
// measured.
constexpr int kSettleSteps = 50;
constexpr float kStep = 0.02f;

// Calls tile(x, y) once for each cell, with the cell's lower left corner; both worlds are built
// from it and so have the same terrain. It makes 180 floor and ceiling cells, 72 wall cells and 48
// ledge cells, 300 in all, and no cell comes twice.
template <class Tile>
void ForEachTile(Tile tile) {
    for (int x = 0; x < kWidth; ++x) {
        tile(x, 0);
        tile(x, 1);
        tile(x, kHeight);
    }
    // The walls start at row 2 because the floor already fills rows 0 and 1, and stop below row
    // 20, which is the ceiling; other bounds would put two tiles in one cell.
    for (int y = 2; y < kHeight; ++y) {
        for (int x : {0, 1, kWidth - 2, kWidth - 1}) tile(x, y);
    }
    // Each ledge is 8 tiles long and starts 9 columns after the last, which leaves a gap of one;
    // heights alternate between 6 and 10. The last one covers x 49 to 56 and so stays clear of the
    // wall at 58.
    for (int ledge = 0; ledge < 6; ++ledge)
        for (int x = 0; x < 8; ++x) tile(4 + ledge * 9 + x, 6 + 4 * (ledge % 2));
}

// The last walker, i = 39, starts at 53.7, inside the walls. A spacing of 1.3 m keeps the 0.8 m
// bodies from overlapping at the start.
float WalkerX(int i) { return 3.0f + static_cast<float>(i) * 1.3f; }
float TrapX(int i) { return 3.5f + static_cast<float>(i) * 2.6f; }
// The walkers pace to and fro, turning every second.
float Pace(int i, int step) { return ((step / 50 + i) % 2 ? 2.0f : -2.0f); }

void BM_PhysicsStep_Engine(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "gatebound-physics-bench";
    std::filesystem::create_directories(root);
    engine::Engine engine(engine::EngineOptions{.contentRoot = root, .dataDirectory = root, .seed = 1, .terminalLog = false});
    engine::World& world = engine.world();
    engine::GameObject& room = world.CreateObject("Room");
    engine::GameObject& terrain = world.CreateObject("Terrain", &room.transform);
    ForEachTile([&](int x, int y) {
        engine::GameObject& tile = world.CreateObject("Tile", &terrain.transform);
        // The position is the middle of the tile, hence the half: row 1 spans y 1 to 2, which puts
        // the top of the floor at 2.
        tile.transform.localPosition = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0};
        tile.AddComponent<engine::BoxCollider2D>();
    });
    std::vector<engine::Rigidbody2D*> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        engine::GameObject& walker = world.CreateObject("Walker", &room.transform);
        // A body 0.8 m high centred at 2.5 has its underside at 2.1, just above the floor.
        walker.transform.localPosition = {WalkerX(i), 2.5f, 0};
        auto& body = walker.AddComponent<engine::Rigidbody2D>();
        body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        walker.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.8f});
        // The hit box is a child object without a Rigidbody2D of its own; the Box2D world has the
        // matching shape as a second fixture on the walker's body.
        engine::GameObject& hit = world.CreateObject("Hit", &walker.transform);
        hit.transform.localPosition = {0.5f, 0, 0};
        auto& box = hit.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.6f, 0.6f});
        box.SetTrigger(true);
        walkers.push_back(&body);
    }
    for (int i = 0; i < kTraps; ++i) {
        engine::GameObject& trap = world.CreateObject("Trap", &room.transform);
        // A trap 0.5 m high centred at 2.25 spans 2 to 2.5, so it stands on the floor in the
        // walkers' way.
        trap.transform.localPosition = {TrapX(i), 2.25f, 0};
        auto& box = trap.AddComponent<engine::BoxCollider2D>();
        box.SetSize({1, 0.5f});
        box.SetTrigger(true);
    }

    int step = 0;
    auto once = [&] {
        // Only the x velocity is forced; y is passed back unchanged so that falling and resting
        // stay the solver's work. Walker 0 moves at -2 for steps 0 to 49 and at 2 for steps 50 to
        // 99, and its odd neighbours do the opposite, so walkers keep meeting.
        for (int i = 0; i < kWalkers; ++i) walkers[i]->SetVelocity({Pace(i, step), walkers[i]->velocity().y});
        engine.physics().Step(kStep);
        ++step;
    };
    for (int i = 0; i < kSettleSteps; ++i) once();
    for (auto _ : state) once();
    world.DestroyAll();
    std::filesystem::remove_all(root);
}

void BM_PhysicsStep_Box2D(benchmark::State& state) {
    b2World world({0, -9.81f});
    ForEachTile([&](int x, int y) {
        b2BodyDef def;
        def.position = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        b2PolygonShape box;
        // SetAsBox takes half extents, so 0.5 gives a 1 m tile. The body keeps the definition's
        // default type, static.
        box.SetAsBox(0.5f, 0.5f);
        world.CreateBody(&def)->CreateFixture(&box, 1);
    });
    std::vector<b2Body*> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position = {WalkerX(i), 2.5f};
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape solid;
        solid.SetAsBox(0.4f, 0.4f);
        body->CreateFixture(&solid, 1);
        b2PolygonShape hit;
        // Half extents again: a 0.6 m box, moved 0.5 m to the walker's side as in the engine's
        // world.
        hit.SetAsBox(0.3f, 0.3f, {0.5f, 0}, 0);
        b2FixtureDef sensor;
        sensor.shape = &hit;
        sensor.isSensor = true;
        body->CreateFixture(&sensor);
        walkers.push_back(body);
    }
    for (int i = 0; i < kTraps; ++i) {
        b2BodyDef def;
        def.position = {TrapX(i), 2.25f};
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.25f);
        b2FixtureDef sensor;
        sensor.shape = &box;
        sensor.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&sensor);
    }

    int step = 0;
    auto once = [&] {
        for (int i = 0; i < kWalkers; ++i) walkers[i]->SetLinearVelocity({Pace(i, step), walkers[i]->GetLinearVelocity().y});
        world.Step(kStep, 8, 3);
        ++step;
    };
    // The step count runs on from here into the timed loop, so the pacing does not start over.
    for (int i = 0; i < kSettleSteps; ++i) once();
    for (auto _ : state) once();
}

BENCHMARK(BM_PhysicsStep_Engine);
BENCHMARK(BM_PhysicsStep_Box2D);

}  // namespace

// Cost of one software-rendered frame, at a small and a large phone's resolution: of a busy
// scene (a tile layer, a scrolling background, some dozens of sprites, half of them mirrored,
// damage numbers and two particle bursts), and of the practice room as the game draws it.
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TileLayerRenderer.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace engine;

// An opaque picture of `columns` squares of different shades in a row.
std::shared_ptr<const Texture> MakeSquares(int columns, int size, std::uint32_t tint) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(columns) * size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < columns * size; ++x) {
            const auto shade = static_cast<std::uint32_t>(60 + 40 * (x / size) + ((x ^ y) & 8));
            pixels[static_cast<std::size_t>(y) * columns * size + x] = 0xFF000000 | ((shade << 16 | shade << 8 | shade) & tint);
        }
    return std::make_shared<const Texture>("bench squares", columns * size, size, std::move(pixels));
}

void BuildBusyScene(Engine& engine) {
    World& world = engine.world();
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.tag = Camera::kMainCameraTag;
    cameraObject.transform.localPosition = {12, -8, -10};
    cameraObject.AddComponent<Camera>().orthographicSize = 8;

    auto& background = world.CreateObject("Background").AddComponent<SpriteRenderer>();
    background.gameObject().transform.localPosition = {12, -8, 0};
    background.sprite = Sprite::Whole(MakeSquares(1, 256, 0x6080FF));
    background.drawMode = SpriteDrawMode::Tiled;
    background.size = {10, 17};
    background.sortingLayer = -1;
    background.material = std::make_shared<Material>(Material{"Parallax", nullptr, {0.3f, 0}});

    auto& ground = world.CreateObject("Layer_OutGround").AddComponent<TileLayerRenderer>();
    ground.tileset = MakeSquares(4, 32, 0xFFFF80);
    ground.tileWidth = ground.tileHeight = 32;
    std::vector<int> tiles(60 * 30);
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<int>((i % 60 + i / 60 * 3) % 5) - 1;
    ground.SetTiles(60, 30, std::move(tiles));

    const char* dust[] = {"move_0", "move_2", "jump_1", "jump_4", "slip_1", "doublejump_3"};
    for (int i = 0; i < 48; ++i) {
        auto& sprite = world.CreateObject("Sprite " + std::to_string(i)).AddComponent<SpriteRenderer>();
        sprite.sprite = engine.sprites().Load(std::string("Sprites/Effect/Dust/") + dust[i % 6]);
        sprite.gameObject().transform.localPosition = {7.0f + static_cast<float>(i % 8) * 1.4f,
                                                       -1.0f - static_cast<float>(i / 8) * 2.5f, 0};
        sprite.sortingOrder = i % 3;
        sprite.flipX = i % 2 == 1;
    }
    for (int i = 0; i < 10; ++i) {
        auto& text = world.CreateObject("Damage " + std::to_string(i)).AddComponent<TextRenderer>();
        text.text = std::to_string(100 + i * 37);
        text.color = {1, 1, 0, 1};
        text.gameObject().transform.localPosition = {8.0f + static_cast<float>(i), -4.0f - static_cast<float>(i % 3), 0};
        text.sortingLayer = 2;
    }
    for (int i = 0; i < 2; ++i) {
        auto& sparks = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
        sparks.gameObject().transform.localPosition = {10.0f + 4.0f * static_cast<float>(i), -9, 0};
        sparks.loop = true;
        sparks.rateOverTime = 60;
        sparks.startSpeed = {1, 3};
        sparks.gravity = {0, -4};
        sparks.sortingLayer = 1;
        sparks.Play();
    }
}

// `setUp` fills the engine's world and runs it until the frame is as busy as it gets.
template <typename SetUp>
void SoftwareFrame(benchmark::State& state, SetUp setUp) {
    const auto data = std::filesystem::temp_directory_path() / "gatebound-render-bench";
    std::filesystem::create_directories(data);
    std::string problem;
    auto device = SdlRenderDevice::Offscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), problem);
    if (!device) {
        state.SkipWithError(problem.c_str());
        return;
    }
    {
        Engine engine(EngineOptions{.contentRoot = GATEBOUND_CONTENT_DIR,
                                    .dataDirectory = data,
                                    .seed = 1,
                                    .renderDevice = std::move(device),
                                    .terminalLog = false});
        setUp(engine);
        for (auto _ : state) engine.RunFrame(1.0 / 60.0);
        state.counters["items"] = static_cast<double>(engine.renderer().frame().items().size());
    }
    std::filesystem::remove_all(data);
}

void BM_SoftwareFrame(benchmark::State& state) {
    SoftwareFrame(state, [](Engine& engine) {
        BuildBusyScene(engine);
        engine.RunFrames(60);  // the particles at their full count, every texture made
    });
}

// The practice room as the game draws it: rooms' tile layers, the sky and its parallax, the
// hero's skeleton, the HUD.
void BM_SoftwareRoomFrame(benchmark::State& state) {
    SoftwareFrame(state, [](Engine& engine) {
        RegisterGameTypes(engine);
        engine.LoadSceneNow("JumpMapScene");
        engine.RunFrames(90);  // the hero running
    });
}

BENCHMARK(BM_SoftwareFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRoomFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

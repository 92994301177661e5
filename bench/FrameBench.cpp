// Cost of one headless frame of the game as it stands, with the real content.
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "game/GameTypes.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/progress/GameManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The game headless on its own content, in a data folder of its own that goes with it.
struct BenchGame {
    explicit BenchGame(const char* scene)
        : data(std::filesystem::temp_directory_path() / "gatebound-bench"),
          engine({.contentRoot = GATEBOUND_CONTENT_DIR, .dataDirectory = Made(data), .seed = 1, .terminalLog = false}) {
        RegisterGameTypes(engine);
        engine.LoadSceneNow(scene);
    }
    ~BenchGame() { std::filesystem::remove_all(data); }

    static std::filesystem::path Made(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path data;
    engine::Engine engine;
};

void BM_HeadlessFrame(benchmark::State& state, const char* scene, int warmUpFrames) {
    BenchGame game(scene);
    game.engine.RunFrames(warmUpFrames);
    for (auto _ : state) game.engine.RunFrame(1.0 / 60.0);
}

BENCHMARK_CAPTURE(BM_HeadlessFrame, title, "TitleScene", 10);
BENCHMARK_CAPTURE(BM_HeadlessFrame, lobby, "LobbyScene", 10);
// The practice room with the hero running through it (it starts after a second): frame logic,
// physics steps, probes, animator and skeleton.
BENCHMARK_CAPTURE(BM_HeadlessFrame, room_with_hero, "JumpMapScene", 90);

// The tutorial's first room with eight monsters walking, winding up and striking (or shooting) around the
// hero, who stands still and cannot be hurt (so that the frame stays the same), under the HUD.
void BM_RoomWithMonsters(benchmark::State& state) {
    BenchGame game("GameScene");
    engine::Engine& engine = game.engine;
    engine.RunFrames(120);
    CharacterController* hero = Managers::Game().CharacterController.get();
    if (!hero) {
        state.SkipWithError("no hero in the game scene");
        return;
    }
    const engine::Vec3 at = hero->transform().position();
    // Every kind; a spider hangs over the floor (its eggs and webs come and go with its attacks).
    struct Placed {
        const char* kind;
        float height;
    };
    constexpr Placed kKinds[] = {{"Slime", 0},    {"Wolf", 0},     {"Mushroom", 0}, {"Spider", 1.6f},
                                 {"Ogre", 0},     {"Mushroom", 0}, {"Spider", 1.6f}, {"Wolf", 0}};
    float x = at.x - 7;
    for (const Placed& placed : kKinds) {
        if (engine::GameObject* monster = Managers::Resource().Instantiate(std::string("Monster/") + placed.kind))
            monster->transform.SetPosition({x, at.y + placed.height, 0});
        x += x + 2 < at.x && x + 4 > at.x ? 4 : 2;  // none stands on the hero
    }
    engine.RunFrames(2);
    hero->MoveStop();
    hero->State.Isinvincibility = true;
    engine.RunFrames(60);
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_RoomWithMonsters)->Name("BM_HeadlessFrame/room_with_monsters");

}  // namespace

// Cost of one headless frame of the game as it stands, with the real content.
#include "engine/Engine.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_HeadlessFrame(benchmark::State& state, const char* scene, int warmUpFrames) {
    const auto data = std::filesystem::temp_directory_path() / "gatebound-bench";
    std::filesystem::create_directories(data);
    engine::Engine engine(engine::EngineOptions{.contentRoot = GATEBOUND_CONTENT_DIR,
                                                .dataDirectory = data,
                                                .seed = 1,
                                                .terminalLog = false});
    RegisterGameTypes(engine);
    engine.LoadSceneNow(scene);
    engine.RunFrames(warmUpFrames);
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(BM_HeadlessFrame, title, "TitleScene", 10);
BENCHMARK_CAPTURE(BM_HeadlessFrame, lobby, "LobbyScene", 10);
// The practice room with the hero running through it (it starts after a second): frame logic,
// physics steps, probes, animator and skeleton.
BENCHMARK_CAPTURE(BM_HeadlessFrame, room_with_hero, "JumpMapScene", 90);

}  // namespace

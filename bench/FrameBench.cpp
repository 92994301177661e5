// Cost of one headless frame of the game as it stands, with the real content.
#include "engine/core/Engine.h"
#include "game/core/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_HeadlessFrame(benchmark::State& state, const char* scene) {
    const auto data = std::filesystem::temp_directory_path() / "gatebound-bench";
    std::filesystem::create_directories(data);
    engine::Engine engine(engine::EngineOptions{.contentRoot = GATEBOUND_CONTENT_DIR,
                                                .dataDirectory = data,
                                                .seed = 1,
                                                .terminalLog = false});
    RegisterGameTypes(engine);
    engine.LoadSceneNow(scene);
    engine.RunFrames(10);
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(BM_HeadlessFrame, title, "TitleScene");
BENCHMARK_CAPTURE(BM_HeadlessFrame, lobby, "LobbyScene");

}  // namespace

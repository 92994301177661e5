/*
 * Builds the one engine that the fuzz targets share on the first call and returns it on later
 * ones.
 */
#include "fuzz/FuzzInput.h"

#include "game/GameTypes.h"

#include <memory>

namespace fuzz {

engine::Engine& SharedEngine(bool gameTypes) {
    // gameTypes counts only in the call that builds the engine.
    static const std::unique_ptr<engine::Engine> made = [gameTypes] {
        engine::EngineOptions options;
        options.contentRoot = GATEBOUND_CONTENT_DIR;
        options.dataDirectory = Scratch() / "data";
        options.seed = 1;
        options.terminalLog = false;
        auto running = std::make_unique<engine::Engine>(std::move(options));
        if (gameTypes) RegisterGameTypes(*running);
        return running;
    }();
    return *made;
}

}  // namespace fuzz

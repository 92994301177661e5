// The stored preferences, read the way the engine reads them at start.

#include "engine/platform/Preferences.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = fuzz::SharedEngine();
    std::filesystem::remove_all(fuzz::Scratch() / "preferences");
    const engine::Preferences preferences(fuzz::WriteScratch("preferences/Preferences.json", fuzz::Text(data, size)),
                                          running.logger());
    preferences.GetInt("LastChargeTime");
    preferences.GetString("LastResetTime");
    return 0;
}

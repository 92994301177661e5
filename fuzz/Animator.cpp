// An animator controller file, read the way the animation assets read it, with the game's
// state behaviours registered: a mistake in it is reported, anything else escaping is a fault.

#include "engine/anim/AuthoredJson.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = fuzz::SharedEngine(true);
    try {
        engine::AnimatorController::Parse(nlohmann::json::parse(fuzz::Text(data, size)), "Animators/Fuzz",
                                          running.animations().behaviours());
    } catch (const nlohmann::json::exception&) {
    } catch (const engine::authored::Mistake&) {
    }
    return 0;
}

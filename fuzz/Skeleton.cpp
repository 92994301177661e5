// A skeleton file, read the way the animation assets read it: a mistake in it is reported,
// anything else escaping is a fault.

#include "engine/anim/AuthoredJson.h"
#include "engine/anim/SkeletonData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::SkeletonData::Parse(nlohmann::json::parse(fuzz::Text(data, size)), "Skeleton/Fuzz");
    } catch (const nlohmann::json::exception&) {
    } catch (const engine::authored::Mistake&) {
    }
    return 0;
}

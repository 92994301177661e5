/*
 * Converts between layer names and mask bits, and reads masks from JSON, using the current
 * engine's physics layers. GetMask skips an unknown name, while reading one from JSON throws.
 */
#include "engine/physics/LayerMask.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

const PhysicsLayers& Layers() { return Engine::Current().physics().layers(); }

// Expects a JSON string, which from_json checks first. A name on layer 3 gives 1u << 3, which is
// 8.
std::uint32_t Bit(const nlohmann::json& name) {
    const std::string& text = name.get_ref<const std::string&>();
    const int layer = Layers().NameToLayer(text);
    if (layer < 0) throw nlohmann::json::type_error::create(302, "no physics layer is named \"" + text + "\"", &name);
    return 1u << layer;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Layers().LayerToName(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

void from_json(const nlohmann::json& json, LayerMask& mask) {
    if (json.is_number_integer()) {
        // Going through 64 bits lets both -1 and 4294967295 give a mask with all 32 bits set.
        mask.value = static_cast<std::uint32_t>(json.get<std::int64_t>());
    } else if (json.is_string()) {
        mask.value = Bit(json);
    } else if (json.is_array()) {
        // Cleared first because the names are OR-ed in, so an empty list gives an empty mask.
        mask.value = 0;
        for (const nlohmann::json& name : json) {
            if (!name.is_string()) throw nlohmann::json::type_error::create(302, "a layer mask lists layer names", &json);
            mask.value |= Bit(name);
        }
    } else {
        throw nlohmann::json::type_error::create(302, "a layer mask is a layer name, a list of names or a number", &json);
    }
}

}  // namespace engine

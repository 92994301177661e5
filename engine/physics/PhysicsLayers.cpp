/*
 * Holds the layer names and a symmetric collision matrix, one 32-bit mask per layer. The
 * constructor sets defaults that work without settings; Load then replaces the names and clears
 * matrix bits. Names must be loaded before the ignore pairs, because the pairs are resolved
 * through them.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Logger.h"

#include <algorithm>

namespace engine {

PhysicsLayers::PhysicsLayers() {
    m_names[0] = "Default";
    m_collides.fill(~0u);
}

void PhysicsLayers::Load(ContentStore& content, Logger& log) {
    const auto settings = content.LoadTemplate("Settings/Physics");
    if (!settings) return;
    const nlohmann::json& json = settings->json;
    auto error = [&](const std::string& problem) { log.Error(settings->file.string() + ": " + problem); };

    const auto layers = json.find("layers");
    if (layers != json.end()) {
        if (!layers->is_array() || layers->size() > count) return error("\"layers\" must be a list of at most 32 names");
        // Drops "Default" as well: a given list replaces all names, and positions past its end
        // stay unnamed.
        m_names = {};
        for (std::size_t i = 0; i < layers->size(); ++i) {
            const nlohmann::json& name = (*layers)[i];
            if (!name.is_string()) {
                error("layer " + std::to_string(i) + " must be a name");
                continue;
            }
            const std::string& text = name.get_ref<const std::string&>();
            // Only earlier positions are filled in yet, so the first use of a repeated name keeps
            // it and the later layer stays unnamed. Empty names may repeat.
            if (!text.empty() && NameToLayer(text) >= 0)
                error("layer name \"" + text + "\" is used twice");
            else
                m_names[i] = text;
        }
    }

    const auto ignore = json.find("ignore");
    if (ignore == json.end()) return;
    if (!ignore->is_array()) return error("\"ignore\" must be a list of layer-name pairs");
    for (const nlohmann::json& pair : *ignore) {
        const bool names = pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
        const int a = names ? NameToLayer(pair[0].get<std::string>()) : -1;
        const int b = names ? NameToLayer(pair[1].get<std::string>()) : -1;
        if (a < 0 || b < 0) {
            error("\"ignore\" entry " + pair.dump() + " is not a pair of layer names");
            continue;
        }
        // Both entries change, so Collide(a, b) equals Collide(b, a). Ignoring layers 3 and 4
        // clears bit 4 of entry 3 and bit 3 of entry 4.
        m_collides[a] &= ~(1u << b);
        m_collides[b] &= ~(1u << a);
    }
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers are stored as empty strings, and searching for "" would return the first of
    // them.
    if (name.empty()) return -1;
    const auto it = std::find(m_names.begin(), m_names.end(), name);
    return it == m_names.end() ? -1 : static_cast<int>(it - m_names.begin());
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    static const std::string none;
    return Valid(layer) ? m_names[layer] : none;
}

bool PhysicsLayers::Collide(int a, int b) const { return Valid(a) && Valid(b) && (m_collides[a] >> b & 1u); }

}  // namespace engine

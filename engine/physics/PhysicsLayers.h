#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;
class Logger;

// The 32 physics layers: their names and which pairs of layers collide. Read from
// Settings/Physics.json in the content; without that file there is one layer, "Default",
// and every layer collides with every other.
//
//   {"layers": ["Default", "UI", "Ground", "Player", "Monster"],   // index = position, "" unnamed
//    "ignore": [["Player", "Monster"]]}                            // pairs that do not collide
class PhysicsLayers {
public:
    static constexpr int count = 32;

    PhysicsLayers();
    void Load(ContentStore& content, Logger& log);

    int NameToLayer(std::string_view name) const;  // -1 when no layer has that name
    const std::string& LayerToName(int layer) const;  // "" when it has none
    bool Collide(int a, int b) const;
    static bool Valid(int layer) { return layer >= 0 && layer < count; }

private:
    std::array<std::string, count> m_names;
    std::array<std::uint32_t, count> m_collides;  // bit b of entry a: layers a and b collide
};

}  // namespace engine

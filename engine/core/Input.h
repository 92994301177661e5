#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The keys and pad buttons the game listens to. The pad's buttons are named by where they
// sit: south is A on most pads, east is B.
enum class Key {
    Space, Up, W, K, X, J, A, S, Escape, Return, Tab,
    PadSouth, PadWest, PadEast, PadNorth, PadStart, PadBack, PadLeftShoulder, PadRightShoulder,
    Count
};

// A pointer going down, moving or going up: the mouse (kMouse) or one finger of a touch
// screen (its id, held from down to up), at a point in window pixels (y down).
struct PointerInput {
    enum class Phase : std::uint8_t { Down, Move, Up };
    static constexpr std::int64_t kMouse = -1;

    Phase phase = Phase::Down;
    std::int64_t pointerId = kMouse;
    Vec2 position;
};

// What was pressed since the last frame. The platform reports presses as they come; the
// engine forgets them when a frame ends, so each press is seen by exactly one frame.
class Input {
public:
    // Pressed during this frame (read from game code through the running engine).
    static bool GetKeyDown(Key key);

    void Press(Key key) { m_down[static_cast<std::size_t>(key)] = true; }
    bool Down(Key key) const { return m_down[static_cast<std::size_t>(key)]; }

    // Pointer events in the order they came; the UI's event system takes them each frame.
    void Pointer(PointerInput::Phase phase, std::int64_t pointerId, Vec2 position) {
        m_pointers.push_back({phase, pointerId, position});
    }
    const std::vector<PointerInput>& pointers() const { return m_pointers; }

    void EndFrame() {
        m_down.fill(false);
        m_pointers.clear();
    }

private:
    std::array<bool, static_cast<std::size_t>(Key::Count)> m_down{};
    std::vector<PointerInput> m_pointers;  // keeps its capacity: a steady frame allocates nothing
};

}  // namespace engine

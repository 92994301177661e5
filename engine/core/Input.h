#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The keys and pad buttons the game listens to.
enum class Key { Space, Up, W, K, X, J, Escape, PadSouth, PadWest, PadEast, PadStart, Count };

// What was pressed since the last frame. The platform reports presses as they come; the
// engine forgets them when a frame ends, so each press is seen by exactly one frame.
class Input {
public:
    // Pressed during this frame (read from game code through the running engine).
    static bool GetKeyDown(Key key);

    void Press(Key key) { m_down[static_cast<std::size_t>(key)] = true; }
    bool Down(Key key) const { return m_down[static_cast<std::size_t>(key)]; }
    void EndFrame() { m_down.fill(false); }

private:
    std::array<bool, static_cast<std::size_t>(Key::Count)> m_down{};
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// A named moment of an animation: authored at a time in a skeletal animation or at a frame
// of a frame clip, and handed to listeners when the playhead crosses it. Game code may make
// its own (a state that ends early sends a made-up "Exit" at time 0).
struct Event {
    std::string name;
    float time = 0;  // seconds from the start of the animation
};

}  // namespace engine

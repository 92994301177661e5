#pragma once

#include "engine/anim/Event.h"

#include <algorithm>
#include <span>

namespace engine {

// Where an animation of `duration` seconds stands, once through or looping, and which of its
// events it passes on the way. Both the skeletal tracks and the animator's frame clips move
// with one, so every animation reports its events by the same rule:
//
// - each event the playhead crosses is reported once, in time order, and again in every
//   cycle; a long step that crosses several cycles reports each of them;
// - an event at 0 is crossed when a cycle begins, an event at the duration when it ends;
// - the end of each cycle is reported (complete) after that cycle's last events;
// - once through, the playhead stops at the end and reports nothing more.
class Playhead {
public:
    Playhead() = default;
    Playhead(float duration, bool loop) : m_duration(duration), m_loop(loop) {}

    float time() const { return m_time; }  // seconds into the current cycle
    bool loop() const { return m_loop; }
    bool finished() const { return m_finished; }

    // Moves on by `delta` seconds. `events` are sorted by time, within [0, duration]. The
    // callbacks return whether to go on: false when they started another animation in this
    // playhead's place (the playhead is not touched again).
    template <class OnEvent, class OnComplete>
    void Advance(float delta, std::span<const Event> events, OnEvent&& onEvent, OnComplete&& onComplete) {
        if (m_finished || delta <= 0) return;
        if (m_duration <= 0) return CompleteEmpty(events, onEvent, onComplete);
        float from = m_time;
        float to = m_time + delta;
        while (to >= m_duration) {  // this step ends a cycle
            m_time = m_duration;
            if (!Cross(events, from, m_duration, true, onEvent)) return;
            if (!m_loop) {
                m_finished = true;
                onComplete();
                return;
            }
            m_time = 0;
            if (!onComplete()) return;
            from = 0;
            to -= m_duration;
        }
        m_time = to;
        Cross(events, from, to, false, onEvent);
    }

private:
    // Reports the events in [from, to), or [from, to] at the end of a cycle.
    template <class OnEvent>
    static bool Cross(std::span<const Event> events, float from, float to, bool toIncluded, OnEvent& onEvent) {
        auto e = std::lower_bound(events.begin(), events.end(), from,
                                  [](const Event& event, float t) { return event.time < t; });
        for (; e != events.end() && (e->time < to || (toIncluded && e->time <= to)); ++e)
            if (!onEvent(*e)) return false;
        return true;
    }

    // An animation of no length ends every time it moves: once per step, however long.
    template <class OnEvent, class OnComplete>
    void CompleteEmpty(std::span<const Event> events, OnEvent& onEvent, OnComplete& onComplete) {
        m_time = 0;
        m_finished = !m_loop;
        if (Cross(events, 0, 0, true, onEvent)) onComplete();
    }

    float m_time = 0;
    float m_duration = 0;
    bool m_loop = false;
    bool m_finished = false;
};

}  // namespace engine

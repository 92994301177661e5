#pragma once

#include "engine/core/Input.h"
#include "engine/core/Weak.h"
#include "engine/render/ScreenLayout.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Canvases;
class GameObject;
class Logger;
class PointerHandler;
class RenderDevice;

// Turns pointers into presses on widgets. Each pointer (the mouse, each finger) is followed
// on its own from down to up, so two fingers press two buttons at once. A pointer going down
// raycasts the canvases from the top down and stops at the topmost widget under it (so a
// popup blocks what lies beneath); the press goes to the first object from that widget up
// that has pointer handlers, and to each of them there (see PointerHandler).
//
// The engine feeds it the platform's pointer events at the start of each frame, before the
// physics steps. Game code and tests press widgets through the same calls.
class EventSystem {
public:
    EventSystem(Canvases& canvases, const RenderDevice& device, Logger& log);

    // The pointer events of this frame, in order.
    void Process(const Input& input);

    // A pointer at a point of the window (pixels, y down). Down returns the object whose
    // handlers took the press, Up the object that was clicked; null when there was none.
    GameObject* PointerDown(std::int64_t pointerId, Vec2 screenPoint);
    void PointerMove(std::int64_t pointerId, Vec2 screenPoint);
    GameObject* PointerUp(std::int64_t pointerId, Vec2 screenPoint);

    // Down and up at the centre of a widget, which clicks whatever is on top there (it may be
    // covered). Returns the object that was clicked, null when nothing was.
    GameObject* Click(const GameObject& widget, std::int64_t pointerId = PointerInput::kMouse);
    // The same for the first active widget of this name on the topmost canvas that has one;
    // a name that no widget has is reported.
    GameObject* Click(std::string_view widgetName, std::int64_t pointerId = PointerInput::kMouse);

    // Told of every pointer event taken here (null: nobody).
    void SetObserver(InputObserver* observer) { m_observer = observer; }

    // Whether a pointer that went down on this object is over it now.
    bool IsHeld(const GameObject& object) const;
    // The window's layout now.
    ScreenLayout layout() const;

private:
    struct Press {
        std::int64_t pointerId;
        Weak<GameObject> target;
        bool over;
    };
    std::vector<Press>::iterator PressOf(std::int64_t pointerId);
    void Observe(PointerInput::Phase phase, std::int64_t pointerId, Vec2 screenPoint) const;
    GameObject* Release(std::int64_t pointerId, Vec2 screenPoint);
    // The object whose handlers a press at this point goes to.
    GameObject* HandlerAt(Vec2 screenPoint);
    // f(handler) for each live, enabled handler on the object, as long as the object lives.
    template <class F>
    static void EachHandler(const Weak<GameObject>& object, F&& f);

    Canvases& m_canvases;
    const RenderDevice& m_device;
    Logger& m_log;
    std::vector<Press> m_presses;
    InputObserver* m_observer = nullptr;
    bool m_processing = false;  // taking the frame's platform pointer events
};

}  // namespace engine

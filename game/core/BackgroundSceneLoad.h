#pragma once

#include "game/core/EnumTypes.h"

#include <cstdint>

// A scene loading behind the current one with its activation held back, as the title loads
// the lobby behind its logo. Our scenes are built in one frame, so the load stands ready
// (progress 0.9, where a held-back load waits) from the frame after it began; activating it
// switches scenes. Any scene change made meanwhile cancels it: it then never activates.
class BackgroundSceneLoad {
public:
    explicit BackgroundSceneLoad(EnumTypes::SceneType type);

    EnumTypes::SceneType type() const { return m_type; }
    float progress() const;
    bool isDone() const { return m_done; }
    bool cancelled() const { return m_cancelled; }

    // Lets the loaded scene replace the current one (once; nothing after a cancel).
    void AllowSceneActivation();
    void Cancel() { m_cancelled = true; }

private:
    EnumTypes::SceneType m_type;
    std::uint64_t m_startFrame;
    bool m_done = false;
    bool m_cancelled = false;
};

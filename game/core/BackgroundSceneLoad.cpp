/*
 * Reports a held-back load's progress from the frame count and activates it at most once.
 */
#include "game/core/BackgroundSceneLoad.h"

#include "engine/core/Time.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"

BackgroundSceneLoad::BackgroundSceneLoad(EnumTypes::SceneType type) : m_type(type), m_startFrame(engine::Time::frameCount()) {}

float BackgroundSceneLoad::progress() const {
    if (m_done) return 1;
    // Begun in frame 100, it reports 0 during that frame and 0.9 from frame 101.
    return engine::Time::frameCount() > m_startFrame ? 0.9f : 0;
}

void BackgroundSceneLoad::AllowSceneActivation() {
    if (m_done || m_cancelled) return;
    // Set before the switch, so a repeated call returns at once.
    m_done = true;
    Managers::Scene().ActivateBackgroundLoad(*this);
}

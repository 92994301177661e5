/*
 * Finds the object's skeleton at initialisation, or adds one, and then forwards animation, skin
 * and data changes to it; each of these calls does nothing while the skeleton reference is empty.
 */
#include "game/character/SpineController.h"

#include "game/core/UtilsEx.h"

bool SpineController::Do_Initialized() {
    m_Spine = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!m_Spine) m_Spine = &UtilsEx::GetOrAddComponent<engine::SkeletonAnimation>(gameObject());
    return static_cast<bool>(m_Spine);
}

void SpineController::PlayAnimation(std::string_view name, bool loop, bool initialize) {
    if (!m_Spine) return;
    if (initialize) m_Spine->Initialize();
    m_Spine->SetAnimation(0, name, loop);
}

void SpineController::PlayAnimationOnce(std::string_view name) { StartCoroutine(PlayOnceThenResume(std::string(name))); }

// The name is taken by value because the coroutine outlives the call that started it; a view could
// dangle during the wait.
engine::Coroutine SpineController::PlayOnceThenResume(std::string name) {
    if (!m_Spine) co_return;
    // The name and loop flag are copied before SetAnimation replaces what track 0 is playing.
    const engine::TrackEntry* current = m_Spine->GetCurrent(0);
    const std::string previous = current ? current->animationName() : std::string();
    const bool previousLoop = current && current->loop();
    const engine::AnimationData* once = m_Spine->FindAnimation(name);
    m_Spine->SetAnimation(0, name, false);
    // An animation that is not found waits 0 seconds. If nothing played before, there is nothing
    // to resume and track 0 is left alone.
    co_await engine::WaitForSeconds{once ? once->duration : 0.0f};
    if (!previous.empty()) PlayAnimation(previous, previousLoop);
}

void SpineController::ChangeSkin(std::string_view name) {
    if (!m_Spine) return;
    m_Spine->Initialize();
    m_Spine->initialSkinName = std::string(name);
}

void SpineController::Refresh() {
    if (m_Spine) m_Spine->Initialize();
}

void SpineController::SetSkeletonAsset(std::string_view path) {
    if (!m_Spine) return;
    m_Spine->Initialize();
    m_Spine->SetSkeletonData(std::string(path));
}

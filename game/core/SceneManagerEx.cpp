/*
 * Switches scenes by type and tracks at most one background load, through a weak pointer, so the
 * caller's handle is what keeps it alive.
 */
#include "game/core/SceneManagerEx.h"

#include "engine/Engine.h"
#include "game/core/BaseScene.h"
#include "game/core/Log.h"

void SceneManagerEx::ChangeScene(EnumTypes::SceneType type) {
    if (const auto pending = m_pendingLoad.lock()) pending->Cancel();
    m_pendingLoad.reset();
    const std::string name(EnumTypes::ToString(type));
    Log::Show("Change Scene : " + name, Log::ColorType::Green);
    // The old scene is still in the world here, so this has to precede the load.
    if (BaseScene* scene = CurrentScene()) scene->Clear();
    _currentSceneType = type;
    engine::Engine::Current().LoadScene(name);
}

BaseScene* SceneManagerEx::CurrentScene() const {
    return engine::Engine::Current().world().FindObjectOfType<BaseScene>();
}

EnumTypes::SceneType SceneManagerEx::CurrentSceneType() const {
    // After a change is requested this already gives the new type, even while the old scene is
    // still up.
    if (_currentSceneType != EnumTypes::SceneType::None) return _currentSceneType;
    const BaseScene* scene = CurrentScene();
    return scene ? scene->SceneType : EnumTypes::SceneType::None;
}

std::shared_ptr<BackgroundSceneLoad> SceneManagerEx::LoadSceneAsync(std::size_t buildIndex) {
    // Position 1 gives LobbyScene; position 5 is past the end and returns null, leaving a pending
    // load untouched.
    if (buildIndex >= kBuildScenes.size()) return nullptr;
    if (const auto pending = m_pendingLoad.lock()) pending->Cancel();
    auto load = std::make_shared<BackgroundSceneLoad>(kBuildScenes[buildIndex]);
    m_pendingLoad = load;
    return load;
}

void SceneManagerEx::ActivateBackgroundLoad(const BackgroundSceneLoad& load) {
    // Forgets the load before ChangeScene, which would otherwise cancel the very load being
    // activated. If another load is pending instead, it stays recorded and ChangeScene cancels it.
    if (m_pendingLoad.lock().get() == &load) m_pendingLoad.reset();
    ChangeScene(load.type());
}

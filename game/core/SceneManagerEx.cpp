#include "game/core/SceneManagerEx.h"

#include "engine/Engine.h"
#include "game/core/BaseScene.h"
#include "game/core/Log.h"

void SceneManagerEx::ChangeScene(EnumTypes::SceneType type) {
    const std::string name(EnumTypes::ToString(type));
    Log::Show("Change Scene : " + name, Log::ColorType::Green);
    if (BaseScene* scene = CurrentScene()) scene->Clear();
    _currentSceneType = type;
    engine::Engine::Current().LoadScene(name);
}

BaseScene* SceneManagerEx::CurrentScene() const {
    return engine::Engine::Current().world().FindObjectOfType<BaseScene>();
}

EnumTypes::SceneType SceneManagerEx::CurrentSceneType() const {
    if (_currentSceneType != EnumTypes::SceneType::None) return _currentSceneType;
    const BaseScene* scene = CurrentScene();
    return scene ? scene->SceneType : EnumTypes::SceneType::None;
}

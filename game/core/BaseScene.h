#pragma once

#include "engine/core/Component.h"
#include "game/core/EnumTypes.h"

// The scene object every scene holds. When it is created it makes sure the root and the
// core objects exist, then runs the scene's own start-up; when the scene goes, Do_Release.
class BaseScene : public engine::Component {
public:
    EnumTypes::SceneType SceneType = EnumTypes::SceneType::None;

    bool Initialized();
    virtual bool Do_Initialized() = 0;
    virtual bool Do_Release() = 0;
    // Called on the scene being left through a scene change.
    virtual void Clear() {}

    void ReadFields(const engine::TemplateFields& fields) override;
    void Awake() override { Initialized(); }
    void OnDestroy() override { Do_Release(); }
};

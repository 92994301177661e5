#pragma once

#include "engine/core/Component.h"

// Put on one-shot effects: the object goes when its animation reports the end.
class AnimationFinishDestroy final : public engine::Component {
public:
    void Start() override;
};

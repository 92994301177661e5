#pragma once

#include "engine/core/Component.h"

// Base of world components with a start-up that can fail.
class BaseController : public engine::Component {
public:
    virtual bool Do_Initialized() = 0;
    virtual bool Do_Release() = 0;

    void Awake() override;
};

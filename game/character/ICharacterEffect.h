#pragma once

#include "engine/core/Component.h"

// Base of the hero's visual effects. Each call returns the effect, for chaining.
class ICharacterEffect : public engine::Component {
public:
    virtual ICharacterEffect* Initalized() = 0;
    virtual ICharacterEffect* Show() = 0;
    virtual ICharacterEffect* Hide() = 0;

protected:
    // Parks an effect: back under its owner and far out of view, without deactivating it.
    void ParkUnder(engine::Transform* owner);
};

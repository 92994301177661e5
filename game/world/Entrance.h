#pragma once

#include "game/world/InteractableObject.h"

// A marker the hero can walk into; it notes each new contact in the log.
class Entrance final : public InteractableObject {
public:
    bool Interact() override;
};

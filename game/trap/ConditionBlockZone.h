#pragma once

#include "engine/core/Weak.h"
#include "game/world/InteractableObject.h"

#include <string>

// A plain barrier that appears when the hero first walks into its area, and stays.
class ConditionBlockZone final : public InteractableObject {
public:
    enum class Condition { MonsterKill = 0 };

    // The path, from the room's root, of the object whose children are the monsters to beat.
    std::string _MonsterGroupPath;

    bool CheckCondition() const { return true; }
    bool Interact() override;

    engine::GameObject* BlockObject() const { return _blockObject.get(); }

    void ReadFields(const engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

private:
    engine::Weak<engine::GameObject> _blockObject;
    engine::Weak<engine::GameObject> _MonsterGroup;
};

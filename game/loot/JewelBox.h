#pragma once

#include "engine/core/Weak.h"
#include "game/loot/ObjectSpineCollision.h"
#include "game/loot/OpeningBox.h"

#include <array>
#include <map>
#include <string_view>

// An urn: one of four looks (fixed or drawn at random), smashed by the hero's sword for a jewel
// drawn at random and its gold; it goes when its smashing animation ends.
class JewelBox final : public OpeningBox {
public:
    enum class JewelType { Gold = 0, Amber = 1, Emerald = 2, Ruby = 3 };
    enum class JewelBoxShape { Random = 0, Urn_1 = 1, Urn_2 = 2, Urn_3 = 3, Urn_4 = 4 };

    static constexpr std::array<std::string_view, 4> idle_AnimationName = {"urn_all/urn_1", "urn_all/urn_2",
                                                                           "urn_all/urn_3", "urn_all/urn_4"};
    static const std::map<JewelType, std::string_view> open_AnimationName;

    JewelBoxShape _treasureShape = JewelBoxShape::Random;

    void HandleSpineColliderEnterEvent(engine::Collider2D& collider);
    void HandleSpineColliderExitEvent(engine::Collider2D&) {}
    ObjectSpineCollision* HitArea() const { return _hitArea.get(); }

    void ReadFields(const engine::TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSpineAnimationEvent(const engine::Event& e) override;

    // The trigger on which the sword strikes the urn.
    engine::Weak<ObjectSpineCollision> _hitArea;
};

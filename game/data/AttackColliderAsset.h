#pragma once

#include "engine/core/Math.h"
#include "game/core/EnumTypes.h"

#include <map>

class TableFile;

// The hit box of one attack, in the hero's own space (x points the way it faces).
struct AttackData {
    engine::Vec3 ColliderOffset;
    engine::Vec3 ColliderSize;
};

class AttackColliderAsset {
public:
    std::map<EnumTypes::AttackMotionTypes, AttackData> AttackColliders;

    void Load(const TableFile& file);

    const AttackData* FindAttack(EnumTypes::AttackMotionTypes motion) const;
};

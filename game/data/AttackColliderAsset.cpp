#include "game/data/AttackColliderAsset.h"

#include "game/data/TableFile.h"

// The fields in file order, beside the records so that the table reader finds them.
template <class Field>
void VisitFields(AttackData& attack, Field&& field) {
    field("ColliderOffset", attack.ColliderOffset);
    field("ColliderSize", attack.ColliderSize);
}

template <class Field>
void VisitFields(AttackColliderAsset& table, Field&& field) {
    field("AttackColliders", table.AttackColliders);
}

void AttackColliderAsset::Load(const TableFile& file) {
    file.Read(*this);
    // A hit box without area is no box the physics can test; the attack then has none.
    std::erase_if(AttackColliders, [&](const auto& entry) {
        const engine::Vec3 size = entry.second.ColliderSize;
        if (size.x > 0 && size.y > 0) return false;
        const auto name = EnumTypes::kAttackMotionTypeNames[static_cast<std::size_t>(entry.first)];
        file.Error("AttackColliders." + std::string(name) + ".ColliderSize", "a hit box must be wider and taller than 0");
        return true;
    });
}

const AttackData* AttackColliderAsset::FindAttack(EnumTypes::AttackMotionTypes motion) const {
    const auto it = AttackColliders.find(motion);
    return it != AttackColliders.end() ? &it->second : nullptr;
}

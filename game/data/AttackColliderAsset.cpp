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

void AttackColliderAsset::Load(const TableFile& file) { file.Read(*this); }

const AttackData* AttackColliderAsset::FindAttack(EnumTypes::AttackMotionTypes motion) const {
    const auto it = AttackColliders.find(motion);
    return it != AttackColliders.end() ? &it->second : nullptr;
}

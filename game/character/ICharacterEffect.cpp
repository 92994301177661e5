/*
 * Parks an effect at an offset measured from its owner, so the parent is set first.
 */
#include "game/character/ICharacterEffect.h"

#include "engine/core/Transform.h"

void ICharacterEffect::ParkUnder(engine::Transform* owner) {
    transform().SetParent(owner);
    transform().localPosition = {1000, 1000, 0};
}

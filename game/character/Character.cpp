/*
 * Looks up the body and animator once; the getters return null until then.
 */
#include "game/character/Character.h"

#include "engine/core/GameObject.h"

void Character::Initialized() {
    m_rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    m_animator = gameObject().GetComponent<engine::Animator>();
}

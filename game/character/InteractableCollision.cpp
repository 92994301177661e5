/*
 * Stores the other collider before calling the listeners, because they receive only the reporter
 * and must ask it what was touched.
 */
#include "game/character/InteractableCollision.h"

#include "engine/physics/Collider2D.h"

void InteractableCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    _collider2D = &other;
    enterCallbacks.Invoke(*this);
}

void InteractableCollision::OnTriggerExit2D(engine::Collider2D& other) {
    _collider2D = &other;
    exitCallbacks.Invoke(*this);
}

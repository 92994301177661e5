/*
 * Polls the particle system found in Start and destroys the object once it stops playing; without
 * one the object stays.
 */
#include "game/character/ParticleCleanup.h"

#include "engine/core/World.h"

void ParticleCleanup::Update() {
    if (_particleSystem && !_particleSystem->isPlaying()) gameObject().world().Destroy(gameObject());
}

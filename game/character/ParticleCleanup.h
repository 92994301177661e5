#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/ParticleSystem.h"

// Put on one-shot particle effects: the object goes once its particles are all gone.
class ParticleCleanup final : public engine::Component {
public:
    void Start() override { _particleSystem = GetComponent<engine::ParticleSystem>(); }
    void Update() override;

private:
    engine::Weak<engine::ParticleSystem> _particleSystem;
};

#pragma once

#include "engine/core/Component.h"

// One strip of the lobby's endless backdrop, in the lobby's 720-unit-wide screen space. It
// drifts right; once it has left the screen at x 720 it comes back in at -720, so two strips
// 720 apart take turns filling the screen.
class LobbyBackGroundScroll final : public engine::Component {
public:
    static constexpr float kWrapX = 720;

    void FixedUpdate() override;
    // Fields: "speed" (units per second).
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    float speed = 5;
};

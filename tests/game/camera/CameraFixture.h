#pragma once

// The camera and backdrop components on the game's own content, in a scene with no run of its
// own: each test builds the objects it needs from a template written in the test.

#include "../GameTest.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Clock.h"

#include <string>

class CameraFixtureTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("EmptyScene");
    }

    // A fresh copy of the object tree written as a template.
    engine::GameObject& Build(const std::string& json) {
        const engine::Template fixture{"Test/Fixture", "fixture.json", nlohmann::json::parse(json)};
        engine::GameObject* built = engine::Instantiate(fixture);
        if (!built) throw std::runtime_error("the fixture template does not build");
        return *built;
    }

    // Exactly `count` physics steps, one per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine().RunFrame(engine::Clock::fixedDeltaTime);
    }
};

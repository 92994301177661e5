#pragma once

// The real hero in a small level of boxes on the ground layer: a long floor from x = -10 to 30
// with a wall at each end. Tests add what else they need and drive the hero frame by frame.

#include "../GameTest.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/character/CharacterController.h"
#include "game/core/Tag.h"
#include "game/progress/GameManager.h"

#include <functional>
#include <string>

class HeroTest : public GameTest {
protected:
    using MovementStates = CharacterStates::MovementStates;

    void SetUp() override {
        GameTest::SetUp();
        BuildLevel();
    }

    // The level afresh, with no hero yet.
    void BuildLevel() {
        StartIn("EmptyScene");  // managers and tables, no hero of its own
        Block("Floor", {10, -0.5f}, {40, 1});
        Block("LeftWall", {-10.5f, 5}, {1, 12});
        Block("RightWall", {30.5f, 5}, {1, 12});
    }

    // A solid box on the ground layer, centred at `at`.
    engine::BoxCollider2D& Block(std::string name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject& object = Create(std::move(name));
        object.layer = 4;  // Ground
        object.tag = std::string(Tag::TAG_GROUND);
        object.transform.localPosition = {at.x, at.y, 0};
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    // The hero standing at `at`, started and running after its first frames.
    CharacterController& Hero(engine::Vec2 at = {0, 0}, bool run = true) {
        Managers::Game().CreatePlayer({at.x, at.y, 0});
        CharacterController& hero = *Managers::Game().CharacterController;
        RunFrames(2);
        if (run) {
            hero.Play();
            RunFrames(2);
        }
        return hero;
    }

    // Runs frames until `done` holds; false when it never did within `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            RunFrame();
        }
        return done();
    }

    static engine::Vec3 At(const CharacterController& hero) { return hero.transform().position(); }
    static bool In(const CharacterController& hero, MovementStates key) {
        return hero.StateMachine->CurrentState == hero.StateObject(key);
    }
};

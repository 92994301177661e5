#pragma once

// The game's own monsters on the hero tests' floor (x from -10 to 30, a wall at each end),
// with a stand-in for the hero that writes down every hit it takes.

#include "../character/HeroTest.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/character/IDamageable.h"
#include "game/core/ResourceManager.h"
#include "game/monster/Monster.h"

#include <string>
#include <vector>

class MonsterTest : public HeroTest {
protected:
    using MonsterState = EnumTypes::MonsterState;

    // Tagged as the hero, so monsters target it and their colliders hurt it.
    struct Dummy final : engine::Component, IDamageable {
        std::vector<int> hits;
        bool TakeDamage(int amount, const AttackInfo*) override {
            hits.push_back(amount);
            return true;
        }
    };

    // A stand-in hero at `at`; without a collider unless `touchable`.
    Dummy& Target(engine::Vec2 at, bool touchable = false) {
        engine::GameObject& object = Create("Target");
        object.tag = std::string(Tag::TAG_PLAYER);
        object.transform.localPosition = {at.x, at.y, 0};
        if (touchable) object.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 1.3f});
        return object.AddComponent<Dummy>();
    }

    // A monster of the kind's template standing at `at` (its feet), facing `dir`.
    template <class Kind = Monster>
    Kind& Spawn(std::string_view kind, engine::Vec2 at, int dir = 1) {
        engine::GameObject* object = Managers::Resource().Instantiate("Monster/" + std::string(kind));
        EXPECT_NE(object, nullptr) << kind;
        object->transform.SetPosition({at.x, at.y, 0});
        Kind& monster = *object->GetComponent<Kind>();
        if (monster.Dir() != dir) monster.ReverseOnWallCollision();
        return monster;
    }

    // Game seconds until `done` holds (checked before each frame); -1 when not within `limit`.
    float SecondsUntil(const std::function<bool()>& done, float limit = 10) {
        const int frames = static_cast<int>(limit * 60);
        for (int i = 0; i <= frames; ++i) {
            if (done()) return static_cast<float>(i) / 60;
            RunFrame();
        }
        return -1;
    }
};

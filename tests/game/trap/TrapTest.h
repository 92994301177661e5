#pragma once

// The real hero on a floor with the game's own trap templates placed beside it.

#include "../character/HeroTest.h"
#include "game/character/CharacterStat.h"
#include "game/core/ResourceManager.h"
#include "game/data/Database.h"

#include <string>

class TrapTest : public HeroTest {
protected:
    // A copy of the template at "Prefabs/" + path standing on the floor at x, under `parent`.
    engine::GameObject& Place(const std::string& path, float x, engine::Transform* parent = nullptr, float y = 0) {
        engine::GameObject* placed = Managers::Resource().Instantiate(path, parent);
        placed->transform.SetPosition({x, y, 0});
        return *placed;
    }
    // Lets every hit land, however close after the last.
    static void WithoutInvincibility() { Database::Instance()->CharacterData.invincibleTime = 0; }
};

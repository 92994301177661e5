#pragma once

namespace engine {
class GameObject;
}

// What the automatic player spends in the lobby before a run, as a simple player would: it opens
// the hero tab while the next upgrade is affordable, buys its first skill (into the first slot)
// once it can pay for it, upgrades, answers the review question with "later", and goes back;
// short of energy, it watches an advert for more. Each call names the widget to click now (null: nothing left to spend).
class ShopSpender {
public:
    engine::GameObject* Next() const;
};

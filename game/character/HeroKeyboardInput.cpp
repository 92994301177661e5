/*
 * Turns key and pad presses into the hero's jump and attack button calls, polled once a frame.
 */
#include "game/character/HeroKeyboardInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Several keys of one list going down in the same frame still count as one press.
bool AnyDown(std::initializer_list<engine::Key> keys) {
    return std::ranges::any_of(keys, [](engine::Key key) { return engine::Input::GetKeyDown(key); });
}

}  // namespace

void HeroKeyboardInput::Update() {
    using engine::Key;
    if (!Managers::Game()->CanInputButton) return;
    CharacterController* hero = GetComponent<CharacterController>();
    if (!hero) return;
    // The two tests are independent: both buttons in one frame call jump first, then attack.
    if (AnyDown({Key::Space, Key::Up, Key::W, Key::K, Key::PadSouth})) hero->JumpButtonClick();
    if (AnyDown({Key::X, Key::J, Key::PadWest, Key::PadEast})) hero->AttackButtonClick();
}

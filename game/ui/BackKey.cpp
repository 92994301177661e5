/*
 * Folds the keyboard and gamepad ways of going back into one check.
 */
#include "game/ui/BackKey.h"

#include "engine/core/Input.h"

bool BackKeyDown() {
    using engine::Input;
    using engine::Key;
    return Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::PadEast) || Input::GetKeyDown(Key::PadBack);
}

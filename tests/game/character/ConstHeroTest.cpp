// A planner holding a const hero reads it and cannot change it: every part a const hero, its
// components and its world hand out is const.

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterStat.h"

#include <type_traits>
#include <utility>

namespace {

template <class Pointer>
constexpr bool kReadOnly = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<Pointer>>>;

static_assert(kReadOnly<decltype(std::declval<const CharacterController&>().Rigidbody())>);
static_assert(kReadOnly<decltype(std::declval<const CharacterController&>().Animator())>);
static_assert(kReadOnly<decltype(std::declval<const CharacterController&>().GetCharacterStat())>);
static_assert(kReadOnly<decltype(std::declval<const CharacterController&>().gameObject())>);
static_assert(kReadOnly<decltype(std::declval<const CharacterController&>().transform())>);
static_assert(kReadOnly<decltype(std::declval<const engine::World&>().Find(""))>);
static_assert(kReadOnly<decltype(std::declval<const engine::World&>().FindWithTag(""))>);
static_assert(kReadOnly<decltype(std::declval<const engine::World&>().FindGameObjectsWithTag("")[0])>);
static_assert(kReadOnly<decltype(std::declval<const engine::World&>().FindObjectOfType<CharacterController>())>);
static_assert(!kReadOnly<decltype(std::declval<CharacterController&>().Rigidbody())>);

}  // namespace

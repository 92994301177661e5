/*
 * Walks the player through a list of hints during episode 0. Each update picks the first
 * unfinished hint of the current room, records it as done when the hero performs its deed, and
 * shows its bubble while the hero is in the matching state. Progress is stored in the preferences
 * under each hint's mark, so a finished hint stays finished after a restart. The order of the list
 * decides which hint of a room comes first.
 */
#include "game/ui/TutorialHints.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/platform/Preferences.h"
#include "engine/render/JsonEnum.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/world/AbsBaseStage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using CharacterStates::MovementStates;

bool Attacking(MovementStates state) {
    switch (state) {
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
        case MovementStates::JumpAttack:
        case MovementStates::WallAttack: return true;
        default: return false;
    }
}

}  // namespace

void from_json(const nlohmann::json& j, TutorialHints::Moment& moment) {
    using Moment = TutorialHints::Moment;
    static constexpr std::pair<Moment, const char*> names[] = {
        {Moment::Running, "Running"}, {Moment::InTheAir, "InTheAir"}, {Moment::OnAWall, "OnAWall"}};
    engine::EnumFromJson(j, moment, names);
}

void from_json(const nlohmann::json& j, TutorialHints::Deed& deed) {
    using Deed = TutorialHints::Deed;
    static constexpr std::pair<Deed, const char*> names[] = {
        {Deed::Jump, "Jump"}, {Deed::DoubleJump, "DoubleJump"}, {Deed::WallJump, "WallJump"}, {Deed::Attack, "Attack"}};
    engine::EnumFromJson(j, deed, names);
}

void from_json(const nlohmann::json& j, TutorialHints::Hint& hint) {
    // at() throws on a missing key, so a hint must give all six values.
    j.at("room").get_to(hint.room);
    j.at("mark").get_to(hint.mark);
    j.at("bubble").get_to(hint.bubble);
    j.at("text").get_to(hint.text);
    j.at("showWhile").get_to(hint.showWhile);
    j.at("doneBy").get_to(hint.doneBy);
}

void TutorialHints::Update() {
    const GameManager& game = Managers::Game();
    const CharacterController* hero = game.CharacterController.get();
    if (!m_room) m_room = engine::Engine::Current().world().FindObjectOfType<AbsBaseStage>();
    // Without a hero or a room, or in another episode, there is no hint, and Show() below hides
    // the bubbles.
    const Hint* hint = hero && m_room && game.CurrentEpisode() == 0 ? Pending(m_room->RoomID) : nullptr;
    // The deed counts even while the bubble is hidden, so a player who already knows the move
    // skips its hint.
    if (hint && Did(hint->doneBy, *hero)) {
        engine::Preferences& preferences = engine::Preferences::Get();
        preferences.SetInt(hint->mark, 1);
        preferences.Save();
        // The room's next hint can appear in this same frame, but its own deed is not tested until
        // the next update.
        hint = Pending(m_room->RoomID);
    }
    Show(hint && game.CanInputButton && Showing(hint->showWhile, *hero) ? hint : nullptr);
    // Must come after Did(), which compares this state with the current one to spot a wall jump.
    m_previousState = hero ? hero->CurrentMovementState() : MovementStates::Null;
}

const TutorialHints::Hint* TutorialHints::Pending(int room) const {
    const engine::Preferences& preferences = engine::Preferences::Get();
    const auto pending = std::ranges::find_if(
        hints, [&](const Hint& hint) { return hint.room == room && !preferences.HasKey(hint.mark); });
    // Points into `hints`, so the result holds only while that list is unchanged.
    return pending == hints.end() ? nullptr : &*pending;
}

bool TutorialHints::Showing(Moment moment, const CharacterController& hero) const {
    const MovementStates state = hero.CurrentMovementState();
    switch (moment) {
        case Moment::Running: return state == MovementStates::Moveing;
        case Moment::InTheAir:
            // Being airborne is not enough: falling off a ledge with a jump count of 0 does not
            // show the hint.
            return (state == MovementStates::Jumping || state == MovementStates::Falling) && hero.IsJumpCount() &&
                   hero.JumpCount() > 0;
        case Moment::OnAWall: return state == MovementStates::WallSliping;
    }
    return false;
}

bool TutorialHints::Did(Deed deed, const CharacterController& hero) const {
    const MovementStates state = hero.CurrentMovementState();
    switch (deed) {
        // A count of 2 passes as well, so a quick double jump still completes the single-jump
        // hint.
        case Deed::Jump: return hero.JumpCount() >= 1;
        case Deed::DoubleJump: return hero.JumpCount() >= 2;
        // True only on the update where sliding has just turned into a jump.
        case Deed::WallJump: return m_previousState == MovementStates::WallSliping && state == MovementStates::Jumping;
        case Deed::Attack: return Attacking(state);
    }
    return false;
}

// The hint's bubble with its words; every other bubble hidden.
void TutorialHints::Show(const Hint* shown) {
    for (const Hint& hint : hints) {
        engine::Transform* bubble = transform().Find(hint.bubble);
        if (!bubble) continue;
        // Compares bubble names, not hints, because several hints may share one bubble; comparing
        // hints would let a later entry hide what an earlier one had just shown.
        const bool show = shown && shown->bubble == hint.bubble;
        // The words go in before the bubble is activated, and only when they differ, so an
        // unchanged label is not written every frame.
        if (show)
            if (auto* label = bubble->gameObject().GetComponentInChildren<engine::Text>(true);
                label && label->text != shown->text)
                label->text = shown->text;
        if (bubble->gameObject().activeSelf() != show) bubble->gameObject().SetActive(show);
    }
}

void TutorialHints::ReadFields(const engine::TemplateFields& fields) { fields.Read("hints", hints); }

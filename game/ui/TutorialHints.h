#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/character/CharacterStates.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class AbsBaseStage;
class CharacterController;

// What a first-time player is told in the tutorial's rooms: a bubble beside the button the
// room teaches says what to do ("Tap to jump"), at the moment it can be done, until the player
// has done it. Done is remembered in the preferences under the hint's mark (the HUD's hints
// use "TutorialHint.Jump" and the like), so a hint that was followed never shows again; the
// run, the rooms and the save are untouched, and the bubbles take no presses.
class TutorialHints final : public engine::Component {
public:
    // When a hint may show: while the hero runs on the ground, while it is in the air with a
    // jump left, or while it slides down a wall.
    enum class Moment { Running, InTheAir, OnAWall };
    // What the player does to follow it.
    enum class Deed { Jump, DoubleJump, WallJump, Attack };

    struct Hint {
        int room = 0;        // the room's id
        std::string mark;    // the preference that remembers it done
        std::string bubble;  // the child of the HUD that shows it
        std::string text;
        Moment showWhile = Moment::Running;
        Deed doneBy = Deed::Jump;
    };
    // In the order a room's hints come; a room's next hint waits for the one before.
    std::vector<Hint> hints;

    void Update() override;
    // Fields: "hints", a list of {"room", "mark", "bubble", "text", "showWhile" ("Running",
    // "InTheAir", "OnAWall"), "doneBy" ("Jump", "DoubleJump", "WallJump", "Attack")}.
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    // The room's first hint not yet done; null when there is none.
    const Hint* Pending(int room) const;
    bool Showing(Moment moment, const CharacterController& hero) const;
    bool Did(Deed deed, const CharacterController& hero) const;
    void Show(const Hint* hint);

    engine::Weak<AbsBaseStage> m_room;
    CharacterStates::MovementStates m_previousState = CharacterStates::MovementStates::Null;  // last frame's
};

void from_json(const nlohmann::json& j, TutorialHints::Hint& hint);

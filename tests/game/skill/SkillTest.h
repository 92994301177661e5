#pragma once

// The real hero with chosen skills equipped, on the small level of HeroTest, and training
// dummies to hit.

#include "../character/HeroTest.h"
#include "../character/TrainingDummy.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_Comp.h"

#include <vector>

class SkillTest : public HeroTest {
protected:
    // The hero with `equipped` as its equipped-skill list, running after its first frames.
    CharacterController& HeroWith(std::vector<int> equipped, engine::Vec2 at = {0, 0}) {
        Managers::Game().SetEquippedSkills(std::move(equipped));
        return Hero(at);
    }
    // A press of a skill button that holds `skillID`: true when the skill was cast.
    static bool Cast(int skillID) {
        Skill_Comp* skill = SkillController::GetSkillComponent(skillID);
        return skill && skill->Execute();
    }
    static bool Castable() { return Skill_Comp::s_IsCastable; }
    // A monster standing `ahead` units in front of the hero's feet.
    TrainingDummy& MonsterAhead(const CharacterController& hero, float ahead = 1) {
        engine::GameObject& monster = Create("Monster");
        monster.tag = std::string(Tag::TAG_MONSTER);
        monster.layer = 6;
        monster.transform.localPosition = At(hero) + engine::Vec3{ahead * hero.LookDirection().x, 0.7f, 0};
        auto& box = monster.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.6f, 1.2f});
        box.SetTrigger(true);
        return monster.AddComponent<TrainingDummy>();
    }
    // Back to running on its own: in the run state, free to run and jump.
    bool RunsAgain(const CharacterController& hero, int frames = 180) {
        return RunUntil([&] { return In(hero, MovementStates::Moveing) && hero.State.Moveing && hero.State.Jumping; },
                        frames);
    }
};

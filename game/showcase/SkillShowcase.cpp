/*
 * Plays the hero's skills in an endless, captioned round. Start equips every skill the round uses,
 * creates the hero and launches Cycle, which casts the entries of kTurns in order through their
 * skill components and then presses attack three times for the sword wave.
 */
#include "game/showcase/SkillShowcase.h"

#include "engine/content/TemplateFields.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_Comp.h"

namespace {

struct Turn {
    int skill;
    const char* caption;
    float seconds;  // until the next
};

// Start equips from this table and Cycle casts from it, so a skill added here is both equipped and
// played.
constexpr Turn kTurns[] = {
    {101, "찌르기 돌진 · sting dash (101)", 1.6f},
    {107, "회전 공격 · spinning attack (107)", 2.8f},
    {110, "배리어 · shield (110)", 2.2f},
    {108, "방어 · defense (108)", 1.6f},
    {103, "회복 일격 · healing strike (103)", 1.4f},
    {105, "3단 검기 · three-step slash (105)", 1.6f},
    {111, "전투 물약 · battle potion (111)", 1.6f},
};

constexpr float kComboGap = 0.22f;  // between the presses of the combo

}  // namespace

void SkillShowcase::ReadFields(const engine::TemplateFields& fields) {
    BaseScene::ReadFields(fields);
    fields.Read("_caption", _caption);
}

void SkillShowcase::Start() {
    GameManager& game = Managers::Game();
    // The sword wave is not in the table because the combo shows it, so its id is added by hand.
    std::vector<int> equipped{109};
    for (const Turn& turn : kTurns) equipped.push_back(turn.skill);
    game.SetEquippedSkills(equipped);
    game.CreatePlayer({0, -5, 0});
    StartCoroutine(Cycle());
}

void SkillShowcase::Caption(const char* text) {
    if (_caption) _caption->text = text;
}

engine::Coroutine SkillShowcase::Cycle() {
    // Gives the new hero some frames before it is told to play.
    co_await engine::WaitForSeconds{0.5f};
    if (CharacterController* hero = Managers::Game().CharacterController.get()) hero->Play();
    if (Skill_Comp* wave = SkillController::GetSkillComponent(109)) wave->Execute();
    // One round lasts about 14.9 seconds: 12.8 for the table, 0.66 for the presses and 1.4 to let
    // the wave finish.
    for (;;) {
        for (const Turn& turn : kTurns) {
            Caption(turn.caption);
            // A skill without a component is skipped, though its caption and wait remain.
            if (Skill_Comp* skill = SkillController::GetSkillComponent(turn.skill)) skill->Execute();
            co_await engine::WaitForSeconds{turn.seconds};
        }
        Caption("검기 · sword wave (109)");
        for (int press = 0; press < 3; ++press) {
            if (CharacterController* hero = Managers::Game().CharacterController.get()) hero->AttackButtonClick();
            co_await engine::WaitForSeconds{kComboGap};
        }
        co_await engine::WaitForSeconds{1.4f};
    }
}

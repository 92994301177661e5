/*
 * Ties class names, as strings, to the component types of the skills in the engine's registry.
 * SkillController::AddCharacterSkill takes a class name from a template, asks the registry whether
 * it knows it, and has it build the component, so this must run before the first skill is
 * acquired. A name left out here makes that acquisition end with a logged refusal.
 */
#include "game/skill/SkillTypes.h"

#include "engine/Engine.h"
#include "game/skill/PassiveSkills.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_101.h"
#include "game/skill/Skill_102.h"
#include "game/skill/Skill_103.h"
#include "game/skill/Skill_104.h"
#include "game/skill/Skill_104_RopeAction.h"
#include "game/skill/Skill_105_ThreeStepSlash.h"
#include "game/skill/Skill_106_BackDash.h"
#include "game/skill/Skill_107_SpinningAttack.h"
#include "game/skill/Skill_108_Defense.h"
#include "game/skill/Skill_109_Sword.h"
#include "game/skill/Skill_110_Shild.h"
#include "game/skill/Skill_200.h"
#include "game/skill/Skill_Comp.h"

void RegisterSkillTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<SkillController>("SkillController");
    // The Skill_Comp_ classes are the ones a hero acquires; AddCharacterSkill casts what it adds
    // to Skill_Comp. The strings must match the "type" in the templates letter for letter, so
    // renaming a class here means changing its template as well.
    registry.Register<Skill_Comp_101>("Skill_Comp_101");
    registry.Register<Skill_Comp_102>("Skill_Comp_102");
    registry.Register<Skill_Comp_103>("Skill_Comp_103");
    registry.Register<Skill_Comp_104>("Skill_Comp_104");
    registry.Register<Skill_Comp_105>("Skill_Comp_105");
    registry.Register<Skill_Comp_106>("Skill_Comp_106");
    registry.Register<Skill_Comp_107>("Skill_Comp_107");
    registry.Register<Skill_Comp_108>("Skill_Comp_108");
    registry.Register<Skill_Comp_109>("Skill_Comp_109");
    registry.Register<Skill_Comp_110>("Skill_Comp_110");
    registry.Register<Skill_Comp_111>("Skill_Comp_111");
    registry.Register<Skill_Comp_200>("Skill_Comp_200");
    registry.Register<Skill_Comp_201>("Skill_Comp_201");
    registry.Register<Skill_Comp_202>("Skill_Comp_202");
    registry.Register<Skill_Comp_203>("Skill_Comp_203");
    registry.Register<Skill_Comp_204>("Skill_Comp_204");
    registry.Register<Skill_Comp_205>("Skill_Comp_205");
    // These are the skills' own objects, where the effect of a cast runs, as in
    // Skill_101::UseSkill.
    registry.Register<Skill_101>("Skill_101");
    registry.Register<Skill_102>("Skill_102");
    registry.Register<Skill_103>("Skill_103");
    registry.Register<Skill_104>("Skill_104");
    // Id 104 has two classes: this one works the rope, while Skill_104 is the potion.
    registry.Register<Skill_104_RopeAction>("Skill_104_RopeAction");
    registry.Register<Skill_105_ThreeStepSlash>("Skill_105_ThreeStepSlash");
    registry.Register<Skill_106_BackDash>("Skill_106_BackDash");
    registry.Register<Skill_107_SpinningAttack>("Skill_107_SpinningAttack");
    registry.Register<Skill_108_Defense>("Skill_108_Defense");
    registry.Register<Skill_109_Sword>("Skill_109_Sword");
    registry.Register<Skill_110_Shild>("Skill_110_Shild");
    registry.Register<Skill_200>("Skill_200");
    registry.Register<Skill_201>("Skill_201");
    registry.Register<Skill_202>("Skill_202");
    registry.Register<Skill_203>("Skill_203");
    registry.Register<Skill_204>("Skill_204");
    registry.Register<Skill_205>("Skill_205");
}

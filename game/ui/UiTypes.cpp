/*
 * Binds the component classes of the in-run screens to the name strings that content uses for
 * them. A single pass over the engine's registry does all the work, and no state is kept here.
 */
#include "game/ui/UiTypes.h"

#include "engine/Engine.h"
#include "game/ui/AutoAnimation.h"
#include "game/ui/DamageText.h"
#include "game/ui/Halftone.h"
#include "game/ui/TostMessage.h"
#include "game/ui/UI_EventHandler.h"
#include "game/ui/UI_Fader.h"
#include "game/ui/TutorialHints.h"
#include "game/ui/UI_ConfirmationPopup.h"
#include "game/ui/UI_GameResultItem.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_GameScene.h"
#include "game/ui/UI_HealingPopup.h"
#include "game/ui/UI_RevivePopup.h"
#include "game/ui/UI_SelectSkillPopup.h"
#include "game/ui/UiTween.h"

// A new component of this folder needs its include above and a line here before content can name
// it. The string is what content refers to, so it has to stay as spelled, "TostMessage" included,
// even if the class is renamed; changing one means changing the content with it.
void RegisterUiTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<DamageText>("DamageText");
    registry.Register<UI_EventHandler>("UI_EventHandler");
    registry.Register<UI_Fader>("UI_Fader");
    registry.Register<UI_ConfirmationPopup>("UI_ConfirmationPopup");
    registry.Register<UI_GameResultItem>("UI_GameResultItem");
    registry.Register<UI_GameResultPopup>("UI_GameResultPopup");
    registry.Register<UI_GameScene>("UI_GameScene");
    registry.Register<UI_HealingPopup>("UI_HealingPopup");
    registry.Register<UI_RevivePopup>("UI_RevivePopup");
    registry.Register<UI_SelectSkillPopup>("UI_SelectSkillPopup");
    registry.Register<TutorialHints>("TutorialHints");
    registry.Register<AutoAnimation>("AutoAnimation");
    registry.Register<Halftone>("Halftone");
    registry.Register<UiTween>("UiTween");
    registry.Register<TostMessage>("TostMessage");
}

/*
 * Sets up a scene screen's canvas, passing false where popups pass true.
 */
#include "game/ui/UI_Scene.h"

#include "game/core/Managers.h"
#include "game/ui/UIManager.h"

bool UI_Scene::Init() {
    if (!UI_Base::Init()) return false;
    Managers::UI().SetCanvas(gameObject(), false);
    return true;
}

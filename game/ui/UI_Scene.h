#pragma once

#include "game/ui/UI_Base.h"

// The one screen of a scene (title, lobby, or the HUD of a run), under every popup.
class UI_Scene : public UI_Base {
public:
    bool Init() override;
};

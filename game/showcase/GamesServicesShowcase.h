#pragma once

#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BaseScene.h"

// A development scene for the games service: its buttons sign in, play some progress into
// the player record for the checks (the record is given back at once, so no save keeps it), and open the service's
// two screens, so that each flow can be seen in a window.
class GamesServicesShowcase final : public BaseScene, public engine::ClickReceiver {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void ReadFields(const engine::TemplateFields& fields) override;
    void OnClickMessage(std::string_view message) override;

private:
    void PlayProgress();
    void Status(const std::string& text);

    engine::Weak<engine::Text> _status;
};

#pragma once

#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BaseScene.h"

// Drives the services showcase, where a developer or a tester tries the platform services in
// the real program: the store review (asked again on each press, for the showcase's sake), an
// analytics event and a buzz of the pad. Its buttons send their messages here.
class ServicesShowcaseDirector final : public BaseScene, public engine::ClickReceiver {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void ReadFields(const engine::TemplateFields& fields) override;
    void OnClickMessage(std::string_view message) override;

private:
    void Caption(const std::string& text);

    engine::Weak<engine::Text> _caption;
};

#pragma once

#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/core/BaseScene.h"

namespace engine {
class Text;
}

// A place for developers to try the adverts in the real program: the consent dialog at the
// first start, and buttons that show the interstitial and the rewarded advert, with a line
// telling how many rewards were given. The outcomes come from the adverts' settings and the
// --services flag.
class AdsShowcase final : public BaseScene, public engine::ClickReceiver {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void ReadFields(const engine::TemplateFields& fields) override;
    void Start() override;
    void OnClickMessage(std::string_view message) override;

private:
    void ShowStatus();

    engine::Weak<engine::Text> _status;
    int m_rewards = 0;
};

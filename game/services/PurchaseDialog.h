#pragma once

#include "engine/core/Component.h"
#include "engine/platform/services/PurchaseService.h"
#include "engine/ui/Button.h"

#include <functional>

// The desktop store's confirmation, above everything else: the product, its price, Buy and
// Cancel. It answers once (Buy: true) and goes away; closed any other way (a scene change,
// the back key) it answers Cancel.
class PurchaseDialog final : public engine::Component, public engine::ClickReceiver {
public:
    // Shows the dialog from its template; without one, answers Cancel at once.
    static void Ask(const engine::Product& product, std::function<void(bool buy)> answer);

    void OnClickMessage(std::string_view message) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close(bool buy);

    std::function<void(bool)> m_answer;
};

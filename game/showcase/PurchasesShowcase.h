#pragma once

#include "engine/core/Weak.h"
#include "engine/platform/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BaseScene.h"

// A place for developers to try the store: a button per product starts its purchase (the
// desktop store asks for confirmation), one restores the products bought before, and a line
// tells the last report.
class PurchasesShowcase final : public BaseScene, public engine::ClickReceiver {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void ReadFields(const engine::TemplateFields& fields) override;
    void OnClickMessage(std::string_view message) override;

private:
    void Buy(std::string_view productId);
    void Report(std::string text);

    engine::Weak<engine::Text> _report;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

// A counter of one of the player's currencies, in the first text label among its object's
// children, kept current every frame.
class CurrencyUI : public engine::Component {
public:
    void Refresh();

    void Awake() override;
    void Update() override { Refresh(); }

protected:
    virtual int Amount() const = 0;

private:
    engine::Weak<engine::Text> m_Text;
};

class GoldUI final : public CurrencyUI {
    int Amount() const override;
};

class GemUI final : public CurrencyUI {
    int Amount() const override;
};

class PowerPointUI final : public CurrencyUI {
    int Amount() const override;
};

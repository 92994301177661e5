#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

// The HP bar floating over the hero or a monster: a frame, a fill whose width shows the HP
// ratio, the HP number and a second number. Monsters show it for a moment after a hit.
class StatusBar final : public engine::Component {
public:
    engine::Weak<engine::SpriteRenderer> BarSpriteRenderer;

    void Show();
    void Hide();
    void Initialized() { Hide(); }
    void SetHp(int hp, int maxHp);
    void SetHpBar(int hp, int maxHp);
    void SetHpText(int hp);
    void SetTurnText(int turn);
    void SetBarSprite(engine::Sprite sprite);
    void HideStatusBar() { Hide(); }
    // Shows the bar; with isTimeToHide it hides itself after m_StatusBarShowTime seconds. A bar
    // already showing only restarts its count.
    void ShowStatusBar(bool isTimeToHide = false);

    float fillWidth() const;

    void ReadFields(const engine::TemplateFields& fields) override;

private:
    engine::Coroutine HideWhenShownLongEnough();

    engine::Weak<engine::SpriteRenderer> _hpBar;
    float _minWidth = 0;
    float _maxWidth = 0.97f;
    engine::Weak<engine::TextRenderer> _turnText;
    engine::Weak<engine::TextRenderer> _hpText;
    float m_StatusBarShowTime = 1.5f;
    float m_StatusBarShowAccumTime = 0;
};

/*
 * Drives the bar's fill, texts and visibility. Renderer references are optional: a setter whose
 * renderer is missing skips it. ShowStatusBar and its coroutine share one time counter, which
 * decides when the bar hides again.
 */
#include "game/character/StatusBar.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

void StatusBar::Show() { gameObject().SetActive(true); }

void StatusBar::Hide() { gameObject().SetActive(false); }

void StatusBar::SetHp(int hp, int maxHp) {
    SetHpBar(hp, maxHp);
    SetHpText(hp);
}

void StatusBar::SetHpBar(int hp, int maxHp) {
    // A bar for one hit point tells nothing: it stays hidden.
    if (maxHp == 1) Hide();
    // A maximum of 0 would divide by zero below, so the fill keeps its last width.
    if (!_hpBar || maxHp == 0) return;
    const float ratio = std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
    // The ratio scales _maxWidth and is added to _minWidth, so a full bar is as wide as both
    // together. With the defaults 0 and 0.97, 15 of 30 HP gives 0.485; HP below 0 or above the
    // maximum is clamped.
    _hpBar->size.x = _minWidth + ratio * _maxWidth;
}

float StatusBar::fillWidth() const { return _hpBar ? _hpBar->size.x : 0.0f; }

void StatusBar::SetHpText(int hp) {
    if (_hpText) _hpText->text = std::to_string(hp);
}

void StatusBar::SetTurnText(int turn) {
    if (_turnText) _turnText->text = std::to_string(turn);
}

void StatusBar::SetBarSprite(engine::Sprite sprite) {
    if (BarSpriteRenderer) BarSpriteRenderer->sprite = std::move(sprite);
}

void StatusBar::ShowStatusBar(bool isTimeToHide) {
    // Reset before the visibility test, so a new call prolongs a countdown already running without
    // starting a second coroutine.
    m_StatusBarShowAccumTime = 0;
    if (gameObject().activeSelf()) return;
    Show();
    if (isTimeToHide) StartCoroutine(HideWhenShownLongEnough());
}

engine::Coroutine StatusBar::HideWhenShownLongEnough() {
    while (true) {
        co_await engine::NextFrame{};
        m_StatusBarShowAccumTime += engine::Time::deltaTime();
        if (m_StatusBarShowAccumTime >= m_StatusBarShowTime) break;
    }
    Hide();
}

void StatusBar::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("BarSpriteRenderer", BarSpriteRenderer);
    fields.Read("_hpBar", _hpBar);
    fields.Read("_minWidth", _minWidth);
    fields.Read("_maxWidth", _maxWidth);
    fields.Read("_turnText", _turnText);
    fields.Read("_hpText", _hpText);
    fields.Read("m_StatusBarShowTime", m_StatusBarShowTime);
}

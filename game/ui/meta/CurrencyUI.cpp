/*
 * Writes a currency amount into a label: the base class finds the label once and refreshes it, and
 * each subclass supplies its number from the game manager.
 */
#include "game/ui/meta/CurrencyUI.h"

#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

void CurrencyUI::Awake() {
    m_Text = gameObject().GetComponentInChildren<engine::Text>(true);
    Refresh();
}

void CurrencyUI::Refresh() {
    if (engine::Text* text = m_Text.get()) text->text = std::to_string(Amount());
}

int GoldUI::Amount() const { return Managers::Game().Gold(); }
int GemUI::Amount() const { return Managers::Game().Gem(); }
int PowerPointUI::Amount() const { return Managers::Game().PowerPoint(); }

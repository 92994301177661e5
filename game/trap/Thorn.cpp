/*
 * Pairs each contact taken with one hit and one off-and-on cycle of the collider.
 */
#include "game/trap/Thorn.h"

void Thorn::Start() { m_BoxCollider2D = GetComponent<engine::BoxCollider2D>(); }

bool Thorn::Interact() {
    if (!TakeContact()) return true;
    StartCoroutine(Blink());
    HurtHero();
    return true;
}

engine::Coroutine Thorn::Blink() {
    if (m_BoxCollider2D) m_BoxCollider2D->SetEnabled(false);
    co_await engine::WaitForSeconds{kBlinkSeconds};
    // Checked again because the collider may have gone during the wait.
    if (m_BoxCollider2D) m_BoxCollider2D->SetEnabled(true);
}

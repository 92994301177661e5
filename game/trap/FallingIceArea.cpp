/*
 * Fits a child icicle to this area's collider on waking, then, at the first contact taken,
 * disables that collider and starts the fall.
 */
#include "game/trap/FallingIceArea.h"

#include "game/core/Log.h"

void FallingIceArea::Awake() {
    _fallingIce = gameObject().GetComponentInChildren<FallingIce>(true);
    _boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!_fallingIce) {
        Log::Show("자식으로 고드름 없음 !!!", Log::ColorType::Red);
        return;
    }
    // The icicle hangs from the top of the area and falls to its floor, tip first.
    if (!_boxCollider2D) return;
    const engine::Vec2 middle = _boxCollider2D->offset();
    const float height = _boxCollider2D->size().y;
    const auto* ice = _fallingIce->GetComponent<engine::BoxCollider2D>();
    const float length = ice ? ice->size().y : 0;
    _fallingIce->transform().localPosition = {middle.x, middle.y + height / 2, 0};
    // An area 6 high centred at y 1 has its top at 4 and its floor at -2. An icicle 2 long starts
    // at 4 and falls 6 - 2 = 4.
    _fallingIce->fallDistance = height - length;
}

bool FallingIceArea::Interact() {
    if (!TakeContact()) return true;
    if (_boxCollider2D) _boxCollider2D->SetEnabled(false);
    if (_fallingIce) _fallingIce->Play();
    return true;
}

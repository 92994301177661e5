#include "game/camera/LobbyBackGroundScroll.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void LobbyBackGroundScroll::FixedUpdate() {
    // A strip in the lobby's screen moves its rectangle; one in the world, its transform.
    engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
    float& x = rect ? rect->anchoredPosition.x : transform().localPosition.x;
    x += speed * engine::Time::deltaTime();
    if (x >= kWrapX) x = -kWrapX;
}

void LobbyBackGroundScroll::ReadFields(const engine::TemplateFields& fields) { fields.Read("speed", speed); }

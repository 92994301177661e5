#include "game/camera/LobbyBackGroundScroll.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void LobbyBackGroundScroll::FixedUpdate() {
    engine::Vec3& local = transform().localPosition;
    local.x += speed * engine::Time::deltaTime();
    if (local.x >= kWrapX) local.x = -kWrapX;
}

void LobbyBackGroundScroll::ReadFields(const engine::TemplateFields& fields) { fields.Read("speed", speed); }

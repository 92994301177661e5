/*
 * Works out the aim of a shot and creates the shot in the shooter's room.
 */
#include "game/monster/RangedMonster.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "game/monster/InRoom.h"

#include <cmath>

// From (0, 0, 0) to (3, 4, 0) the length is 5 and the aim (0.6, 0.8).
engine::Vec2 RangedMonsterParts::AimAt(engine::Vec3 from, engine::Vec3 target) {
    const engine::Vec3 d = target - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Guards the division below when both points practically coincide.
    if (length <= 0.00001f) return {};
    return {d.x / length, d.y / length};
}

engine::GameObject* RangedMonsterParts::InstantiateBullet(engine::Transform& shooter, engine::Vec3 at) const {
    engine::GameObject* bullet = InstantiateInRoom(bulletTemplate, shooter);
    // Callers must expect null; Mushroom::FireSpore tests for it.
    if (!bullet) return nullptr;
    bullet->transform.SetPosition(at);
    bullet->transform.localRotation = shooter.rotation();  // rooms stand unturned
    return bullet;
}

void RangedMonsterParts::ReadBulletTemplate(const engine::TemplateFields& fields) { fields.Read("bulletTemplate", bulletTemplate); }

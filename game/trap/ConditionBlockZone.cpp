/*
 * Hides its barrier on waking; the first contact that is taken shows it and switches off this
 * object's own collider.
 */
#include "game/trap/ConditionBlockZone.h"

#include "engine/content/TemplateFields.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Log.h"

void ConditionBlockZone::Awake() {
    if (_blockObject) _blockObject->SetActive(false);
}

void ConditionBlockZone::Start() {
    // An empty path skips the search, so the group stays null and the error below is logged.
    if (engine::Transform* group = _MonsterGroupPath.empty() ? nullptr : transform().root().Find(_MonsterGroupPath))
        _MonsterGroup = &group->gameObject();
    if (!_MonsterGroup) Log::Show("MonsterGroup 없음 !!", Log::ColorType::Red);
}

bool ConditionBlockZone::Interact() {
    if (!TakeContact()) return true;
    if (_blockObject) _blockObject->SetActive(true);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    return true;
}

void ConditionBlockZone::ReadFields(const engine::TemplateFields& fields) {
    InteractableObject::ReadFields(fields);
    fields.Read("_blockObject", _blockObject);
    // The template's "_MonsterGroup" is read as a path string; Start() turns it into the object
    // reference.
    fields.Read("_MonsterGroup", _MonsterGroupPath);
}

/*
 * Builds the barrier from the template's values and leaves the decision when to move it to a
 * strategy object chosen by zone type. Awake sizes the barrier and creates the strategy, Start
 * looks up the monster group, and from then on Update and Interact forward to the strategy. Up and
 * Down change animation and collider together, so the roots seen and the way blocked agree.
 */
#include "game/trap/BlockZone.h"

#include "engine/content/TemplateFields.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/trap/BlockZone_Condition.h"
#include "game/trap/BlockZone_Trigger.h"

// Each BlockSize needs an entry here, since Play looks it up with at(), which throws for a missing
// key.
const std::map<BlockZone::BlockSize, std::string_view> BlockZone::_spineAniName = {
    {BlockSize::Size_1x2, "1X2/1X2"}, {BlockSize::Size_1x3, "1X3/1X3"}, {BlockSize::Size_1x4, "1X4/1X4"}};

void BlockZone::Awake() {
    m_Trigger = GetComponent<engine::BoxCollider2D>();
    // The roots and their barrier stand on the floor under the zone's area.
    const float floor = m_Trigger ? m_Trigger->offset().y - m_Trigger->size().y / 2 : 0;
    // For Size_1x3 the height is 3, so the box is 1 by 3 with its centre 1.5 up and its bottom
    // edge on the floor line. A trigger with offset y 1 and height 4 puts that floor at -1.
    const auto height = static_cast<float>(Height(_blockSize));
    if (_BlockObject) {
        _BlockObject->transform.localPosition = {_blockOffset, floor, 0};
        if (auto* box = _BlockObject->GetComponent<engine::BoxCollider2D>()) {
            box->SetSize({1, height});
            box->SetOffset({0, height / 2});
        }
    }
    if (_SkeletonAnimation) _SkeletonAnimation->transform().localPosition = {_blockOffset, floor, 0};
    Play(_isStanding ? "_idle" : "_down");
    if (_zoneType == ZoneType::Condition)
        m_IBlockZone = std::make_unique<BlockZone_Condition>();
    else
        m_IBlockZone = std::make_unique<BlockZone_Trigger>();
    m_IBlockZone->Init(*this);
    // Comes after Init, so the starting posture has the last word on the barrier's collider.
    SetBlocking(_isStanding);
}

void BlockZone::Start() {
    if (_MonsterGroupPath.empty()) return;
    // The path is searched from the root, not from this zone. If nothing is found, the group stays
    // null and MonsterGroup() returns null.
    if (engine::Transform* group = transform().root().Find(_MonsterGroupPath))
        _MonsterGroup = &group->gameObject();
    else
        Log::Show("BlockZone '" + gameObject().name + "': no monster group \"" + _MonsterGroupPath + "\" in the room",
                  Log::ColorType::Red);
}

void BlockZone::Update() { m_IBlockZone->Upate(); }

bool BlockZone::Interact() {
    if (TakeContact()) m_IBlockZone->Interact();
    return true;
}

bool BlockZone::Blocking() const {
    // Two switches count here: ShowBlockObject sets the object active and SetBlocking enables its
    // box. The way is blocked only when both are on.
    if (!_BlockObject || !_BlockObject->activeInHierarchy()) return false;
    const auto* box = _BlockObject->GetComponent<engine::BoxCollider2D>();
    return box && box->enabled();
}

void BlockZone::ShowBlockObject(bool shown) {
    if (_BlockObject) _BlockObject->SetActive(shown);
}

// Leaves _isStanding as it was, so that field keeps the starting posture and Toggle chooses by it,
// not by the last move.
void BlockZone::Up() {
    Play("_up");
    SetBlocking(true);
    Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, SOUND);
}

void BlockZone::Down() {
    Play("_down");
    SetBlocking(false);
    Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, SOUND);
}

void BlockZone::Play(std::string_view suffix) {
    // The size gives the first part and the caller the ending, so Size_1x2 with "_up" plays
    // "1X2/1X2_up".
    if (_SkeletonAnimation) _SkeletonAnimation->SetAnimation(0, std::string(_spineAniName.at(_blockSize)) + std::string(suffix), false);
}

void BlockZone::SetBlocking(bool blocking) {
    if (!_BlockObject) return;
    if (auto* box = _BlockObject->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(blocking);
}

void BlockZone::ReadFields(const engine::TemplateFields& fields) {
    InteractableObject::ReadFields(fields);
    fields.Read("_BlockObject", _BlockObject);
    fields.Read("_SkeletonAnimation", _SkeletonAnimation);
    // Read as a path, not as an object; Start resolves it. Awake already uses the size, type,
    // posture and offset, so the fields must be read before it runs.
    fields.Read("_MonsterGroup", _MonsterGroupPath);
    fields.Read("_blockSize", _blockSize);
    fields.Read("_zoneType", _zoneType);
    fields.Read("_isStanding", _isStanding);
    fields.Read("_blockOffset", _blockOffset);
}

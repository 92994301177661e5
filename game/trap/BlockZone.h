#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Weak.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/InteractableObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Roots that grow into a barrier or sink out of the way. A `Trigger` zone acts when the hero
// walks into its area (so a lowered one grows a barrier behind him); a `Condition` zone acts by
// itself once every monster of its group is gone (so a standing one opens the way then). Either
// acts once.
class BlockZone final : public InteractableObject {
public:
    enum class BlockSize { Size_1x2 = 0, Size_1x3 = 1, Size_1x4 = 2 };
    enum class ZoneType { Trigger = 0, Condition = 1 };
    enum class Condition { MonsterKill = 0 };

    // What makes a zone act, by its type.
    class IBlockZone {
    public:
        virtual ~IBlockZone() = default;
        virtual void Init(BlockZone& blockZone) = 0;
        virtual void Interact() = 0;
        virtual void Upate() = 0;
    };

    static constexpr std::string_view SOUND = "뿌리성장사운드";
    static const std::map<BlockSize, std::string_view> _spineAniName;

    // Units the barrier is high, by size.
    static int Height(BlockSize size) { return static_cast<int>(size) + 2; }

    BlockSize _blockSize = BlockSize::Size_1x2;
    ZoneType _zoneType = ZoneType::Trigger;
    bool _isStanding = false;
    // The path, from the room's root, of the object whose children are the monsters to beat
    // ("Layer_Monster"); found when the zone starts.
    std::string _MonsterGroupPath;
    // Where the roots stand, in units along x from the middle of the zone's area.
    float _blockOffset = 0;

    bool CheckCondition() const { return true; }
    bool Interact() override;

    // The monster group, once found; null when unset or not in the room.
    engine::GameObject* MonsterGroup() const { return _MonsterGroup.get(); }
    engine::GameObject* BlockObject() const { return _BlockObject.get(); }
    engine::BoxCollider2D* Trigger() const { return m_Trigger.get(); }
    engine::SkeletonAnimation* Roots() const { return _SkeletonAnimation.get(); }
    // The barrier blocks the way.
    bool Blocking() const;

    void ShowBlockObject(bool shown);
    void Up();
    void Down();
    // Lowers standing roots, raises lowered ones.
    void Toggle() { _isStanding ? Down() : Up(); }

    void ReadFields(const engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Play(std::string_view suffix);
    void SetBlocking(bool blocking);

    engine::Weak<engine::BoxCollider2D> m_Trigger;
    engine::Weak<engine::GameObject> _BlockObject;
    engine::Weak<engine::SkeletonAnimation> _SkeletonAnimation;
    engine::Weak<engine::GameObject> _MonsterGroup;
    std::unique_ptr<IBlockZone> m_IBlockZone;
};

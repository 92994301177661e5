// The content check's rules for a room's traps and loot: each object has what it needs to work,
// and a room has one treasure box at the most.

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/data/ContentCheck.h"
#include "game/loot/BreakableBox.h"
#include "game/loot/Coin.h"
#include "game/loot/JewelBox.h"
#include "game/loot/TreasureBox.h"
#include "game/trap/AutoTrap.h"
#include "game/trap/BlockZone.h"
#include "game/trap/FallingIceArea.h"
#include "game/trap/Thorn.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// "Thorn 'Trap_Thorn' at (3, 1.5)", where the room's own corner is the origin.
std::string Where(std::string_view kind, const engine::Component& object, const engine::GameObject& room) {
    // Subtracting the room's position gives the place as laid out in the room, wherever the room
    // itself stands. %g drops trailing zeros, so 3.0 prints as 3, and two such numbers fit easily
    // into 64 characters.
    const engine::Vec3 at = object.transform().position() - room.transform.position();
    char point[64];
    std::snprintf(point, sizeof point, "(%g, %g)", static_cast<double>(at.x), static_cast<double>(at.y));
    return std::string(kind) + " '" + object.gameObject().name + "' at " + point;
}

// A null skeleton counts as lacking the animation, so callers may pass the result of a failed
// search and get one problem per name.
bool HasAnimation(const engine::SkeletonAnimation* skeleton, std::string_view name) {
    return skeleton && skeleton->FindAnimation(name);
}

}  // namespace

// Goes through the built room one kind of object at a time. A problem is added and the checks go
// on, so one object can give several entries.
void ContentCheck::CheckRoomObjects(const engine::GameObject& built, const std::string& file) {
    const auto problem = [&](std::string_view kind, const engine::Component& object, const std::string& what) {
        Add(file, Where(kind, object, built) + ": " + what);
    };
    const auto needsCollider = [&](std::string_view kind, const engine::Component& object) {
        if (!object.GetComponent<engine::BoxCollider2D>()) problem(kind, object, "has no box collider to be touched by");
    };

    for (const Thorn* thorn : built.GetComponentsInChildren<Thorn>(true)) {
        needsCollider("Thorn", *thorn);
        // A Damage of 0 is refused as well as a negative one.
        if (thorn->Damage <= 0) problem("Thorn", *thorn, "Damage must be above 0");
    }
    for (const AutoTrap* trap : built.GetComponentsInChildren<AutoTrap>(true)) {
        needsCollider("AutoTrap", *trap);
        if (trap->Damage <= 0) problem("AutoTrap", *trap, "Damage must be above 0");
        // The three pictures share one message, so a trap that lacks two of them is still reported
        // once.
        if (!trap->DownTrap || !trap->MiddleTrap || !trap->UpTrap)
            problem("AutoTrap", *trap, "needs its three pictures DownTrap, MiddleTrap and UpTrap");
        // Zero is refused for the two times but allowed for SpriteSpeed.
        if (trap->DurationTime <= 0 || trap->CooldownTime <= 0 || trap->SpriteSpeed < 0)
            problem("AutoTrap", *trap, "DurationTime and CooldownTime must be above 0, SpriteSpeed not below");
    }
    for (const FallingIceArea* area : built.GetComponentsInChildren<FallingIceArea>(true)) {
        needsCollider("FallingIceArea", *area);
        if (!area->Ice()) problem("FallingIceArea", *area, "holds no FallingIce");
    }
    for (const BlockZone* zone : built.GetComponentsInChildren<BlockZone>(true)) {
        // The null test comes first so that GetComponent is called only on a block that was found;
        // both cases give the same message.
        if (!zone->BlockObject() || !zone->BlockObject()->GetComponent<engine::BoxCollider2D>())
            problem("BlockZone", *zone, "_BlockObject must name a child with a box collider");
        // The zone's size picks the prefix, and each animation name is that prefix plus a suffix.
        // Changing _blockSize therefore asks for another set of three animations.
        const std::string prefix(BlockZone::_spineAniName.at(zone->_blockSize));
        for (const char* suffix : {"_idle", "_down", "_up"})
            if (!HasAnimation(zone->Roots(), prefix + suffix))
                problem("BlockZone", *zone, "_SkeletonAnimation has no animation \"" + prefix + suffix + "\"");
        // Only Condition zones need a monster group. Rules meant for every zone have to stand
        // above this line, as other zones leave the loop here.
        if (zone->_zoneType != BlockZone::ZoneType::Condition) continue;
        // The path is searched from the room's root. An empty one is caught first and gets its own
        // message.
        if (zone->_MonsterGroupPath.empty())
            problem("BlockZone", *zone, "a Condition zone needs its monster group (_MonsterGroup)");
        else if (!built.transform.Find(zone->_MonsterGroupPath))
            problem("BlockZone", *zone, "its monster group \"" + zone->_MonsterGroupPath + "\" is not in the room");
    }

    const auto boxes = built.GetComponentsInChildren<TreasureBox>(true);
    // A room without a box passes. The count concerns the whole room, so it is added for the file
    // without the name and place of an object.
    if (boxes.size() > 1)
        Add(file, std::to_string(boxes.size()) + " treasure boxes (the arrival opens one, \"OBJ_TreasureBox\")");
    for (const TreasureBox* box : boxes) {
        // Each box is checked even when there are too many, so a surplus box can also be reported
        // for its name or animations.
        if (box->gameObject().name != "OBJ_TreasureBox")
            problem("TreasureBox", *box, "must be named \"OBJ_TreasureBox\", which the arrival opens");
        // The skeleton may sit on a child of the box. If there is none, each of the four names
        // below is reported.
        const auto* skeleton = box->gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
        for (std::string_view name : {TreasureBox::idle_AnimationName, TreasureBox::open_AnimationName,
                                      TreasureBox::open_tutorial_AnimationName, TreasureBox::end_AnimationName})
            if (!HasAnimation(skeleton, name)) problem("TreasureBox", *box, "has no animation \"" + std::string(name) + "\"");
    }
    // Messages call a JewelBox "Urn".
    for (const JewelBox* urn : built.GetComponentsInChildren<JewelBox>(true)) {
        if (!urn->HitArea() || !urn->HitArea()->GetComponent<engine::BoxCollider2D>())
            problem("Urn", *urn, "_hitArea must name a child with an ObjectSpineCollision and a box collider");
        const auto* skeleton = urn->gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
        for (std::string_view name : JewelBox::idle_AnimationName)
            if (!HasAnimation(skeleton, name)) problem("Urn", *urn, "has no animation \"" + std::string(name) + "\"");
        // The open animations are listed by jewel, and an urn needs those of all the listed
        // jewels, not just one; the key itself plays no part here.
        for (const auto& [jewel, name] : JewelBox::open_AnimationName)
            if (!HasAnimation(skeleton, name)) problem("Urn", *urn, "has no animation \"" + std::string(name) + "\"");
    }
    // The layer number is looked up once, as it is the same for all coins.
    const int coinLayer = engine::LayerMask::NameToLayer("Coin");
    for (const Coin* coin : built.GetComponentsInChildren<Coin>(true)) {
        needsCollider("Coin", *coin);
        if (coin->gameObject().layer != coinLayer)
            problem("Coin", *coin, "must stand on the \"Coin\" layer, which only the hero reaches");
    }
    for (const BreakableBox* box : built.GetComponentsInChildren<BreakableBox>(true)) {
        needsCollider("BreakableBox", *box);
        // The name is looked up under "Prefabs/" with the extension ".json", so _WoodBoxFX must
        // hold neither: "Box" stands for Prefabs/Box.json.
        if (!m_engine.content().Find("Prefabs/" + box->WoodBoxFX(), {".json"}))
            problem("BreakableBox", *box, "_WoodBoxFX \"" + box->WoodBoxFX() + "\" is no template");
    }
}

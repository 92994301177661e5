/*
 * Loads the data tables once, tries to build every room of the stage table in the running engine
 * and gathers what is wrong as "file: problem" lines. Problems come from two sources: rules tested
 * here, and red lines logged by the loaders, which are found by noting the length of the captured
 * log before a load and reading on from there. Rooms are examined one at a time and destroyed
 * again; what stays is the set of rooms the game can build. The check of whole runs reads that
 * set, so it has to come after the rooms.
 */
#include "game/data/ContentCheck.h"

#include "engine/Engine.h"
#include "engine/content/TiledPictures.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprites.h"
#include "engine/render/TileLayerRenderer.h"
#include "game/core/Log.h"
#include "game/core/ResourceManager.h"
#include "game/core/Tag.h"
#include "game/data/AttackColliderAsset.h"
#include "game/data/GSSO_MonsterData.h"
#include "game/data/PlayableTables.h"
#include "game/data/TableFile.h"
#include "game/monster/Monster.h"
#include "game/world/Gate.h"
#include "game/world/RoomGround.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace {

// Paths as TableFile takes them, without an extension; FileOf adds it to get the name shown in a
// problem.
constexpr std::string_view kStageTable = "Data/StageData";
constexpr std::string_view kCharacterTable = "Data/CharacterData";
constexpr std::string_view kGameTable = "Data/GameData";
constexpr std::string_view kSkillTable = "Data/SkillData";
constexpr std::string_view kMonsterTable = "Data/MonsterData";
constexpr std::string_view kAttackTable = "Data/AttackData";

std::string FileOf(std::string_view table) {
    std::string file(table);
    file.append(".json");
    return file;
}

// Half of what the camera shows (9 x 16 units) around its centre.
constexpr float kHalfViewWidth = 4.5f;
constexpr float kHalfViewHeight = 8.0f;

// Paths from the room's root object. A layer that exists but carries no tile renderer counts as
// missing.
constexpr std::array<std::string_view, 2> kTileLayers = {"Layer_TileTerrain/Layer_OutGround",
                                                         "Layer_TileTerrain/Layer_Near"};

// The room types the room factory has a behaviour for; the later ones have none.
bool HasRoomBehaviour(EnumTypes::RoomType type) { return type <= EnumTypes::RoomType::BosstMonster; }

// The enumerator's value is the index, so the names must stand in enumerator order; at() throws on
// a value beyond them.
std::string_view NameOf(EnumTypes::RoomType type) { return EnumTypes::kRoomTypeNames.at(static_cast<std::size_t>(type)); }

// "2.0", "1.5", "0.25"
std::string Number(float value) {
    // Two decimals are printed and at most one trailing zero is dropped: 2 gives "2.00" and then
    // "2.0", while 0.25 stays as it is.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string shown = text;
    if (shown.ends_with('0')) shown.pop_back();
    return shown;
}

std::string Point(engine::Vec3 at) { return "(" + Number(at.x) + ", " + Number(at.y) + ")"; }

// "1 room", "3 rooms"
std::string Count(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// The index is the position in the episode list, counted from 0.
std::string Episode(std::size_t index, const EpsodieData& episode) {
    return "episode " + std::to_string(index) + " (" + episode.epsodieName + ")";
}

// Whether something to stand on (floor, wall top or bridge) lies right under `feet`.
// Whether a ray `length` long straight down from `from` meets a floor, a wall top or a bridge.
bool GroundUnder(engine::Vec2 from, float length) {
    // The mask lets every layer through, so the ray also meets colliders that are no ground; the
    // tags sort them out. There is room for five hits, and only the first `count` entries are
    // looked at.
    std::array<engine::RaycastHit2D, 5> hits{};
    const int count = engine::Physics2D::Raycast(from, {0, -1}, length, engine::LayerMask::Everything(), hits);
    return std::any_of(hits.begin(), hits.begin() + count, [](const engine::RaycastHit2D& hit) {
        const engine::GameObject& object = hit.collider->gameObject();
        return object.CompareTag(Tag::TAG_GROUND) || object.CompareTag(Tag::TAG_ONEWAY_BRIDGE);
    });
}

// The ray begins 0.2 above the feet, so that feet sunk slightly into the floor still find it, and
// ends 0.25 below them: for feet at y 3 it runs from 3.2 down to 2.75.
bool StandsOnGround(engine::Vec3 feet) { return GroundUnder({feet.x, feet.y + 0.2f}, 0.45f); }

// A monster that hangs in the air (a spider) drops its eggs: they must land within this depth.
constexpr float kHangingDepth = 4;

// Works for a table type with a default constructor and a Load that takes a TableFile. Loading
// trouble is not returned; the constructor takes it from the log afterwards.
template <class Table>
Table Read(std::string_view path) {
    Table table;
    table.Load(TableFile(path));
    return table;
}

}  // namespace

// CheckRuns depends on m_buildable, which CheckRoom fills, so it must stay behind the room loop.
// The order of the calls is also the order of the problems in the result.
std::vector<std::string> ContentCheck::Run() {
    ContentCheck check;
    check.CheckReferences();
    check.CheckImages();
    check.CheckLobby();
    for (const RoomData& room : check.m_stages.roomDataList) check.CheckRoom(room);
    check.CheckRuns();
    check.CheckSkills();
    check.CheckTiledPictures();
    // A member of a local object is not moved on return by itself; without the explicit move the
    // list would be copied.
    return std::move(check.m_problems);
}

// m_engine must be declared ahead of m_root, which is computed from it. Since m_root ends in a
// separator, cutting it off a path leaves "Data/..." with no leading slash.
ContentCheck::ContentCheck()
    : m_engine(engine::Engine::Current()), m_root((m_engine.content().root() / "").string()) {
    // Capture has to be on before the first read, or the loaders' lines could not be taken.
    m_engine.logger().SetCapture(true);
    const std::size_t from = m_engine.logger().captured().size();
    m_stages = Read<GSSO_StageData>(kStageTable);
    m_heroes = Read<GSSO_CharacterData>(kCharacterTable);
    m_settings = Read<GSSO_GameData>(kGameTable);
    m_skills = Read<GSSO_SkillData>(kSkillTable);
    m_monsters = Read<GSSO_MonsterData>(kMonsterTable);
    // The attack table is not kept; it is read only for what its loader may log.
    Read<AttackColliderAsset>(kAttackTable);
    // One call covers all the reads above, so a line that does not begin with its own file is put
    // on "Data" as a whole.
    TakeLogged(from, "Data");
    std::string problem;
    m_framing = FramingCheck::Read(problem);
    // An empty m_framing turns the framing check off for every room, and this one line is the only
    // report of it.
    if (!m_framing) m_problems.push_back(problem);
}

// Follows the IDs from row to row: episode to stage, stage to room group, group to room, then hero
// types, skill slots and skill products to skills. A broken link is reported and the loop goes on,
// so a single run shows them together.
void ContentCheck::CheckReferences() {
    for (const PlayableTables::Problem& problem : PlayableTables::Check(m_stages, m_heroes, m_settings))
        Add(FileOf(problem.table == PlayableTables::Table::Stage       ? kStageTable
                   : problem.table == PlayableTables::Table::Character ? kCharacterTable
                                                                       : kGameTable),
            problem.text);
    const std::string stages = FileOf(kStageTable);
    for (std::size_t i = 0; i < m_stages.epsodieDataList.size(); ++i)
        for (int id : m_stages.epsodieDataList[i].stageIDs)
            if (!m_stages.FindStage(id)) Unresolved(stages, Episode(i, m_stages.epsodieDataList[i]), "stage", id);
    for (const StageData& stage : m_stages.stageDataList) {
        const std::string who = "stage " + std::to_string(stage.ID);
        if (!m_stages.FindRoomGroup(stage.roomGroup)) Unresolved(stages, who, "room group", stage.roomGroup);
        if (!HasRoomBehaviour(stage.stageType))
            Add(stages, who + " is of type " + std::string(NameOf(stage.stageType)) + ", which has no room behaviour");
    }
    for (const RoomGroupData& group : m_stages.roomGroupDataList)
        for (int id : group.roomList)
            if (!m_stages.FindRoom(id)) Unresolved(stages, "room group " + std::to_string(group.ID), "room", id);
    for (const RoomData& room : m_stages.roomDataList) {
        const std::string who = "room " + std::to_string(room.ID);
        if (!HasRoomBehaviour(room.roomType))
            Add(stages, who + " is of type " + std::string(NameOf(room.roomType)) + ", which has no room behaviour");
        const engine::Vec3 min = room.minCameraBoundary, max = room.maxCameraBoundary;
        // Equal limits pass: they merely hold the camera still on that axis.
        if (min.x > max.x || min.y > max.y)
            Add(stages, who + "'s camera limits run backwards: min " + Point(min) + " exceeds max " + Point(max));
    }

    const std::string skills = FileOf(kSkillTable);
    // The rows that name skills live in other files than the skills, so the message also says
    // which table was searched.
    const auto skill = [&](std::string_view file, const std::string& who, int id) {
        if (!m_skills.FindSkill(id)) Unresolved(file, who, "skill", id, skills);
    };
    for (const CharacterTypeData& hero : m_heroes.CharacterTypeDatas)
        for (int id : hero.ActiveSkillID) skill(FileOf(kCharacterTable), "hero type " + std::to_string(hero.ID), id);
    for (const auto& slot : m_settings.SkillSlotInfos)
        for (int id : slot.SkillIDs) skill(FileOf(kGameTable), "skill slot " + std::to_string(slot.SlotNumber), id);
    for (const auto& product : m_settings.SkillProducts)
        skill(FileOf(kGameTable), "skill product \"" + product.SkillName + "\"", product.SkillID);
}

void ContentCheck::CheckImages() {
    // Loaded as the screens load them: a missing or unreadable image is reported by the loader
    // (and drawn as a magenta square in the game).
    const auto load = [&](std::string_view table, const std::string& path) {
        // An image left out is no problem here; only one that is named has to load.
        if (path.empty()) return;
        // The log is marked anew for each image, so that a failure is put on the table that names
        // it.
        const std::size_t from = m_engine.logger().captured().size();
        m_engine.sprites().LoadTexture(path);
        TakeLogged(from, FileOf(table));
    };
    for (const SkillData& skill : m_skills.skillDataList) load(kSkillTable, skill.IconSprite);
    for (const std::string& frame : m_skills.SkillTypeFrameSprite) load(kSkillTable, frame);

    const auto& settings = m_settings;
    for (const auto& product : settings.SkillProducts)
        for (const std::string* image : {&product.IconEnableSprite, &product.IconDisableSprite}) load(kGameTable, *image);
    const auto& shop = settings.PurchaseProduct;
    load(kGameTable, shop.PackageProducts.Icon);
    for (const auto* products : {&shop.GemProducts, &shop.GoldProducts})
        for (const auto& product : *products) load(kGameTable, product.Icon);
    for (const auto& episode : settings.EpisodeLobbyResource) {
        for (const std::string& frame : episode.EpisodeSprites) load(kGameTable, frame);
        load(kGameTable, episode.EpisodeTitle);
        load(kGameTable, episode.EpisodeName);
    }
    const auto& skill = settings.SkillResource;
    const auto& treasure = settings.TreasureResource;
    const auto& lobby = settings.PurchaseShopResource;
    // Pointers let one loop load these single images without copying the strings. An image field
    // added to one of these resources must be added here too, or it goes unchecked.
    for (const std::string* image :
         {&skill.SelectedActiveBorder, &skill.DisableActiveSkillFrame, &skill.EnableActiveSkillFrame,
          &skill.SelectedPassiveBorder, &skill.DisablePassiveSkillFrame, &skill.EnablePassiveSkillFrame,
          &skill.PurchaseCompletedSprite, &treasure.GoldFrame, &treasure.PowerPointFrame, &treasure.GemFrame,
          &treasure.GoldIcon, &treasure.PowerPointIcon, &treasure.GemIcon, &treasure.RubyIcon, &treasure.AmberIcon,
          &treasure.EmeraldIcon, &lobby.LobbyBackground, &lobby.PurchaseShopBackground})
        load(kGameTable, *image);
}

void ContentCheck::CheckLobby() {
    // The lobby shows each episode with its own art; without an entry it shows a placeholder.
    const auto& art = m_settings.EpisodeLobbyResource;
    // Art belongs to an episode by position, so the episodes from art.size() on have none: with 5
    // episodes and 3 entries, episodes 3 and 4 are reported. With at least as many entries as
    // episodes the loop does not run.
    for (std::size_t i = art.size(); i < m_stages.epsodieDataList.size(); ++i)
        Add(FileOf(kGameTable), Episode(i, m_stages.epsodieDataList[i]) + " has no EpisodeLobbyResource entry");
    // This covers every entry, even one beyond the last episode.
    for (std::size_t i = 0; i < art.size(); ++i)
        if (art[i].EpisodeSprites.empty())
            Add(FileOf(kGameTable), "EpisodeLobbyResource entry " + std::to_string(i) + " has no EpisodeSprites");
}

// Finds the layout, builds it, has its parts checked and destroys the room. A room that fails on
// the way is reported and never enters m_buildable, so CheckRuns does not count on it.
void ContentCheck::CheckRoom(const RoomData& room) {
    const std::string path = "Stage/Room_" + std::to_string(room.ID);
    const auto layout = m_engine.content().Find("Prefabs/" + path, {".json", ".tmj", ".tmx"});
    if (!layout) {
        Add(FileOf(kStageTable), "room " + std::to_string(room.ID) + " has no layout (Prefabs/" + path + ".tmj or .json)");
        return;
    }
    const std::string file = Shown(layout->string());
    // Marked ahead of both the load and the instantiation, so that red lines from either are put
    // on this room's file.
    const std::size_t from = m_engine.logger().captured().size();
    // Built as the room factory builds it, through the game's resource loader.
    ResourceManager resources;
    const auto original = resources.Load<engine::Template>("Prefabs/" + path);
    engine::GameObject* built = original ? resources.Instantiate(*original, nullptr) : nullptr;
    const bool quiet = m_engine.logger().captured().size() == from;
    TakeLogged(from, file);
    if (!built) {
        if (quiet) Add(file, "the layout cannot be built");  // the loader told why when it first read it
        return;
    }
    // Must be read before the move below. The colliders stay at this position for now, so the
    // ground checks add it to positions taken from the moved room.
    m_builtAt = built->transform.position();
    built->transform.SetPosition({0, 0, 0});  // where the room factory puts it
    CheckRoomParts(*built, room, file);
    // Rooms would otherwise pile up in the world, and a ray meant for one could meet the ground of
    // another.
    built->world().Destroy(*built);
}

// Expects the room at the origin with its colliders still at m_builtAt. A missing part does not
// end the check, so one pass can report several; only camera limits that run backwards cut it
// short.
void ContentCheck::CheckRoomParts(const engine::GameObject& built, const RoomData& room, const std::string& file) {
    for (std::string_view layer : kTileLayers) {
        const engine::Transform* found = built.transform.Find(layer);
        if (!found || !found->gameObject().GetComponent<engine::TileLayerRenderer>())
            Add(file, "no tile layer \"" + std::string(layer) + "\"");
    }
    if (!built.transform.Find("Layer_Monster")) Add(file, "no \"Layer_Monster\" to hold the monsters");
    CheckGrapplePoints(built, file);
    CheckRoomObjects(built, file);

    // Once built the room stands at the origin, so a gate stands where it was authored from the
    // room's own corner.
    const auto local = [&](const Gate& gate) { return gate.transform().position() - built.transform.position(); };

    // The gates the room's behaviour finds: live objects tagged "Portal" that carry a gate.
    constexpr std::array<std::string_view, 2> kGateNames = {"departure", "arrival"};
    // Indexed by portalType, in the order of kGateNames.
    std::array<std::vector<const Gate*>, 2> gates;
    for (const Gate* gate : built.GetComponentsInChildren<Gate>()) {
        if (!gate->gameObject().CompareTag(Tag::TAG_PORTAL)) continue;
        // A negative value would become a very large one in this cast and so fail the size test
        // like any other unknown type.
        const auto type = static_cast<std::size_t>(gate->portalType);
        if (type < gates.size())
            gates[type].push_back(gate);
        else
            Add(file, "the gate at " + Point(local(*gate)) +
                          " has portalType " + std::to_string(type) + " (0 departure, 1 arrival)");
    }
    // An empty list reads "no arrival gate (one expected)", a list of two "2 arrival gates (one
    // expected)".
    for (std::size_t type = 0; type < gates.size(); ++type)
        if (gates[type].size() != 1)
            Add(file, (gates[type].empty() ? std::string("no") : std::to_string(gates[type].size())) + " " +
                          std::string(kGateNames[type]) + " gate" + (gates[type].size() > 1 ? "s" : "") +
                          " (one expected)");

    // A hero set down at the departure gate must land.
    const bool grounded = !gates[0].empty() && HasGroundBelow(gates[0].back()->BottomPosition() + m_builtAt);
    // Without a departure gate `grounded` is false as well, but the count above has reported that
    // already. With several, only the last one found is tested for ground.
    if (!gates[0].empty() && !grounded)
        Add(file, "no ground under the departure gate at " + Point(local(*gates[0].back())));

    // The room factory refuses a room without a behaviour, without a gate of each type or
    // without ground under its departure gate.
    if (HasRoomBehaviour(room.roomType) && grounded && !gates[1].empty()) m_buildable.insert(room.ID);

    // The camera's centre stays within the limits, so it shows no more than half a view beyond
    // them.
    const engine::Vec3 min = room.minCameraBoundary, max = room.maxCameraBoundary;
    // Backwards limits give no view to test against, so the monsters, the gate positions and the
    // framing are skipped. The room may still have entered m_buildable above.
    if (min.x > max.x || min.y > max.y) return;  // reported with the table
    // With limits from (4.5, 8) to (10, 8) the camera can show x 0 to 14.5 and y 0 to 16.
    const engine::Vec3 low{min.x - kHalfViewWidth, min.y - kHalfViewHeight, 0};
    const engine::Vec3 high{max.x + kHalfViewWidth, max.y + kHalfViewHeight, 0};
    CheckMonsters(built, file, low, high);
    for (std::size_t type = 0; type < gates.size(); ++type)
        for (const Gate* gate : gates[type]) {
            const engine::Vec3 at = local(*gate);
            if (at.x < low.x || at.x > high.x || at.y < low.y || at.y > high.y)
                Add(file, "the " + std::string(kGateNames[type]) + " gate at " + Point(at) +
                              " lies outside the camera limits' view (x " + Number(low.x) + " to " + Number(high.x) +
                              ", y " + Number(low.y) + " to " + Number(high.y) + ")");
        }
    // The framing check follows the way from one gate to the other, so it needs exactly one of
    // each. The room stands at the origin, so these world positions are room positions too.
    if (gates[0].size() == 1 && gates[1].size() == 1)
        CheckFraming(built, room, gates[0].front()->BottomPosition().xy(), gates[1].front()->BottomPosition().xy());
}

// Two sets of coordinates are in use: `at` is measured from the room's own position and serves the
// messages and the camera view, while `world` is where the physics still has the colliders and
// serves the rays.
void ContentCheck::CheckMonsters(const engine::GameObject& built, const std::string& file, engine::Vec3 low,
                                 engine::Vec3 high) {
    // Null when the room lacks the layer. The monsters below the room's root then differ from it
    // in their parent and are each reported as well.
    const engine::Transform* layer = built.transform.Find("Layer_Monster");
    for (const Monster* monster : built.GetComponentsInChildren<Monster>(true)) {
        const engine::Transform& placed = monster->transform();
        const engine::Vec3 at = placed.position() - built.transform.position();
        const std::string who = "the " + monster->gameObject().name + " at " + Point(at);
        // Only a direct child of the layer passes; a monster grouped one level deeper is reported.
        if (placed.parent() != layer) Add(file, who + " is not on \"Layer_Monster\", where the room counts its monsters");
        if (!m_monsters.FindMonster(monster->m_MonsterType, monster->_level))
            Add(file, who + " is of type " + std::to_string(monster->m_MonsterType) + " and level " +
                          std::to_string(monster->_level) + ", which the monster table lacks");
        const engine::Vec3 world = placed.position() + m_builtAt;
        // A walking monster needs ground at most 0.25 under its feet. One that does not walk is
        // given kHangingDepth instead, measured from its own position.
        if (monster->Rules().walks && !StandsOnGround(world))
            Add(file, who + " stands on no ground (a floor, wall top or bridge right under its feet)");
        if (!monster->Rules().walks && !GroundUnder(world.xy(), kHangingDepth))
            Add(file, who + " hangs over no ground within " + Number(kHangingDepth) + " units, where what it drops would land");
        if (at.x < low.x || at.x > high.x || at.y < low.y || at.y > high.y)
            Add(file, who + " lies outside the camera limits' view (x " + Number(low.x) + " to " + Number(high.x) +
                          ", y " + Number(low.y) + " to " + Number(high.y) + ")");
    }
}

void ContentCheck::CheckFraming(const engine::GameObject& built, const RoomData& room, engine::Vec2 departure,
                                engine::Vec2 arrival) {
    // The reason was reported once, in the constructor, and is not repeated for each room.
    if (!m_framing) return;
    const auto shortfall = m_framing->Check(built, room, departure, arrival);
    if (!shortfall) return;
    const engine::Vec2 at = shortfall->foothold;
    // Put on the stage table and not on the layout, because the camera limits are part of the
    // room's row there.
    Add(FileOf(kStageTable), "room " + std::to_string(room.ID) + "'s camera shows the hero's way at " +
                                 Point({at.x, at.y, 0}) + " " + Number(shortfall->shown) +
                                 " units above the bottom of the view, behind the jump and attack buttons (" +
                                 Number(m_framing->clearance()) + " needed): a min camera y of " +
                                 Number(shortfall->highestMin) + " or less frames it");
}

void ContentCheck::CheckRuns() {
    // Rooms never repeat within a run. Before the last stage of a group is picked, the group's
    // other stages have each taken one of its rooms, and the stages of any other group may
    // have taken the rooms the two groups share, as many as they have stages (counted whatever
    // their order in the episode, to be safe).
    const auto rooms = [&](const RoomGroupData& group) {
        // A set, so a room listed twice in its group counts once. Rooms that cannot be built are
        // no choice for a run and are left out.
        std::set<int> ids;
        for (int id : group.roomList)
            if (m_buildable.contains(id)) ids.insert(id);
        return ids;
    };
    for (std::size_t i = 0; i < m_stages.epsodieDataList.size(); ++i) {
        std::map<int, std::size_t> stagesOf;  // by room group
        // A stage that an episode lists twice counts twice, since each visit needs a room of its
        // own. IDs that lead nowhere are skipped here; CheckReferences has reported them.
        for (int id : m_stages.epsodieDataList[i].stageIDs)
            if (const StageData* stage = m_stages.FindStage(id); stage && m_stages.FindRoomGroup(stage->roomGroup))
                ++stagesOf[stage->roomGroup];
        for (const auto& [groupID, stages] : stagesOf) {
            const std::set<int> own = rooms(*m_stages.FindRoomGroup(groupID));
            std::size_t taken = 0;
            for (const auto& [otherID, otherStages] : stagesOf) {
                if (otherID == groupID) continue;
                const std::set<int> other = rooms(*m_stages.FindRoomGroup(otherID));
                const auto shared = static_cast<std::size_t>(
                    std::count_if(own.begin(), own.end(), [&](int id) { return other.contains(id); }));
                // Another group can take no more rooms than it has stages, and no more than the
                // two groups share: 2 stages and 1 shared room take 1, 2 stages and 3 shared rooms
                // take 2.
                taken += std::min(otherStages, shared);
            }
            // Take a group of 3 rooms that serves 2 stages. If others may take 1 of its rooms, 2 +
            // 1 still fits into 3; if they may take 2, 2 + 2 exceeds 3 and the episode is
            // reported.
            if (stages + taken <= own.size()) continue;
            Add(FileOf(kStageTable),
                Episode(i, m_stages.epsodieDataList[i]) + " may run out of rooms in room group " + std::to_string(groupID) +
                    ": the group serves " + std::to_string(stages) + " of its stages, " +
                    (taken ? "stages of other groups may take " + Count(taken, "room") + " of it first, " : "") +
                    "and it holds " + Count(own.size(), "room") + " the game can build");
        }
    }
}

// `file` must already be relative to the content folder; nothing is cut off here.
void ContentCheck::Add(std::string_view file, const std::string& problem) {
    m_problems.push_back(std::string(file) + ": " + problem);
}

// Goes past Add, because the text is expected to begin with its own file; Shown cuts the content
// folder off its front.
void ContentCheck::CheckTiledPictures() {
    for (const engine::TiledPicture& picture : engine::TiledPicture::Find(m_engine.content().root()))
        if (const auto problem = picture.Stale(m_engine.logger())) m_problems.push_back(Shown(*problem));
}

// With a table given the line reads "hero type 1 names skill 7, which has no row in
// Data/SkillData.json".
void ContentCheck::Unresolved(std::string_view file, const std::string& who, std::string_view what, int id,
                              std::string_view table) {
    Add(file, who + " names " + std::string(what) + " " + std::to_string(id) + ", which has no row" +
                  (table.empty() ? "" : " in " + std::string(table)));
}

// `from` is the length the captured log had before the caller's load, so earlier lines are not
// taken a second time.
void ContentCheck::TakeLogged(std::size_t from, std::string_view file) {
    const std::vector<std::string>& lines = m_engine.logger().captured();
    for (std::size_t i = from; i < lines.size(); ++i) {
        // Lines in other colours do not count as problems.
        if (!lines[i].starts_with("<color=red>")) continue;
        std::string text = Log::Plain(lines[i]);
        // Decided before the loop below cuts the folder out of the text, after which it could no
        // longer be told.
        const bool namesFile = text.starts_with(m_root);
        // The folder may occur more than once in a line. After an erase the search resumes at the
        // same place, where the rest of the text has moved up.
        for (std::size_t at = text.find(m_root); at != std::string::npos; at = text.find(m_root, at))
            text.erase(at, m_root.size());
        // A line that began with the content folder now begins with its relative file, such as
        // "Data/GameData.json: ...", and stands as it is. Any other gets the caller's file in
        // front.
        if (namesFile)
            m_problems.push_back(std::move(text));
        else
            Add(file, text);
    }
}

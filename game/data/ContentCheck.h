#pragma once

#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_GameData.h"
#include "game/data/GSSO_MonsterData.h"
#include "game/data/GSSO_SkillData.h"
#include "game/data/FramingCheck.h"
#include "game/data/GSSO_StageData.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// What the authored content must hold for every run to be playable, checked on the content
// folder of the running engine, read and built the way the game reads and builds it:
// - the tables load without a problem, hold the rows a run needs (PlayableTables), and every
//   row that names a stage, a room group, a room, a skill or an image finds it; every stage and
//   room type has a room behaviour; camera limits run from min to max;
// - every room builds from its layout "Stage/Room_{ID}" with the tile layers
//   "Layer_TileTerrain/Layer_OutGround" and "Layer_TileTerrain/Layer_Near", a "Layer_Monster",
//   exactly one departure and one arrival gate tagged "Portal", and both gates within what
//   the camera can show inside its limits, and ground under the departure gate; the camera at
//   rest keeps the hero's way from gate to gate above the HUD's jump and attack buttons (see
//   FramingCheck); every monster stands on ground on "Layer_Monster" within the camera's reach
//   and has its row in the monster table; every grapple point hangs where the rope's hook
//   reaches it from the ground below; each room is destroyed again once looked at;
// - every skill of the skill table has a component template naming its component and an object
//   template that builds its skill object as authored (the sting dash holds its three dashes);
// - every PNG picture a tileset names for Tiled is what the SVG beside it draws;
// - a run of every episode can always pick a fresh room for each of its stages, however the
//   earlier picks fell.
class ContentCheck {
public:
    // Every problem, one line "file: problem" each, the file relative to the content folder
    // ("Prefabs/Stage/Room_2003.tmj: 2 arrival gates (one expected)"): the tables first, then
    // the rooms in table order, then the runs. Empty when the content is sound. The game's
    // types must be registered. What the loaders log in red while they read counts as a
    // problem too, so the check switches the log's capture on.
    static std::vector<std::string> Run();

private:
    ContentCheck();

    void CheckReferences();
    void CheckImages();
    void CheckLobby();
    void CheckRoom(const RoomData& room);
    void CheckRoomParts(const engine::GameObject& built, const RoomData& room, const std::string& file);
    // Every placed monster is on "Layer_Monster", has its row in the monster table, stands on
    // ground and lies within what the camera can show.
    void CheckMonsters(const engine::GameObject& built, const std::string& file, engine::Vec3 low, engine::Vec3 high);
    // The room's traps and loot (RoomObjectsCheck.cpp).
    void CheckRoomObjects(const engine::GameObject& built, const std::string& file);
    void CheckFraming(const engine::GameObject& built, const RoomData& room, engine::Vec2 departure,
                      engine::Vec2 arrival);
    void CheckRuns();
    void CheckTiledPictures();
    // Every skill of the table can be acquired and cast: its component and object templates
    // build, and the object is a skill (game/data/ContentCheckSkills.cpp).
    void CheckSkills();
    // Every grapple point hangs where the rope's hook reaches it from the ground below
    // (game/data/ContentCheckGrapple.cpp).
    void CheckGrapplePoints(const engine::GameObject& built, const std::string& file);

    void Add(std::string_view file, const std::string& problem);
    // "stage 2 names room group 11, which has no row" (in `table`, when that is another file).
    void Unresolved(std::string_view file, const std::string& who, std::string_view what, int id,
                    std::string_view table = {});
    // The red lines logged since `from`, as problems; a line that names no file of the content
    // is put on `file`.
    void TakeLogged(std::size_t from, std::string_view file);
    // A content file as problems name it: relative to the content folder.
    std::string Shown(const std::string& path) const {
        return path.starts_with(m_root) ? path.substr(m_root.size()) : path;
    }

    engine::Engine& m_engine;
    std::string m_root;  // the content folder, ending in a separator
    GSSO_StageData m_stages;
    GSSO_CharacterData m_heroes;
    GSSO_GameData m_settings;
    GSSO_SkillData m_skills;
    GSSO_MonsterData m_monsters;
    std::optional<FramingCheck> m_framing;  // none when the HUD or the camera cannot be read
    // Where the room being checked was built: its colliders stand there until the next physics
    // step, though the room itself is moved to the origin at once.
    engine::Vec3 m_builtAt;
    std::set<int> m_buildable;  // rooms the game can build and play
    std::vector<std::string> m_problems;
};

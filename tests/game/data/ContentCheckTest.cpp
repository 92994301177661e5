/*
 * Breaks a small, sound set of content files in one way at a time and expects the content check to
 * name exactly the resulting problems, in order. Each case wipes and rewrites the content
 * directory with WriteSoundContent, applies its change through WriteRoom, WriteHud, Edit or a
 * direct file operation, and then has Check start a new engine and run. A case therefore does not
 * see what an earlier one changed. Positions in the expected texts are in the room's own units,
 * wherever its root is placed. A last test runs the same check on the game's own content and
 * expects no problem.
 */
#include "tests/EngineTest.h"

#include "game/GameTypes.h"
#include "game/data/ContentCheck.h"
#include "game/world/Gate.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using Json = nlohmann::ordered_json;
using Type = Gate::PortalType;

struct PlacedGate {
    Type type;
    float x, y;
};
constexpr PlacedGate kDeparture{Type::Departure, 2, 3};
constexpr PlacedGate kArrival{Type::Arrival, 22, 3};

// What a room layout holds; by default all a room needs.
struct Layout {
    // Cases use designated initialisers to replace the one part they break, and the defaults keep
    // the rest sound. Setting gates or tileLayers replaces the whole list, so a case has to repeat
    // the entries it wants to keep.
    std::vector<PlacedGate> gates = {kDeparture, kArrival};
    std::vector<std::string> tileLayers = {"Layer_OutGround", "Layer_Near"};
    bool monsterLayer = true;
    bool ground = true;       // a floor under both gates
    std::string extraObject;  // one more child of the room, as JSON
};

// One episode of two stages drawing from a group of three rooms, each 24 x 16 units, whose
// camera limits let the camera show all of it, and one unit below, so that a hero on the
// floor at y 3 shows above the buttons of the HUD below; the other tables are the game's own.
constexpr const char* kStageData = R"({
    "epsodieDataList": [{"epsodieName": "에피소드-1", "stageIDs": [1, 2]}],
    "stageDataList": [
        {"ID": 1, "stageName": "Run", "stageType": "Default", "roomGroup": 10, "powerPoint": 1},
        {"ID": 2, "stageName": "Jump", "stageType": "Obstacle", "roomGroup": 10, "powerPoint": 1}],
    "roomGroupDataList": [{"groupName": "Meadow", "ID": 10, "roomList": [1001, 1002, 1003]}],
    "roomDataList": [
        {"ID": 1001, "roomName": "A", "direction": "Right", "roomType": "Default", "resourcePath": "Stage/Room_1001",
         "minCameraBoundary": [4.5, 7, 0], "maxCameraBoundary": [19.5, 8, 0]},
        {"ID": 1002, "roomName": "B", "direction": "Left", "roomType": "Obstacle", "resourcePath": "Stage/Room_1002",
         "minCameraBoundary": [4.5, 7, 0], "maxCameraBoundary": [19.5, 8, 0]},
        {"ID": 1003, "roomName": "C", "direction": "Right", "roomType": "BasicMonster", "resourcePath": "Stage/Room_1003",
         "minCameraBoundary": [4.5, 7, 0], "maxCameraBoundary": [19.5, 8, 0]}]})";

// Ground with a trench from x 8 to 16 down to y 1, roofed from x 10 to 14 at y 3: the way
// between gates standing on the ground at y 3 runs along the trench's floor.
constexpr const char* kTunnel = R"({"name": "Ground", "layer": "Ground", "components": [
    {"type": "EdgeCollider2D", "loop": true,
     "points": [[0, 0], [24, 0], [24, 3], [16, 3], [16, 1], [8, 1], [8, 3], [0, 3]]},
    {"type": "EdgeCollider2D", "loop": true, "points": [[10, 3], [14, 3], [14, 16], [10, 16]]}]})";

class ContentCheckTest : public EngineTest {
protected:
    // The check on a fresh engine, as the checking tool runs it.
    std::vector<std::string> Check() {
        // Called by hand to drop the engine with all it has loaded, so that the next call of
        // engine() works from the files as they are now. The test framework calls TearDown once
        // more at the end of the test, so it has to bear being repeated.
        TearDown();
        // The check loads prefabs, and a component type that is not registered is itself reported,
        // as the Lantern case shows, so registration has to come before the run.
        RegisterGameTypes(engine());
        return ContentCheck::Run();
    }

    void WriteSoundContent() {
        // Removes what is in the directory but keeps the directory itself. Without this, a file
        // that an earlier case added, such as pair.svg, would stay for the next one, and the
        // folder copies below would fail on files that are already there.
        for (const auto& entry : std::filesystem::directory_iterator(contentDir())) std::filesystem::remove_all(entry);
        for (const char* table : {"Data/GameData.json", "Data/CharacterData.json", "Data/SkillData.json",
                                  "Data/MonsterData.json", "Data/AttackData.json", "Settings/Physics.json"})
            WriteContent(table, enginetest::ReadFile(std::filesystem::path(GATEBOUND_CONTENT_DIR) / table));
        WriteContent("Data/StageData.json", kStageData);
        // The recursive copy below creates only the last folder of its target path, so the parent
        // of Prefabs/Skill must exist first.
        std::filesystem::create_directories(contentDir() / "Prefabs");
        for (const char* folder : {"Sprites", "Animators", "Skeleton", "Prefabs/Skill"})
            std::filesystem::copy(std::filesystem::path(GATEBOUND_CONTENT_DIR) / folder, contentDir() / folder,
                                  std::filesystem::copy_options::recursive);
        for (int id : {1001, 1002, 1003}) WriteRoom(id);
        // An orthographic size of 8 makes the view 16 units high, and the expected texts show it
        // to be 9 wide. The view therefore reaches 8 units above and below a camera limit and 4.5
        // to each side: limits of x 4.5 to 19.5 and y 7 to 8 show x 0 to 24 and y -1 to 16. With a
        // maximum x of 10.5 the view ends at 15, which leaves out the gate at 22.
        WriteContent("Scenes/GameScene.json", R"({"objects": [{"name": "Main Camera", "components": [
            {"type": "Camera", "orthographicSize": 8}, {"type": "MainCameraController", "offset": [0, 0, 0]}]}]})");
        WriteHud();
    }

    // The HUD's two bottom buttons, their tops 275 reference pixels (3.44 units) above the
    // bottom of the screen.
    void WriteHud(std::string_view jumpButton = "JumpButton") {
        const auto button = [](std::string_view name, float x) {
            return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "RectTransform",
                "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" + std::to_string(x) +
                   R"(, 160], "sizeDelta": [230, 230]}]})";
        };
        // The check wants the hero's way 3.94 units above the bottom of the view, half a unit over
        // the buttons' tops. At y 3 with a minimum camera y of 7 the view starts at -1, and the
        // way is 4 units up, which is enough. With a minimum of 8 it is 3 units up, too low, and
        // the limit advised is 3 + 8 - 3.94 = 7.06. For a way at y 1 the same sum gives 5.06.
        WriteContent("Prefabs/UI/Scene/UI_GameScene.json",
                     R"({"name": "UI_GameScene", "components": [{"type": "Canvas"}, {"type": "RectTransform",
                         "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [)" +
                         button("AttackButton", 150) + ", " + button(jumpButton, 570) + "]}");
    }

    // "Prefabs/Stage/Room_{id}.json", authored away from the origin.
    void WriteRoom(int id, const Layout& layout = {}) {
        Json terrain = {{"name", "Layer_TileTerrain"}, {"children", Json::array()}};
        for (const std::string& name : layout.tileLayers)
            terrain["children"].push_back({{"name", name}, {"components", {{{"type", "TileLayerRenderer"}}}}});
        Json gates = {{"name", "Layer_Gates"}, {"children", Json::array()}};
        // The type goes out as a plain number, so a value outside the enum, such as the 2 of one
        // case, reaches the file and the check.
        for (const PlacedGate& gate : layout.gates)
            gates["children"].push_back({{"name", "Gate"},
                                         {"tag", "Portal"},
                                         {"position", {gate.x, gate.y}},
                                         {"components", {{{"type", "Gate"}, {"portalType", static_cast<int>(gate.type)}}}}});
        // The children's positions are relative to this root, so the gate at (2, 3) is authored at
        // (14, -1) in the world. The problem texts still speak of (2.0, 3.0), which shows that the
        // root's offset does not enter the check's positions.
        Json room = {{"name", "Room_" + std::to_string(id)}, {"position", {12, -4}}, {"children", {terrain, gates}}};
        if (layout.monsterLayer) room["children"].push_back({{"name", "Layer_Monster"}, {"children", Json::array()}});
        // Centred on (12, 1) and 24 by 2 units in size, this box fills x 0 to 24 and y 0 to 2, the
        // full width of the room.
        if (layout.ground)
            room["children"].push_back({{"name", "Ground"}, {"layer", "Ground"}, {"position", {12, 1}},
                                        {"components", {{{"type", "BoxCollider2D"}, {"size", {24, 2}}}}}});
        if (!layout.extraObject.empty()) room["children"].push_back(Json::parse(layout.extraObject));
        WriteContent("Prefabs/Stage/Room_" + std::to_string(id) + ".json", room.dump());
    }

    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        // Reads from the test's own directory, so the change lands on top of what is there,
        // including earlier edits of the same case. Parsing throws on a file that is not JSON, so
        // a case that writes such a file must not edit it afterwards.
        Json table = Json::parse(enginetest::ReadFile(contentDir() / file));
        change(table);
        WriteContent(file, table.dump());
    }
    void EditStages(const std::function<void(Json&)>& change) { Edit("Data/StageData.json", change); }
};

// One way to spoil the sound content. breakIt runs on freshly written files, and problems is the
// whole report in its order; an empty list means that nothing may be reported.
struct BrokenContent {
    const char* what;
    std::function<void()> breakIt;
    std::vector<std::string> problems;
};

TEST_F(ContentCheckTest, FindsEachKindOfProblemAndNamesTheFileAndTheProblem) {
    const Json stage3 = {{"ID", 3}, {"stageName", "Far"}, {"stageType", "Default"}, {"roomGroup", 10}, {"powerPoint", 1}};
    // The lambdas run only in the loop at the end, so building this list touches no file. The
    // first case breaks nothing: it shows that the sound content draws no report, and so that the
    // problems of the other cases come from their own change.
    const std::vector<BrokenContent> cases = {
        {"nothing", [] {}, {}},
        // Rooms.
        {"two arrival gates",
         [&] { WriteRoom(1002, {.gates = {kDeparture, kArrival, {Type::Arrival, 12, 3}}}); },
         {"Prefabs/Stage/Room_1002.json: 2 arrival gates (one expected)"}},
        {"no departure gate",
         [&] { WriteRoom(1002, {.gates = {kArrival}}); },
         {"Prefabs/Stage/Room_1002.json: no departure gate (one expected)"}},
        {"a gate of no known type",
         [&] { WriteRoom(1002, {.gates = {kDeparture, kArrival, {static_cast<Type>(2), 12, 3.5f}}}); },
         {"Prefabs/Stage/Room_1002.json: the gate at (12.0, 3.5) has portalType 2 (0 departure, 1 arrival)"}},
        {"a missing tile layer",
         [&] { WriteRoom(1002, {.tileLayers = {"Layer_OutGround"}}); },
         {"Prefabs/Stage/Room_1002.json: no tile layer \"Layer_TileTerrain/Layer_Near\""}},
        {"no monster layer",
         [&] { WriteRoom(1002, {.monsterLayer = false}); },
         {"Prefabs/Stage/Room_1002.json: no \"Layer_Monster\" to hold the monsters"}},
        {"camera limits that leave a gate out",
         [&] { EditStages([](Json& t) { t["roomDataList"][0]["maxCameraBoundary"] = {10.5, 8, 0}; }); },
         {"Prefabs/Stage/Room_1001.json: the arrival gate at (22.0, 3.0) lies outside the camera limits' view "
          "(x 0.0 to 15.0, y -1.0 to 16.0)"}},
        // Framing.
        {"camera limits that show the gates behind the buttons",
         [&] { EditStages([](Json& t) { t["roomDataList"][1]["minCameraBoundary"] = {4.5, 8, 0}; }); },
         {"Data/StageData.json: room 1002's camera shows the hero's way at (2.0, 3.0) 3.0 units above the bottom of "
          "the view, behind the jump and attack buttons (3.94 needed): a min camera y of 7.06 or less frames it"}},
        {"a way from gate to gate that dips under a low ceiling",
         [&] { WriteRoom(1003, {.extraObject = kTunnel}); },
         {"Data/StageData.json: room 1003's camera shows the hero's way at (9.5, 1.0) 2.0 units above the bottom of "
          "the view, behind the jump and attack buttons (3.94 needed): a min camera y of 5.06 or less frames it"}},
        {"a HUD without its jump button",
         [&] { WriteHud("JumpButtonOld"); },
         {"Prefabs/UI/Scene/UI_GameScene.json: no JumpButton to keep the hero clear of"}},
        {"camera limits that run backwards",
         [&] { EditStages([](Json& t) { t["roomDataList"][0]["minCameraBoundary"] = {20, 8, 0}; }); },
         {"Data/StageData.json: room 1001's camera limits run backwards: min (20.0, 8.0) exceeds max (19.5, 8.0)"}},
        {"a layout the loader takes a part of",
         [&] { WriteRoom(1003, {.extraObject = R"({"name": "Lamp", "components": [{"type": "Lantern"}]})"}); },
         {"Prefabs/Stage/Room_1003.json: object 'Lamp': unknown component type \"Lantern\""}},
        {"a grapple point out of the hook's reach from the ground",
         [&] {
             // The reach is measured to the lower edge of the box: 10.375 less half of 0.75 is the
             // 10.00 in the text. That is 8 units above the top of the ground box at y 2, and 6 is
             // the most the rope spans.
             WriteRoom(1003, {.extraObject = R"({"name": "GrapplePoint", "layer": "Grapple", "position": [6, 10.375],
                 "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.75]}]})"});
         },
         {"Prefabs/Stage/Room_1003.json: the grapple point at (6.00, 10.00) hangs more than 6.00 units above the "
          "ground; the rope catches from 2.50 to 6.00 units above the hero's feet"}},
        {"a monster off its layer, without a row, in the air",
         [&] {
             // One Slime breaks three rules, and all three are reported: it is a child of the room
             // itself, no row has level 9, and at y 4 it is 2 units above the ground box. A check
             // that stopped at the first problem would fail this case.
             WriteRoom(1003, {.extraObject = R"({"name": "Slime", "position": [6, 4], "components": [
                 {"type": "Rigidbody2D"}, {"type": "MonsterStat"}, {"type": "Slime", "_level": 9}]})"});
         },
         {"Prefabs/Stage/Room_1003.json: the Slime at (6.0, 4.0) is not on \"Layer_Monster\", where the room counts its "
          "monsters",
          "Prefabs/Stage/Room_1003.json: the Slime at (6.0, 4.0) is of type 1 and level 9, which the monster table lacks",
          "Prefabs/Stage/Room_1003.json: the Slime at (6.0, 4.0) stands on no ground (a floor, wall top or bridge right "
          "under its feet)"}},
        {"a spider hanging too high over the ground for its eggs",
         [&] {
             // Type 5 at level 1 has a row, so that problem is absent here. A spider may hang in
             // the air, but from y 7 the ground box is 5 units down, over the 4.0 allowed.
             WriteRoom(1003, {.extraObject = R"({"name": "Spider", "position": [6, 7], "components": [
                 {"type": "Rigidbody2D"}, {"type": "MonsterStat"}, {"type": "Spider", "m_MonsterType": 5, "_level": 1}]})"});
         },
         {"Prefabs/Stage/Room_1003.json: the Spider at (6.0, 7.0) is not on \"Layer_Monster\", where the room counts its "
          "monsters",
          "Prefabs/Stage/Room_1003.json: the Spider at (6.0, 7.0) hangs over no ground within 4.0 units, where what it "
          "drops would land"}},
        {"no ground under the departure gate",
         [&] { WriteRoom(1002, {.ground = false}); },
         {"Prefabs/Stage/Room_1002.json: no ground under the departure gate at (2.0, 3.0)"}},
        {"tiles the tileset cannot hold",
         [&] {
             WriteContent("Sprites/pair.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"/>)");
             // Tiles count from 0, so a tileset of 20 by 10 cut into tiles of 10 by 10 has tiles 0
             // and 1. Tile 1 in the first cell fits, and tile 2 in the second is the one reported.
             WriteRoom(1003, {.extraObject = R"({"name": "Deco", "components": [{"type": "TileLayerRenderer",
                 "tileset": "Sprites/pair", "tileWidth": 10, "tileHeight": 10, "columns": 2, "rows": 1,
                 "tiles": [1, 2]}]})"});
         },
         {"Prefabs/Stage/Room_1003.json: tile layer 'Deco': tile 2 does not fit the tileset \"Sprites/pair\", which "
          "holds 2 tiles; such cells are left empty"}},
        {"a layout that is not JSON",
         [&] { WriteContent("Prefabs/Stage/Room_1003.json", "{"); },
         {"Prefabs/Stage/Room_1003.json: not a JSON object"}},
        {"a room without a layout",
         [&] { std::filesystem::remove(contentDir() / "Prefabs/Stage/Room_1003.json"); },
         {"Data/StageData.json: room 1003 has no layout (Prefabs/Stage/Room_1003.tmj or .json)"}},
        // Table rows.
        {"a group naming a room without a row",
         [&] { EditStages([](Json& t) { t["roomGroupDataList"][0]["roomList"].push_back(2106); }); },
         {"Data/StageData.json: room group 10 names room 2106, which has no row"}},
        {"an episode naming a stage without a row",
         [&] { EditStages([](Json& t) { t["epsodieDataList"][0]["stageIDs"].push_back(7); }); },
         {"Data/StageData.json: episode 0 (에피소드-1) names stage 7, which has no row"}},
        {"a stage naming a group without a row",
         [&] { EditStages([](Json& t) { t["stageDataList"][1]["roomGroup"] = 11; }); },
         {"Data/StageData.json: stage 2 names room group 11, which has no row"}},
        {"a room type without a behaviour",
         [&] { EditStages([](Json& t) { t["roomDataList"][2]["roomType"] = "Recovery"; }); },
         {"Data/StageData.json: room 1003 is of type Recovery, which has no room behaviour"}},
        {"a stage type without a behaviour",
         [&] { EditStages([](Json& t) { t["stageDataList"][0]["stageType"] = "Shop"; }); },
         {"Data/StageData.json: stage 1 is of type Shop, which has no room behaviour"}},
        {"a field of the wrong type",
         [&] { EditStages([](Json& t) { t["stageDataList"][1]["roomGroup"] = "ten"; }); },
         {"Data/StageData.json: field 'stageDataList[1].roomGroup': expected a whole number, found a string",
          "Data/StageData.json: stage 2 names room group 0, which has no row"}},
        {"a hero naming a skill without a row",
         [&] { Edit("Data/CharacterData.json", [](Json& t) { t["CharacterTypeDatas"][0]["ActiveSkillID"].push_back(999); }); },
         {"Data/CharacterData.json: hero type 1001 names skill 999, which has no row in Data/SkillData.json"}},
        {"a skill slot naming a skill without a row",
         [&] { Edit("Data/GameData.json", [](Json& t) { t["SkillSlotInfos"][1]["SkillIDs"].push_back(999); }); },
         {"Data/GameData.json: skill slot 2 names skill 999, which has no row in Data/SkillData.json"}},
        {"a skill product naming a skill without a row",
         [&] {
             Edit("Data/GameData.json", [](Json& t) {
                 t["SkillProducts"][0]["SkillID"] = 999;
                 // The name is replaced as well, because the expected text quotes it and would
                 // otherwise depend on the copied table.
                 t["SkillProducts"][0]["SkillName"] = "Nowhere Strike";
             });
         },
         {"Data/GameData.json: skill product \"Nowhere Strike\" names skill 999, which has no row in Data/SkillData.json"}},
        {"an episode without its lobby art",
         [&] { Edit("Data/GameData.json", [](Json& t) { t["EpisodeLobbyResource"] = Json::array(); }); },
         {"Data/GameData.json: episode 0 (에피소드-1) has no EpisodeLobbyResource entry"}},
        {"a number near the integer limits",
         [&] { Edit("Data/GameData.json", [](Json& t) { t["RequiredRecoveryGold"] = 2147483647; }); },
         {"Data/GameData.json: field 'RequiredRecoveryGold': expected a whole number from 0 to 10000000, found "
          "2147483647"}},
        {"a hit box of no size",
         [&] {
             Edit("Data/AttackData.json", [](Json& t) { t["AttackColliders"]["JumpAttack"]["ColliderSize"] = {0, 0, 0}; });
         },
         {"Data/AttackData.json: field 'AttackColliders.JumpAttack.ColliderSize': a hit box must be wider and taller "
          "than 0"}},
        {"no hero type",
         [&] { Edit("Data/CharacterData.json", [](Json& t) { t["CharacterTypeDatas"] = Json::array(); }); },
         {"Data/CharacterData.json: CharacterTypeDatas has no rows: the hero has no type, so no stats"}},
        {"no stat rows",
         [&] { Edit("Data/CharacterData.json", [](Json& t) { t["KnightStatDatas"] = Json::array(); }); },
         {"Data/CharacterData.json: KnightStatDatas has no rows: the hero has no stats"}},
        {"a level at which the hero has no health",
         [&] { Edit("Data/CharacterData.json", [](Json& t) { t["KnightStatDatas"][12]["Health"] = 0; }); },
         {"Data/CharacterData.json: KnightStatDatas[12].Health is 0: a hero of level 13 would die at once"}},
        {"no upgrade costs",
         [&] { Edit("Data/GameData.json", [](Json& t) { t["UpgradeCosts"] = Json::array(); }); },
         {"Data/GameData.json: UpgradeCosts has no rows: the hero's upgrade has no price"}},
        {"an episode without stages",
         [&] { EditStages([](Json& t) { t["epsodieDataList"].push_back({{"epsodieName", "빈"}, {"stageIDs", Json::array()}}); }); },
         {"Data/StageData.json: episode 1 (빈) has no stages"}},
        {"a skill icon that is missing",
         [&] { Edit("Data/SkillData.json", [](Json& t) { t["skillDataList"][0]["IconSprite"] = "Sprites/Nowhere/icon"; }); },
         {"Data/SkillData.json: image \"Sprites/Nowhere/icon\": no such image (looked for Sprites/Nowhere/icon.svg or "
          ".png)"}},
        {"a sting dash short of its third dash",
         [&] { Edit("Prefabs/Skill/Skill_101.json", [](Json& t) { t["components"][0]["DashDatas"].erase(2); }); },
         {"Prefabs/Skill/Skill_101.json: Skill_101 : DashDatas holds 2 dashes; the sting dash needs 3 (it makes the "
          "third), so it will not move the hero"}},
        {"a skill without its component template",
         [&] { std::filesystem::remove(contentDir() / "Prefabs/Skill/Skill_Comp_105.json"); },
         {"Prefabs/Skill/Skill_Comp_105.json: must hold the one component Skill_Comp_105"}},
        // Runs.
        {"an episode needing more rooms than its group holds",
         [&] {
             EditStages([&](Json& t) {
                 t["stageDataList"].push_back(stage3);
                 // Stage 3 comes twice, and each visit needs its own room: the four visits to
                 // group 10 face three rooms, one too few.
                 t["epsodieDataList"][0]["stageIDs"] = {1, 2, 3, 3};
             });
         },
         {"Data/StageData.json: episode 0 (에피소드-1) may run out of rooms in room group 10: the group serves 4 of its "
          "stages, and it holds 3 rooms the game can build"}},
        {"an episode whose rooms the game cannot all build",
         [&] {
             // A room without its arrival gate is listed but cannot be built, so it does not count
             // as supply. With two of the three spoiled, one room is left for two stages, and the
             // gate problems and the shortage are all reported.
             WriteRoom(1002, {.gates = {kDeparture}});
             WriteRoom(1003, {.gates = {kDeparture}});
         },
         {"Prefabs/Stage/Room_1002.json: no arrival gate (one expected)",
          "Prefabs/Stage/Room_1003.json: no arrival gate (one expected)",
          "Data/StageData.json: episode 0 (에피소드-1) may run out of rooms in room group 10: the group serves 2 of its "
          "stages, and it holds 1 room the game can build"}},
        {"a group whose only room another group's stages may take first",
         [&] {
             EditStages([&](Json& t) {
                 // Room 1003 now belongs to both groups. For group 20, its own stage and the one
                 // room that stages 1 and 2 may take first make two demands on a single room.
                 // Group 10 draws no report: its two stages and the one room group 20 may take
                 // come to three, just what it holds.
                 t["roomGroupDataList"].push_back({{"groupName", "Shared"}, {"ID", 20}, {"roomList", {1003}}});
                 Json shared = stage3;
                 shared["roomGroup"] = 20;
                 t["stageDataList"].push_back(shared);
                 t["epsodieDataList"][0]["stageIDs"] = {1, 2, 3};
             });
         },
         {"Data/StageData.json: episode 0 (에피소드-1) may run out of rooms in room group 20: the group serves 1 of its "
          "stages, stages of other groups may take 1 room of it first, and it holds 1 room the game can build"}},
    };
    for (const BrokenContent& c : cases) {
        // The order within a case is fixed: sound files, then the break, then the check on a new
        // engine. A failed expectation does not end the loop, so the trace names the case it
        // belongs to.
        SCOPED_TRACE(c.what);
        WriteSoundContent();
        c.breakIt();
        EXPECT_THAT(Check(), ElementsAreArray(c.problems));
        // The check loads the rooms to inspect them and has to leave none in the world when it
        // returns, whether they were sound or broken.
        for (int id : {1001, 1002, 1003}) EXPECT_EQ(world().Find("Room_" + std::to_string(id)), nullptr) << id;
    }
}

class GameContentCheck : public RealContentEngineTest {};

TEST_F(GameContentCheck, FindsNoProblemInTheGamesContent) {
    RegisterGameTypes(engine());
    EXPECT_THAT(ContentCheck::Run(), IsEmpty());
}

}  // namespace

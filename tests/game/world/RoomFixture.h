#pragma once

// A game scene on a temporary content folder with small stage tables and room layouts (and the
// game's own hero and settings tables and physics layers), for the tests of room selection and
// room building.

#include "../GameTest.h"
#include "game/core/Log.h"

#include <string>
#include <vector>

class RoomFixtureTest : public GameFixtureTest {
protected:
    // Two episodes. Episode 0 has four stages of group 10 (rooms 1001-1004) and then one of
    // group 20 (room 1001 again, which the run has used by then). Episode 1 names a stage
    // without a row, a stage whose group has no row, and a stage of group 30, which lists a
    // room without a row.
    static constexpr const char* kStageData = R"({
        "epsodieDataList": [{"epsodieName": "에피소드-1", "stageIDs": [1, 2, 3, 4, 5]},
                            {"epsodieName": "에피소드-2", "stageIDs": [99, 6, 7]}],
        "stageDataList": [
            {"ID": 1, "stageName": "A", "stageType": "Default", "roomGroup": 10, "powerPoint": 1},
            {"ID": 2, "stageName": "B", "stageType": "Default", "roomGroup": 10, "powerPoint": 1},
            {"ID": 3, "stageName": "C", "stageType": "Default", "roomGroup": 10, "powerPoint": 1},
            {"ID": 4, "stageName": "D", "stageType": "Default", "roomGroup": 10, "powerPoint": 1},
            {"ID": 5, "stageName": "E", "stageType": "Default", "roomGroup": 20, "powerPoint": 1},
            {"ID": 6, "stageName": "F", "stageType": "Default", "roomGroup": 99, "powerPoint": 1},
            {"ID": 7, "stageName": "G", "stageType": "Default", "roomGroup": 30, "powerPoint": 1}],
        "roomGroupDataList": [{"groupName": "Four", "ID": 10, "roomList": [1001, 1002, 1003, 1004]},
                              {"groupName": "Reused", "ID": 20, "roomList": [1001]},
                              {"groupName": "Unknown room", "ID": 30, "roomList": [4242]}],
        "roomDataList": [
            {"ID": 1001, "roomName": "R1", "direction": "Right", "roomType": "Default"},
            {"ID": 1002, "roomName": "R2", "direction": "Left", "roomType": "Obstacle"},
            {"ID": 1003, "roomName": "R3", "direction": "Right", "roomType": "BasicMonster"},
            {"ID": 1004, "roomName": "R4", "direction": "Right", "roomType": "EliteMonster"},
            {"ID": 1005, "roomName": "R5", "direction": "Right", "roomType": "BosstMonster"},
            {"ID": 1006, "roomName": "No behaviour", "direction": "Right", "roomType": "Recovery"},
            {"ID": 1007, "roomName": "No arrival gate", "direction": "Right", "roomType": "Default"},
            {"ID": 1008, "roomName": "No layout", "direction": "Right", "roomType": "Default"}]})";

    void SetUp() override {
        GameFixtureTest::SetUp();
        // A scene with no run of its own, so the tests build every room themselves.
        WriteScene("Rooms", "TitleScene", 1);
        WriteContent("Prefabs/Core/Database.json", R"({"name": "Database", "components": [{"type": "Database"}]})");
        WriteContent("Data/StageData.json", kStageData);
        // The hero, the settings and the physics layers as the game has them: a run needs them.
        for (const char* file : {"Data/CharacterData.json", "Data/GameData.json", "Settings/Physics.json"})
            WriteContent(file, enginetest::ReadFile(std::filesystem::path(GATEBOUND_CONTENT_DIR) / file));
        for (int id = 1001; id <= 1006; ++id) WriteRoom(id, 3);
        WriteRoom(1007, 0, /*withArrival*/ false);
        StartIn("Rooms");
    }

    // The layout "Stage/Room_{id}", authored away from the origin, with `monsters` monsters, its
    // gates nested under a group object as authors tend to arrange them, and a floor under them.
    void WriteRoom(int id, int monsters, bool withArrival = true) {
        std::string monsterList;
        for (int i = 0; i < monsters; ++i) monsterList += std::string(i ? ", " : "") + R"({"name": "Slime"})";
        std::string gates = Gate(0);
        if (withArrival) gates += ", " + Gate(1);
        WriteContent("Prefabs/Stage/Room_" + std::to_string(id) + ".json",
                     R"({"name": "Room_)" + std::to_string(id) + R"(", "position": [12, -4], "children": [
            {"name": "Layer_TileTerrain", "children": [
                {"name": "Layer_OutGround", "components": [{"type": "TileLayerRenderer"}]},
                {"name": "Layer_Near", "components": [{"type": "TileLayerRenderer"}]}]},
            {"name": "Layer_Monster", "children": [)" + monsterList + R"(]},
            {"name": "Ground", "layer": "Ground", "position": [10, -1],
             "components": [{"type": "BoxCollider2D", "size": [24, 2]}]},
            {"name": "Gates", "children": [)" + gates + "]}]}");
    }

    GameManager& manager() { return Managers::Game(); }

private:
    static std::string Gate(int portalType) {
        return R"({"name": "Gate", "tag": "Portal", "position": [)" + std::to_string(portalType * 20) +
               R"(, 1], "components": [{"type": "Gate", "portalType": )" + std::to_string(portalType) +
               R"(, "Bottom": "Bottom"}], "children": [{"name": "Bottom", "position": [0, -1]}]})";
    }
};

#pragma once

#include "engine/core/Math.h"
#include "game/core/EnumTypes.h"
#include "game/data/GSSheetAsset.h"

#include <optional>
#include <string>
#include <vector>

struct EpsodieData {
    std::string epsodieName;
    std::vector<int> stageIDs;  // in play order; a position here is a run's stage index
};

struct StageData {
    int ID = 0;
    std::string stageName;
    EnumTypes::RoomType stageType = EnumTypes::RoomType::Default;
    int roomGroup = 0;   // the RoomGroupData the stage draws its room from
    int powerPoint = 0;  // awarded when the stage is cleared
};

struct RoomGroupData {
    std::string groupName;
    int ID = 0;
    std::vector<int> roomList;  // the rooms that may stand for a stage of this group
};

struct RoomData {
    int ID = 0;  // also names the layout "Stage/Room_{ID}"
    std::string roomName;
    EnumTypes::Direction direction = EnumTypes::Direction::Right;  // the hero's facing on entry
    EnumTypes::RoomType roomType = EnumTypes::RoomType::Default;    // picks the room's behaviour
    std::string resourcePath;                                      // descriptive only
    engine::Vec3 minCameraBoundary;                                // where the camera's centre may go
    engine::Vec3 maxCameraBoundary;
};

// The structure of the runs: episodes of stages, each stage drawing one room from its group.
// Imported from four sheets, named by their title cell:
// - "RoomTable": a room per line: ID, roomName, roomType (a RoomType name), resourcePath;
// - "StageTable": a stage per line: ID, stageName, stageType (a RoomType name), roomGroup;
// - "RoomGroupTable": a column per group from column C, the group's name in the header and its
//   rooms down the column (empty cells skipped); the groups' IDs down column B in group order;
// - "EpsoideTable": an episode per line ("에피소드-1", ...), its stage IDs across the line;
//   only cells of digits alone count.
// A room keeps its direction and camera limits, a stage its powerPoint (by ID).
class GSSO_StageData final : public GSSheetAsset {
public:
    std::vector<EpsodieData> epsodieDataList;
    std::vector<StageData> stageDataList;
    std::vector<RoomGroupData> roomGroupDataList;
    std::vector<RoomData> roomDataList;

    void Load(const TableFile& file) override;
    TableFile::Json ToJson() const override;
    // Logs the sheet's name.
    void ParserSheetName(std::string_view sheetName) override;
    bool Parser(std::string_view sheetData, std::string& problem) override;

    // First match by ID in list order; null when there is none.
    const StageData* FindStage(int id) const;
    const RoomGroupData* FindRoomGroup(int id) const;
    const RoomData* FindRoom(int id) const;

    // Narrows the runs to the room `roomID` alone, as it plays in its episode: the episode of
    // the first stage whose group holds the room keeps only that stage, and the group only that
    // room. A room that no stage draws yet plays as the first stage of the first episode. The
    // episode's index; none (and the tables unchanged) when the table has no such room.
    std::optional<int> NarrowToRoom(int roomID);
};

#include "game/data/GSSO_StageData.h"

#include "game/data/TableFile.h"
#include "game/data/TableRows.h"

#include <algorithm>

// The fields in file order, beside the records so that the table reader finds them.
template <class Field>
void VisitFields(EpsodieData& episode, Field&& field) {
    field("epsodieName", episode.epsodieName);
    field("stageIDs", episode.stageIDs);
}

template <class Field>
void VisitFields(StageData& stage, Field&& field) {
    field("ID", stage.ID);
    field("stageName", stage.stageName);
    field("stageType", stage.stageType);
    field("roomGroup", stage.roomGroup);
    field("powerPoint", stage.powerPoint);
}

template <class Field>
void VisitFields(RoomGroupData& group, Field&& field) {
    field("groupName", group.groupName);
    field("ID", group.ID);
    field("roomList", group.roomList);
}

template <class Field>
void VisitFields(RoomData& room, Field&& field) {
    field("ID", room.ID);
    field("roomName", room.roomName);
    field("direction", room.direction);
    field("roomType", room.roomType);
    field("resourcePath", room.resourcePath);
    field("minCameraBoundary", room.minCameraBoundary);
    field("maxCameraBoundary", room.maxCameraBoundary);
}

template <class Field>
void VisitFields(GSSO_StageData& table, Field&& field) {
    field("epsodieDataList", table.epsodieDataList);
    field("stageDataList", table.stageDataList);
    field("roomGroupDataList", table.roomGroupDataList);
    field("roomDataList", table.roomDataList);
}

void GSSO_StageData::Load(const TableFile& file) { file.Read(*this); }

const StageData* GSSO_StageData::FindStage(int id) const { return TableRows::FindByID(stageDataList, id); }
const RoomGroupData* GSSO_StageData::FindRoomGroup(int id) const { return TableRows::FindByID(roomGroupDataList, id); }
const RoomData* GSSO_StageData::FindRoom(int id) const { return TableRows::FindByID(roomDataList, id); }

std::optional<int> GSSO_StageData::NarrowToRoom(int roomID) {
    if (!FindRoom(roomID) || epsodieDataList.empty() || epsodieDataList.front().stageIDs.empty()) return std::nullopt;
    auto drawsRoom = [&](int stageID) {
        const StageData* stage = FindStage(stageID);
        const RoomGroupData* group = stage ? FindRoomGroup(stage->roomGroup) : nullptr;
        return group && std::ranges::find(group->roomList, roomID) != group->roomList.end();
    };
    std::size_t episode = 0;
    int stageID = epsodieDataList.front().stageIDs.front();
    for (std::size_t index = 0; index < epsodieDataList.size(); ++index) {
        const std::vector<int>& stages = epsodieDataList[index].stageIDs;
        if (const auto found = std::ranges::find_if(stages, drawsRoom); found != stages.end()) {
            episode = index;
            stageID = *found;
            break;
        }
    }
    const StageData* stage = FindStage(stageID);
    if (!stage) return std::nullopt;
    epsodieDataList[episode].stageIDs = {stageID};
    for (RoomGroupData& group : roomGroupDataList)
        if (group.ID == stage->roomGroup) group.roomList = {roomID};
    return static_cast<int>(episode);
}

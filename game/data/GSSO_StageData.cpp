/*
 * Holds episodes, stages, room groups and rooms, which refer to one another by ID, and fills one
 * of these lists per imported sheet. Parser picks the list by the sheet's title, and a reader
 * builds new rows that Replace then takes over. The readers look at no list but their own, so the
 * sheets may come in any order. An ID may therefore have no row, which is why NarrowToRoom tests
 * each lookup on the way from stage to group to room.
 */
#include "game/data/GSSO_StageData.h"

#include "game/core/Log.h"
#include "game/data/SheetText.h"
#include "game/data/TableFile.h"
#include "game/data/TableRows.h"
#include "game/data/TableWriter.h"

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

TableFile::Json GSSO_StageData::ToJson() const { return TableWriter::Write(*this); }

namespace {

template <class E>
E NameCell(SheetText& sheet, std::size_t line, std::size_t cell, std::string_view column) {
    // What Name gives for the cell is cast straight to the enum, so the names from NamesOf must
    // stay in step with the enum's values.
    return static_cast<E>(sheet.Name(line, cell, column, NamesOf(E{})));
}

std::vector<RoomData> ReadRooms(SheetText& sheet, const std::vector<RoomData>& current) {
    // The 5 is one past the last cell read, and the ID in cell 1 is left to RowsByID. The callback
    // sets only fields with a column; touching direction or the camera limits would lose the
    // values kept from the current rows.
    return sheet.RowsByID(current, 5, [&](RoomData& room, std::size_t line) {
        room.roomName = sheet.Text(line, 2);
        room.roomType = NameCell<EnumTypes::RoomType>(sheet, line, 3, "roomType");
        room.resourcePath = sheet.Text(line, 4);
    });
}

std::vector<StageData> ReadStages(SheetText& sheet, const std::vector<StageData>& current) {
    // powerPoint has no column, so it is left alone here and an existing stage keeps its award.
    return sheet.RowsByID(current, 5, [&](StageData& stage, std::size_t line) {
        stage.stageName = sheet.Text(line, 2);
        stage.stageType = NameCell<EnumTypes::RoomType>(sheet, line, 3, "stageType");
        stage.roomGroup = sheet.Int(line, 4, "roomGroup");
    });
}

std::vector<RoomGroupData> ReadRoomGroups(SheetText& sheet) {
    const SheetText::Line& header = sheet.Header();
    // The first two header cells name no group, so five cells make three groups. Sizes are
    // unsigned: without the test, a header of one cell would wrap round to a huge count.
    std::vector<RoomGroupData> groups(header.size() > 2 ? header.size() - 2 : 0);
    // Each group needs a line for its ID. With four groups and three lines the message names group
    // 4 of 4; no cell is given, since the line itself does not exist.
    if (sheet.Data().size() < groups.size()) {
        sheet.Fail(sheet.Data().size(), std::nullopt, {},
                   "the sheet ends before the ID of group " + std::to_string(sheet.Data().size() + 1) + " of " +
                       std::to_string(groups.size()) + " (the IDs go down column B, one line per group)");
        return groups;
    }
    for (std::size_t g = 0; g < groups.size() && sheet.HasCells(g, 2); ++g) {
        groups[g].groupName = std::string(header[g + 2]);
        groups[g].ID = sheet.Int(g, 1, "group ID");
    }
    // Both loops stop at the first failure, and the second pass reads nothing if an ID has already
    // failed.
    for (std::size_t line = 0; line < sheet.Data().size() && sheet.ok(); ++line) {
        const SheetText::Line& cells = sheet.Data()[line];
        for (std::size_t cell = 2; cell < cells.size() && sheet.ok(); ++cell) {
            // The cell is copied so that it can be edited: "12\r" reads as room 12, and a cell of
            // just "\r" counts as empty.
            std::string room(cells[cell]);
            std::erase(room, '\r');  // the line break of a sheet exported with "\r\n"
            if (room.empty()) continue;
            // This test has to come first, because both branches below index groups[cell - 2].
            if (cell - 2 >= groups.size())
                sheet.Fail(line, cell, {}, "a room beyond the last group's column");
            else if (const auto id = SheetText::ToInt(room))
                groups[cell - 2].roomList.push_back(*id);
            else
                sheet.Fail(line, cell, groups[cell - 2].groupName,
                           "expected a room ID, found " + SheetText::Quoted(cells[cell]));
        }
    }
    return groups;
}

// Episodes are built from the sheet alone and keep nothing of the current ones. A line without any
// stage ID still makes an episode, with an empty list, so later episodes keep their numbers.
std::vector<EpsodieData> ReadEpisodes(SheetText& sheet) {
    std::vector<EpsodieData> episodes;
    for (std::size_t line = 0; line < sheet.Data().size() && sheet.ok(); ++line) {
        EpsodieData& episode = episodes.emplace_back();
        episode.epsodieName = "에피소드-" + std::to_string(line + 1);
        const SheetText::Line& cells = sheet.Data()[line];
        for (std::size_t cell = 1; cell < cells.size(); ++cell) {
            const std::string_view text = cells[cell];
            // Cells such as "Boss" or "-1" are passed over as notes, not failed. The empty test is
            // needed because all_of is true for an empty text, which would then go to Int as a
            // number.
            if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) continue;
            episode.stageIDs.push_back(sheet.Int(line, cell, "stage ID"));
        }
    }
    return episodes;
}

}  // namespace

void GSSO_StageData::ParserSheetName(std::string_view sheetName) { Log::Show(sheetName, Log::ColorType::Green); }

bool GSSO_StageData::Parser(std::string_view sheetData, std::string& problem) {
    Log::Show(sheetData, Log::ColorType::Green);
    SheetText sheet(sheetData);
    // Titles are compared exactly, in the spelling used below. A title that matches none of them
    // changes no list.
    const std::string_view title = sheet.Title();
    if (title == "RoomTable")
        sheet.Replace(roomDataList, ReadRooms(sheet, roomDataList));
    else if (title == "StageTable")
        sheet.Replace(stageDataList, ReadStages(sheet, stageDataList));
    else if (title == "RoomGroupTable")
        sheet.Replace(roomGroupDataList, ReadRoomGroups(sheet));
    else if (title == "EpsoideTable")
        sheet.Replace(epsodieDataList, ReadEpisodes(sheet));
    problem = sheet.problem();
    return sheet.ok();
}

const StageData* GSSO_StageData::FindStage(int id) const { return TableRows::FindByID(stageDataList, id); }
const RoomGroupData* GSSO_StageData::FindRoomGroup(int id) const { return TableRows::FindByID(roomGroupDataList, id); }
const RoomData* GSSO_StageData::FindRoom(int id) const { return TableRows::FindByID(roomDataList, id); }

std::optional<int> GSSO_StageData::NarrowToRoom(int roomID) {
    if (!FindRoom(roomID) || epsodieDataList.empty() || epsodieDataList.front().stageIDs.empty()) return std::nullopt;
    // A stage without a row, or one whose group has no row, counts as not drawing the room.
    auto drawsRoom = [&](int stageID) {
        const StageData* stage = FindStage(stageID);
        const RoomGroupData* group = stage ? FindRoomGroup(stage->roomGroup) : nullptr;
        return group && std::ranges::find(group->roomList, roomID) != group->roomList.end();
    };
    // These start values are the fallback: the first stage of the first episode, used when the
    // search finds nothing.
    std::size_t episode = 0;
    int stageID = epsodieDataList.front().stageIDs.front();
    // Episodes are searched in order and stages in play order, so the earliest match wins. With
    // episodes {1, 2} and {3, 4} and the room in the group of stage 3, episode 1 is cut to {3} and
    // episode 0 stays whole.
    for (std::size_t index = 0; index < epsodieDataList.size(); ++index) {
        const std::vector<int>& stages = epsodieDataList[index].stageIDs;
        if (const auto found = std::ranges::find_if(stages, drawsRoom); found != stages.end()) {
            episode = index;
            stageID = *found;
            break;
        }
    }
    // The fallback stage may have no row. It is looked up before anything is changed, so giving up
    // here leaves the tables as they were.
    const StageData* stage = FindStage(stageID);
    if (!stage) return std::nullopt;
    epsodieDataList[episode].stageIDs = {stageID};
    // The group is changed, not the stage, so other stages that draw from it are narrowed too. In
    // the fallback case this also puts the room into a group that did not hold it.
    for (RoomGroupData& group : roomGroupDataList)
        if (group.ID == stage->roomGroup) group.roomList = {roomID};
    // No episode was removed, so the index still fits epsodieDataList.
    return static_cast<int>(episode);
}

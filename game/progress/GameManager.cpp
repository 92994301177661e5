#include "game/progress/GameManager.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/JsonFile.h"
#include "engine/render/Camera.h"
#include "game/camera/MainCameraController.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/Tag.h"
#include "game/data/Database.h"
#include "game/world/AbsBaseStage.h"
#include "game/world/StageCreator.h"

#include <algorithm>
#include <stdexcept>

namespace {

void ShowFailure(const std::string& text) { Log::Show(text, Log::ColorType::Red); }

}  // namespace

void GameManager::SaveGame() {
    // Replacing invalid UTF-8 (a product ID, say) keeps the dump from throwing.
    const std::string text =
        _playerData.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string problem;
    if (!engine::JsonFile::WriteAtomic(_savePath, text, /*keepBackup*/ true, problem))
        ShowFailure("Game not saved to " + _savePath.string() + ": " + problem);
}

bool GameManager::LoadGame() {
    using engine::JsonFile::ReadStatus;
    const auto main = engine::JsonFile::Read(_savePath);
    if (main.status == ReadStatus::Ok) {
        Apply(main.value, _savePath);
        return true;
    }
    // A damaged save may still be rescued by hand, so it is moved aside, never overwritten.
    if (main.status == ReadStatus::Unreadable) {
        const std::filesystem::path moved = engine::JsonFile::SetAside(_savePath);
        ShowFailure("Save file " + _savePath.string() + " is not a JSON object; " +
                    (moved.empty() ? "it could not be moved aside" : "kept as " + moved.string()));
    }
    const std::filesystem::path backupPath = _savePath.string() + ".bak";
    const auto backup = engine::JsonFile::Read(backupPath);
    if (backup.status == ReadStatus::Ok) {
        ShowFailure("Save file " + _savePath.string() + " unusable; loaded the backup " + backupPath.string());
        Apply(backup.value, backupPath);
    } else {
        _playerData = PlayerData();
        if (main.status == ReadStatus::Unreadable || backup.status == ReadStatus::Unreadable) {
            ShowFailure("No usable backup " + backupPath.string() + "; starting from the first-run values");
        }
    }
    return false;
}

void GameManager::Apply(const nlohmann::ordered_json& json, const std::filesystem::path& file) {
    std::vector<std::string> wrongTyped;
    _playerData = PlayerData::FromJson(json, wrongTyped);
    for (const std::string& key : wrongTyped) {
        ShowFailure("Save file " + file.string() + ": \"" + key +
                    "\" has a value of the wrong type; it keeps its first-run value");
    }
}

int GameManager::ClampToEpisodes(int value) {
    const int last = static_cast<int>(Database::Instance()->StageData.epsodieDataList.size()) - 1;
    return std::max(0, std::min(value, last));
}

void GameManager::SetPause(bool value) {
    m_IsPause = value;
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    CanInputButton = !value;
}

bool GameManager::IsEpsoideClear() const {
    const auto& episodes = Database::Instance()->StageData.epsodieDataList;
    const auto episode = static_cast<std::size_t>(_currentEpisode);
    return episode >= episodes.size() || StageIndex >= static_cast<int>(episodes[episode].stageIDs.size());
}

const RoomData* GameManager::GetRoomData(int epsodieIndex, int stageIndex, bool deduplication) {
    const GSSO_StageData& tables = Database::Instance()->StageData;
    try {
        const int stageID = tables.epsodieDataList.at(static_cast<std::size_t>(epsodieIndex))
                                .stageIDs.at(static_cast<std::size_t>(stageIndex));
        const StageData* stage = tables.FindStage(stageID);
        const RoomGroupData* group = stage ? tables.FindRoomGroup(stage->roomGroup) : nullptr;
        if (!group) throw std::runtime_error("no room group for stage " + std::to_string(stageID));

        // Rooms never repeat within a run, whichever stage used them before.
        std::vector<int> rooms = group->roomList;
        if (deduplication) {
            std::erase_if(rooms, [this](int id) { return std::ranges::find(m_VisitedRooms, id) != m_VisitedRooms.end(); });
        }
        if (rooms.empty()) throw std::runtime_error("Room의 개수가 0개 입니다 ");

        const int roomID = rooms[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(rooms.size())))];
        const RoomData* room = tables.FindRoom(roomID);
        if (!room) {
            ShowFailure("ERROR : Room Data List안에 찾고 있는 스테이지가 없다 ");
            return nullptr;
        }
        Log::Show("스테이지 : " + std::to_string(roomID), Log::ColorType::Green);
        if (deduplication) m_VisitedRooms.push_back(roomID);
        return room;
    } catch (const std::exception&) {
        ShowFailure("ERROR : StageData에서 해당 ID를 찾을수없다");
        return nullptr;
    }
}

AbsBaseStage* GameManager::CreateStage(int epsodieIndex, int stageIndex) {
    return BuildRoom(GetRoomData(epsodieIndex, stageIndex, true));
}

AbsBaseStage* GameManager::CreateStage(int roomID) {
    const RoomData* room = Database::Instance()->StageData.FindRoom(roomID);
    if (!room) ShowFailure("ERROR : Room Data List안에 찾고 있는 스테이지가 없다 ");
    return BuildRoom(room);
}

void GameManager::CreatePlayer(engine::Vec3 position) {
    engine::World& world = engine::Engine::Current().world();
    engine::GameObject* hero = world.FindWithTag(Tag::TAG_PLAYER);
    if (!hero) {
        hero = Managers::Resource().Instantiate("Game/Character");
        if (!hero) return;
        hero->name = "Character";
    }
    CharacterController = hero->GetComponent<::CharacterController>();
    hero->transform.SetPosition(position);
}

void GameManager::TakeMainCameraController() {
    engine::Camera* camera = engine::Camera::main();
    MainCameraController = camera ? camera->GetComponent<::MainCameraController>() : nullptr;
}

AbsBaseStage* GameManager::BuildRoom(const RoomData* roomData) {
    if (!roomData) return nullptr;
    engine::GameObject* room = StageCreator().CreateStage(*roomData);
    if (!room) return nullptr;
    if (::MainCameraController* camera = MainCameraController.get())
        camera->SetBoundary(roomData->minCameraBoundary, roomData->maxCameraBoundary);
    return room->GetComponent<AbsBaseStage>();
}

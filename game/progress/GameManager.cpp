/*
 * Keeps the state of a play session and its saved record: loading and saving, levels, pausing, and
 * making rooms and the hero. Loading has two steps: LoadGame reads the save and its backup without
 * the tables, and FitToTables later checks the record against them. GetRoomData draws a room for a
 * stage and notes it in m_VisitedRooms, and BuildRoom builds it and sets the camera's bounds.
 * StartRoomTrial narrows the tables to one room and turns saving off.
 */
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

void ShowProblems(const std::vector<std::string>& problems, const std::filesystem::path& file) {
    for (const std::string& problem : problems) ShowFailure("Save file " + file.string() + ": " + problem);
}

// A damaged file may still be rescued by hand, so it is moved aside, never overwritten.
void SetAside(const std::filesystem::path& file, const std::string& problem) {
    const std::filesystem::path moved = engine::JsonFile::SetAside(file);
    ShowFailure("Save file " + file.string() + ": " + problem + "; " +
                (moved.empty() ? "it could not be moved aside" : "kept as " + moved.string()));
}

// Collects what a saved record may refer to, so that PlayerData can be checked without reading the
// tables itself. stagesPerEpisode follows the order of the episode list, so an episode's index
// finds its stage count.
PlayerData::Limits LimitsOf(const Database& tables) {
    PlayerData::Limits limits;
    for (const CharacterTypeData& type : tables.CharacterData.CharacterTypeDatas) limits.heroTypes.push_back(type.ID);
    limits.topLevel = tables.GameData.MaxLevel() + 1;  // past the last upgrade
    limits.episodes = static_cast<int>(tables.StageData.epsodieDataList.size());
    for (const EpsodieData& episode : tables.StageData.epsodieDataList)
        limits.stagesPerEpisode.push_back(static_cast<int>(episode.stageIDs.size()));
    for (const SkillData& skill : tables.SkillData.skillDataList) limits.skills.push_back(skill.ID);
    return limits;
}

}  // namespace

void GameManager::SaveGame() {
    // A trial plays on narrowed tables, and its progress must not replace the real save.
    if (_roomTrial) return;
    // Replacing invalid UTF-8 (a product ID, say) keeps the dump from throwing.
    const std::string text =
        _playerData.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string problem;
    const bool saved = engine::JsonFile::WriteAtomic(_savePath, text, /*keepBackup*/ true, problem);
    if (!saved) ++_saveFailures;
    // A write can succeed and still report a problem, so the text decides whether there is an
    // alert and the result only chooses its wording.
    if (problem.empty()) return;
    const std::string message = saved ? "Game saved to " + _savePath.string() + ", but " + problem
                                      : "Game not saved to " + _savePath.string() + ": " + problem;
    engine::Engine::Current().logger().Alert(Log::Format(message, Log::ColorType::Red));
}

// Returns true only when the main file was taken without a problem. A mended save, a loaded backup
// and a first run all return false, which tells the caller that the record in memory differs from
// the main file.
bool GameManager::LoadGame() {
    using engine::JsonFile::ReadStatus;
    const std::filesystem::path backupPath = _savePath.string() + ".bak";
    const auto main = engine::JsonFile::Read(_savePath);
    // Read even when the main file is good, because Apply can mend single values from it.
    const auto backup = engine::JsonFile::Read(backupPath);
    if (main.status == ReadStatus::Unreadable) SetAside(_savePath, main.problem);
    if (backup.status == ReadStatus::Unreadable) SetAside(backupPath, backup.problem);
    const bool backupIsGood = backup.status == ReadStatus::Ok;
    if (main.status == ReadStatus::Ok) {
        if (Apply(main.value, backupIsGood ? &backup.value : nullptr, _savePath)) return true;
        // The file as it was stays beside the mended record, which the caller writes at once; the
        // good backup is left as it is.
        SetAside(_savePath, "mended as above");
        return false;
    }
    if (backupIsGood) {
        ShowFailure("Save file " + _savePath.string() + " unusable; loaded the backup " + backupPath.string());
        Apply(backup.value, nullptr, backupPath);
    } else {
        Apply(nlohmann::ordered_json::object(), nullptr, _savePath);  // the first-run values
        // Files that merely do not exist are a normal first run and pass without a message; only a
        // damaged one is reported.
        if (main.status == ReadStatus::Unreadable || backup.status == ReadStatus::Unreadable) {
            ShowFailure("No usable backup " + backupPath.string() + "; starting from the first-run values");
        }
    }
    return false;
}

// Replaces the whole player record with the one parsed from json, and returns whether that went
// without a problem.
bool GameManager::Apply(const nlohmann::ordered_json& json, const nlohmann::ordered_json* backup,
                        const std::filesystem::path& file) {
    std::vector<std::string> problems;
    _playerData = PlayerData::FromJson(json, backup, problems);
    ShowProblems(problems, file);
    _backup.reset();
    if (backup) {
        // Faults in the backup are not shown: it only supplies replacement values here and is not
        // the record being loaded.
        std::vector<std::string> ignored;
        _backup = PlayerData::FromJson(*backup, nullptr, ignored);
    }
    _loadedFrom = file;
    // A new record has not been held against the tables yet, so the next FitToTables must do its
    // work again.
    _fitsTables = false;
    return problems.empty();
}

// Runs once for each loaded record and needs the Database to exist. The parsed backup is kept from
// Apply until here, as a source for values that the tables rule out, and is then dropped.
void GameManager::FitToTables() {
    if (_fitsTables) return;
    _fitsTables = true;
    std::vector<std::string> problems;
    _playerData.Fit(LimitsOf(*Database::Instance()), _backup ? &*_backup : nullptr, problems);
    // The problems are reported under the file the record came from, which may be the backup.
    ShowProblems(problems, _loadedFrom);
    _backup.reset();
}

int GameManager::ClampToEpisodes(int value) {
    const int last = static_cast<int>(Database::Instance()->StageData.epsodieDataList.size()) - 1;
    // With 3 episodes, 5 becomes 2 and -1 becomes 0. With none, last is -1 and the outer max still
    // gives 0; std::clamp would be undefined there, its lower bound being above its upper.
    return std::max(0, std::min(value, last));
}

bool GameManager::StartRoomTrial(int roomID, std::string& problem) {
    Database& tables = *Database::Instance();
    // On success this changes the stage table itself, so the trial lasts for the rest of the
    // session's use of that table.
    const std::optional<int> episode = tables.StageData.NarrowToRoom(roomID);
    if (!episode) {
        problem = "there is no room " + std::to_string(roomID) + " in the stage table";
        return false;
    }
    // The narrowed table must outlive scene loads, or the trial would lose its choice of room.
    engine::Engine::Current().world().DontDestroyOnLoad(tables.gameObject());
    SetCurrentEpisode(*episode);
    _roomTrial = true;
    Log::Show("Trial of room " + std::to_string(roomID) + " in episode " + std::to_string(*episode) +
                  ": progress is not saved",
              Log::ColorType::Green);
    return true;
}

void GameManager::GainExperience(int amount, bool& isLevelUp) {
    m_SkillExp += amount;
    // Checks for one level only: a gain large enough for two raises one now, and the next call can
    // raise the other.
    isLevelUp = CheckLevelUp();
}

bool GameManager::CheckLevelUp() {
    if (m_CurrentLevel >= static_cast<int>(wxperiencePerLevel.size())) return false;
    // Thresholds are compared with the running total, which is not reduced here. With {100, 250,
    // 500}, level 1 rises at 100 and level 2 at 250, and level 3 is the top. A level below 1 uses
    // the first entry.
    if (m_SkillExp < wxperiencePerLevel[static_cast<std::size_t>(std::max(m_CurrentLevel, 1) - 1)]) return false;
    LevelUp();
    return true;
}

void GameManager::LevelUp() {
    // Both levels are raised before the action is invoked, so its listeners read the new values.
    ++m_CurrentLevel;
    ++_playerData.CharacterLevel;
    SkillLevelUpAction.Invoke();
    engine::Engine::Current().logger().Write("Level Up! Current level: " + std::to_string(m_CurrentLevel));
}

int GameManager::CalculateDamage(const CharacterStat&) const { return 0; }

void GameManager::SetPause(bool value) {
    m_IsPause = value;
    // Resuming sets the scale to 1, whatever it was before the pause.
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    CanInputButton = !value;
}

void GameManager::GamePlay() {
    if (::CharacterController* hero = CharacterController.get()) hero->Play();
}

void GameManager::GameStop() {
    if (::CharacterController* hero = CharacterController.get()) hero->MoveStop();
}

bool GameManager::IsEpsoideClear() const {
    const auto& episodes = Database::Instance()->StageData.epsodieDataList;
    const auto episode = static_cast<std::size_t>(_currentEpisode);
    // StageIndex counts from 0, so an episode of 4 stages is clear at 4. An episode outside the
    // list counts as clear, and so does a negative one, which the cast turns into a huge index.
    return episode >= episodes.size() || StageIndex >= static_cast<int>(episodes[episode].stageIDs.size());
}

const RoomData* GameManager::GetRoomData(int epsodieIndex, int stageIndex, bool deduplication) {
    const GSSO_StageData& tables = Database::Instance()->StageData;
    // The at() calls throw on a bad index, negative ones included. Those and the throws below end
    // in the same message and a null result, so callers need only test for null.
    try {
        const int stageID = tables.epsodieDataList.at(static_cast<std::size_t>(epsodieIndex))
                                .stageIDs.at(static_cast<std::size_t>(stageIndex));
        const StageData* stage = tables.FindStage(stageID);
        const RoomGroupData* group = stage ? tables.FindRoomGroup(stage->roomGroup) : nullptr;
        if (!group) throw std::runtime_error("no room group for stage " + std::to_string(stageID));

        // Rooms never repeat within a run, whichever stage used them before.
        std::vector<int> rooms = group->roomList;
        if (deduplication) {
            // Erases from a copy, so the group's list in the table stays whole. Once each of its
            // rooms has been visited, the copy is empty and the call fails instead of repeating a
            // room.
            std::erase_if(rooms, [this](int id) { return std::ranges::find(m_VisitedRooms, id) != m_VisitedRooms.end(); });
        }
        if (rooms.empty()) throw std::runtime_error("Room의 개수가 0개 입니다 ");

        // Range must leave out its upper bound, or the index could run one past the end.
        const int roomID = rooms[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(rooms.size())))];
        const RoomData* room = tables.FindRoom(roomID);
        if (!room) {
            ShowFailure("ERROR : Room Data List안에 찾고 있는 스테이지가 없다 ");
            return nullptr;
        }
        Log::Show("스테이지 : " + std::to_string(roomID), Log::ColorType::Green);
        // Noted only once the room is found, so a failed lookup does not use up its ID.
        if (deduplication) m_VisitedRooms.push_back(roomID);
        return room;
    } catch (const std::exception&) {
        ShowFailure("ERROR : StageData에서 해당 ID를 찾을수없다");
        return nullptr;
    }
}

AbsBaseStage* GameManager::CreateStage(int epsodieIndex, int stageIndex) {
    // Each successful draw uses up a room of the run, even if building it then fails.
    return BuildRoom(GetRoomData(epsodieIndex, stageIndex, true));
}

// Builds the room asked for, without testing or adding to the visited rooms.
AbsBaseStage* GameManager::CreateStage(int roomID) {
    const RoomData* room = Database::Instance()->StageData.FindRoom(roomID);
    if (!room) ShowFailure("ERROR : Room Data List안에 찾고 있는 스테이지가 없다 ");
    return BuildRoom(room);
}

void GameManager::CreatePlayer(engine::Vec3 position) {
    engine::World& world = engine::Engine::Current().world();
    // A hero already in the world is reused and only moved, so its state carries over; a new one
    // is made only when none is found.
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
    // Without a camera controller the room is still built but its bounds are not applied, so
    // TakeMainCameraController has to come first.
    if (::MainCameraController* camera = MainCameraController.get())
        camera->SetBoundary(roomData->minCameraBoundary, roomData->maxCameraBoundary);
    return room->GetComponent<AbsBaseStage>();
}

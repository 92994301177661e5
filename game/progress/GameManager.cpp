#include "game/progress/GameManager.h"

#include "engine/platform/JsonFile.h"
#include "game/core/Log.h"

namespace {

void ShowFailure(const std::string& text) { Log::Show(text, Log::ColorType::Red); }

}  // namespace

void GameManager::SaveGame() {
    // Replacing invalid UTF-8 (a product ID, say) keeps the dump from throwing.
    const std::string text =
        _playerData.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const std::string problem = engine::JsonFile::WriteAtomic(_savePath, text, /*keepBackup*/ true);
    if (!problem.empty()) ShowFailure("Game not saved to " + _savePath.string() + ": " + problem);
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

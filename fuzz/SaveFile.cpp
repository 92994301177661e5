// The save file, read the way the game reads it at start: the main file and, when that is
// unusable, the backup beside it (here always absent, so every path of the main file is tried).

#include "fuzz/FuzzInput.h"
#include "game/progress/GameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SharedEngine(true);
    std::filesystem::remove_all(fuzz::Scratch() / "save");
    GameManager game;
    game.SetSavePath(fuzz::WriteScratch("save/SaveData.json", fuzz::Text(data, size)));
    game.LoadGame();
    return 0;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What a recording checks a replay against: a hash of the game state now (the hero's position
// and HP, the save record, the run counters), the room being played, and the content a run is
// played with.
namespace GameState {

std::uint64_t Hash();
// The ID of the room the game scene has up; 0 outside a run.
int RoomID();
// A hash of every file under the content folder, by relative path and bytes (16 hex digits).
std::string ContentHash(const std::filesystem::path& root);

}  // namespace GameState

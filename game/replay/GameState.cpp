/*
 * Reduces the running game, or the files under a folder, to one 64-bit number, so that two runs or
 * two content trees can be compared by a single value. Hash and ContentHash each feed a fresh
 * Hasher, and the result depends on the order of what is fed as much as on the values. Adding,
 * dropping or moving a fed value makes the hashes in existing recordings stop matching.
 */
#include "game/replay/GameState.h"

#include "engine/Engine.h"
#include "game/character/CharacterSnapshot.h"
#include "game/core/Managers.h"
#include "game/core/scenes/GameScene.h"
#include "game/progress/GameManager.h"
#include "game/replay/Recording.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// FNV-1a, 64 bits.
class Hasher {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            m_hash ^= static_cast<unsigned char>(c);
            m_hash *= 1099511628211ull;
        }
    }
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order: 258 feeds 02, 01, then six zero bytes.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (value >> (8 * i)) & 0xff;
            m_hash *= 1099511628211ull;
        }
    }
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    // Hashes the exact bits: the smallest drift in a position shows, and 0.0f and -0.0f count as
    // different.
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    std::uint64_t hash() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

}  // namespace

namespace GameState {

std::uint64_t Hash() {
    Hasher h;
    if (!Managers::Instance()) return h.hash();
    GameManager& game = Managers::Game();
    h.Add(game.SaveData().ToJson().dump());
    for (const int counter : {game.StageIndex, game.CurrentEpisode(), game.MonsterKillCount, game.m_CurrentLevel,
                              game.HealingPopupShowCount, static_cast<int>(game.IsRevive), static_cast<int>(game.IsGameOver)})
        h.Add(counter);
    for (const auto& [type, amount] : game.PlayingGameTotalTreasure()) h.Add(amount);
    if (const CharacterController* hero = game.CharacterController.get()) {
        const CharacterSnapshot seen = hero->Snapshot();
        h.Add(seen.position.x);
        h.Add(seen.position.y);
        h.Add(seen.hp);
    }
    return h.hash();
}

int RoomID() {
    if (!engine::Engine::Exists()) return 0;
    const GameScene* scene = engine::Engine::Current().world().FindObjectOfType<GameScene>();
    const AbsBaseStage* room = scene ? scene->CurrentStage() : nullptr;
    return room ? room->RoomID : 0;
}

std::string ContentHash(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no promised order; unsorted, the same files could give different
    // hashes.
    std::sort(files.begin(), files.end());
    Hasher h;
    for (const auto& file : files) {
        h.Add(file.lexically_relative(root).generic_string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The length marks where the contents end, so they cannot pass for part of the next file's
        // path.
        h.Add(static_cast<std::uint64_t>(bytes.size()));
        h.Add(bytes);
    }
    return HashText(h.hash());
}

}  // namespace GameState

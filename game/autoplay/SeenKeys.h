#pragma once

#include <cstdint>
#include <vector>

// The keys of the poses one search of the jump planner has seen (each key below 2^44). The
// planner searches anew many times in a room, so the set keeps its table from one search to
// the next, and forgetting the last search costs nothing: each slot holds, above its key, the
// number of the search that filled it, and a slot filled by an earlier search counts as free.
class SeenKeys {
public:
    static constexpr int kKeyBits = 44;

    // Forgets every key, for the next search.
    void Clear();
    // Adds `key`; false when this search has seen it already.
    bool Insert(std::uint64_t key);

private:
    static constexpr int kSearchBits = 64 - kKeyBits;

    // Twice the table, with this search's keys moved over.
    void Grow();
    // Where the probe for `key` starts.
    std::size_t Home(std::uint64_t key) const;

    std::vector<std::uint64_t> m_slots;  // a power of two of them, at most half of them this search's
    std::uint64_t m_search = 1;          // the number of this search, above the key bits of its slots
    std::size_t m_count = 0;             // keys of this search
    int m_shift = 0;                     // of the hash, down to a slot's index
};

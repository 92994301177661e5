/*
 * An open-addressing hash set with linear probing, whose slots pack the search number above the
 * key. Insert walks from Home to the first slot not filled by this search; since no key is removed
 * within a search, meeting such a slot proves the key is new.
 */
#include "game/autoplay/SeenKeys.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kFirstSlots = 1024;
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio: spreads near keys apart
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << SeenKeys::kKeyBits) - 1;

}  // namespace

void SeenKeys::Clear() {
    m_count = 0;
    if (++m_search < std::uint64_t{1} << kSearchBits) return;
    // The search numbers have run out: start them over on an empty table.
    std::ranges::fill(m_slots, 0);
    m_search = 1;
}

bool SeenKeys::Insert(std::uint64_t key) {
    // Keeping the table at most half full guarantees that the probe ends: with 1024 slots, the
    // 513th key makes it grow.
    if (2 * (m_count + 1) > m_slots.size()) Grow();
    const std::uint64_t entry = key | m_search << kKeyBits;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = Home(key);; at = (at + 1) & mask) {
        std::uint64_t& slot = m_slots[at];
        if (slot == entry) return false;
        if (slot >> kKeyBits != m_search) {
            slot = entry;
            ++m_count;
            return true;
        }
    }
}

void SeenKeys::Grow() {
    std::vector<std::uint64_t> old(std::max(kFirstSlots, 2 * m_slots.size()), 0);
    old.swap(m_slots);
    // Keeps the top bits of the product as the index: 1024 slots give a shift of 54, hence 0 to
    // 1023.
    m_shift = 64 - std::countr_zero(m_slots.size());
    const std::size_t mask = m_slots.size() - 1;
    for (const std::uint64_t entry : old) {
        if (entry >> kKeyBits != m_search) continue;
        std::size_t at = Home(entry & kKeyMask);
        while (m_slots[at] != 0) at = (at + 1) & mask;
        m_slots[at] = entry;
    }
}

std::size_t SeenKeys::Home(std::uint64_t key) const { return static_cast<std::size_t>(key * kGolden >> m_shift); }

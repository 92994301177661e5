#include "game/autoplay/SeenKeys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The set keeps its table from search to search: whatever the searches before it, a search sees
// each of its keys new once and seen after that, also while the table grows under it and when
// the numbering of the searches starts over.
TEST(SeenKeysTest, ASearchSeesEachOfItsKeysNewOnceWhateverTheSearchesBefore) {
    struct Case {
        int before;  // keys of the search before
        int clears;  // between the two searches
        int keys;    // of the search after
        const char* what;
    };
    for (const Case c : {Case{0, 0, 3, "a first search"}, Case{3, 1, 3, "the same keys again"},
                         Case{100, 1, 5000, "a table grown under the search"},
                         Case{5000, 1, 100, "a grown table"},
                         Case{10, (1 << 20) - 1, 10, "the numbers of the searches run out"},
                         Case{10, 1 << 20, 10, "their numbering started over"}}) {
        // Neighbouring keys, down from the highest one a pose may have.
        const auto key = [](int i) {
            return (std::uint64_t{1} << SeenKeys::kKeyBits) - 1 - static_cast<std::uint64_t>(i);
        };
        SeenKeys seen;
        for (int i = 0; i < c.before; ++i) seen.Insert(key(i));
        for (int i = 0; i < c.clears; ++i) seen.Clear();
        for (int i = 0; i < c.keys; ++i) EXPECT_TRUE(seen.Insert(key(i))) << c.what << ", key " << i;
        for (int i = 0; i < c.keys; ++i) EXPECT_FALSE(seen.Insert(key(i))) << c.what << ", key " << i;
    }
}

}  // namespace

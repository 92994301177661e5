// The random source: one seed gives one run, and ranges keep their bounds.

#include "tests/EngineTest.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace {

// Checks a seeded random source by comparing whole sequences and by sampling ranges. Draws mixes
// the integer overload, the float overload and value() in one list, so two sources match only if
// they agree on all three. Both int and float widen to double without loss, so the lists can be
// compared exactly.
std::vector<double> Draws(engine::Random& random, int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Range(0, 1000));
        draws.push_back(random.Range(-5.0f, 5.0f));
        draws.push_back(random.value());
    }
    return draws;
}

}  // namespace

TEST(EngineRandom, TheSameSeedGivesTheSameSequence) {
    engine::Random a(1), b(1), other(2);
    const auto first = Draws(a, 50);
    EXPECT_EQ(first, Draws(b, 50));
    EXPECT_NE(first, Draws(other, 50));
}

TEST(EngineRandom, IntegerRangesLeaveOutTheTop) {
    engine::Random random(7);
    std::set<int> seen;
    // The fixed seed makes the outcome repeatable, and 2000 draws over five values give each one
    // ample chance to turn up.
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(4, 5), 4);
}

TEST(EngineRandom, AnEmptyRangeGivesItsMinimum) {
    engine::Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, -1.0f), 2.5f);
    // An empty range draws nothing: the sequence goes on as if it had not been asked.
    engine::Random untouched(7);
    untouched.Range(5, 5);
    untouched.Range(1.0f, 1.0f);
    engine::Random fresh(7);
    EXPECT_EQ(Draws(untouched, 5), Draws(fresh, 5));
}

TEST(EngineRandom, FloatRangesStayInsideTheirBounds) {
    engine::Random random(3);
    // Both start beyond the opposite bound, so the first draw replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 5000; ++i) {
        const float f = random.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        low = std::min(low, f);
        high = std::max(high, f);
    }
    EXPECT_LT(low, -1.4f);
    EXPECT_GT(high, 2.4f);
}

using EngineRandomSource = EngineTest;

TEST_F(EngineRandomSource, TheEngineDrawsFromItsSeed) {
    // Called for its effect: the engine must exist before the shared source is read, and must not
    // have drawn from it yet.
    engine();
    engine::Random expected(1);
    EXPECT_EQ(Draws(engine::Random::Get(), 20), Draws(expected, 20));
}

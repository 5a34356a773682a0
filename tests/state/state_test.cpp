// The shared state's own rules: the inclusive random whole number and the checked tables.
#include "state/state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/scripted.h"

namespace {

constexpr double kJustBelowOne = 0x1.fffffffffffffp-1;  // the largest value rt_rnd can give

// floor(r * (hi - lo + 1)) + lo: both ends reachable, neither passed.
TEST(RandomFromTo, CoversBothEndsAndNoMore) {
    struct Case {
        int lo, hi;
        double r;
        int expected;
    } cases[] = {
        {1, 64, 0.0, 1},
        {1, 64, kJustBelowOne, 64},
        {302, 434, 0.0, 302},
        {302, 434, kJustBelowOne, 434},
        {1, 108, 0.5, 55},
        {0, 29, 0.999, 29},
        {5, 5, 0.0, 5},
        {5, 5, kJustBelowOne, 5},
        {-5, 5, 0.5, 0},
        {1, 64, 1.0 / 64, 2},
        {1, 64, std::nextafter(1.0 / 64, 0.0), 1},
    };
    script::install(".");
    for (const Case& c : cases) {
        rt_rnd_feed({c.r});
        EXPECT_EQ(RandomFromTo(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi << " at r=" << c.r;
    }
    EXPECT_TRUE(script::errors().empty());
}

TEST(RandomFromTo, StaysInsideItsRangeOverManyDraws) {
    script::install(".");
    rt_randomize(1234.5);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = RandomFromTo(302, 434);
        ASSERT_GE(v, 302);
        ASSERT_LE(v, 434);
        sawLo |= v == 302;
        sawHi |= v == 434;
    }
    EXPECT_TRUE(sawLo && sawHi);
}

// An index outside a table's bounds raises error 9 and reaches element 0 instead; the bounds
// themselves are fine.
TEST(Table, OutOfRangeIndexRaisesError9AndUsesElementZero) {
    script::install(".");
    Table<Int, 6> t{};
    t[0] = 10;
    t[6] = 16;
    EXPECT_TRUE(script::errors().empty());
    struct Case {
        int index;
    } outside[] = {{7}, {-1}, {1000}};
    for (const Case& c : outside) {
        script::clear_errors();
        EXPECT_EQ(t[c.index], 10) << c.index;
        ASSERT_EQ(script::errors().size(), 1u) << c.index;
        EXPECT_EQ(script::errors()[0].number, 9);
        EXPECT_EQ(script::errors()[0].message, "Subscript out of range");
    }
    script::clear_errors();
    t[7] = 99;  // a write outside lands in element 0
    EXPECT_EQ(t[0], 99);
    EXPECT_EQ(t[6], 16);
    const Table<Int, 6>& ct = t;
    EXPECT_EQ(ct[-3], 99);
    EXPECT_EQ(script::errors().size(), 2u);
}

}  // namespace

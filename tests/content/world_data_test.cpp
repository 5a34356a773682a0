// The generated world, read back with the game's own number reader: the city table and its
// map geometry, the four eras' files against the rules the game relies on (no endless draws,
// valid kings, counts that add up, coherent history), the empty save slots and the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"

namespace fs = std::filesystem;

namespace {

// Path of the built game folder; only the music test opens a file through it directly, while every
// other read goes through the runtime after SetUp has changed into the game's folder.
const std::string kGame = std::string(TOL_BUILD_DIR) + "/Tolvaranth";

// One city record, with fields in the order ReadCities reads them: a real value, ten integer
// coordinates and six neighbour numbers.
struct City {
    double value;
    int flagX, flagY, hitX1, hitY1, hitX2, hitY2, markX, markY, eraX, eraY;
    // Six road slots per city. The road test requires each to be 0 (no road) or a city number from
    // 1 to 64.
    std::array<int, 6> nb;
};
// One GeSha record of an era file, read as eight integers, three reals, twelve skill flags and
// three more integers, 26 values in all.
struct GeSha {
    int role, age, kingdom, idKind, city, loyalty, hp, fatigue;
    std::array<double, 3> ability;
    std::array<int, 12> skill;
    int adult, met, acted;
};
// One kingdom record in file order. The two counts are stored as a base that the game's loader
// adds to, and an alliance end date of 0/0 goes with no ally.
struct Kingdom {
    int king, cityCount, geshaCount;
    double money;
    int alive, ally;
    double untilYear, untilMonth;
};
// Each array is one longer than its count, so GeSha 1-108, cities 1-64 and kingdoms 1-30 index
// directly; slot 0 stays zero-initialised and every loop skips it.
struct Era {
    std::array<GeSha, 109> g;
    std::array<int, 65> owner;
    std::array<Kingdom, 31> k;
};

// Reads a file value by value through the game runtime, as the game does.
struct Reader {
    // Every Reader uses runtime channel 1, opened here and closed in the destructor. ReadEra
    // therefore gives each file its own block, so one file is closed before the next is opened.
    explicit Reader(const std::string& name) { rt_open_input(1, name); }
    ~Reader() { rt_close(1); }
    // Reads one 16-bit integer, as the files store it, and widens it to int. No value outside
    // -32768..32767 can come back.
    int I() {
        int16_t v = 0;
        rt_input(1, v);
        return v;
    }
    // Reads one real value from the same channel, in file order.
    double R() {
        double v = 0;
        rt_input(1, v);
        return v;
    }
};

class WorldData : public ::testing::Test {
protected:
    // Every test re-reads the city table and all four eras. The script error check comes last, so
    // a failed read is reported, and because it is an ASSERT, a failure stops the test before its
    // body runs.
    void SetUp() override {
        script::install(TOL_BUILD_DIR);
        rt_enter_program_folder();
        rt_chdir(".\\Tolvaranth");
        cities_ = ReadCities();
        for (int e = 1; e <= 4; ++e) eras_[e] = ReadEra(e);
        ASSERT_TRUE(script::errors().empty()) << script::errors().front().message;
    }

    // Reads 64 records of 17 values each, in order, from a single file; a short or misordered file
    // shifts every later field.
    static std::array<City, 65> ReadCities() {
        std::array<City, 65> c{};
        Reader r("Data\\CityCommonData.dat");
        for (int i = 1; i <= 64; ++i) {
            City& x = c[i];
            x.value = r.R();
            for (int* f : {&x.flagX, &x.flagY, &x.hitX1, &x.hitY1, &x.hitX2, &x.hitY2, &x.markX,
                           &x.markY, &x.eraX, &x.eraY})
                *f = r.I();
            for (int& n : x.nb) n = r.I();
        }
        return c;
    }

    // For era 3 the folder is "Data\Time 3\". The three files are read in turn, each inside its
    // own scope.
    static Era ReadEra(int e) {
        Era era{};
        const std::string dir = "Data\\Time " + std::to_string(e) + "\\";
        {
            Reader r(dir + "GeSha.dat");
            for (int i = 1; i <= 108; ++i) {
                GeSha& g = era.g[i];
                for (int* f : {&g.role, &g.age, &g.kingdom, &g.idKind, &g.city, &g.loyalty, &g.hp,
                               &g.fatigue})
                    *f = r.I();
                for (double& a : g.ability) a = r.R();
                for (int& s : g.skill) s = r.I();
                // The comma operator sequences left to right, so adult, met and acted are read in
                // file order. The same holds for the kingdom fields below.
                g.adult = r.I(), g.met = r.I(), g.acted = r.I();
            }
        }
        {
            Reader r(dir + "CityBelong.dat");
            for (int c = 1; c <= 64; ++c) era.owner[c] = r.I();
        }
        {
            Reader r(dir + "Kingdoms.dat");
            for (int k = 1; k <= 30; ++k) {
                Kingdom& x = era.k[k];
                // Again left to right through the comma operator: king, both count bases, then
                // money as a real.
                x.king = r.I(), x.cityCount = r.I(), x.geshaCount = r.I(), x.money = r.R();
                x.alive = r.I(), x.ally = r.I(), x.untilYear = r.R(), x.untilMonth = r.R();
            }
        }
        return era;
    }

    // Closed intervals, so boxes that only touch count as overlapping. For example, (0,0,10,10)
    // and (10,5,20,20) overlap because 10 <= 10 on both axes.
    static bool Overlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
        return ax1 <= bx2 && bx1 <= ax2 && ay1 <= by2 && by1 <= ay2;
    }

    std::array<City, 65> cities_{};
    std::array<Era, 5> eras_{};
};

// Start dates by era, with index 0 unused; era 2 begins in month 10 of 1625. The alliance test and
// the loader test both compare against these.
constexpr int kStartYear[5] = {0, 1620, 1625, 1627, 1632};
constexpr int kStartMonth[5] = {0, 1, 10, 6, 7};

// ---- the city table and the map -----------------------------------------------------------

TEST_F(WorldData, CityGeometryFitsTheMapAndStaysClearOfThePanel) {
    // The big map is drawn at (13,112) with size arguments 773 and 375, so its last pixel is at
    // 786,487; these are the bounds every box must keep within.
    auto inMap = [](int x1, int y1, int x2, int y2) {
        return x1 >= 13 && x2 <= 786 && y1 >= 112 && y2 <= 487;
    };
    // The panel is the closed rectangle from (0,0) to (257,179). A box touching its edge already
    // counts as under it.
    auto underPanel = [](int x1, int y1, int x2, int y2) {
        return Overlap(x1, y1, x2, y2, 0, 0, 257, 179);
    };
    for (int c = 1; c <= 64; ++c) {
        const City& x = cities_[c];
        SCOPED_TRACE("city " + std::to_string(c));
        EXPECT_GT(x.value, 0);
        EXPECT_LT(x.hitX1, x.hitX2);
        EXPECT_LT(x.hitY1, x.hitY2);
        // The pointer box is taken as stored, while the flag (28 by 15) and the mark (34 by 21)
        // are placed by their top-left corners.
        struct Box {
            int x1, y1, x2, y2;
        } boxes[] = {{x.hitX1, x.hitY1, x.hitX2, x.hitY2},
                     {x.flagX, x.flagY, x.flagX + 28, x.flagY + 15},
                     {x.markX, x.markY, x.markX + 34, x.markY + 21}};
        for (const Box& b : boxes) {
            EXPECT_TRUE(inMap(b.x1, b.y1, b.x2, b.y2)) << b.x1 << "," << b.y1;
            EXPECT_FALSE(underPanel(b.x1, b.y1, b.x2, b.y2)) << b.x1 << "," << b.y1;
        }
        // The mark rings the town the pointer box covers.
        EXPECT_TRUE(Overlap(x.markX, x.markY, x.markX + 34, x.markY + 21, x.hitX1, x.hitY1, x.hitX2,
                            x.hitY2));
        // Era map: inside it, and below the kingdom choice window where that window stands.
        EXPECT_GE(x.eraX, 13);
        // The era map is drawn at (13,237) with size arguments 773 and 349, so marks must stay
        // within x 13..786 and y 237..586.
        EXPECT_LE(x.eraX + 34, 786);
        EXPECT_GE(x.eraY, 237);
        EXPECT_LE(x.eraY + 21, 586);
        // A mark spans x from eraX to eraX+34, so any mark reaching into columns 121..678 must
        // start at y 290 or below. For example, eraX = 100 ends at 134, so the rule applies.
        if (x.eraX + 34 >= 121 && x.eraX <= 678) {
            EXPECT_GE(x.eraY, 290);
        }
        // Each unordered pair of cities is compared only once, with the earlier city d against the
        // later city c.
        for (int d = 1; d < c; ++d) {
            const City& y = cities_[d];
            EXPECT_FALSE(
                Overlap(x.hitX1, x.hitY1, x.hitX2, x.hitY2, y.hitX1, y.hitY1, y.hitX2, y.hitY2))
                << "hit boxes of " << c << " and " << d;
        }
    }
}

// Checks that every road is listed at both ends, with no self-roads, no duplicates and at least
// one road per city, and then that all cities are reachable from city 1.
TEST_F(WorldData, RoadsAreSymmetricAndJoinEveryCity) {
    for (int c = 1; c <= 64; ++c) {
        std::set<int> seen;
        for (int n : cities_[c].nb) {
            ASSERT_GE(n, 0);
            ASSERT_LE(n, 64);
            // A 0 marks an unused road slot and is skipped before any further checks.
            if (!n) continue;
            EXPECT_NE(n, c) << "city " << c << " is its own neighbour";
            EXPECT_TRUE(seen.insert(n).second) << "city " << c << " lists " << n << " twice";
            const auto& back = cities_[n].nb;
            // The road back must appear somewhere among the neighbour's six slots; its position
            // does not matter.
            EXPECT_NE(std::find(back.begin(), back.end(), c), back.end())
                << n << " does not list " << c;
        }
        EXPECT_FALSE(seen.empty()) << "city " << c << " has no road";
    }
    // An iterative depth-first search with an explicit stack. Index 0 is never set because 0
    // neighbours are skipped.
    std::vector<bool> reached(65, false);
    std::vector<int> todo = {1};
    reached[1] = true;
    while (!todo.empty()) {
        int c = todo.back();
        todo.pop_back();
        for (int n : cities_[c].nb)
            if (n && !reached[n]) reached[n] = true, todo.push_back(n);
    }
    // Counting starts at index 1, so a result of 64 means every city was reached.
    EXPECT_EQ(std::count(reached.begin() + 1, reached.end(), true), 64);
}

// The towns are drawn where their boxes and marks are: a town's pale stone shows at the centre
// of its pointer box on the big map and at the centre of its mark on every era map.
TEST_F(WorldData, TownsAreDrawnWhereTheMapDataPutsThem) {
    rt_screen_create();
    // Counts pale-stone pixels in a 19 by 15 window around a point. The drawing page is 800 pixels
    // wide, and each pixel holds red, green and blue in its low three bytes.
    auto stoneNear = [](int cx, int cy) {
        int count = 0;
        for (int y = cy - 7; y <= cy + 7; ++y)
            for (int x = cx - 9; x <= cx + 9; ++x) {
                uint32_t p = rt_drawing_page()[size_t(y) * 800 + x];
                int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                // A pixel must be bright in all three channels and not much redder than blue. For
                // example, (230,220,200) counts, since 230-200 = 30 < 60.
                count += r > 200 && g > 195 && b > 170 && r - b < 60;
            }
        return count;
    };
    // The size arguments passed to rt_put_image are the image's width and height less one, here
    // 773 and 375 for a 774 by 376 picture; the pixels helper below passes its sizes the same way.
    int32_t big = rt_load_image("Pics\\Maps\\BigMapInGame.png");
    ASSERT_GT(big, 0);
    EXPECT_EQ(rt_image_width(big), 774);
    EXPECT_EQ(rt_image_height(big), 376);
    rt_put_image(13, 112, big, 773, 375);
    for (int c = 1; c <= 64; ++c) {
        const City& x = cities_[c];
        // The pointer box's centre uses integer halves; at least 6 of the 285 window pixels must
        // be stone.
        EXPECT_GE(stoneNear((x.hitX1 + x.hitX2) / 2, (x.hitY1 + x.hitY2) / 2), 6) << "city " << c;
    }
    for (int e = 1; e <= 4; ++e) {
        int32_t map = rt_load_image("Pics\\System\\Map " + std::to_string(e) + ".png");
        ASSERT_GT(map, 0);
        EXPECT_EQ(rt_image_width(map), 774);
        EXPECT_EQ(rt_image_height(map), 350);
        // The page is cleared to opaque black before each era map, so stone left over from the
        // previous map cannot count.
        rt_fill_rect(0, 0, 799, 599, 0xFF000000);
        rt_put_image(13, 237, map, 773, 349);
        for (int c = 1; c <= 64; ++c)
            EXPECT_GE(stoneNear(cities_[c].eraX + 17, cities_[c].eraY + 11), 4)
                << "era " << e << " city " << c;
    }
    EXPECT_TRUE(script::errors().empty());
}

// ---- the eras -------------------------------------------------------------------------------

TEST_F(WorldData, KingdomsHaveValidKingsMembersCitiesAndCounts) {
    for (int e = 1; e <= 4; ++e) {
        const Era& x = eras_[e];
        SCOPED_TRACE("era " + std::to_string(e));
        int living = 0;
        for (int c = 1; c <= 64; ++c) {
            ASSERT_GE(x.owner[c], 0);
            ASSERT_LE(x.owner[c], 30);
            // An owner of 0 means an unowned city. Any other owner must be a kingdom that is still
            // alive.
            if (x.owner[c]) {
                EXPECT_EQ(x.k[x.owner[c]].alive, 1) << "city " << c << " owned by a fallen kingdom";
            }
        }
        for (int k = 1; k <= 30; ++k) {
            const Kingdom& kd = x.k[k];
            SCOPED_TRACE("kingdom " + std::to_string(k));
            ASSERT_TRUE(kd.alive == 0 || kd.alive == 1);
            ASSERT_GE(kd.king, 1);  // drawn on the panel even when fallen
            ASSERT_LE(kd.king, 108);
            // Money is stored as a real but must be a whole number from 0 to 99999.
            EXPECT_EQ(kd.money, std::floor(kd.money));
            EXPECT_GE(kd.money, 0);
            EXPECT_LE(kd.money, 99999);
            if (!kd.alive) continue;
            ++living;
            EXPECT_EQ(kd.cityCount, 0) << "the loader adds the cities to this base";
            EXPECT_EQ(kd.geshaCount, 0) << "the loader adds the members to this base";
            EXPECT_GE(std::count(x.owner.begin() + 1, x.owner.end(), k), 1);
            const GeSha& king = x.g[kd.king];
            EXPECT_EQ(king.kingdom, k);
            EXPECT_EQ(king.idKind, 1);
            EXPECT_EQ(king.adult, 1);
            EXPECT_GE(king.hp, 1);
            // The king's city is read from her record, so she must stand in a city her own kingdom
            // owns.
            EXPECT_EQ(x.owner[king.city], k) << "the king stays in a city of her own";
            int members = 0, fitAdults = 0;
            for (int g = 1; g <= 108; ++g)
                if (x.g[g].kingdom == k)
                    ++members, fitAdults += x.g[g].adult == 1 && x.g[g].hp >= 1;
            // The count includes the king herself, so at least one other member is needed, and at
            // least two of the members must be adults with health left.
            EXPECT_GE(members, 2) << "a king alone leaves the ending's partner draw endless";
            EXPECT_GE(fitAdults, 2);
        }
        EXPECT_GE(living, 1);
        int kings = 0;
        // Each living kingdom's king was checked to have rank 1 above, so an equal count means no
        // other GeSha in the era has that rank.
        for (int g = 1; g <= 108; ++g) kings += x.g[g].idKind == 1;
        EXPECT_EQ(kings, living) << "only the kings carry rank 1";
    }
}

TEST_F(WorldData, EveryGeShaRecordIsInRange) {
    for (int e = 1; e <= 4; ++e)
        for (int i = 1; i <= 108; ++i) {
            const GeSha& g = eras_[e].g[i];
            const Era& x = eras_[e];
            SCOPED_TRACE("era " + std::to_string(e) + " GeSha " + std::to_string(i));
            EXPECT_GE(g.role, 2);
            EXPECT_LE(g.role, 5);
            EXPECT_GE(g.city, 1);
            EXPECT_LE(g.city, 64);
            EXPECT_GE(g.hp, 1);
            EXPECT_LE(g.hp, 100);
            EXPECT_GE(g.fatigue, 0);
            EXPECT_LE(g.fatigue, 99);
            EXPECT_GE(g.loyalty, 0);
            EXPECT_LE(g.loyalty, 100);
            for (double a : g.ability)
                EXPECT_TRUE(a > 0.5 && a <= 100) << a;  // power 0 never ends a round
            for (int s : g.skill) EXPECT_TRUE(s == 0 || s == 1);
            // The adult flag must agree with age: ages 14 and above give 1, younger ages give 0.
            EXPECT_EQ(g.adult, g.age >= 14 ? 1 : 0);
            EXPECT_TRUE(g.met == 0 || g.met == 1);
            EXPECT_EQ(g.acted, 0);
            ASSERT_GE(g.kingdom, 0);
            ASSERT_LE(g.kingdom, 30);
            // A free GeSha has rank 0, while members carry rank 1 (king) or 2, and only in a
            // living kingdom.
            if (g.kingdom == 0)
                EXPECT_EQ(g.idKind, 0);
            else {
                EXPECT_EQ(x.k[g.kingdom].alive, 1) << "member of a fallen kingdom";
                EXPECT_TRUE(g.idKind == 1 || g.idKind == 2);
            }
        }
}

TEST_F(WorldData, AlliancesAreMutualAndEndAtAReachableDate) {
    for (int e = 1; e <= 4; ++e)
        for (int k = 1; k <= 30; ++k) {
            const Kingdom& kd = eras_[e].k[k];
            SCOPED_TRACE("era " + std::to_string(e) + " kingdom " + std::to_string(k));
            // With no ally, both date fields must be zero; the rest of the loop handles real
            // alliances only.
            if (kd.ally == 0) {
                EXPECT_EQ(kd.untilYear, 0);
                EXPECT_EQ(kd.untilMonth, 0);
                continue;
            }
            ASSERT_GE(kd.ally, 1);
            ASSERT_LE(kd.ally, 30);
            const Kingdom& other = eras_[e].k[kd.ally];
            EXPECT_EQ(kd.alive, 1);
            EXPECT_EQ(other.alive, 1);
            EXPECT_EQ(other.ally, k);
            EXPECT_EQ(other.untilYear, kd.untilYear);
            EXPECT_EQ(other.untilMonth, kd.untilMonth);
            // A whole month 1-12 after the start, or the alliance would never end.
            EXPECT_EQ(kd.untilMonth, std::floor(kd.untilMonth));
            EXPECT_GE(kd.untilMonth, 1);
            EXPECT_LE(kd.untilMonth, 12);
            // Dates are compared as months from year 0. Era 1 starts at 1620*12+1 = 19441, so an
            // alliance ending in month 1 of 1620 fails; it must end strictly later.
            EXPECT_GT(kd.untilYear * 12 + kd.untilMonth, kStartYear[e] * 12 + kStartMonth[e]);
        }
}

// A free adult here is unaffiliated, grown, and not yet met; each era needs between 20 and 40 of
// them.
TEST_F(WorldData, EnoughFreeAdultsToFindInEveryEra) {
    for (int e = 1; e <= 4; ++e) {
        int free = 0;
        for (int g = 1; g <= 108; ++g)
            free +=
                eras_[e].g[g].kingdom == 0 && eras_[e].g[g].adult == 1 && eras_[e].g[g].met == 0;
        EXPECT_GE(free, 20) << "era " << e;
        EXPECT_LE(free, 40) << "era " << e;
    }
}

TEST_F(WorldData, AgesFollowTheYearsBetweenTheEras) {
    // The offsets equal the gaps between start years: 1625-1620 = 5, 1627-1620 = 7 and 1632-1620 =
    // 12. Each GeSha's age in a later era is her era-1 age plus that gap.
    const int after[5] = {0, 0, 5, 7, 12};
    for (int g = 1; g <= 108; ++g)
        for (int e = 2; e <= 4; ++e)
            EXPECT_EQ(eras_[e].g[g].age, eras_[1].g[g].age + after[e]) << "GeSha " << g;
}

// The new game's special loyalties: each kingdom named is alive in its era, and each GeSha named
// is someone the loyalty can matter for: a king of another living kingdom or a free GeSha.
TEST_F(WorldData, SpecialLoyaltiesNameLivingKingdomsAndReachableGeSha) {
    // Each row gives an era, a kingdom and the GeSha its special loyalties name.
    struct Entry {
        int era, kingdom;
        std::vector<int> gesha;
    };
    // clang-format off
    const Entry table[] = {
        {2, 5, {98}}, {2, 27, {6}}, {2, 9, {85}}, {2, 24, {17}}, {2, 23, {10, 63, 100}}, {2, 6, {76}},
        {2, 16, {76}}, {2, 28, {76}}, {3, 5, {98}}, {3, 27, {6}}, {3, 9, {85, 48}}, {3, 14, {17}},
        {3, 24, {17}}, {3, 23, {10, 63, 100}}, {3, 6, {76}}, {3, 16, {76}}, {3, 26, {100}},
        {3, 28, {76, 94, 99}}, {4, 2, {100}}, {4, 5, {98}}, {4, 6, {76}}, {4, 7, {100}}, {4, 9, {64, 48}},
        {4, 14, {64, 17}}, {4, 17, {48, 17, 100}}, {4, 23, {100, 11}}, {4, 28, {76, 64}}};
    // clang-format on
    for (const Entry& t : table) {
        const Era& x = eras_[t.era];
        EXPECT_EQ(x.k[t.kingdom].alive, 1) << "era " << t.era << " kingdom " << t.kingdom;
        for (int g : t.gesha) {
            const GeSha& s = x.g[g];
            // A member of rank 2 fails this test, and so does the kingdom's own king; only another
            // kingdom's king or a free GeSha passes.
            bool otherKing = s.idKind == 1 && s.kingdom != t.kingdom;
            bool free = s.kingdom == 0;
            EXPECT_TRUE(otherKing || free)
                << "era " << t.era << " kingdom " << t.kingdom << " GeSha " << g;
        }
    }
}

TEST_F(WorldData, TheFourErasDifferAndStartAtTheirDates) {
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) {
            // The six era pairs must each differ in at least five city owners, at least five GeSha
            // allegiances, and at least one kingdom's survival.
            int differentOwners = 0, differentKingdoms = 0, differentAlive = 0;
            for (int c = 1; c <= 64; ++c) differentOwners += eras_[a].owner[c] != eras_[b].owner[c];
            for (int g = 1; g <= 108; ++g)
                differentKingdoms += eras_[a].g[g].kingdom != eras_[b].g[g].kingdom;
            for (int k = 1; k <= 30; ++k)
                differentAlive += eras_[a].k[k].alive != eras_[b].k[k].alive;
            EXPECT_GE(differentOwners, 5) << a << " vs " << b;
            EXPECT_GE(differentKingdoms, 5) << a << " vs " << b;
            EXPECT_GE(differentAlive, 1) << a << " vs " << b;
        }
    // The game's own loader: dates, counts and the era's pictures all load without a report.
    for (int e = 1; e <= 4; ++e) {
        // Each era is loaded from a cleared state with G.Era set first, so the values one era
        // loads do not feed into the next.
        ClearGameState();
        G.Era = static_cast<Int>(e);
        LoadEraData();
        EXPECT_EQ(G.Year, kStartYear[e]);
        EXPECT_EQ(G.Month, kStartMonth[e]);
        for (int k = 1; k <= 30; ++k)
            if (G.Kingdom[k].Alive == 1) {
                // With a file base of 0, the loaded city count must equal the number of cities the
                // era's file gives the kingdom.
                EXPECT_EQ(G.Kingdom[k].CityCount,
                          std::count(eras_[e].owner.begin() + 1, eras_[e].owner.end(), k));
            }
        // Face 100 has one picture per era (see the portraits test), so a loaded index here shows
        // the era's own picture was found.
        EXPECT_GT(G.PicFace[100], 0) << "era " << e;
    }
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// ---- save slots, names, music ---------------------------------------------------------------

TEST_F(WorldData, EverySaveSlotExistsAndReadsAsASlot) {
    // Slots 1 to 5 are read as "Save\Save001" to "Save\Save005" through the %03d format.
    for (int s = 1; s <= 5; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "Save\\Save%03d", s);
        Reader r(name);
        int head[5];
        for (int& v : head) v = r.I();
        // A first value of 0 marks an empty slot. Otherwise it must be at least 1620, the earliest
        // start year; the other four values are read but not checked.
        if (head[0] == 0) continue;  // empty
        EXPECT_GE(head[0], 1620) << name;
    }
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// Names leave room for what the windows print beside them: visible text within 65 pixels.
TEST_F(WorldData, NamePicturesKeepTheirTextNarrow) {
    rt_screen_create();
    std::vector<std::string> wide;
    for (int e = 1; e <= 4; ++e)
        for (int c = 1; c <= 3; ++c)
            for (int g = 1; g <= 110; ++g) {
                std::string name = "Pics\\Chars\\GS-names\\time " + std::to_string(e) + "\\color " +
                                   std::to_string(c) + "\\GS " + std::to_string(g) + ".png";
                int32_t pic = rt_load_image(name);
                ASSERT_GT(pic, 0) << name;
                // Magenta is painted under each picture, so any pixel in the 115 by 15 area that
                // is no longer magenta counts as ink.
                rt_fill_rect(0, 0, 130, 20, 0xFFFF00FF);
                rt_put_image(0, 0, pic, 114, 14);
                const uint32_t* p = rt_drawing_page();
                bool ink = false, beyond = false;
                for (int y = 0; y < 15; ++y)
                    for (int x = 0; x < 115; ++x) {
                        bool drawn = p[size_t(y) * 800 + x] != 0xFFFF00FFu;
                        ink = ink || drawn;
                        // Ink in column 66 or beyond marks the picture as too wide. Wide pictures
                        // are collected so that a single failure lists how many there are.
                        beyond = beyond || (drawn && x >= 66);
                    }
                EXPECT_TRUE(ink) << name << " is empty";
                if (beyond) wide.push_back(name);
            }
    EXPECT_TRUE(wide.empty()) << wide.size() << " too wide, first: " << wide.front();
}

// Every portrait, flag and map mark is its own picture; marks leave their town visible.
TEST_F(WorldData, PortraitsFlagsAndMarksAreDistinct) {
    rt_screen_create();
    // Draws a picture over a chosen backdrop and copies its w by h pixels row by row, so
    // transparent areas take the backdrop's value and pictures compare as whole pixel lists.
    auto pixels = [](const std::string& name, int w, int h, uint32_t under) {
        int32_t pic = rt_load_image(name);
        rt_fill_rect(0, 0, w + 1, h + 1, under);
        rt_put_image(0, 0, pic, w - 1, h - 1);
        std::vector<uint32_t> v;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) v.push_back(rt_drawing_page()[size_t(y) * 800 + x]);
        return v;
    };
    // Duplicate pixel lists collapse in the set, so equal sizes mean that no two pictures are
    // identical.
    auto allDistinct = [](const std::vector<std::vector<uint32_t>>& v) {
        std::set<std::vector<uint32_t>> s(v.begin(), v.end());
        return s.size() == v.size();
    };
    std::vector<std::vector<uint32_t>> faces, flags, marks;
    // Faces 1 to 110 without 100 make 109, and the four era versions of face 100 bring the total
    // to 113.
    for (int g = 1; g <= 110; ++g)
        if (g != 100)
            faces.push_back(pixels("Pics\\Faces\\Face " + std::to_string(g), 64, 80, 0xFF000000));
    for (int e = 1; e <= 4; ++e)
        faces.push_back(pixels("Pics\\Faces\\Face 100 " + std::to_string(e), 64, 80, 0xFF000000));
    for (int k = 1; k <= 30; ++k)
        flags.push_back(
            pixels("Pics\\Flags\\Flag " + std::to_string(k) + ".png", 29, 16, 0xFF000000));
    for (int m = 1; m <= 5; ++m) {
        marks.push_back(
            pixels("Pics\\CitySelect\\S " + std::to_string(m) + ".png", 35, 22, 0xFFFF00FF));
        // Index 11*35+17 = 402 is pixel (17,11), the mark's centre, which must still show the
        // magenta backdrop so the town stays visible.
        EXPECT_EQ(marks.back()[11 * 35 + 17], 0xFFFF00FFu) << "mark " << m << " hides its town";
    }
    EXPECT_EQ(faces.size(), 113u);
    EXPECT_TRUE(allDistinct(faces));
    EXPECT_TRUE(allDistinct(flags));
    EXPECT_TRUE(allDistinct(marks));
    EXPECT_TRUE(script::errors().empty());
}

// Every count of crowns in an era's title and story is the number of kingdoms alive at its start.
TEST_F(WorldData, EraTitlesAndStoriesCountTheLivingKingdoms) {
    const std::vector<std::string> words = {
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    // The number a word names, -1 for any other word ("The Last Crowns").
    auto number = [&](std::string w) {
        // Case is folded first, so "Seven" and "SEVEN" both map to 7.
        std::transform(w.begin(), w.end(), w.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        auto at = [&](const std::string& x) {
            auto it = std::find(words.begin(), words.end(), x);
            return it == words.end() ? -1 : int(it - words.begin());
        };
        if (w == "thirty") return 30;
        // "twenty-three" gives 20+3 = 23. "twenty-zero" gives -1, because the remainder must name
        // a number above 0.
        if (w.rfind("twenty-", 0) == 0) return at(w.substr(7)) > 0 ? 20 + at(w.substr(7)) : -1;
        return at(w);
    };
    // The whole table is joined into one string with newlines kept, so the row pattern below can
    // anchor on a line start.
    std::ifstream eras(std::string(TOL_SOURCE_DIR) + "/content/tables/world/eras.tsv");
    std::string text;
    for (std::string line; std::getline(eras, line);) text += line + "\n";
    std::vector<std::string> texts(5, "");
    for (int e = 1; e <= 4; ++e) {
        std::ifstream story(std::string(TOL_SOURCE_DIR) + "/content/tables/world/story_" +
                            std::to_string(e) + ".txt");
        // The era's story file is read whole; the title field from the table is appended after a
        // space.
        texts[size_t(e)] = std::string((std::istreambuf_iterator<char>(story)), {});
        // Matches the line starting with the era number and a tab, then skips two tab-separated
        // fields. Group 2 captures the fourth field, because group 1 is the line-start
        // alternative.
        const std::regex row("(^|\n)" + std::to_string(e) + "\t[^\t]*\t[^\t]*\t([^\t]*)\t");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, row)) << "era " << e;
        texts[size_t(e)] += " " + m[2].str();
    }
    // Case-insensitive, a word with at most one hyphen followed by " crowns"; group 1 is the
    // number word.
    const std::regex count(R"(([a-z]+(-[a-z]+)?) crowns)", std::regex::icase);
    for (int e = 1; e <= 4; ++e) {
        int alive = 0;
        // Alive is checked to be 0 or 1 elsewhere, so this sum is the era's count of living
        // kingdoms.
        for (int k = 1; k <= 30; ++k) alive += eras_[e].k[k].alive;
        int counts = 0;
        for (std::sregex_iterator it(texts[size_t(e)].begin(), texts[size_t(e)].end(), count), end;
             it != end; ++it) {
            const int n = number((*it)[1]);
            // Words that name no number are skipped, but each era's texts must state the count at
            // least once.
            if (n < 0) continue;
            ++counts;
            EXPECT_EQ(n, alive) << "era " << e << ": \"" << (*it)[0] << "\"";
        }
        EXPECT_GE(counts, 1) << "era " << e << " never says how many crowns there are";
    }
}

// Counts MPEG audio frames: the tune must last three to four minutes.
TEST_F(WorldData, TheClosingTuneLastsThreeToFourMinutes) {
    std::ifstream in(kGame + "/Music/Haru.mp3", std::ios::binary);
    ASSERT_TRUE(in) << "Music/Haru.mp3 is missing";
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    size_t i = 0;
    // An ID3v2 tag is 10 header bytes plus a size stored in bytes 6-9, 7 bits each. Bytes 0,0,2,1
    // give 2<<7|1 = 257, so the first frame starts at 267.
    if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        i = 10 + ((size_t(b[6]) << 21) | (size_t(b[7]) << 14) | (size_t(b[8]) << 7) | b[9]);
    static const int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                      112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    double seconds = 0;
    int frames = 0;
    // Frames must follow each other exactly; the walk ends only when fewer than four bytes remain.
    while (i + 4 <= b.size()) {
        // Byte 0xFF followed by 0xFA or 0xFB is frame sync, MPEG-1, layer III; the low bit, which
        // only flags a checksum, is masked off.
        ASSERT_TRUE(b[i] == 0xFF && (b[i + 1] & 0xFE) == 0xFA)
            << "no MPEG-1 layer III frame at " << i;
        // The bitrate index is the high nibble of the third header byte, the sample-rate index is
        // bits 2-3, and the padding flag is bit 1.
        int bitrate = kBitrates[b[i + 2] >> 4], rate = kRates[(b[i + 2] >> 2) & 3],
            pad = (b[i + 2] >> 1) & 1;
        ASSERT_GT(bitrate, 0);
        ASSERT_GT(rate, 0);
        // Layer III frame length is 144*bitrate/rate plus padding. At 128 kbps and 44100 Hz that
        // is 18432000/44100 = 417 bytes in integer division, or 418 with padding.
        i += size_t(144 * bitrate * 1000 / rate + pad);
        // Each frame holds 1152 samples, so at 44100 Hz three minutes takes about 6891 frames.
        seconds += 1152.0 / rate;
        ++frames;
    }
    EXPECT_GE(seconds, 180.0);
    EXPECT_LE(seconds, 240.0);
}

}  // namespace

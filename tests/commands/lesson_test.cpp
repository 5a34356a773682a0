// Command 6, the lesson: who may teach, the rolls drawn only where they are needed, and the
// partner's loyalty that rises whatever comes of it.
#include <algorithm>

#include "commands/command_test_support.h"

namespace {

using cmdtest::CommandTest;
using cmdtest::ListIds;
using cmdtest::Player;
using Seq = std::vector<std::string>;

class Lesson : public CommandTest {};

// One lesson: pos is the row pressed in the teacher window, partner the GeSha that row holds, and
// loyalty that partner's loyalty before the lesson; learned is the skill the king ends with, or 0
// for none.
struct Case {
    const char* name;
    int pos, partner, loyalty;
    std::vector<int> partnerSkills, kingSkills;
    cmdtest::Ranges ranges;  // the draws in their order, each seeded to the value below
    std::vector<int> draws;
    Seq expected;
    int loyaltyAfter, learned;
};

// These are the draw ranges given to SeedRolls; Skills gives the range inside a drawn group, so
// group 2 draws from 4 to 6 and group 3 from 7 to 9.
constexpr std::pair<int, int> kGroup{1, 3}, kRoll{1, 10}, kGain{7, 10};
constexpr std::pair<int, int> Skills(int group) { return {3 * group - 2, 3 * group}; }

// clang-format off
const Case kCases[] = {
    {"NotLoyalEnoughToTeach", 2, 5, 89, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {},
     {kGroup, kGain}, {2, 8},
     {"D14", "D15", "D16", "M15", "M18:8"}, 97, 0},
    {"FirstRollTooHigh", 2, 5, 95, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {},
     {kGroup, kRoll, kGain}, {1, 6, 9},
     {"D14", "D15", "D16", "M14", "M18:5"}, 100, 0},
    {"Learned", 2, 5, 95, {8}, {},
     {kGroup, kRoll, Skills(3), kRoll, kGain}, {3, 5, 8, 7, 7},
     {"D14", "D15", "D16", "M16", "D17", "D18", "D19", "M17", "M18:5"}, 100, 8},
    {"NotLearned", 2, 5, 90, {5}, {},
     {kGroup, kRoll, Skills(2), kRoll, kGain}, {2, 1, 5, 6, 10},
     {"D14", "D15", "D16", "M15", "D17", "D18", "D20", "D21", "M18:10"}, 100, 0},
    {"KingHasTheSkillAlready", 2, 5, 95, {5}, {5},
     {kGroup, kRoll, Skills(2), kGain}, {2, 3, 5, 7},
     {"D14", "D15", "D16", "M15", "M18:5"}, 100, 0},
    {"PartnerLacksTheSkill", 1, 4, 90, {4, 6}, {},
     {kGroup, kRoll, Skills(2), kGain}, {2, 4, 5, 8},
     {"D14", "D15", "D16", "M15", "M18:8"}, 98, 0},
    {"TeacherAtFullLoyalty", 2, 5, 100, {2}, {},
     {kGroup, kRoll, Skills(1), kRoll, kGain}, {1, 2, 2, 9, 7},
     {"D14", "D15", "D16", "M14", "D17", "D18", "D19", "M17"}, 100, 2},
    {"MetFreeGeShaTeaches", 3, 7, 92, {9}, {},
     {kGroup, kRoll, Skills(3), kRoll, kGain}, {3, 4, 9, 8, 10},
     {"D14", "D15", "D16", "M16", "D17", "D18", "D19", "M17", "M18:8"}, 100, 9},
};
// clang-format on

TEST_F(Lesson, RollsSkillsAndLoyalty) {
    // Loyalty rises by the gain draw but never past 100, and the number after M18 is the rise
    // actually made: 89 plus 8 gives 97 and M18:8, 95 plus 9 stops at 100 and shows M18:5, and a
    // teacher already at 100 shows no M18 although the gain is still drawn.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        cmdtest::SmallWorld();
        G.GeSha[9] = G.GeSha[2];  // another kingdom's retainer: never a partner
        G.GeSha[9].IdKind = 2;
        G.GeSha[c.partner].Loyalty = static_cast<Int>(c.loyalty);
        // Skills are flags set to 1, and the loop below expects every skill not listed here to
        // read 0.
        for (int s : c.partnerSkills) G.GeSha[c.partner].Skill[s] = 1;
        for (int s : c.kingSkills) G.GeSha[1].Skill[s] = 1;
        // A partner at 89 gets no kRoll draw at all, while one at 90 does.
        cmdtest::SeedRolls(c.ranges, c.draws);

        Player p;
        p.Button(6);
        p.PressRow(geo::kCmd6GeShaWin, c.pos);
        p.Run();

        // The list is 4, 5, 7 in every case, so pos 1, 2 and 3 pick GeSha 4, 5 and 7, and GeSha 9
        // never appears.
        EXPECT_EQ(ListIds(G.GeShaList), (std::vector<int>{4, 5, 7}));
        EXPECT_EQ(p.shown, c.expected);
        EXPECT_EQ(G.LessonGeSha, c.partner);
        EXPECT_EQ(G.GeSha[c.partner].Loyalty, c.loyaltyAfter);
        // Only the learned skill is added to the king, and the partner's skills never change.
        for (int s = 1; s <= 12; ++s) {
            const bool had =
                std::find(c.kingSkills.begin(), c.kingSkills.end(), s) != c.kingSkills.end();
            EXPECT_EQ(G.GeSha[1].Skill[s], had || s == c.learned ? 1 : 0) << "king's skill " << s;
            const bool has = std::find(c.partnerSkills.begin(), c.partnerSkills.end(), s) !=
                             c.partnerSkills.end();
            EXPECT_EQ(G.GeSha[c.partner].Skill[s], has ? 1 : 0) << "partner's skill " << s;
        }
        EXPECT_EQ(G.GeSha[7].Kingdom, 0);  // a free teacher stays free
        EXPECT_EQ(G.CmdDone[6], 1);
        // The seeded draws were all used and no more: the next draw is the one after them.
        const double after = rt_rnd();
        // Reseeding replays the same sequence, so after exactly ranges.size() draws the next one
        // must equal the draw taken after the command.
        cmdtest::SeedRolls(c.ranges, c.draws);
        for (size_t i = 0; i < c.ranges.size(); ++i) rt_rnd();
        EXPECT_EQ(rt_rnd(), after);
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

// Cancelling in the teacher window shows only D14, leaves GeSha 4 at loyalty 60 and leaves command
// 6 unmarked.
TEST_F(Lesson, CancelChangesNothing) {
    Player p;
    p.Button(6);
    p.PressIn(geo::kCmd6GeShaWin.cancel);
    p.Run();
    EXPECT_EQ(p.shown, (Seq{"D14"}));
    EXPECT_EQ(G.GeSha[4].Loyalty, 60);
    EXPECT_EQ(G.CmdDone[6], 0);
}

}  // namespace

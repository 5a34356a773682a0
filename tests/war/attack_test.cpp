// The attack command up to the battle: the two map picks, the team window with its money and
// its three places, backing out without cost, an unowned city taken at once, and the
// defending team the computer sends.
#include <set>

#include "support/shots.h"
#include "war/war_test_support.h"

namespace {

using wartest::Action;
using wartest::Driver;
using Seq = std::vector<std::string>;

constexpr int kOkX = 690, kCancelX = 730, kButtonY = 182;

Action Row(int r, int hold = 1) { return {wartest::kRowX, wartest::RowY(r), false, hold}; }
Action Ok() { return {kOkX, kButtonY}; }
Action Cancel() { return {kCancelX, kButtonY}; }

class Attack : public ::testing::Test {
protected:
    void TearDown() override { wartest::ExpectNoErrors(); }
};

TEST_F(Attack, UnownedCityIsTakenWithoutABattle) {
    wartest::FreshWorld();
    Driver d;
    wartest::PickCities(d, 3);
    d.actions.push_back(Row(2));
    d.actions.push_back(Ok());
    int ownerUnderTaken = -1;
    d.extra = [&] {
        if (G.MsgBoxId == 45) ownerUnderTaken = G.City[3].Owner;
    };

    Cmd4Attack();

    EXPECT_EQ(d.Sequence(), (Seq{"M44", "M45"}));
    EXPECT_EQ(ownerUnderTaken, 0);
    EXPECT_EQ(G.City[3].Owner, 1);
    EXPECT_EQ(G.Kingdom[1].CityCount, 2);
    EXPECT_EQ(G.Kingdom[1].Money, 1500);
    EXPECT_EQ(G.GeSha[3].ActedThisTurn, 1);  // row 2: the list holds 1, 3, 4, 5
    EXPECT_EQ(G.GeSha[1].ActedThisTurn, 0);
    EXPECT_EQ(G.CmdDone[4], 1);
    EXPECT_EQ(G.CmdEnabled[4], 0);
    EXPECT_EQ(G.DefKingdom, 0);
    EXPECT_EQ(G.GeSha[3].Hp, 100);
}

// Every way back before the confirmation leaves the command usable and costs nothing.
TEST_F(Attack, BackingOutCostsNothing) {
    const Action rightOnMap{500, 300, true};
    struct Case {
        const char* name;
        std::vector<Action> actions;
        bool citiesCleared;
    };
    // clang-format off
    const Case cases[] = {
        {"right button on the start pick", {rightOnMap}, true},
        {"right button on the target pick, then on the start pick",
         {{wartest::CityX(1), wartest::kCityY},
          {500, 300, true},
          rightOnMap},
         true},
        {"cancel in the team window after a pick",
         {{wartest::CityX(1), wartest::kCityY},
          {wartest::CityX(2), wartest::kCityY},
          Row(1),
          Cancel()},
         false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wartest::FreshWorld();
        Driver d;
        for (const Action& a : c.actions) d.actions.push_back(a);

        Cmd4Attack();

        EXPECT_TRUE(d.actions.empty());
        EXPECT_TRUE(d.boxes.empty());
        EXPECT_EQ(G.CmdDone[4], 0);
        EXPECT_EQ(G.CmdEnabled[4], 1);
        EXPECT_EQ(G.Kingdom[1].Money, 2000);
        EXPECT_EQ(G.City[2].Owner, 2);
        for (int g = 1; g <= 6; ++g) EXPECT_EQ(G.GeSha[g].ActedThisTurn, 0) << g;
        if (c.citiesCleared) {
            EXPECT_EQ(G.StartCity, 0);
            EXPECT_EQ(G.TargetCity, 0);
        }
        wartest::ExpectNoErrors();
    }
}

// Money for two only: the third pick is refused with message 42; a take-back frees the money
// for another.
TEST_F(Attack, PicksBeyondTheMoney) {
    wartest::FreshWorld();
    Driver d;
    G.Kingdom[1].Money = 1200;
    wartest::PickCities(d, 2);
    for (int r : {1, 2, 3, 1, 3}) d.actions.push_back(Row(r));
    d.actions.push_back(Cancel());

    Cmd4Attack();

    EXPECT_EQ(d.Sequence(), (Seq{"M42"}));
    EXPECT_EQ(G.PickCount, 2);
    EXPECT_EQ(G.PickTeam[1], 3);  // rows 2 and 3 hold GeSha 3 and 4
    EXPECT_EQ(G.PickTeam[2], 4);
    EXPECT_EQ(G.PickTeam[3], 0);
    EXPECT_EQ(G.AtkCost, 1000);
    EXPECT_EQ(G.Kingdom[1].Money, 1200);
}

// Three places: a fourth pick shows message 43; taking back the first closes the gap in
// order; a button held on a row toggles it at every frame after the pause (pick, take back,
// pick); OK with nobody picked does nothing.
TEST_F(Attack, ThreePlacesAndHeldRows) {
    wartest::FreshWorld();
    Driver d;
    G.Kingdom[1].Money = 5000;
    G.GeSha[7] = G.GeSha[3];
    G.GeSha[7].Kingdom = 1;
    wartest::PickCities(d, 2);
    d.actions.push_back(Ok());
    for (int r : {1, 2, 3, 4, 1}) d.actions.push_back(Row(r));
    d.actions.push_back(Row(5, 3));
    d.actions.push_back(Cancel());
    int countAfterRefusal = -1;
    d.extra = [&] {
        if (G.MsgBoxId == 43) {
            countAfterRefusal = G.PickCount;
            testsupport::SaveShot("attack-three-picked");
        }
    };

    Cmd4Attack();

    EXPECT_EQ(d.Sequence(), (Seq{"M43"}));
    EXPECT_EQ(countAfterRefusal, 3);
    // List: 1, 3, 4, 5, 7. After 1, 3, 4 and taking back 1: 3, 4; row 5 (GeSha 7) held three
    // frames ends picked.
    EXPECT_EQ(G.PickCount, 3);
    EXPECT_EQ(G.PickTeam[1], 3);
    EXPECT_EQ(G.PickTeam[2], 4);
    EXPECT_EQ(G.PickTeam[3], 7);
    EXPECT_EQ(G.AtkCost, 1500);
    EXPECT_EQ(G.GeShaList[1].Picked, 0);
    EXPECT_EQ(G.GeShaList[4].Picked, 0);
    EXPECT_EQ(G.GeShaList[5].Picked, 1);
    EXPECT_EQ(G.CmdDone[4], 0);
}

// Twelve GeSha: ten rows shown; each click on an arrow moves one row, and not past the ends.
TEST_F(Attack, LongListScrolls) {
    wartest::FreshWorld();
    Driver d;
    for (int g = 7; g <= 14; ++g) {
        G.GeSha[g] = G.GeSha[3];
        G.GeSha[g].Kingdom = 1;
    }
    wartest::PickCities(d, 2);
    const Action down{740, 415};
    const Action up{740, 245};
    int firstAtStart = -1, lastAtStart = -1;
    d.extra = [&] {
        if (firstAtStart < 0 && G.TargetCity == 2 && G.ListCount == 12) {
            firstAtStart = G.ListFirst;
            lastAtStart = G.ListLast;
        }
    };
    for (const Action& a : {up, down, down, down, up}) d.actions.push_back(a);
    d.actions.push_back(Row(1));
    d.actions.push_back(Cancel());

    Cmd4Attack();

    EXPECT_EQ(firstAtStart, 1);
    EXPECT_EQ(lastAtStart, 10);
    EXPECT_EQ(G.ListFirst, 2);
    EXPECT_EQ(G.ListLast, 11);
    EXPECT_EQ(G.PickTeam[1], G.GeShaList[2].Id);
    EXPECT_EQ(G.GeShaList[2].Id, 3);
}

// The defenders: a kingdom of three or fewer in number order, a larger one three at random,
// never one twice; a count that overstates or understates the members sends what there is,
// never more than three.
TEST_F(Attack, DefendingTeam) {
    struct Case {
        int geShaCount;
        std::vector<int> members;  // besides the king, GeSha 2
        int alive;
        bool inOrder;
    };
    // clang-format off
    const Case cases[] = {
        {2, {6}, 2, true},
        {5, {6, 8, 9, 10}, 3, false},
        {2, {6, 8, 9, 10}, 3, true},
        {5, {6}, 2, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "count " << c.geShaCount << ", members " << c.members.size() + 1);
        wartest::FreshWorld();
        Driver d;
        G.GeSha[6].Kingdom = 0;
        for (int g : c.members) {
            G.GeSha[g] = G.GeSha[2];
            G.GeSha[g].Kingdom = 2;
            G.GeSha[g].IdKind = 2;
        }
        G.Kingdom[2].GeShaCount = static_cast<Int>(c.geShaCount);
        wartest::PickCities(d, 2);
        d.actions.push_back(Row(1));
        d.actions.push_back(Ok());
        d.extra = [] {
            if (G.MsgBoxId == 69 || (G.DialogId >= 44 && G.DialogId <= 46)) throw wartest::Stop{};
        };
        EXPECT_THROW(Cmd4Attack(), wartest::Stop);

        std::vector<int> all{2};
        all.insert(all.end(), c.members.begin(), c.members.end());
        std::set<int> seen;
        for (int s = 1; s <= c.alive; ++s) {
            const int g = G.DefTeam[s];
            EXPECT_EQ(G.GeSha[g].Kingdom, 2) << s;
            EXPECT_EQ(G.GeSha[g].InTeam, 1) << s;
            seen.insert(g);
            if (c.inOrder) {
                EXPECT_EQ(g, all[s - 1]);
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.alive);
        for (int s = c.alive + 1; s <= 3; ++s) EXPECT_EQ(G.DefTeam[s], 0);
        EXPECT_EQ(G.DefAlive, c.alive);
        EXPECT_EQ(G.AtkAlive, 1);
        EXPECT_EQ(G.AtkTeam[1], 1);
        EXPECT_EQ(G.AtkKingdom, 1);
        EXPECT_EQ(G.DefKingdom, 2);
        wartest::ExpectNoErrors();
    }
}

}  // namespace

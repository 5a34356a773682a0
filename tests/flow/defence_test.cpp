// The player's defence: the team window, the battle in the defence role, and its three ends:
// the attack repelled, a city lost, the last city lost and the game over.
#include <vector>

#include "flow/cpu_fixture.h"

namespace {

using testsupport::ComputerTurnPlayer;
using Boxes = std::vector<int>;

struct RunDone {};

void Abilities(int g, Real a) {
    for (int i = 1; i <= 3; ++i) G.GeSha[g].Ability[i] = a;
}

// Kingdom 2 (GeSha 2 alone, at `attack` in every ability) attacks the player's city 1; the
// player has his king and GeSha 9 and 10, and city 5 too unless `lastCity`.
void DefenceWorld(Real attack, bool lastCity) {
    cputest::SmallWorld();
    cputest::AddMember(9, 1);
    cputest::AddMember(10, 1);
    if (!lastCity) cputest::GiveCity(5, 1);
    Abilities(2, attack);
    cputest::Link(1, 2);
    G.StartCity = 2;
    G.TargetCity = 1;
    G.AtkKingdom = 2;
    G.DefKingdom = 1;
    G.AtkTeam[1] = 2;
    G.AtkAlive = 1;
    G.Kingdom[2].Money = 500;
    G.Kingdom[1].Money = 700;
    rt_randomize(4);
}

// Runs the defence with `player` taking every frame; then, after a lost game, the steps that
// follow until the start menu waits for a click.
Boxes Defend(ComputerTurnPlayer& player, const std::function<bool()>& custom = nullptr) {
    script::on_frame([&](long) {
        if (CurrentStep == Step::StartMenuLoop) throw RunDone{};
        if (custom && !player.Busy() && G.DialogId == 0 && G.MsgBoxId == 0 && custom()) return;
        player.Frame();
    });
    CurrentStep = Step::ComputerTurn;
    NextStep = Step::None;
    try {
        DefendBattle();
        if (NextStep == Step::GameOver) RunSteps();
    } catch (const RunDone&) {
    } catch (const script::Stalled& e) {
        ADD_FAILURE() << e.what();
    }
    script::on_frame(nullptr);
    return player.Boxes();
}

TEST(Defence, AttackRepelledEndsTheAttackersTurn) {
    DefenceWorld(0.4, false);  // the attacker's power is 0: every roll scores 1
    ComputerTurnPlayer player;
    const Boxes boxes = Defend(player);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), 58);
    EXPECT_EQ(player.Count(1069), 1);
    EXPECT_EQ(player.Count(1074), 2);  // by the fade and once more by the battle
    EXPECT_EQ(player.Count(1045), 0);
    EXPECT_EQ(NextStep, Step::EndOfTurn);
    EXPECT_EQ(G.City[1].Owner, 1);
    EXPECT_EQ(G.DefTeam[1], 1);
    EXPECT_EQ(G.DefTeam[2], 9);
    EXPECT_EQ(G.DefTeam[3], 10);
    EXPECT_EQ(G.Kingdom[1].Money, 700);  // defending costs nothing
    for (int g : {1, 9, 10}) EXPECT_EQ(G.GeSha[g].ActedThisTurn, 0);
    cputest::ExpectCleanRun();
}

TEST(Defence, CityLostButNotTheLastPlayGoesOn) {
    DefenceWorld(100, false);
    ComputerTurnPlayer::Options o;
    o.aim = ComputerTurnPlayer::Aim::AtOnce;
    ComputerTurnPlayer player(o);
    Defend(player);
    EXPECT_EQ(player.Count(1045), 1);
    EXPECT_EQ(player.Count(1075), 0);
    EXPECT_EQ(NextStep, Step::EndOfTurn);
    EXPECT_EQ(G.City[1].Owner, 2);
    EXPECT_EQ(G.Kingdom[1].CityCount, 1);
    EXPECT_EQ(G.Kingdom[1].Alive, 1);
    cputest::ExpectCleanRun();
}

TEST(Defence, LastCityLostEndsTheGameAtTheStartMenu) {
    DefenceWorld(100, true);
    ComputerTurnPlayer::Options o;
    o.aim = ComputerTurnPlayer::Aim::AtOnce;
    ComputerTurnPlayer player(o);
    const Boxes boxes = Defend(player);
    EXPECT_EQ(CurrentStep, Step::StartMenuLoop);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2], 1075);
    EXPECT_EQ(boxes.back(), 1081);
    EXPECT_EQ(G.Kingdom[1].Alive, 0);
    EXPECT_EQ(G.City[1].Owner, 2);
    EXPECT_EQ(G.GeSha[1].Kingdom, 0);
    // Nothing is reset or saved: the lost game's tables stay until a new game or a load.
    EXPECT_EQ(G.Year, 1620);
    EXPECT_EQ(G.Kingdom[2].CityCount, 2);
    cputest::ExpectCleanRun();
}

TEST(Defence, NoAdultToDefendLosesTheCityWithoutABattle) {
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "last city" : "another city left");
        DefenceWorld(50, last);
        for (int g : {1, 9, 10}) G.GeSha[g].Adult = 0;
        ComputerTurnPlayer player;
        const Boxes boxes = Defend(player);
        const Boxes expected = last ? Boxes{58, 1045, 1075, 1081} : Boxes{58, 1045};
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(G.City[1].Owner, 2);
        if (last)
            EXPECT_EQ(CurrentStep, Step::StartMenuLoop);
        else
            EXPECT_EQ(NextStep, Step::EndOfTurn);
        cputest::ExpectCleanRun();
    }
}

TEST(Defence, PicksBeyondThreeRefusedTakeBackClosesUp) {
    DefenceWorld(0.4, false);
    cputest::AddMember(11, 1);
    ComputerTurnPlayer::Options o;
    o.defenders = 0;  // only confirms
    ComputerTurnPlayer player(o);
    // OK with nobody picked, rows 1 to 4 (the fourth refused with message 77), then row 1 taken
    // back; each press is held for one frame.
    std::vector<std::pair<int, int>> presses = {{734, 182}, {300, 247}, {300, 266},
                                                {300, 285}, {300, 304}, {300, 247}};
    size_t next = 0;
    bool down = false;
    const auto custom = [&]() {
        const int last = player.Boxes().empty() ? 0 : player.Boxes().back();
        if (last != 58 && last != 1077) return false;
        if (down) {
            down = false;
            script::mouse(presses[next - 1].first, presses[next - 1].second, false);
            return true;
        }
        if (next >= presses.size()) return false;
        script::mouse(presses[next].first, presses[next].second, true);
        ++next;
        down = true;
        return true;
    };
    Defend(player, custom);
    EXPECT_EQ(player.Count(1069), 1);  // OK with nobody picked did not start the battle
    EXPECT_EQ(player.Count(1077), 1);
    EXPECT_EQ(G.DefTeam[1], 9);
    EXPECT_EQ(G.DefTeam[2], 10);
    EXPECT_EQ(G.DefTeam[3], 0);
    EXPECT_EQ(player.Count(1074), 2);
    cputest::ExpectCleanRun();
}

}  // namespace

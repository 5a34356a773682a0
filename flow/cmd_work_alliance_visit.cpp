// Commands 1 to 3: work in a city, an alliance proposal, a visit to another king.
#include "flow/command_list.h"
#include "state/routines.h"
#include "state/rules.h"

namespace {

// This is the most money a kingdom may hold.
constexpr Real kMoneyCap = 99999;

bool LivingOtherKingdom(int k) { return G.Kingdom[k].Alive == 1 && k != G.PlayerKingdom; }

// Half the loyalty of GeSha g, rounded down: her chance in percent to say yes.
int HalfLoyalty(int g) { return IsGeSha(g) ? static_cast<int>(INT(G.GeSha[g].Loyalty / 2.0)) : 0; }

void AddWorkGains() {
    KingdomRecord& kingdom = G.Kingdom[G.TurnKingdom];
    // A kingdom already at the cap gains nothing and gets no message. Otherwise the gain is cut to
    // fit: money 99950 with a yield of 200 ends at 99999, and WorkMoney becomes 49 for the
    // message.
    if (kingdom.Money < kMoneyCap) {
        if (kingdom.Money + G.WorkMoney > kMoneyCap) {
            G.WorkMoney = kMoneyCap - kingdom.Money;
            kingdom.Money = kMoneyCap;
        }
        if (kingdom.Money + G.WorkMoney <= kMoneyCap) kingdom.Money += G.WorkMoney;
        cmd::Message(2);
    }
    GeShaRecord& worker = G.GeSha[G.PickedGeSha];
    // Hp and fatigue are capped at 100 the same way. Hp 95 with a gain of 10 ends at 100, and
    // WorkHpGain becomes 5.
    if (worker.Hp < 100) {
        if (worker.Hp + G.WorkHpGain >= 101) {
            G.WorkHpGain = static_cast<Int>(100 - worker.Hp);
            worker.Hp = 100;
        }
        if (worker.Hp + G.WorkHpGain <= 100) worker.Hp = static_cast<Int>(worker.Hp + G.WorkHpGain);
        cmd::Message(3);
    }
    if (worker.Fatigue < 100) {
        if (worker.Fatigue + G.WorkFatigueGain >= 101) {
            G.WorkFatigueGain = static_cast<Int>(100 - worker.Fatigue);
            worker.Fatigue = 100;
        }
        if (worker.Fatigue + G.WorkFatigueGain <= 100)
            worker.Fatigue = static_cast<Int>(worker.Fatigue + G.WorkFatigueGain);
        cmd::Message(4);
    }
}

}  // namespace

void Cmd1Work() {
    cmd::Dialog(1);
    ui::FillList(ui::ListTable::GeSha, [](int g) {
        const GeShaRecord& s = G.GeSha[g];
        // Only adult members with fatigue under 100 who have not acted this turn are offered for
        // work.
        return s.Adult == 1 && s.Kingdom == G.TurnKingdom && s.Fatigue < 100 &&
               s.ActedThisTurn == 0;
    });
    const int worker = ui::RunListWindow(geo::kCmd1GeShaWin);
    if (!IsGeSha(worker)) return;
    G.PickedGeSha = static_cast<Int>(worker);

    cmd::Dialog(2);
    ui::FillList(ui::ListTable::City, [](int c) { return G.City[c].Owner == G.TurnKingdom; });
    const int city = ui::RunListWindow(geo::kCmd1CityWin);
    if (!IsCity(city)) return;
    G.PickedCity = static_cast<Int>(city);

    // A king says 5; anyone else speaks as a retainer (a member of no rank only comes from
    // edited data, and a dialog without a number would show nothing and still wait).
    cmd::Dialog(G.GeSha[worker].IdKind == 1 ? 5 : RandomFromTo(3, 5));

    // The drawn yields go into globals, which AddWorkGains then trims to what is actually applied.
    const WorkYield yield = DrawWorkYield(worker, city);
    G.WorkMoney = yield.money;
    G.WorkHpGain = yield.hp;
    G.WorkFatigueGain = yield.fatigue;

    cmd::Message(1);
    AddWorkGains();
    // Because she has now acted this turn, she is left out of the work list for the rest of it.
    G.GeSha[worker].ActedThisTurn = 1;
    cmd::MarkUsed(1);
}

void Cmd2Alliance() {
    cmd::Dialog(34);
    ui::FillList(ui::ListTable::Kingdom, LivingOtherKingdom);
    // A kingdom that has an ally is listed but cannot be asked.
    const int target =
        ui::RunListWindow(geo::kCmd2KingdomWin, [](int k) { return G.Kingdom[k].Ally == 0; });
    if (!IsKingdom(target)) return;
    G.AllyTarget = static_cast<Int>(target);

    for (int d : {35, 36, 37, 38}) cmd::Dialog(d);
    G.AllyProposalRoll = RandomFromTo(1, 100);
    // The chance is half the loyalty of the target's king. A king who is not a GeSha gives 0, and
    // since the roll is at least 1 the proposal then always fails.
    const int half = HalfLoyalty(G.Kingdom[target].King);
    if (half >= G.AllyProposalRoll) {
        cmd::Dialog(39);
        cmd::Dialog(40);
        cmd::Message(38);
        MakeAlliance(target, G.PlayerKingdom);
    } else {
        for (int d : {41, 42, 43}) cmd::Dialog(d);
    }
    cmd::MarkUsed(2);
}

void Cmd3Meeting() {
    cmd::Dialog(6);
    ui::FillList(ui::ListTable::Kingdom, LivingOtherKingdom);
    const int target = ui::RunListWindow(geo::kCmd3KingdomWin);
    if (!IsKingdom(target)) return;
    G.MeetTarget = static_cast<Int>(target);

    G.MeetingRoll = RandomFromTo(1, 10);
    const int king = G.Kingdom[target].King;
    // Rolls of 4 to 10, seven chances in ten, raise the visited king's loyalty, and rolls of 1 to
    // 3 lower it.
    if (G.MeetingRoll >= 4) {
        cmd::Dialog(7);
        cmd::Dialog(8);
        cmd::Message(5);
        G.LoyaltyGain = RaiseLoyalty(king);
        if (G.LoyaltyGain != 0) cmd::Message(6);
    } else {
        cmd::Message(7);
        G.LoyaltyLoss = LowerLoyalty(king);
        if (G.LoyaltyLoss != 0) cmd::Message(8);
    }
    cmd::MarkUsed(3);
}

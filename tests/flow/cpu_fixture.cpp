#include "flow/cpu_fixture.h"

#include "support/fresh_run.h"

namespace cputest {

void SmallWorld() {
    testsupport::FreshRun();
    script::set_frame_limit(50000);
    script::set_time_limit(2000);
    G.PlayerKingdom = 1;
    G.PlayerKing = 1;
    G.TurnKingdom = 2;
    G.Year = 1620;
    G.Month = 5;
    G.Season = 2;
    G.TurnMsgPending = 1;
    for (int k = 1; k <= 4; ++k) {
        KingdomRecord& r = G.Kingdom[k];
        r.Alive = 1;
        r.King = static_cast<Int>(k);
        r.Money = 1000;
        r.CityCount = 1;
        r.GeShaCount = 1;
        G.City[k].Owner = static_cast<Int>(k);
        GeShaRecord& s = G.GeSha[k];
        s.Kingdom = static_cast<Int>(k);
        s.IdKind = 1;
        s.Age = 30;
        s.Adult = 1;
        s.City = static_cast<Int>(k);
        s.Hp = 100;
        s.Loyalty = 50;
        for (int a = 1; a <= 3; ++a) s.Ability[a] = 50;
    }
    for (int g = 5; g <= kGeSha; ++g) {
        G.GeSha[g].Age = 5;
        G.GeSha[g].Hp = 100;
        G.GeSha[g].City = 10;
    }
}

void AddMember(int g, int k) {
    GeShaRecord& s = G.GeSha[g];
    s = {};
    s.Kingdom = static_cast<Int>(k);
    s.IdKind = 2;
    s.Age = 20;
    s.Adult = 1;
    s.City = 1;
    s.Hp = 100;
    for (int a = 1; a <= 3; ++a) s.Ability[a] = 50;
    ++G.Kingdom[k].GeShaCount;
}

void FreeAdult(int g) {
    GeShaRecord& s = G.GeSha[g];
    s.Kingdom = 0;
    s.IdKind = 0;
    s.Age = 20;
    s.Adult = 1;
}

void GiveCity(int c, int k) {
    const int old = G.City[c].Owner;
    if (old != 0) --G.Kingdom[old].CityCount;
    G.City[c].Owner = static_cast<Int>(k);
    if (k != 0) ++G.Kingdom[k].CityCount;
}

namespace {

void AddNeighbour(int a, int b) {
    for (int j = 1; j <= 6; ++j) {
        if (G.City[a].Neighbour[j] == b) return;
        if (G.City[a].Neighbour[j] == 0) {
            G.City[a].Neighbour[j] = static_cast<Int>(b);
            return;
        }
    }
}

}  // namespace

void Link(int a, int b) {
    AddNeighbour(a, b);
    AddNeighbour(b, a);
}

void Ally(int a, int b) {
    G.Kingdom[a].Ally = static_cast<Int>(b);
    G.Kingdom[b].Ally = static_cast<Int>(a);
    G.Kingdom[a].AllyUntilYear = G.Kingdom[b].AllyUntilYear = G.Year + 1;
    G.Kingdom[a].AllyUntilMonth = G.Kingdom[b].AllyUntilMonth = G.Month;
}

double SeedWhere(const std::function<bool(Draws&)>& wanted) {
    for (int s = 1; s < 2000000; ++s) {
        rt_randomize(s);
        Draws d;
        if (wanted(d)) {
            rt_randomize(s);
            return s;
        }
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

bool RunComputerTurn(testsupport::ComputerTurnPlayer& player) {
    script::on_frame([&player](long) { player.Frame(); });
    CurrentStep = Step::ComputerTurn;
    NextStep = Step::None;
    try {
        ComputerTurn();
    } catch (const script::Stalled& e) {
        ADD_FAILURE() << e.what();
        return false;
    }
    CurrentStep = Step::None;
    script::on_frame(nullptr);
    return true;
}

void ExpectCleanRun() {
    for (const auto& e : script::errors()) ADD_FAILURE() << "error " << e.number << " " << e.message << " at " << e.line;
    for (const auto& b : testsupport::BrokenInvariants()) ADD_FAILURE() << b;
}

}  // namespace cputest

/*
 * Sets up and drives one computer turn for the tests. SmallWorld resets the run, then the edit
 * helpers adjust members, cities and alliances. SeedWhere fixes the random sequence,
 * RunComputerTurn plays the turn with a scripted player answering each frame, and ExpectCleanRun
 * turns errors and broken invariants into test failures.
 */
#include "flow/cpu_fixture.h"

#include "support/fresh_run.h"
#include "support/small_world.h"

namespace cputest {

void SmallWorld() {
    testsupport::FreshRun();
    script::set_frame_limit(50000);
    script::set_time_limit(2000);
    testsupport::World w;
    w.Date(1620, 5, 2).Player(1).Turn(2);
    G.TurnMsgPending = 1;
    for (int k = 1; k <= 4; ++k) {
        w.Kingdom(k, 1000).City(k, k).GeSha(k, k, 1, k, 30).Loyalty = 50;
        w.Abilities(k, 50);
    }
    w.Count();
    for (int g = 5; g <= kGeSha; ++g) {
        G.GeSha[g].Age = 5;
        G.GeSha[g].Hp = 100;
        G.GeSha[g].City = 10;
    }
}

void AddMember(int g, int k) {
    testsupport::World().GeSha(g, k, 2, 1, 20);
    testsupport::World().Abilities(g, 50);
    ++G.Kingdom[k].GeShaCount;
}

void FreeAdult(int g) {
    GeShaRecord& s = G.GeSha[g];
    s.Kingdom = 0;
    s.IdKind = 0;
    s.Age = 20;
    s.Adult = 1;
}

// The old owner's count drops before the new one rises, so giving a city to its own owner leaves
// the counts unchanged.
void GiveCity(int c, int k) {
    const int old = G.City[c].Owner;
    if (old != 0) --G.Kingdom[old].CityCount;
    G.City[c].Owner = static_cast<Int>(k);
    if (k != 0) ++G.Kingdom[k].CityCount;
}

void Link(int a, int b) { testsupport::World().Link(a, b); }

void Ally(int a, int b) {
    G.Kingdom[a].Ally = static_cast<Int>(b);
    G.Kingdom[b].Ally = static_cast<Int>(a);
    // The alliance lasts until the same month of the next year, e.g. month 5 of 1620 gives 1621
    // and 5.
    G.Kingdom[a].AllyUntilYear = G.Kingdom[b].AllyUntilYear = G.Year + 1;
    G.Kingdom[a].AllyUntilMonth = G.Kingdom[b].AllyUntilMonth = G.Month;
}

double SeedWhere(const std::function<bool(Draws&)>& wanted) {
    // The predicate uses up draws, so the matching seed is applied again to let the turn replay
    // them from the start.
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
    // NextStep is cleared so that afterwards it holds only what this turn chose.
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
    for (const auto& e : script::errors())
        ADD_FAILURE() << "error " << e.number << " " << e.message << " at " << e.line;
    for (const auto& b : testsupport::BrokenInvariants()) ADD_FAILURE() << b;
}

}  // namespace cputest

// Shared helpers of the save, system menu and ending tests: a private game folder per test,
// the stored values of a game in file order, and a step runner like the main routine's.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/steps.h"
#include "platform/runtime.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"
#include "support/temp_folder.h"

namespace saves_test {

namespace fs = std::filesystem;

// A temporary program folder holding "Tolvaranth": with `linkContent` the generated pictures,
// data and music are linked in and the Save folder is a copy of the five empty slots, so tests
// never touch real slots; without, an empty game folder.
class TempGame {
public:
    explicit TempGame(bool linkContent) {
        if (linkContent) {
            linked_.emplace(TOL_BUILD_DIR, true);
        } else {
            bare_.emplace("tol-saves");
            fs::create_directories(game());
        }
    }

    fs::path root() const { return linked_ ? fs::path(linked_->Root()) : bare_->Path(); }
    fs::path game() const { return root() / "Tolvaranth"; }
    fs::path save() const { return game() / "Save"; }
    fs::path slot(int k) const { return save() / ("Save00" + std::to_string(k)); }

private:
    std::optional<testsupport::PrivateGameFolder> linked_;
    std::optional<testsupport::TempFolder> bare_;
};

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Splits a file at CR LF; a trailing CR LF ends the last line.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// One stored value: its name for messages, its type and its value.
struct Stored {
    std::string name;
    bool real;
    double v;
    std::string text() const {
        return rt_ltrim(real ? rt_str_double(v) : rt_str_integer(static_cast<Int>(v)));
    }
    bool same(const Stored& o) const {
        return real == o.real && std::bit_cast<uint64_t>(v) == std::bit_cast<uint64_t>(o.v);
    }
};

// The 3,147 values of a save file, in file order, taken from the game state.
inline std::vector<Stored> StoredValues() {
    std::vector<Stored> out;
    auto i = [&](const std::string& n, Int v) { out.push_back({n, false, double(v)}); };
    auto r = [&](const std::string& n, Real v) { out.push_back({n, true, v}); };
    const auto& pk = G.Kingdom[G.PlayerKingdom];
    r("head Year", G.Year);
    i("head Month", G.Month);
    i("head PlayerKingdom", G.PlayerKingdom);
    i("head CityCount", pk.CityCount);
    i("head GeShaCount", pk.GeShaCount);
    i("TurnKingdom", G.TurnKingdom);
    i("PlayerKingdom", G.PlayerKingdom);
    r("Year", G.Year);
    i("Month", G.Month);
    i("Season", G.Season);
    for (int k = 1; k <= kKingdoms; ++k) {
        const auto& K = G.Kingdom[k];
        const std::string p = "Kingdom " + std::to_string(k) + " ";
        i(p + "King", K.King);
        i(p + "CityCount", K.CityCount);
        i(p + "GeShaCount", K.GeShaCount);
        r(p + "Money", K.Money);
        i(p + "Alive", K.Alive);
        i(p + "Ally", K.Ally);
        r(p + "AllyUntilYear", K.AllyUntilYear);
        r(p + "AllyUntilMonth", K.AllyUntilMonth);
    }
    for (int g = 1; g <= kGeSha; ++g) {
        const auto& S = G.GeSha[g];
        const std::string p = "GeSha " + std::to_string(g) + " ";
        i(p + "Role", S.Role);
        i(p + "Age", S.Age);
        i(p + "Kingdom", S.Kingdom);
        i(p + "IdKind", S.IdKind);
        i(p + "City", S.City);
        i(p + "Loyalty", S.Loyalty);
        i(p + "Hp", S.Hp);
        i(p + "Fatigue", S.Fatigue);
        for (int a = 1; a <= 3; ++a) r(p + "Ability" + std::to_string(a), S.Ability[a]);
        for (int s = 1; s <= 12; ++s) i(p + "Skill" + std::to_string(s), S.Skill[s]);
        i(p + "Adult", S.Adult);
        i(p + "Met", S.Met);
        i(p + "ActedThisTurn", S.ActedThisTurn);
    }
    for (int c = 1; c <= kCities; ++c) i("Owner " + std::to_string(c), G.City[c].Owner);
    for (int c = 1; c <= 12; ++c) i("CmdEnabled " + std::to_string(c), G.CmdEnabled[c]);
    for (int c = 1; c <= 12; ++c) i("CmdDone " + std::to_string(c), G.CmdDone[c]);
    i("Era", G.Era);
    return out;
}

// Every stored value equal bit for bit; the first difference is named.
inline ::testing::AssertionResult SameStored(const std::vector<Stored>& a,
                                             const std::vector<Stored>& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " " << b.size();
    for (size_t n = 0; n < a.size(); ++n)
        if (!a[n].same(b[n]))
            return ::testing::AssertionFailure()
                   << "value " << n + 1 << " (" << a[n].name << "): " << a[n].v << " vs " << b[n].v;
    return ::testing::AssertionSuccess();
}

// A game state that uses every stored field with values that are easy to tell apart,
// including reals that do not survive a careless text form.
inline void FillDistinctState() {
    G.Era = 3;
    G.Year = 1627;
    G.Month = 6;
    G.Season = 2;
    G.PlayerKingdom = 12;
    G.TurnKingdom = 12;
    for (int k = 1; k <= kKingdoms; ++k) {
        auto& K = G.Kingdom[k];
        K.King = static_cast<Int>(k * 3);
        K.CityCount = static_cast<Int>(k % 7);
        K.GeShaCount = static_cast<Int>(k % 5 + 1);
        K.Money = 1000.0 * k + 17;
        K.Alive = static_cast<Int>(k % 4 != 0);
        K.Ally = static_cast<Int>((k * 11) % 31);
        K.AllyUntilYear = 1628 + k % 3;
        K.AllyUntilMonth = 1 + k % 12;
    }
    G.Kingdom[12].CityCount = 9;
    G.Kingdom[12].GeShaCount = 5;
    G.Kingdom[3].Money = 1.0 / 3.0;
    G.Kingdom[4].Money = 1e16;
    G.Kingdom[5].Money = -0.25;
    G.Kingdom[6].Money = 0.1;
    G.Kingdom[7].Money = 45.7;
    G.Kingdom[8].Money = 1e15;
    G.Kingdom[9].Money = 1.5e-20;
    G.Kingdom[10].Money = 99999;
    G.Kingdom[11].AllyUntilYear = -1234.5;
    for (int g = 1; g <= kGeSha; ++g) {
        auto& S = G.GeSha[g];
        S.Role = static_cast<Int>(2 + g % 4);
        S.Age = static_cast<Int>(10 + g % 50);
        S.Kingdom = static_cast<Int>(g % 31);
        S.IdKind = static_cast<Int>(g % 3);
        S.City = static_cast<Int>(1 + g % 64);
        S.Loyalty = static_cast<Int>(g % 101);
        S.Hp = static_cast<Int>(100 - g % 90);
        S.Fatigue = static_cast<Int>(g % 97);
        S.Ability[1] = g + 0.5;
        S.Ability[2] = g * 0.75 + (g % 8) * 0.125;
        S.Ability[3] = 77.25 - g;
        for (int s = 1; s <= 12; ++s) S.Skill[s] = static_cast<Int>((g + s) % 2);
        S.Adult = static_cast<Int>(g % 2);
        S.Met = static_cast<Int>(g % 3 == 0);
        S.ActedThisTurn = static_cast<Int>(g % 5 == 0);
    }
    G.GeSha[3].Ability[3] = 1.0 / 3.0;
    G.GeSha[4].Ability[1] = 2.0 / 3.0;
    G.GeSha[1].Loyalty = -32768;
    G.GeSha[2].Loyalty = 32767;
    for (int c = 1; c <= kCities; ++c) G.City[c].Owner = static_cast<Int>(c % 31);
    for (int c = 1; c <= 12; ++c) {
        G.CmdEnabled[c] = static_cast<Int>(c % 2);
        G.CmdDone[c] = static_cast<Int>(c % 3 == 0);
    }
}

// Runs steps from NextStep, as RunSteps does, until `stop` holds after one or no step is
// named; returns the steps run, -1 when the budget ran out.
inline int RunStepsUntil(const std::function<bool()>& stop, int maxSteps) {
    for (int n = 1; n <= maxSteps; ++n) {
        CurrentStep = NextStep;
        NextStep = Step::None;
        RunStep(CurrentStep);
        if (stop() || NextStep == Step::None) return n;
    }
    return -1;
}

// Runs just the step `s`, as the step runner would; returns the step it names next.
inline Step RunOnly(Step s) {
    CurrentStep = s;
    NextStep = Step::None;
    RunStep(s);
    return NextStep;
}

inline int ErrorCount(int number) {
    int n = 0;
    for (const auto& e : script::errors()) n += e.number == number;
    return n;
}

}  // namespace saves_test

// The game's number files: the city table, the four eras' files and the empty save slots.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/canvas.h"
#include "content/world_parts.h"

namespace content {

namespace {

// One value per line, CR LF, as the game writes numbers: whole values without a point,
// fractions without a leading 0 (".5").
struct NumberFile {
    std::string text;
    // Writes the value as decimal text followed by CR LF.
    void integer(long v) { text += std::to_string(v) + "\r\n"; }
    void real(double v) {
        // Whole values below 1e15 in size go through integer, so 3.0 is written as "3".
        if (v == std::floor(v) && std::fabs(v) < 1e15) {
            integer(long(v));
            return;
        }
        char buf[64];
        // to_chars without a format gives the shortest text that reads back to the same value; a
        // leading zero is then cut, so 0.5 becomes ".5" and -0.25 becomes "-.25".
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
        std::string s(buf, p);
        if (s.rfind("0.", 0) == 0)
            s.erase(0, 1);
        else if (s.rfind("-0.", 0) == 0)
            s.erase(1, 1);
        text += s + "\r\n";
    }
    void write(const std::string& root, std::string_view name) const {
        // Parent folders are made first. The text goes to name.tmp, which is renamed over the
        // target only after every byte is written and the file is closed, so a failed write leaves
        // an existing file as it was.
        std::string path = game_path(root, name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string tmp = path + ".tmp";
        FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) throw std::runtime_error("cannot write " + path);
        bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // fclose runs even when fwrite fell short, and a failing close also counts as an error.
        ok = std::fclose(f) == 0 && ok;
        if (!ok) throw std::runtime_error("cannot write " + path);
        std::filesystem::rename(tmp, path);
    }
};

}  // namespace

void write_data_files(const World& w, const std::string& root) {
    NumberFile cities;
    for (int c = 1; c <= kCities; ++c) {
        const City& ct = w.cities[c];
        // For each city in order: value, then the ten coordinates from flagX on (x and y are not
        // written), then six neighbours with 0 for empty.
        cities.real(ct.value);
        for (int v : {ct.flagX, ct.flagY, ct.hitX1, ct.hitY1, ct.hitX2, ct.hitY2, ct.markX,
                      ct.markY, ct.eraMarkX, ct.eraMarkY})
            cities.integer(v);
        for (int n : ct.neighbours) cities.integer(n);
    }
    cities.write(root, "Data\\CityCommonData.dat");

    for (int e = 1; e <= kEras; ++e) {
        const std::string dir = "Data\\Time " + std::to_string(e) + "\\";
        NumberFile gs;
        for (int g = 1; g <= kGeSha; ++g) {
            const GeSha& s = w.gesha[g];
            const GeShaEra& x = s.era[e];
            // For each GeSha 1..108, in this order: role, eight era values, three abilities,
            // twelve skills, an adult flag, met and a closing 0, which makes 27 lines per GeSha.
            gs.integer(s.role);
            gs.integer(x.age);
            gs.integer(x.kingdom);
            gs.integer(x.rank);
            gs.integer(x.city);
            gs.integer(x.loyalty);
            gs.integer(x.hp);
            gs.integer(x.fatigue);
            for (int a = 1; a <= 3; ++a) gs.real(s.ability[a]);
            for (int k = 1; k <= 12; ++k) gs.integer(s.skills[k]);
            gs.integer(x.age >= 14 ? 1 : 0);  // adulthood follows the age from the start
            gs.integer(x.met);
            gs.integer(0);
        }
        gs.write(root, dir + "GeSha.dat");

        NumberFile belong;
        // One owner per city 1..64 for this era.
        for (int c = 1; c <= kCities; ++c) belong.integer(w.cities[c].owner[e]);
        belong.write(root, dir + "CityBelong.dat");

        NumberFile ks;
        // Eight values per kingdom: king, two zero counts, money, alive flag, ally, and the year
        // and month until which the alliance lasts.
        for (int k = 1; k <= kKingdoms; ++k) {
            const KingdomEra& x = w.eras[e].kingdoms[k];
            ks.integer(x.king);
            ks.integer(0);  // counts are bases: the loader adds the cities and members it finds
            ks.integer(0);
            ks.real(x.money);
            ks.integer(x.alive ? 1 : 0);
            ks.integer(x.ally);
            ks.real(x.allyUntilYear);
            ks.real(x.allyUntilMonth);
        }
        ks.write(root, dir + "Kingdoms.dat");
    }
}

void write_empty_saves(const std::string& root) {
    // Slots Save001..Save005, each made of five zero lines.
    for (int s = 1; s <= 5; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "Save\\Save%03d", s);
        // A player's save is never overwritten; only missing slots are made.
        if (std::filesystem::exists(game_path(root, name))) continue;
        NumberFile f;
        for (int i = 0; i < 5; ++i) f.integer(0);
        f.write(root, name);
    }
}

}  // namespace content

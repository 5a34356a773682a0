/*
 * Builds the World from the tab-separated tables under dir/world/. Each file is read into
 * TableLine rows, and each row is split into a Row of fields whose columns are parsed with range
 * checks that throw, naming file and line. load reads terms, cities, city owners, kingdoms, GeSha,
 * geography and eras in that order. The per-era kingdom and GeSha tables are read inside the era
 * loop, after eras.tsv, so each era's id is checked before its files are opened. load_world
 * returns a fresh World on each call; world keeps one per directory string behind a mutex.
 */
#include "content/world.h"

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "content/tables.h"

namespace content {

namespace {

// A tab-separated table: its path (for faults that concern the whole file) and its rows.
struct Table {
    // The path as passed to read_table, used in the "missing" messages thrown after a whole table
    // is read, where no single row is at fault.
    std::string file;
    std::vector<TableLine> rows;
};

Table read_table(const std::string& path) { return {path, read_table_lines(path)}; }

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// One row: its fields, split at the tabs; a fault names the row's file and line.
struct Row {
    // Points into Table::rows; a Row lives only for one call made by each(), while its Table is
    // alive.
    const TableLine& line;
    std::vector<std::string> f;
    // Splits at every tab and keeps empty fields, without trimming: "a\t\tb" gives three fields
    // with an empty middle one, and a trailing tab gives an empty last field.
    explicit Row(const TableLine& l) : line(l) {
        for (size_t s = 0;;) {
            size_t tab = l.text.find('\t', s);
            f.push_back(l.text.substr(s, tab == std::string::npos ? std::string::npos : tab - s));
            if (tab == std::string::npos) break;
            s = tab + 1;
        }
    }
    [[noreturn]] void fail(const std::string& what) const { line.fail(what); }
    const std::string& str(size_t i) const {
        // Messages number columns from 1: index 2 reports "missing column 3".
        if (i >= f.size()) fail("missing column " + std::to_string(i + 1));
        return f[i];
    }
    long integer(size_t i, long lo, long hi) const {
        const std::string& s = str(i);
        long v = 0;
        // from_chars takes no leading spaces or '+', and fails on an empty field; requiring p at
        // the end rejects trailing text such as "12a". The range lo..hi is inclusive.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size()) fail("not a whole number: '" + s + "'");
        if (v < lo || v > hi)
            fail("column " + std::to_string(i + 1) + " out of range " + std::to_string(lo) + ".." +
                 std::to_string(hi) + ": " + s);
        return v;
    }
    double real(size_t i) const {
        const std::string& s = str(i);
        double v = 0;
        // The same whole-field rule as integer, but no range is checked.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size()) fail("not a number: '" + s + "'");
        return v;
    }
    uint32_t colour(size_t i) const {
        const std::string& s = str(i);
        if (s.size() != 7 || s[0] != '#') fail("colour must be #RRGGBB: " + s);
        uint32_t v = 0;
        // Parses the six hex digits after '#', in either case, and sets alpha to 0xFF: "#FF8000"
        // becomes 0xFFFF8000.
        auto [p, ec] = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
        if (ec != std::errc() || p != s.data() + 7) fail("bad colour: " + s);
        return 0xFF000000u | v;
    }
};

// Hands a Row for each stored line to f in file order; a fault thrown through Row::fail stops the
// walk.
template <class F>
void each(const Table& t, F&& f) {
    for (const TableLine& line : t.rows) f(Row(line));
}

World load(const std::string& dir) {
    World w;
    const std::string d = dir + "/world/";

    Table terms = read_table(d + "terms.tsv");
    // The first column picks the kind, and the second is an index checked against that kind's
    // array: abilities 1..3, skills 1..9, studies 1..3, ranks 0..2. A repeated index overwrites
    // the earlier row.
    each(terms, [&](const Row& r) {
        const std::string& kind = r.str(0);
        if (kind == "ability")
            w.abilities[r.integer(1, 1, 3)] = r.str(2);
        else if (kind == "skill") {
            Skill& s = w.skills[r.integer(1, 1, 9)];
            s.name = r.str(2), s.full = r.str(3), s.ability = int(r.integer(4, 1, 3)),
            s.pose = r.str(5);
        } else if (kind == "study") {
            int i = int(r.integer(1, 1, 3));
            w.studies[i] = r.str(2);
            // Each study also fills skill slot 9+i (10..12) with ability 0 and no pose, so skills
            // 1..12 can be walked together.
            w.skills[9 + i] = Skill{r.str(2), r.str(3), 0, ""};
        } else if (kind == "rank")
            w.ranks[r.integer(1, 0, 2)] = r.str(2);
        else if (kind == "nokingdom")
            w.noKingdom = r.str(2);
        else
            r.fail("unknown kind " + kind);
    });

    Table cities = read_table(d + "cities.tsv");
    each(cities, [&](const Row& r) {
        City& c = w.cities[r.integer(0, 1, kCities)];
        // Slots start with id 0, so a nonzero id means an earlier row already took this index.
        if (c.id) r.fail("city listed twice");
        c.id = int(r.integer(0, 1, kCities));
        c.name = r.str(1);
        c.value = r.real(2);
        // Columns 4..15 (indexes 3..14) fill these twelve fields in this order, each 0..799.
        int* fields[] = {&c.x,     &c.y,     &c.flagX, &c.flagY, &c.hitX1,    &c.hitY1,
                         &c.hitX2, &c.hitY2, &c.markX, &c.markY, &c.eraMarkX, &c.eraMarkY};
        for (size_t i = 0; i < 12; ++i) *fields[i] = int(r.integer(3 + i, 0, 799));
        std::string nb = r.str(15);
        // k counts neighbours and s marks where the next item starts. An empty field leaves all
        // six at 0, and a trailing comma ends the loop without an empty item, but an empty item
        // between two commas fails from_chars.
        size_t k = 0, s = 0;
        while (s < nb.size()) {
            size_t comma = nb.find(',', s);
            std::string item =
                nb.substr(s, comma == std::string::npos ? std::string::npos : comma - s);
            // Checked before parsing, so a seventh item fails even when it is a valid city.
            if (k >= 6) r.fail("more than six neighbours");
            int v = 0;
            auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
            if (ec != std::errc() || p != item.data() + item.size() || v < 1 || v > kCities)
                r.fail("bad neighbour '" + item + "'");
            c.neighbours[k++] = v;
            if (comma == std::string::npos) break;
            s = comma + 1;
        }
    });
    // Every index 1..64 needs a row; the first gap throws with the table path rather than a line.
    for (int i = 1; i <= kCities; ++i)
        if (!w.cities[i].id)
            throw std::runtime_error(cities.file + ": city " + std::to_string(i) + " missing");

    Table owners = read_table(d + "city_owners.tsv");
    each(owners, [&](const Row& r) {
        // Column 2 (index 1) is not read; columns 3..6 give the owner in eras 1..4, with 0 for
        // none. A city with no row here keeps owner 0 in every era.
        City& c = w.cities[r.integer(0, 1, kCities)];
        for (int e = 1; e <= kEras; ++e) c.owner[e] = int(r.integer(1 + e, 0, kKingdoms));
    });

    Table kingdoms = read_table(d + "kingdoms.tsv");
    each(kingdoms, [&](const Row& r) {
        Kingdom& k = w.kingdoms[r.integer(0, 1, kKingdoms)];
        k.id = int(r.integer(0, 1, kKingdoms));
        k.name = r.str(1);
        // Columns 3..5 give the three colours, in the order Kingdom::colours keeps them.
        for (size_t i = 0; i < 3; ++i) k.colours[i] = r.colour(2 + i);
        k.design = r.str(5);
        k.emblem = r.str(6);
    });
    for (int i = 1; i <= kKingdoms; ++i)
        if (!w.kingdoms[i].id)
            throw std::runtime_error(kingdoms.file + ": kingdom " + std::to_string(i) + " missing");

    Table gesha = read_table(d + "gesha.tsv");
    each(gesha, [&](const Row& r) {
        // Indexes run up to kGeShaPictures, so rows for the picture-only GeSha are accepted here
        // and are required by the check below.
        GeSha& g = w.gesha[r.integer(0, 1, kGeShaPictures)];
        g.id = int(r.integer(0, 1, kGeShaPictures));
        g.name = r.str(1);
        g.role = int(r.integer(2, 2, 5));
        // Columns 4..6 (indexes 3..5) go to ability[1..3]; ability[0] stays 0.
        for (int i = 1; i <= 3; ++i) g.ability[i] = r.real(2 + i);
        const std::string& sk = r.str(6);
        if (sk.size() != 12 || sk.find_first_not_of("01") != std::string::npos)
            r.fail("skills must be twelve 0/1 digits");
        // Digit i of the string becomes skills[i]: "100000000001" sets skills 1 and 12.
        for (int i = 1; i <= 12; ++i) g.skills[i] = sk[i - 1] - '0';
        int* f[] = {&g.face.skin,      &g.face.hairStyle, &g.face.hairColour, &g.face.eyes,
                    &g.face.brows,     &g.face.mouth,     &g.face.dress,      &g.face.dressColour,
                    &g.face.accessory, &g.face.background};
        // Ten face values from columns 8..17, each 0..99; the portrait code takes each modulo its
        // own palette size.
        for (size_t i = 0; i < 10; ++i) *f[i] = int(r.integer(7 + i, 0, 99));
    });
    for (int i = 1; i <= kGeShaPictures; ++i)
        if (!w.gesha[i].id)
            throw std::runtime_error(gesha.file + ": GeSha " + std::to_string(i) + " missing");

    Table geo = read_table(d + "geography.tsv");
    each(geo, [&](const Row& r) {
        if (r.str(0) != "water") r.fail("unknown kind " + r.str(0));
        // Columns 2..5 are the centre x and y and the radii x and y, narrowed to float.
        w.waters.push_back(Water{r.str(1), float(r.real(2)), float(r.real(3)), float(r.real(4)),
                                 float(r.real(5))});
    });

    Table eras = read_table(d + "eras.tsv");
    each(eras, [&](const Row& r) {
        Era& e = w.eras[r.integer(0, 1, kEras)];
        e.id = int(r.integer(0, 1, kEras));
        e.year = int(r.integer(1, 1, 9999));
        e.month = int(r.integer(2, 1, 12));
        e.title = r.str(3);
        // Column 5 names a text file relative to the world directory; its contents, with trailing
        // blanks stripped, become the story.
        e.story = read_text(d + r.str(4));
    });
    for (int e = 1; e <= kEras; ++e) {
        if (!w.eras[e].id)
            throw std::runtime_error(eras.file + ": era " + std::to_string(e) + " missing");
        std::string n = std::to_string(e);
        // The per-era file names carry the era number: era 2 reads kingdoms_time_2.tsv and
        // gesha_time_2.tsv.
        Table ke = read_table(d + "kingdoms_time_" + n + ".tsv");
        each(ke, [&](const Row& r) {
            // Column 2 (index 1) is skipped. A kingdom with no row keeps alive false and zero
            // fields, and ally 0 means none.
            KingdomEra& k = w.eras[e].kingdoms[r.integer(0, 1, kKingdoms)];
            k.alive = r.integer(2, 0, 1) == 1;
            k.king = int(r.integer(3, 1, kGeSha));
            k.money = r.real(4);
            k.ally = int(r.integer(5, 0, kKingdoms));
            k.allyUntilYear = r.real(6);
            k.allyUntilMonth = r.real(7);
        });
        Table ge = read_table(d + "gesha_time_" + n + ".tsv");
        each(ge, [&](const Row& r) {
            // Only ids 1..108 are accepted here, so picture-only GeSha never get era rows; present
            // records that a row was seen, for the check below.
            GeShaEra& g = w.gesha[r.integer(0, 1, kGeSha)].era[e];
            g.present = true;
            g.name = r.str(1);
            g.age = int(r.integer(2, 0, 200));
            g.kingdom = int(r.integer(3, 0, kKingdoms));
            g.rank = int(r.integer(4, 0, 2));
            g.city = int(r.integer(5, 1, kCities));
            g.loyalty = int(r.integer(6, 0, 100));
            g.hp = int(r.integer(7, 0, 100));
            g.fatigue = int(r.integer(8, 0, 100));
            g.met = int(r.integer(9, 0, 1));
        });
        // Every GeSha 1..108 needs a row in every era; the message names the era file but no line.
        for (int g = 1; g <= kGeSha; ++g)
            if (!w.gesha[g].era[e].present)
                throw std::runtime_error(ge.file + ": GeSha " + std::to_string(g) + " missing");
    }
    return w;
}

}  // namespace

// Unlike world(), each call reads every table again and returns a separate World.
World load_world(const std::string& tablesDir) { return load(tablesDir); }

const World& world(const std::string& tablesDir) {
    static std::mutex lock;
    // Keyed by the directory string as given, so two spellings of one directory load twice. Each
    // World sits behind a unique_ptr in map nodes that never move, so the returned references stay
    // valid.
    static std::map<std::string, std::unique_ptr<World>> cache;
    // The lock is held during the load, so concurrent callers wait instead of loading twice.
    std::lock_guard guard(lock);
    auto& slot = cache[tablesDir];
    // If load throws, the slot stays empty and the next call tries again.
    if (!slot) slot = std::make_unique<World>(load(tablesDir));
    return *slot;
}

}  // namespace content

// Writes every picture of the screens half of the game folder.
#include <sstream>
#include <stdexcept>

#include "content/screens.h"
#include "content/tables.h"
#include "content/world.h"

namespace content {

namespace screens {

// Keeps the names before reading any line, because expand reads names_ for each bracketed
// reference. Each table line is split at its first '=' only, so the text itself may contain '='. A
// repeated key replaces the earlier one in map_.
void Words::load(const std::string& tablesDir, const Names& names) {
    names_ = names;
    for (const TableLine& line : read_table_lines(tablesDir + "/ui/words.txt")) {
        std::string_view t = line.text;
        size_t eq = t.find('=');
        if (eq == std::string::npos) line.fail("expected key = text");
        // Text is expanded here, once at load time, so get always hands back finished strings with
        // references already replaced.
        map_[trim(t.substr(0, eq))] = expand(trim(t.substr(eq + 1)));
    }
}

// Lookups never insert: an unknown key throws a runtime_error naming the key, rather than yielding
// an empty string.
const std::string& Words::get(std::string_view key) const {
    auto it = map_.find(key);
    if (it == map_.end()) {
        throw std::runtime_error("ui/words.txt has no '" + std::string(key) + "'");
    }
    return it->second;
}

// Scans left to right, replacing each "[kind n]" with the matching entry of names_ and copying
// every other character unchanged. For example, "Learn [skill 3]" becomes "Learn " followed by
// names_.skill[3], while "[skill 13]" is out of range and stays in the output as typed.
std::string Words::expand(std::string_view text) const {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            size_t close = text.find(']', i);
            if (close != std::string_view::npos) {
                // The bracket's inside is read as a word and then an integer, so "years 4" gives
                // kind "years" and n 4. When no integer follows, the extraction fails and the
                // reference is left alone.
                std::istringstream ref(std::string(text.substr(i + 1, close - i - 1)));
                std::string kind;
                int n = 0;
                if (ref >> kind >> n) {
                    const std::string* found = nullptr;
                    // Indices are 1-based and each kind has its own upper bound. Slot 0 of each
                    // names_ array is never read here.
                    if (kind == "ability" && n >= 1 && n <= 3)
                        found = &names_.ability[n];
                    else if (kind == "skill" && n >= 1 && n <= 12)
                        found = &names_.skill[n];
                    else if (kind == "skillfull" && n >= 1 && n <= 12)
                        found = &names_.skillFull[n];
                    else if (kind == "study" && n >= 1 && n <= 3)
                        found = &names_.study[n];
                    else if (kind == "era" && n >= 1 && n <= 4)
                        found = &names_.era[n];
                    else if (kind == "years" && n >= 1 && n <= 4)
                        found = &names_.eraYears[n];
                    if (found) {
                        out += *found;
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Reached for an unrecognised or unclosed bracket too. Only the '[' is copied, and
        // scanning resumes right after it, so the rest of the text is still expanded.
        out += text[i++];
    }
    return out;
}

// Copies the display names out of the world tables, using the same 1-based indices that expand
// accepts.
static Names load_names(const Context& ctx) {
    const World& wd = world(ctx.tables);
    Names n;
    for (int i = 1; i <= 3; ++i) {
        n.ability[i] = wd.abilities[size_t(i)];
        n.study[i] = wd.studies[size_t(i)];
    }
    for (int i = 1; i <= 12; ++i) {
        n.skill[i] = wd.skills[size_t(i)].name;
        // A skill with an empty full name falls back to its short name, so "[skillfull n]" never
        // expands to nothing.
        n.skillFull[i] = wd.skills[size_t(i)].full.empty() ? n.skill[i] : wd.skills[size_t(i)].full;
    }
    for (int e = 1; e <= 4; ++e) {
        n.era[e] = wd.eras[size_t(e)].title;
        // The era's year number is stored as decimal text, so a year of 300 becomes "300".
        n.eraYears[e] = std::to_string(wd.eras[size_t(e)].year);
    }
    // Colours are pushed in kingdom order, so element 0 holds kingdom 1.
    for (int k = 1; k <= kKingdoms; ++k) n.kingdomColours.push_back(wd.kingdoms[size_t(k)].colours);
    n.reach = name_reach(wd);
    return n;
}

}  // namespace screens

void generate_screens(const Context& ctx) {
    using namespace screens;
    Words words;
    // load_names runs before load, which is why every bracketed reference in the word table can
    // already be resolved.
    words.load(ctx.tables, load_names(ctx));

    Pictures pics;
    add_ending(pics, words);  // the widest picture first: it takes longest
    add_ingame(pics, words);
    add_lists(pics, words);
    add_start(pics, words);
    add_war(pics, words);
    add_talk(pics, words, ctx.tables);

    // The queued entries keep pointers and references to words, so words must stay alive until
    // write_pictures returns. As a local of this function, it does.
    write_pictures(ctx.root, pics);
}

}  // namespace content

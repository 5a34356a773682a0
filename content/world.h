// The world of Tolvaranth as the content generator reads it from content/tables/world:
// cities, kingdoms, GeSha, the four eras and the names of abilities, skills, studies and ranks.
// Every table is indexed from 1 like the game's own (index 0 unused) unless noted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

constexpr int kCities = 64;
constexpr int kKingdoms = 30;
constexpr int kGeSha = 108;          // GeSha in the data files
constexpr int kGeShaPictures = 110;  // name pictures and faces (109, 110 are never drawn)
constexpr int kEras = 4;

struct City {
    int id = 0;
    std::string name;
    double value = 0;
    int x = 0, y = 0;  // screen position of the town on the big map
    int flagX = 0, flagY = 0;
    int hitX1 = 0, hitY1 = 0, hitX2 = 0, hitY2 = 0;
    int markX = 0, markY = 0;
    int eraMarkX = 0, eraMarkY = 0;
    std::array<int, 6> neighbours{};     // 0 = none
    std::array<int, kEras + 1> owner{};  // owner per era 1..4 (0 none)
};

struct Kingdom {
    int id = 0;
    std::string name;
    std::array<uint32_t, 3> colours{};  // main, second, emblem colour (0xAARRGGBB)
    std::string design;                 // flag field layout, see flags in world_pictures.cpp
    std::string emblem;                 // flag emblem
};

struct KingdomEra {
    bool alive = false;
    int king = 0;
    double money = 0;
    int ally = 0;
    double allyUntilYear = 0, allyUntilMonth = 0;
};

struct GeShaEra {
    bool present = false;  // the GeSha has a row in this era (1..108 always do)
    std::string name;
    int age = 0, kingdom = 0, rank = 0, city = 0, loyalty = 0, hp = 0, fatigue = 0, met = 0;
};

struct Face {
    int skin = 0, hairStyle = 0, hairColour = 0, eyes = 0, brows = 0, mouth = 0;
    int dress = 0, dressColour = 0, accessory = 0, background = 0;
};

struct GeSha {
    int id = 0;
    std::string name;                 // usual name; an era may give another one (GeShaEra::name)
    int role = 2;                     // 2..5
    std::array<double, 4> ability{};  // 1..3
    std::array<int, 13> skills{};     // 1..12
    Face face;
    std::array<GeShaEra, kEras + 1> era{};
    const std::string& name_in(int e) const {
        return e >= 1 && e <= kEras && !era[e].name.empty() ? era[e].name : name;
    }
};

struct Era {
    int id = 0, year = 0, month = 0;
    std::string title;  // short era name for the era buttons
    std::string story;  // story text; paragraphs split by blank lines
    std::array<KingdomEra, kKingdoms + 1> kingdoms{};
};

struct Skill {
    std::string name;  // short, fits 35 px: skill pictures, buttons, labels, in-text
    std::string full;  // longer wording for dialogs and headings
    int ability = 0;   // 1..3 for contest skills, 0 for studies
    std::string pose;  // Cry, Angry, Laugh, Sing or Dance (contest skills)
};

struct Water {  // open water carved from the land, an ellipse in big-map screen pixels
    std::string name;
    float cx = 0, cy = 0, rx = 0, ry = 0;
};

struct World {
    std::array<City, kCities + 1> cities{};
    std::array<Kingdom, kKingdoms + 1> kingdoms{};
    std::array<GeSha, kGeShaPictures + 1> gesha{};
    std::array<Era, kEras + 1> eras{};
    std::array<std::string, 4> abilities{};  // 1..3: short names ("Drama"-like)
    std::array<Skill, 13> skills{};          // 1..9 contest skills, 10..12 the studies
    std::array<std::string, 4> studies{};    // 1..3: study names (same as skills 10..12)
    std::array<std::string, 3> ranks{};      // 0 free, 1 king, 2 retainer
    std::string noKingdom;                   // label for GeSha of no kingdom
    std::vector<Water> waters;
};

// Reads every table under `tablesDir`/world; throws std::runtime_error naming the file and line
// of the first fault.
World load_world(const std::string& tablesDir);

// The same world, read once per process (thread-safe).
const World& world(const std::string& tablesDir);

}  // namespace content

// The screens half of the content generator: one look (dark lacquer, gold trim, cream ink)
// shared by every window, button, dialog and message.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/canvas.h"
#include "content/generate.h"
#include "content/world_parts.h"

namespace content::screens {

// ---- Palette -------------------------------------------------------------------------------
inline constexpr uint32_t kLacquerDeep = rgb(22, 13, 24);
inline constexpr uint32_t kLacquer = rgb(46, 24, 40);
inline constexpr uint32_t kLacquerHi = rgb(78, 40, 60);
inline constexpr uint32_t kInset = rgb(16, 10, 18);  // where white and pink numbers go
inline constexpr uint32_t kInsetStripe = rgb(26, 16, 28);
inline constexpr uint32_t kGold = rgb(208, 164, 84);
inline constexpr uint32_t kGoldHi = rgb(250, 224, 150);
inline constexpr uint32_t kGoldLo = rgb(118, 80, 36);
inline constexpr uint32_t kInk = rgb(244, 230, 202);     // body text on lacquer
inline constexpr uint32_t kInkDim = rgb(190, 170, 140);  // headings and captions
inline constexpr uint32_t kVermilion = rgb(168, 46, 38);
inline constexpr uint32_t kVermilionHi = rgb(214, 88, 62);
inline constexpr uint32_t kJade = rgb(52, 118, 100);
inline constexpr uint32_t kJadeHi = rgb(104, 176, 150);
inline constexpr uint32_t kParchment = rgb(232, 214, 172);
inline constexpr uint32_t kShadow = argb(150, 0, 0, 0);

// ---- Names from the world tables and the words of the screens -------------------------------
struct Names {
    std::string ability[4];  // 1-3
    std::string skill[13];   // 1-9 contest skills, 10-12 the three studies' skills (short)
    std::string skillFull[13];
    std::string study[4];  // 1-3: what commands 7, 8 and 9 study
    std::string era[5];    // 1-4
    std::string eraYears[5];
    std::vector<std::array<uint32_t, 3>> kingdomColours;  // 1-30 at [0-29]: main, second, emblem
    NameReach reach;  // the widest printed names, so words can stand clear of them
};

// The words of the screens (content/tables/ui/words.txt) with [ability n], [skill n],
// [study n] and [era n] replaced by the world's names.
class Words {
public:
    void load(const std::string& tablesDir, const Names& names);
    const std::string& get(std::string_view key) const;  // aborts on a missing key
    const Names& names() const { return names_; }
    std::string expand(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> map_;
    Names names_;
};

// ---- Drawing helpers -----------------------------------------------------------------------
// Text styles of the screens.
TextStyle ink(float size, Font font = Font::Sans);
TextStyle gold(float size, Font font = Font::SerifBold);
TextStyle caption(float size);  // column headings and small labels

// A lacquer panel over x1..x2, y1..y2 (inclusive) with a gold trim; `corner` rounds it.
void panel(Image& img, int x1, int y1, int x2, int y2, float corner = 6.0f, bool opaque = true);
// The gold double frame of a 64x80 face well whose face the game draws at (x, y).
void face_frame(Image& img, int x, int y);
// A cord sagging from (x1, y) to (x2, y) by `sag` at its middle, drawn in 40 pieces.
void sagging_cord(Image& img, float x1, float x2, float y, float sag, uint32_t colour);
// A darker recessed field (list rows, number areas) with a thin gold-brown rim.
void inset(Image& img, int x1, int y1, int x2, int y2);
// A small button face over x1..x2, y1..y2 with a centred label.
enum class ButtonLook { Plain, Confirm, Cancel, Pressed };
void button(Image& img, int x1, int y1, int x2, int y2, std::string_view label,
            ButtonLook look = ButtonLook::Plain);
// A title on a panel: gold serif, left at x, top at y, fitted into maxWidth.
void title(Image& img, int x, int y, std::string_view text, int maxWidth, float size = 15.0f);
// Text fitted into maxWidth: draws at the largest size <= st.size that fits.
int fitted(Image& img, int x, int y, std::string_view text, TextStyle st, int maxWidth,
           int align = 0, float minSize = 7.0f);
// Small gold diamond ornament centred at (cx, cy).
void diamond(Image& img, float cx, float cy, float r, uint32_t c);
// Fills the whole image with an opaque lacquer texture (grain and faint clouds).
void lacquer_texture(Image& img, uint32_t seed, uint32_t base = kLacquerDeep);
// Scenery shared by the title, the start background, the stage and the closing picture.
void sky(Image& img, int y1, int y2, uint32_t top, uint32_t bottom, int stars, uint32_t seed);
// Fills everything below a noisy skyline around baseY (amplitude amp, feature width scale).
void ridge(Image& img, float baseY, float amp, float scale, uint32_t colour, uint32_t seed,
           float peaky = 0.0f);
void moon(Image& img, float cx, float cy, float r);
// A castle silhouette standing on baseY, `s` its scale (1 = about 120 px wide).
void castle(Image& img, float cx, float baseY, float s, uint32_t colour, uint32_t windows,
            uint32_t seed);
// A paper lantern hanging at (cx, cy), `s` its radius.
void lantern(Image& img, float cx, float cy, float s, uint32_t colour);
// A burst of fireworks at (cx, cy).
void firework(Image& img, float cx, float cy, float r, uint32_t colour, uint32_t seed);

// A deterministic pseudo-random sequence for scene layouts.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t next();
    float uniform();  // [0,1)
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int pick(int a, int b);  // a..b inclusive
};

// ---- Lines with printed pieces ---------------------------------------------------------------
// A line may hold slots where the game prints over the picture: {name@X} a GeSha name,
// {kingdom@X}, {city@X}, {skill@X}, {num@X:N} a number of at most N characters (leading blank
// included); X is inside the picture. Words before a slot end a space short of it (a sign
// written against a number, as in "+{num@X:N}", comes closer); words after the last slot follow
// the widest name that may stand there; whatever stands between two numbers is centred between
// them.
// Largest size <= st.size at which every line fits between left and right; throws if none >=
// minSize.
float fit_slot_lines(const std::vector<std::string>& lines, TextStyle st, int left, int right,
                     const NameReach& reach, const std::string& where, float minSize = 8.0f);
// Draws one line whose slots' tops are at y (our words share the printed pieces' baseline).
// A line without slots is drawn at left (align 0) or centred between left and right (align 1).
void slot_line(Image& img, int y, std::string_view text, const TextStyle& st, int left, int right,
               int align, const NameReach& reach, const std::string& where);

// ---- The parts ------------------------------------------------------------------------------
void add_ingame(Pictures& out, const Words& w);  // background, panel, buttons, menus, questions
void add_lists(Pictures& out, const Words& w);   // list windows, bars, card, slot windows
void add_start(Pictures& out, const Words& w);   // title, start menu, era choice
void add_war(Pictures& out, const Words& w);     // war screen, poses, action bar
void add_talk(Pictures& out, const Words& w, const std::string& tablesDir);  // dialogs, messages
void add_ending(Pictures& out, const Words& w);  // the wide closing picture

}  // namespace content::screens

// Procedural portraits of the GeSha (64x80), drawn three times larger and scaled down.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/world_parts.h"

namespace content {

namespace {

// Portrait size in portrait units, and the factor by which the canvas is drawn larger before it is
// shrunk.
constexpr int kW = 64, kH = 80, kS = 3;
using Pts = std::vector<std::pair<float, float>>;

// The palettes are indexed by Face fields modulo their lengths, so any stored 0..99 picks an
// entry: skin 7 gives kSkin[1] and hair colour 12 gives kHair[3].
const uint32_t kSkin[6] = {rgb(252, 226, 212), rgb(244, 208, 180), rgb(230, 186, 150),
                           rgb(204, 156, 112), rgb(170, 118, 80),  rgb(118, 78, 54)};
// clang-format off
const uint32_t kHair[9] = {rgb(30, 26, 30),   rgb(70, 44, 30),    rgb(120, 68, 36),
                           rgb(150, 58, 40),  rgb(196, 96, 44),   rgb(226, 190, 110),
                           rgb(232, 226, 210), rgb(150, 170, 200), rgb(110, 60, 110)};
// clang-format on
const uint32_t kEyes[6] = {rgb(96, 58, 30),   rgb(140, 110, 50),  rgb(60, 130, 80),
                           rgb(60, 110, 180), rgb(120, 130, 140), rgb(130, 80, 170)};
// clang-format off
const uint32_t kDress[10] = {rgb(176, 40, 56),  rgb(40, 80, 160),  rgb(40, 120, 90),  rgb(120, 50, 140),
                             rgb(220, 160, 50), rgb(30, 30, 40),   rgb(230, 230, 236), rgb(200, 90, 130),
                             rgb(60, 140, 170), rgb(150, 80, 40)};
// clang-format on
const uint32_t kBack[8][2] = {
    {rgb(120, 90, 140), rgb(50, 30, 70)},   {rgb(80, 120, 160), rgb(24, 40, 80)},
    {rgb(150, 130, 80), rgb(70, 50, 30)},   {rgb(90, 140, 100), rgb(30, 60, 40)},
    {rgb(170, 90, 80), rgb(70, 30, 30)},    {rgb(110, 110, 120), rgb(40, 40, 50)},
    {rgb(200, 160, 120), rgb(110, 70, 50)}, {rgb(70, 100, 120), rgb(20, 30, 40)}};

// Scales R, G and B by f with rounding and clamps each to 0..255, keeping alpha: a channel of 200
// becomes 250 by 1.25, and 255 by 1.35 after clamping 270.
uint32_t shade(uint32_t c, float f) {
    auto ch = [&](int s) {
        return uint32_t(std::clamp(int(std::lround(float((c >> s) & 255) * f)), 0, 255)) << s;
    };
    return (c & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}
// Replaces the alpha byte with a and keeps the colour.
uint32_t alpha(uint32_t c, int a) { return (uint32_t(a) << 24) | (c & 0xFFFFFF); }

// Everything one portrait needs: the stored face plus the era overrides set by face_image.
struct Look {
    Face f;
    bool child = false;  // smaller, rounder face
    int crown = 0;       // 0 none, 1 circlet, 2 crown
    bool hood = false;   // a traveller's hood
    float mood = 0;      // extra smile
};

// Each kBack entry gives the top and bottom colours of a vertical gradient over the whole canvas.
void background(Pen& p, const Look& l, uint32_t seed) {
    const uint32_t* b = kBack[l.f.background % 8];
    gradient_v(p.canvas(), 0, 0, p.canvas().w - 1, p.canvas().h - 1, b[0], b[1]);
    // A soft glow behind the head and a faint pattern that differs per portrait.
    for (int i = 0; i < 8; ++i)
        p.ellipse(32, 34, 34.0f - i * 3.2f, 34.0f - i * 3.2f, argb(9, 255, 255, 240));
    for (int i = 0; i < 14; ++i) {
        // Fourteen faint spots whose place and size come from noise2 at fixed points with this
        // portrait's seed, scaled by the 64x80 portrait size.
        float x = noise2(float(i), 1.5f, seed) * 64, y = noise2(float(i), 7.5f, seed) * 80;
        p.ellipse(x, y, 1.2f + 2.0f * noise2(float(i), 3.3f, seed),
                  1.2f + 2.0f * noise2(float(i), 3.3f, seed), argb(36, 255, 255, 255));
    }
}

// Hair behind the head: styles 0, 1, 3, 4 and 6 add a back shape, while styles 2, 5 and 7 get only
// the round mass. A child's head centre sits 4 units lower.
void hair_back(Pen& p, const Look& l, uint32_t hc) {
    int s = l.f.hairStyle % 8;
    float cy = l.child ? 38 : 34;
    if (s == 0 || s == 3) {  // long hair falling to the shoulders
        p.poly({{15, cy - 6}, {49, cy - 6}, {53, 70}, {46, 76}, {18, 76}, {11, 70}}, hc);
        if (s == 3)
            for (int i = 0; i < 4; ++i)
                p.ellipse(13 + i * 0.0f, 52 + i * 6.0f, 4.5f, 4.0f, hc),
                    p.ellipse(51, 52 + i * 6.0f, 4.5f, 4.0f, hc);
    } else if (s == 4) {  // twin tails
        p.poly({{14, cy}, {8, 50}, {10, 70}, {17, 56}}, hc);
        p.poly({{50, cy}, {56, 50}, {54, 70}, {47, 56}}, hc);
    } else if (s == 6) {  // side ponytail
        p.poly({{46, cy - 4}, {56, 44}, {54, 66}, {47, 58}, {44, 44}}, hc);
    } else if (s == 1) {
        p.poly({{15, cy - 6}, {49, cy - 6}, {51, 52}, {13, 52}}, hc);
    }
    // Drawn for every style; the face drawn later covers its middle.
    p.ellipse(32, cy - 4, 19, 20, hc);
}

// Drawn after the back hair, so the neck and dress lie over it; top is the shoulder line, 4 units
// lower for a child.
void body(Pen& p, const Look& l, uint32_t skin) {
    uint32_t dc = kDress[l.f.dressColour % 10];
    float top = l.child ? 66 : 62;
    // Neck and shoulders.
    p.poly({{27, 48}, {37, 48}, {38, top + 2}, {26, top + 2}}, skin);
    p.poly({{27, 52}, {37, 52}, {37, 56}, {27, 58}}, alpha(shade(skin, 0.8f), 160));
    // A large skin ellipse centred below the canvas for the shoulders; the dress shapes cover most
    // of it, leaving the most bare for the off-the-shoulder cut.
    p.ellipse(32, top + 24, 32, 22, skin);
    // dress % 6 picks the cut; 5 falls to the shawl.
    int d = l.f.dress % 6;
    uint32_t dark = shade(dc, 0.7f), light = shade(dc, 1.25f);
    switch (d) {
        case 0:  // V neck
            p.poly({{0, top + 2},
                    {22, top - 1},
                    {32, top + 12},
                    {42, top - 1},
                    {64, top + 2},
                    {64, 80},
                    {0, 80}},
                   dc);
            p.stroke(22, top - 1, 32, top + 12, 1.0f, light);
            p.stroke(42, top - 1, 32, top + 12, 1.0f, light);
            break;
        case 1:  // high collar
            p.poly({{0, top + 4},
                    {24, top - 3},
                    {26, 56},
                    {38, 56},
                    {40, top - 3},
                    {64, top + 4},
                    {64, 80},
                    {0, 80}},
                   dc);
            p.stroke(26, 57, 38, 57, 1.2f, light);
            break;
        case 2:  // off the shoulders
            p.poly({{2, top + 9}, {62, top + 9}, {64, 80}, {0, 80}}, dc);
            p.stroke(2, top + 9, 62, top + 9, 1.2f, light);
            break;
        case 3:  // wrapped robe
            p.poly({{0, top + 2}, {24, top - 1}, {40, 80}, {0, 80}}, dc);
            // A second, darker panel crosses the first to make the wrap.
            p.poly({{64, top + 2}, {40, top - 1}, {26, 80}, {64, 80}}, dark);
            p.stroke(40, top - 1, 27, 80, 1.4f, light);
            break;
        case 4:  // ruff collar
            p.poly({{0, top + 3}, {64, top + 3}, {64, 80}, {0, 80}}, dc);
            for (int i = 0; i < 7; ++i)
                p.ellipse(20 + i * 4.0f, top + 1, 3.2f, 2.6f, rgb(246, 244, 236));
            break;
        default:  // shawl
            p.poly({{0, top + 2}, {32, top + 8}, {64, top + 2}, {64, 80}, {0, 80}}, dc);
            p.poly({{6, top + 4}, {32, top + 14}, {58, top + 4}, {50, 80}, {14, 80}}, dark);
            break;
    }
}

// k shrinks a child's face by 8 percent; a second, round ellipse lower down forms the jaw and
// chin.
void head(Pen& p, const Look& l, uint32_t skin) {
    float cy = l.child ? 38 : 34, k = l.child ? 0.92f : 1.0f;
    uint32_t dark = shade(skin, 0.86f);
    p.ellipse(18.6f, cy + 5, 2.0f, 3.3f, dark);  // ears
    p.ellipse(45.4f, cy + 5, 2.0f, 3.3f, dark);
    p.ellipse(32, cy, 14 * k, 15.5f * k, skin);
    p.ellipse(32, cy + 8 * k, 11.5f * k, 11.5f * k, skin);        // jaw and chin
    p.ellipse(24, cy + 11, 3.6f, 2.2f, argb(60, 240, 110, 120));  // cheeks
    p.ellipse(40, cy + 11, 3.6f, 2.2f, argb(60, 240, 110, 120));
}

void features(Pen& p, const Look& l, uint32_t skin) {
    float cy = l.child ? 38 : 34;
    // er enlarges a child's eyes by 18 percent. Each eye is drawn as white, iris, pupil and
    // highlight, then lid and lash, each over the last.
    float ey = cy + 4, er = l.child ? 1.18f : 1.0f;
    uint32_t iris = kEyes[l.f.eyes % 6], ink = rgb(40, 26, 24);
    for (float ex : {26.0f, 38.0f}) {
        p.ellipse(ex, ey, 3.7f * er, 2.4f * er, rgb(250, 250, 250));
        p.ellipse(ex, ey + 0.2f, 2.1f * er, 2.2f * er, iris);
        p.ellipse(ex, ey + 0.2f, 1.0f * er, 1.1f * er, rgb(20, 14, 14));
        p.ellipse(ex + 0.8f, ey - 0.6f, 0.55f, 0.55f, rgb(255, 255, 255));
        p.arc(ex, ey + 0.8f, 3.9f * er, 3.1f * er, 3.5f, 5.95f, 0.9f, ink);  // upper lid
        // side is -1 for the left eye and +1 for the right, so the lashes and brow ends point
        // outward.
        float side = ex < 32 ? -1.0f : 1.0f;
        p.stroke(ex + side * 3.6f * er, ey - 1.0f, ex + side * 4.6f * er, ey - 2.0f, 0.7f,
                 ink);  // lash
    }
    // Brows.
    int b = l.f.brows % 4;
    float by = ey - 5.2f;
    // The brows take the hair colour darkened to 80 percent.
    uint32_t bc = shade(kHair[l.f.hairColour % 9], 0.8f);
    for (float ex : {26.0f, 38.0f}) {
        float side = ex < 32 ? -1.0f : 1.0f;
        float inner = ex - side * 2.8f, outer = ex + side * 3.2f;
        // With y growing downward, brow style 1 lowers the outer end and lifts the inner one,
        // style 2 does the reverse, style 3 raises the middle point by 0.6, and style 0 stays
        // level.
        float lift = b == 1 ? 1.0f : b == 2 ? -0.6f : 0.0f;
        p.stroke(inner, by + 0.2f - lift * 0.5f, ex, by - 0.8f - (b == 3 ? 0.6f : 0), 0.9f, bc);
        p.stroke(ex, by - 0.8f - (b == 3 ? 0.6f : 0), outer, by + 0.4f + lift, 0.8f, bc);
    }
    // Nose.
    p.stroke(32.5f, ey + 2.5f, 31.6f, ey + 6.6f, 0.7f, alpha(shade(skin, 0.7f), 200));
    p.ellipse(32.4f, ey + 7.1f, 1.3f, 0.6f, alpha(shade(skin, 0.75f), 160));
    // Mouth.
    float my = ey + 11.0f;
    int m = l.f.mouth % 5;
    uint32_t lip = rgb(196, 84, 92), lipDark = rgb(120, 40, 50);
    // The smile grows with the mouth style (0 gives 1.0, 2 gives 1.4, 3 gives 0.6, 1 and 4 give
    // 0.2) plus mood: mouth 0 with mood 1.0 reaches 2.0.
    float smile = (m == 0 ? 1.0f : m == 2 ? 1.4f : m == 3 ? 0.6f : 0.2f) + l.mood;
    // An open smile with teeth is drawn for mouth 2 or for mood above 0.8, so a happy era
    // overrides the stored mouth; otherwise mouth 4 is a small round mouth and the rest a curve
    // with a lower lip.
    if (m == 2 || l.mood > 0.8f) {
        p.poly({{27.5f, my}, {36.5f, my}, {34.5f, my + 2.6f + smile}, {29.5f, my + 2.6f + smile}},
               lipDark);
        p.poly({{28.5f, my + 0.2f}, {35.5f, my + 0.2f}, {35, my + 1.0f}, {29, my + 1.0f}},
               rgb(250, 250, 246));
    } else if (m == 4) {
        p.ellipse(32, my + 0.8f, 2.4f, 1.5f, lip);
    } else {
        float tilt = m == 3 ? 0.8f : 0.0f;
        p.arc(32, my - smile * 1.2f + tilt * 0.3f, 4.2f, 1.2f + smile, 0.35f, 2.8f, 0.9f, lipDark);
        p.ellipse(32, my + 1.6f + smile * 0.4f, 1.8f, 0.7f, alpha(lip, 170));
    }
}

// Drawn after the features so the fringe covers the top of the brows. When set, the hood is drawn
// first, under the fringe, in the dress colour darkened to 75 percent.
void hair_front(Pen& p, const Look& l, uint32_t hc) {
    int s = l.f.hairStyle % 8;
    float cy = l.child ? 38 : 34;
    uint32_t hi = shade(hc, 1.35f), lo = shade(hc, 0.78f);
    float top = cy - 17;
    if (l.hood) {
        uint32_t cloth = kDress[l.f.dressColour % 10];
        p.poly({{12, cy + 24},
                {10, cy - 6},
                {20, top - 6},
                {44, top - 6},
                {54, cy - 6},
                {52, cy + 24},
                {46, cy + 26},
                {46, cy - 4},
                {40, top + 2},
                {24, top + 2},
                {18, cy - 4},
                {18, cy + 26}},
               shade(cloth, 0.75f));
    }
    // Styles group as follows: 0, 1 and 3 are a side-parted fringe with side locks; 2 and 7 are
    // hair up; 4 and 5 are straight bangs; 6 is swept to one side.
    switch (s) {
        case 0:
        case 3:
        case 1:  // fringe parted at the side
            p.poly({{17, cy - 2},
                    {18, top + 4},
                    {32, top - 1},
                    {47, top + 4},
                    {47, cy - 2},
                    {42, cy - 9},
                    {34, cy - 8},
                    {28, cy - 10},
                    {22, cy - 6}},
                   hc);
            p.poly({{17, cy - 2}, {15, cy + 14}, {19, cy + 8}, {20, cy - 4}}, hc);
            p.poly({{47, cy - 2}, {49, cy + 14}, {45, cy + 8}, {44, cy - 4}}, hc);
            break;
        case 2:
        case 7:  // hair up: swept back with a bun or braided crown
            p.poly({{17, cy},
                    {18, top + 3},
                    {32, top - 1},
                    {46, top + 3},
                    {47, cy},
                    {42, cy - 8},
                    {32, cy - 11},
                    {22, cy - 8}},
                   hc);
            // Style 2 adds a bun with a highlight arc; style 7 adds seven braids, each lower the
            // farther it is from the middle, by |i-3|*0.9.
            if (s == 2)
                p.ellipse(32, top - 3, 7, 5.5f, hc),
                    p.arc(32, top - 3, 5, 3.5f, 3.4f, 6.0f, 0.7f, hi);
            else
                for (int i = 0; i < 7; ++i)
                    p.ellipse(20 + i * 4.0f, top + 2 + std::fabs(i - 3.0f) * 0.9f, 2.4f, 2.0f, lo);
            break;
        case 4:
        case 5:  // straight bangs
            p.poly({{16, cy + 1},
                    {17, top + 3},
                    {32, top - 1},
                    {47, top + 3},
                    {48, cy + 1},
                    {45, cy - 7},
                    {19, cy - 7}},
                   hc);
            if (s == 5)
                p.poly({{16, cy + 1}, {15, cy + 8}, {19, cy + 4}}, hc),
                    p.poly({{48, cy + 1}, {49, cy + 8}, {45, cy + 4}}, hc);
            break;
        default:  // swept to one side
            p.poly({{17, cy + 2},
                    {17, top + 4},
                    {32, top - 1},
                    {47, top + 4},
                    {47, cy - 4},
                    {36, cy - 6},
                    {24, cy - 11}},
                   hc);
            break;
    }
    // Shine.
    p.arc(32, top + 8, 10, 6, 3.6f, 5.0f, 1.0f, alpha(hi, 180));
    p.arc(32, top + 9, 13, 8, 3.3f, 3.7f, 0.8f, alpha(lo, 160));
}

// A crown (2) or circlet (1) replaces the stored accessory; otherwise accessory % 7 picks one, and
// 0 draws nothing.
void accessory(Pen& p, const Look& l, uint32_t seed) {
    float cy = l.child ? 38 : 34, top = cy - 17;
    // The gem uses the dress palette entry three steps on, so it differs from the dress colour.
    uint32_t gold = rgb(232, 190, 70), gem = kDress[(l.f.dressColour + 3) % 10];
    if (l.crown == 2) {
        p.poly({{20, top + 2},
                {20, top - 7},
                {25, top - 2},
                {32, top - 10},
                {39, top - 2},
                {44, top - 7},
                {44, top + 2}},
               gold);
        p.ellipse(32, top - 2, 1.8f, 1.8f, rgb(190, 30, 60));
        return;
    }
    if (l.crown == 1) {
        p.arc(32, top + 8, 15, 9, 3.5f, 5.9f, 1.2f, gold);
        p.ellipse(32, top - 0.8f, 1.6f, 1.6f, rgb(80, 180, 220));
        return;
    }
    switch (l.f.accessory % 7) {
        case 1: {  // flower pin
            float fx = 44, fy = top + 5;
            for (int i = 0; i < 5; ++i) {
                float a = i * 1.2566f;  // a fifth of a turn, rounded as the faces were first drawn
                p.ellipse(fx + std::cos(a) * 2.2f, fy + std::sin(a) * 2.2f, 1.8f, 1.8f,
                          rgb(250, 236, 240));
            }
            p.ellipse(fx, fy, 1.1f, 1.1f, gold);
            break;
        }
        case 2:  // tiara
            p.arc(32, top + 7, 13, 8, 3.6f, 5.8f, 1.0f, rgb(220, 220, 230));
            p.ellipse(32, top - 0.5f, 1.3f, 1.3f, gem);
            break;
        case 3:  // earrings
            p.ellipse(17.5f, cy + 10, 1.3f, 1.8f, gold);
            p.ellipse(46.5f, cy + 10, 1.3f, 1.8f, gold);
            break;
        case 4:  // ribbon
            p.poly({{38, top + 3}, {46, top - 1}, {45, top + 6}}, gem);
            p.poly({{38, top + 3}, {43, top + 9}, {36, top + 7}}, gem);
            p.ellipse(38, top + 3, 1.4f, 1.4f, shade(gem, 0.7f));
            break;
        case 5:  // comb
            p.poly({{20, top + 5}, {27, top + 1}, {28, top + 3}, {21, top + 7}}, gold);
            break;
        case 6:  // pearl string in the hair
            for (int i = 0; i < 6; ++i)
                p.ellipse(22 + i * 4.0f, top + 4 - std::sin(i * 0.6f) * 2, 0.9f, 0.9f,
                          rgb(250, 248, 240));
            break;
        default: break;
    }
    (void)seed;
}

// The layers are drawn back to front, each over the last: background, back hair, body, head,
// features, front hair, accessory. The large canvas is then shrunk to 64x80 and given a dark outer
// frame and a faint light inner one.
Image portrait(const Look& l, uint32_t seed) {
    Pen p(kW, kH, kS);  // portrait units on a canvas three times larger
    uint32_t skin = kSkin[l.f.skin % 6], hc = kHair[l.f.hairColour % 9];
    background(p, l, seed);
    hair_back(p, l, hc);
    body(p, l, skin);
    head(p, l, skin);
    features(p, l, skin);
    hair_front(p, l, hc);
    accessory(p, l, seed);
    Image img = p.shrunk();
    frame_rect(img, 0, 0, kW - 1, kH - 1, rgb(24, 18, 16));
    frame_rect(img, 1, 1, kW - 2, kH - 2, argb(90, 255, 240, 210));
    return img;
}

}  // namespace

Image face_image(const World& w, int g, int era) {
    Look l;
    l.f = w.gesha[g].face;
    if (g == 100 && era > 0) {
        // The heir of Sarael: a child, a wanderer, a young queen, a queen at her height.
        l.child = era == 1;
        l.hood = era == 2;
        l.crown = era == 3 ? 1 : era == 4 ? 2 : 0;
        l.f.hairStyle = era == 1 ? 5 : era == 4 ? 7 : l.f.hairStyle;
        l.f.accessory = era == 1 ? 4 : 0;
        l.f.dressColour = era == 2 ? 9 : era == 4 ? 3 : l.f.dressColour;
        l.f.dress = era == 2 ? 5 : era == 4 ? 4 : l.f.dress;
        l.f.mouth = era == 2 ? 1 : 0;
        l.mood = era == 1 ? 1.0f : 0.0f;
        l.f.background = era == 4 ? 0 : l.f.background;
    }
    // The seed is g*131+era: GeSha 5 gives 655, and GeSha 100 in era 2 gives 13102.
    return portrait(l, uint32_t(g * 131 + era));
}

// Adds a picture name and a drawing function for each GeSha 1..110; the lambdas capture w by
// reference, so the World must outlive the list. GeSha 100 gets four pictures, "Face 100 1" to
// "Face 100 4", and no plain one.
void add_faces(Pictures& out, const World& w) {
    for (int g = 1; g <= kGeShaPictures; ++g) {
        if (g == 100) {  // her face changes with the eras
            for (int e = 1; e <= kEras; ++e)
                out.push_back({"Pics\\Faces\\Face 100 " + std::to_string(e),
                               [&w, e] { return face_image(w, 100, e); }});
            continue;
        }
        out.push_back(
            {"Pics\\Faces\\Face " + std::to_string(g), [&w, g] { return face_image(w, g); }});
    }
}

}  // namespace content

// Flags, text pictures (names, labels, ranks, skills, studies), seasons and era stories.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/world_parts.h"

namespace content {

namespace {

// Builds a space followed by the digits, so n(3) gives " 3". Every numbered file and folder name
// below carries that leading space, as in "Flag 3.png".
std::string n(int v) {
    std::string s(1, ' ');
    s += std::to_string(v);
    return s;
}

// Colour sets of the text pictures: 1 on dark rows, 2 picked rows and names inside texts,
// 3 a name plate drawn over any background.
const uint32_t kWhite = rgb(250, 248, 240);
// Pink marks colour set 2 in both the name pictures and the study icons. Every other set is drawn
// in white.
const uint32_t kPink = rgb(226, 132, 186);

// Sets 1 and 2 share the font, size and shadow and differ only in colour. Set 3 swaps the shadow
// for a 1.3 outline, a warm colour and size 11. Any set number other than 2 or 3 is drawn like set
// 1.
TextStyle name_style(int set) {
    TextStyle st{Font::SansCondensedBold, 11.5f, set == 2 ? kPink : kWhite};
    st.shadow = argb(150, 0, 0, 0);
    if (set == 3) {
        st.color = rgb(255, 236, 176);
        st.shadow = 0;
        st.outline = argb(235, 24, 16, 12);
        st.outlineWidth = 1.3f;
        st.size = 11.0f;
    }
    return st;
}

// The text pictures of names: their size and the width their text is shrunk to fit.
struct TextPictureSize {
    // w and h give the image size. maxWidth is the width handed to fit_size, which may be much
    // narrower than the picture (a name picture is 115 wide but its text is fitted to 64).
    int w, h, maxWidth;
};
// kNamePicture, kCityPicture and kSkillPicture are read both when drawing and when measuring in
// name_reach. A change here moves the drawn text and the reported reach together.
constexpr TextPictureSize kNamePicture{115, 15, 64}, kCityPicture{145, 15, 140},
    kKingdomPicture{65, 15, 63}, kRankPicture{35, 15, 33}, kSkillPicture{35, 15, 34};

// The style is taken by value, so the caller's style keeps its own size. Only the returned copy is
// shrunk.
TextStyle fitted_style(const std::string& text, TextStyle st, int maxWidth) {
    st.size = fit_size(text, st, maxWidth, 7.0f);
    return st;
}
// Text starts 1 px in, or 2 px when the style has an outline, so the outline is not cut off at the
// left edge.
int text_left(const TextStyle& st) { return 1 + (st.outline ? 1 : 0); }

// A transparent picture holding one line of text, left-aligned, shrunk to fit.
Image text_picture(TextPictureSize size, const std::string& text, const TextStyle& style) {
    Image img(size.w, size.h);
    TextStyle st = fitted_style(text, style, size.maxWidth);
    // Centres the text vertically and clamps to 0 when it is taller than the picture. Example:
    // height 15 and text height 11 give y 2.
    draw_text(img, text_left(st), std::max(0, (size.h - text_height(st)) / 2), text, st);
    return img;
}

// How far from the picture's left edge its text reaches.
int text_reach(TextPictureSize size, const std::string& text, const TextStyle& style) {
    // Uses the same fitting and the same left offset as text_picture. Without that, the reach
    // reported to the screens would not match the pixels drawn.
    TextStyle st = fitted_style(text, style, size.maxWidth);
    return text_left(st) + text_width(text, st);
}

// Flags are drawn four times larger and scaled down, so small emblems stay smooth.
constexpr int kFlagW = 29, kFlagH = 16, kS = 4;

// Works in the large drawing (116x64 for a flag). It fills the whole cloth with colour 0, then
// lays the design over it in colour 1; triband also uses colour 2. A design name not listed leaves
// a plain field.
void flag_field(Image& f, const Kingdom& k) {
    const int W = f.w, H = f.h;
    uint32_t a = k.colours[0], b = k.colours[1];
    fill_rect(f, 0, 0, W - 1, H - 1, a);
    const std::string& d = k.design;
    if (d == "hbands") {
        fill_rect(f, 0, H / 3, W - 1, 2 * H / 3 - 1, b);
    } else if (d == "vbands") {
        fill_rect(f, W / 3, 0, 2 * W / 3 - 1, H - 1, b);
    } else if (d == "triband") {
        fill_rect(f, 0, 0, W / 3 - 1, H - 1, b);
        fill_rect(f, 2 * W / 3, 0, W - 1, H - 1, k.colours[2]);
    } else if (d == "diagonal") {
        fill_polygon(f, {{0, float(H)}, {float(W), 0}, {float(W), float(H)}}, b);
    } else if (d == "canton") {
        fill_rect(f, 0, 0, W / 2 - 1, H / 2 - 1, b);
    } else if (d == "cross") {
        // Worked for 116x64: the vertical bar covers x 36..48 and the horizontal bar covers y
        // 25..36. The sizes are integer fractions of the cloth, so they grow with it.
        fill_rect(f, W * 5 / 16, 0, W * 5 / 16 + H / 5, H - 1, b);
        fill_rect(f, 0, H * 2 / 5, W - 1, H * 2 / 5 + H / 5 - 1, b);
    } else if (d == "saltire") {
        line(f, 0, 0, float(W), float(H), H / 5.0f, b);
        line(f, 0, float(H), float(W), 0, H / 5.0f, b);
    } else if (d == "border") {
        // The border is H/7 = 9 px wide in the large drawing, about 2 px once scaled down by 4.
        frame_rect(f, 0, 0, W - 1, H - 1, b, H / 7);
    } else if (d == "wave") {
        // Samples the wave every 2 px around 0.55 of the height, with amplitude 0.1 H and period
        // W/2. The two bottom corners are then appended so the fill covers everything below the
        // wave.
        std::vector<std::pair<float, float>> pts;
        // Two waves across the cloth; the rounded turn keeps the flags as first drawn.
        for (int x = 0; x <= W; x += 2)
            pts.push_back({float(x), H * 0.55f + std::sin(x * 6.2832f / (W / 2.0f)) * H * 0.1f});
        pts.push_back({float(W), float(H)});
        pts.push_back({0, float(H)});
        fill_polygon(f, pts, b);
    } else if (d == "chevron") {
        fill_polygon(f, {{0, 0}, {W * 0.42f, H / 2.0f}, {0, float(H)}}, b);
    } else if (d == "quarters") {
        fill_rect(f, W / 2, 0, W - 1, H / 2 - 1, b);
        fill_rect(f, 0, H / 2, W / 2 - 1, H - 1, b);
    }
}

// Weights red, green and blue 3:6:1 and divides by 10, which keeps the result within 0..255. White
// gives (765+1530+255)/10 = 255.
int luma(uint32_t c) {
    return (int((c >> 16) & 255) * 3 + int((c >> 8) & 255) * 6 + int(c & 255)) / 10;
}

// The emblem sits at the centre with radius 0.3 H (19.2 in the large drawing). A canton moves it
// to the quarter point and makes it smaller. A chevron shifts it left into the triangle.
void flag_emblem(Image& f, const Kingdom& k) {
    const std::string& e = k.emblem;
    uint32_t c = k.colours[2];
    float cx = f.w / 2.0f, cy = f.h / 2.0f, r = f.h * 0.3f;
    if (k.design == "canton") cx = f.w / 4.0f, cy = f.h / 4.0f, r = f.h * 0.17f;
    if (k.design == "chevron") cx = f.w * 0.17f;
    // The emblem must stand out from the cloth under it.
    uint32_t under = f.at(int(cx), int(cy));
    // When the emblem is within 70 luma of the cloth, the kingdom colour (0 or 1) that differs
    // more is tried instead. If that is also within 70, near-black is used on cloth brighter than
    // 128 and near-white otherwise.
    if (std::abs(luma(under) - luma(c)) < 70) {
        uint32_t alt =
            std::abs(luma(under) - luma(k.colours[0])) >= std::abs(luma(under) - luma(k.colours[1]))
                ? k.colours[0]
                : k.colours[1];
        c = std::abs(luma(under) - luma(alt)) >= 70
                ? alt
                : (luma(under) > 128 ? rgb(30, 26, 30) : rgb(246, 240, 220));
    }
    // A thin dark rim keeps light emblems visible on light fields.
    uint32_t rim = argb(140, 0, 0, 0);
    // The rim is drawn first and 2 px larger, then the emblem covers it. This leaves a ring 2 px
    // wide in the large drawing, about half a pixel after scaling.
    if (e == "circle") {
        fill_ellipse(f, cx, cy, r + 2, r + 2, rim);
        fill_ellipse(f, cx, cy, r, r, c);
    } else if (e == "star" || e == "sun") {
        std::vector<std::pair<float, float>> pts, rimPts;
        int points = e == "star" ? 5 : 8;
        // Alternates outer and inner vertices, 10 for a star and 16 for a sun. The first vertex
        // points straight up. The inner radius is 0.45 (star) or 0.62 (sun) of the outer, and the
        // outer is 1.15 r.
        for (int i = 0; i < points * 2; ++i) {
            float a = -kPi / 2 + i * kPi / points;
            float rr = (i % 2 ? (e == "star" ? 0.45f : 0.62f) : 1.0f) * r * 1.15f;
            pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
            rimPts.push_back({cx + std::cos(a) * (rr + 2), cy + std::sin(a) * (rr + 2)});
        }
        fill_polygon(f, rimPts, rim);
        fill_polygon(f, pts, c);
        // The sun's centre disc and the moon's cutting disc are both painted in colour 0, the
        // colour that first fills the cloth.
        if (e == "sun") fill_ellipse(f, cx, cy, r * 0.5f, r * 0.5f, k.colours[0]);
    } else if (e == "moon") {
        fill_ellipse(f, cx, cy, r + 2, r + 2, rim);
        fill_ellipse(f, cx, cy, r, r, c);
        fill_ellipse(f, cx + r * 0.45f, cy - r * 0.15f, r * 0.85f, r * 0.85f, k.colours[0]);
    } else if (e == "crown") {
        // The rim polygon is the same seven-point crown outline scaled by 1.2 about the centre.
        float w = r * 1.4f, h = r * 1.1f;
        std::vector<std::pair<float, float>> pts = {
            {cx - w, cy + h * 0.6f}, {cx - w, cy - h * 0.5f}, {cx - w * 0.5f, cy},    {cx, cy - h},
            {cx + w * 0.5f, cy},     {cx + w, cy - h * 0.5f}, {cx + w, cy + h * 0.6f}};
        std::vector<std::pair<float, float>> rp;
        for (auto [x, y] : pts) rp.push_back({cx + (x - cx) * 1.2f, cy + (y - cy) * 1.2f});
        fill_polygon(f, rp, rim);
        fill_polygon(f, pts, c);
    } else if (e == "tower") {
        // A body rectangle on a rim 2 px larger, with a notch at the top and a door at the bottom
        // in colour 0.
        float w = r * 0.75f, h = r * 1.2f;
        fill_rect(f, int(cx - w - 2), int(cy - h - 2), int(cx + w + 2), int(cy + h + 2), rim);
        fill_rect(f, int(cx - w), int(cy - h), int(cx + w), int(cy + h), c);
        fill_rect(f, int(cx - w * 0.3f), int(cy - h), int(cx + w * 0.3f), int(cy - h * 0.6f),
                  k.colours[0]);
        fill_rect(f, int(cx - w * 0.25f), int(cy + h * 0.3f), int(cx + w * 0.25f), int(cy + h),
                  k.colours[0]);
    } else if (e == "bird") {
        std::vector<std::pair<float, float>> pts = {{cx - r * 1.5f, cy - r * 0.6f},
                                                    {cx - r * 0.2f, cy + r * 0.1f},
                                                    {cx, cy - r * 0.2f},
                                                    {cx + r * 0.2f, cy + r * 0.1f},
                                                    {cx + r * 1.5f, cy - r * 0.6f},
                                                    {cx + r * 0.3f, cy + r * 0.8f},
                                                    {cx, cy + r * 0.6f},
                                                    {cx - r * 0.3f, cy + r * 0.8f}};
        // The bird is the one emblem drawn without a rim.
        fill_polygon(f, pts, c);
    } else if (e == "flower") {
        // Five petals of radius 0.42 r set 0.55 r from the centre. The yellow heart is fixed and
        // not taken from the kingdom's colours.
        for (int i = 0; i < 5; ++i) {
            float a = i * 2 * kPi / 5 - kPi / 2;
            fill_ellipse(f, cx + std::cos(a) * r * 0.55f, cy + std::sin(a) * r * 0.55f, r * 0.42f,
                         r * 0.42f, c);
        }
        fill_ellipse(f, cx, cy, r * 0.3f, r * 0.3f, rgb(240, 200, 60));
    }
}

}  // namespace

// Draws the flag at four times 29x16 and downscales by kS. k indexes w.kingdoms directly;
// add_flags passes 1..kKingdoms.
Image flag_image(const World& w, int k) {
    Image big(kFlagW * kS, kFlagH * kS);
    flag_field(big, w.kingdoms[k]);
    flag_emblem(big, w.kingdoms[k]);
    Image f = downscale(big, kS);
    // Cloth shading and a dark edge.
    for (int x = 0; x < kFlagW; ++x) {
        // The shading factor runs between about 0.92 and 1.02 by column, giving vertical folds.
        // Example: x 3 gives sin(1.35) ≈ 0.98, so light ≈ 1.02. Channels pushed above 255 are
        // clamped.
        float light = 0.92f + 0.1f * std::sin(x * 0.45f);
        for (int y = 0; y < kFlagH; ++y) {
            uint32_t c = f.at(x, y);
            auto ch = [&](int s) {
                return uint32_t(std::clamp(int(float((c >> s) & 255) * light), 0, 255)) << s;
            };
            // The alpha byte is kept unchanged; only the colour channels are shaded.
            f.at(x, y) = (c & 0xFF000000u) | ch(16) | ch(8) | ch(0);
        }
    }
    frame_rect(f, 0, 0, kFlagW - 1, kFlagH - 1, rgb(24, 20, 18));
    return f;
}

// Each entry pairs a path with a drawing function. The function holds w by reference, so the World
// must still exist whenever the list is drawn.
void add_flags(Pictures& out, const World& w) {
    for (int k = 1; k <= kKingdoms; ++k)
        out.push_back({"Pics\\Flags\\Flag" + n(k) + ".png", [&w, k] { return flag_image(w, k); }});
}

// Makes kEras × 3 × kGeShaPictures pictures, for example "Pics\Chars\GS-names\time 2\color 3\GS
// 14.png". Each holds that GeSha's name for the era.
void add_name_pictures(Pictures& out, const World& w) {
    for (int era = 1; era <= kEras; ++era)
        for (int set = 1; set <= 3; ++set)
            for (int g = 1; g <= kGeShaPictures; ++g)
                out.push_back({"Pics\\Chars\\GS-names\\time" + n(era) + "\\color" + n(set) +
                                   "\\GS" + n(g) + ".png",
                               [&w, era, set, g] {
                                   return text_picture(kNamePicture, w.gesha[g].name_in(era),
                                                       name_style(set));
                               }});
}

// Measures every kind with the set 2 style, which has the same font and size as set 1. Names are
// measured across all eras because a name may change between them, and each field keeps the widest
// reach found.
NameReach name_reach(const World& w) {
    NameReach r;
    const TextStyle st = name_style(2);
    for (int era = 1; era <= kEras; ++era)
        for (int g = 1; g <= kGeShaPictures; ++g)
            r.name = std::max(r.name, text_reach(kNamePicture, w.gesha[g].name_in(era), st));
    for (int k = 1; k <= kKingdoms; ++k)
        r.kingdom = std::max(r.kingdom, text_reach(kKingdomPicture, w.kingdoms[k].name, st));
    for (int i = 1; i <= kCities; ++i)
        r.city = std::max(r.city, text_reach(kCityPicture, w.cities[i].name, st));
    // Nine skills, the same range as the skill-name pictures in add_labels.
    for (int s = 1; s <= 9; ++s)
        r.skill = std::max(r.skill, text_reach(kSkillPicture, w.skills[s].name, st));
    return r;
}

namespace {

// Skill flags in lists: a filled gem for a skill held, a hollow ring for one lacking.
Image study_icon(int set, int has) {
    const uint32_t col = set == 2 ? kPink : kWhite;
    Image img(35, 15);
    if (has) {
        // A dark diamond sits behind a coloured diamond inset by 1 px, giving the gem an edge.
        fill_polygon(img, {{17.5f, 1.5f}, {24.0f, 7.5f}, {17.5f, 13.5f}, {11.0f, 7.5f}},
                     argb(160, 0, 0, 0));
        fill_polygon(img, {{17.5f, 2.5f}, {23.0f, 7.5f}, {17.5f, 12.5f}, {12.0f, 7.5f}}, col);
    } else {
        // The ring is a tinted disc with an inner disc painted exactly 0x1E1E1E. Every pixel of
        // exactly that colour is then cleared, which cuts the hole, so that colour must not occur
        // anywhere else in the icon.
        fill_ellipse(img, 17.5f, 7.5f, 3.6f, 3.6f,
                     argb(200, (col >> 16) & 255, (col >> 8) & 255, col & 255));
        fill_ellipse(img, 17.5f, 7.5f, 2.3f, 2.3f, argb(255, 30, 30, 30));
        for (auto& p : img.px)
            if ((p & 0xFFFFFF) == 0x1E1E1E) p = 0;
    }
    return img;
}

// Skill labels of the detail card: a badge per skill, tinted by its ability (studies gold).
Image skill_label(const World& w, int s) {
    // The skill's ability picks the tint. Labels 10..12 are the studies and always take tint 0,
    // gold.
    const uint32_t tint[4] = {rgb(170, 130, 40), rgb(168, 52, 70), rgb(48, 92, 168),
                              rgb(46, 130, 84)};
    Image img(37, 19);
    uint32_t base = tint[s <= 9 ? w.skills[s].ability : 0];
    // Three layers: a dark plate at y 1..17, the tinted badge 1 px inside it, then a
    // white-to-clear gloss over rows 3..8.
    fill_round_rect(img, 0, 1, 36, 17, 4.0f, rgb(16, 14, 12));
    fill_round_rect(img, 1, 2, 35, 16, 3.5f, base);
    gradient_v(img, 2, 3, 34, 8, argb(70, 255, 255, 255), argb(0, 255, 255, 255));
    TextStyle st{Font::SansCondensedBold, 10.5f, rgb(255, 250, 236)};
    st.shadow = argb(160, 0, 0, 0);
    st.size = fit_size(w.skills[s].name, st, 32, 7.0f);
    // x 18 is the middle of the 37-wide badge. The text is fitted to 32 px, leaving the edges of
    // the badge clear.
    draw_text(img, 18, (19 - text_height(st)) / 2, w.skills[s].name, st, 1);
    return img;
}

// City labels beside the pointer: a dark plate readable over the map.
Image city_label(const World& w, int i) {
    Image img(148, 19);
    TextStyle st{Font::SansBold, 11.0f, rgb(255, 244, 214)};
    st.size = fit_size(w.cities[i].name, st, 130, 7.0f);
    int tw = text_width(w.cities[i].name, st);
    // The plate spans the text plus 8 px on each side around x 74, clamped to 0..147. Example: tw
    // 60 gives 36..112; tw 130 gives 1..147.
    int x1 = std::max(0, 74 - tw / 2 - 8), x2 = std::min(147, 74 + (tw + 1) / 2 + 8);
    fill_round_rect(img, x1, 0, x2, 18, 6.0f, argb(235, 20, 18, 26));
    fill_round_rect(img, x1 + 1, 1, x2 - 1, 17, 5.0f, argb(235, 58, 48, 40));
    fill_round_rect(img, x1 + 2, 2, x2 - 2, 16, 4.0f, argb(240, 32, 28, 36));
    draw_text(img, 74, (19 - text_height(st)) / 2, w.cities[i].name, st, 1);
    return img;
}

}  // namespace

// Labels come only in colour sets 1 and 2; set 3 is used only by the name pictures.
void add_labels(Pictures& out, const World& w) {
    for (int set = 1; set <= 2; ++set) {
        const std::string c = "\\color" + n(set);
        for (int i = 1; i <= kCities; ++i)
            out.push_back({"Pics\\Chars\\City-names" + c + "\\CITY" + n(i) + ".png", [&w, set, i] {
                               return text_picture(kCityPicture, w.cities[i].name, name_style(set));
                           }});
        // FA 0 holds w.noKingdom in the plain condensed font. Kingdoms 1..kKingdoms use the
        // kingdom name in the bold style of the set.
        for (int k = 0; k <= kKingdoms; ++k)
            out.push_back({"Pics\\Chars\\Belongto" + c + "\\FA" + n(k) + ".png", [&w, set, k] {
                               TextStyle st = name_style(set);
                               if (k == 0) st.font = Font::SansCondensed;
                               return text_picture(kKingdomPicture,
                                                   k ? w.kingdoms[k].name : w.noKingdom, st);
                           }});
        // Three rank pictures, ID 0 to ID 2, taken from w.ranks[0..2].
        for (int r = 0; r <= 2; ++r)
            out.push_back({"Pics\\Chars\\IDs" + c + "\\ID" + n(r) + ".png", [&w, set, r] {
                               return text_picture(kRankPicture, w.ranks[r], name_style(set));
                           }});
        for (int has = 0; has <= 1; ++has)
            out.push_back({"Pics\\Chars\\Study" + c + "\\study" + n(has) + ".png",
                           [set, has] { return study_icon(set, has); }});
    }
    for (int s = 1; s <= 9; ++s)
        out.push_back({"Pics\\Chars\\Skill-names\\skill" + n(s) + ".png", [&w, s] {
                           return text_picture(kSkillPicture, w.skills[s].name, name_style(2));
                       }});
    // Twelve badges: skills 1..9 tinted by ability, then the studies 10..12 in gold.
    for (int s = 1; s <= 12; ++s)
        out.push_back({"Pics\\Labels\\SkillLabels\\SkillLabel" + n(s),
                       [&w, s] { return skill_label(w, s); }});
    for (int i = 1; i <= kCities; ++i)
        out.push_back({"Pics\\Labels\\CityLabels\\CityLabel" + n(i) + ".png",
                       [&w, i] { return city_label(w, i); }});
}

namespace {

// s runs from 1 to 4; row 0 of the tables is never used.
Image season(int s) {
    const char* names[5] = {"", "Spring", "Summer", "Autumn", "Winter"};
    // clang-format off
    const uint32_t sky[5][2] = {{0, 0},
                                {rgb(88, 140, 96), rgb(36, 70, 48)},
                                {rgb(64, 130, 190), rgb(28, 56, 104)},
                                {rgb(176, 104, 44), rgb(84, 40, 20)},
                                {rgb(130, 150, 180), rgb(44, 56, 84)}};
    // clang-format on
    Image img(184, 32, rgb(18, 16, 22));
    // The year and month are printed over x 0-90; that part stays dark and plain.
    gradient_v(img, 0, 0, 183, 31, rgb(30, 26, 34), rgb(14, 12, 18));
    // A bronze outer frame with a dark frame 1 px inside it.
    frame_rect(img, 0, 0, 183, 31, rgb(92, 76, 52));
    frame_rect(img, 1, 1, 182, 30, rgb(20, 16, 14));
    // The year is printed at x 1 (four digits from x 9), the month at x 64 (digits from x 72):
    // the "/" stands midway between them.
    constexpr int kYearEnd = 9 + 4 * 8, kMonthStart = 72;
    TextStyle sep{Font::SansBold, 12.0f, rgb(150, 130, 96)};
    // kYearEnd is 41, so the slash is drawn at (41+72)/2 = 56, midway between the year and the
    // month.
    draw_text(img, (kYearEnd + kMonthStart) / 2, 9, "/", sep, 1);
    // Season panel.
    gradient_v(img, 92, 3, 180, 28, sky[s][0], sky[s][1]);
    frame_rect(img, 91, 2, 181, 29, rgb(10, 8, 8));
    // Art is drawn on its own transparent image and then blitted, so it lies over the panel.
    Image art(184, 32);
    if (s == 1) {  // blossoms
        for (int i = 0; i < 6; ++i) {
            // Positions come from fixed modular steps, so the picture is the same on every run.
            // Example: i 1 gives x 152+11 = 163 and y 6+3 = 9; every x falls within 152..177.
            float x = 152 + float((i * 37) % 26), y = 6 + float((i * 23) % 20);
            for (int p = 0; p < 5; ++p) {
                float a = p * 1.2566f;  // five petals; rounded as first drawn
                fill_ellipse(art, x + std::cos(a) * 2.2f, y + std::sin(a) * 2.2f, 1.8f, 1.8f,
                             rgb(250, 196, 214));
            }
            fill_ellipse(art, x, y, 1.0f, 1.0f, rgb(250, 226, 120));
        }
    } else if (s == 2) {  // sun over a field
        fill_ellipse(art, 166, 11, 6, 6, rgb(255, 226, 110));
        for (int i = 0; i < 8; ++i) {
            float a = i * 0.785f;  // eight rays; rounded as first drawn
            line(art, 166 + std::cos(a) * 8, 11 + std::sin(a) * 8, 166 + std::cos(a) * 11,
                 11 + std::sin(a) * 11, 1.4f, rgb(255, 226, 110));
        }
        // A green ground strip covers rows 23..28 across the panel, under the sun.
        fill_rect(art, 92, 23, 180, 28, rgb(70, 120, 50));
    } else if (s == 3) {  // falling leaves
        for (int i = 0; i < 5; ++i) {
            float x = 152 + float((i * 29) % 26), y = 6 + float((i * 17) % 20);
            uint32_t c = i % 2 ? rgb(236, 150, 40) : rgb(200, 70, 30);
            fill_ellipse(art, x, y, 3.2f, 1.8f, c);
            line(art, x - 3, y, x + 3, y, 0.6f, rgb(90, 40, 20));
        }
    } else {  // snowflakes
        for (int i = 0; i < 5; ++i) {
            float x = 152 + float((i * 31) % 26), y = 6 + float((i * 19) % 20);
            for (int k = 0; k < 3; ++k) {
                float a = k * kPi / 3;
                line(art, x - std::cos(a) * 3, y - std::sin(a) * 3, x + std::cos(a) * 3,
                     y + std::sin(a) * 3, 0.9f, rgb(240, 248, 255));
            }
        }
    }
    blit(img, art, 0, 0);
    TextStyle st{Font::SerifBold, 12.0f, rgb(255, 250, 236)};
    st.outline = argb(200, 0, 0, 0);
    st.outlineWidth = 1.2f;
    // The season name is printed at x 97, just inside the panel, and centred vertically.
    draw_text(img, 97, (32 - text_height(st)) / 2, names[s], st);
    return img;
}

}  // namespace

void add_seasons(Pictures& out) {
    // File names live in a table of their own, apart from the names printed in season(). The two
    // tables differ at index 3, so each must be edited separately.
    const char* files[5] = {"", "Spring", "Summer", "Auturm", "Winter"};
    for (int s = 1; s <= 4; ++s)
        out.push_back({std::string("Pics\\Seasons\\") + files[s], [s] { return season(s); }});
}

namespace {

Image story(const World& w, int e) {
    // Row e gives the story picture's width and height; row 0 is unused.
    const int sizes[5][2] = {{0, 0}, {415, 175}, {422, 135}, {472, 215}, {493, 195}};
    int W = sizes[e][0], H = sizes[e][1];
    Image img(W, H);
    fill_round_rect(img, 0, 0, W - 1, H - 1, 8.0f, argb(240, 30, 22, 18));
    fill_round_rect(img, 3, 3, W - 4, H - 4, 6.0f, argb(255, 46, 36, 28));
    fill_round_rect(img, 5, 5, W - 6, H - 6, 5.0f, argb(255, 26, 20, 16));
    TextStyle title{Font::SerifBold, 16.0f, rgb(236, 196, 110)};
    title.shadow = rgb(0, 0, 0);
    const Era& er = w.eras[e];
    std::string head = er.title + "  \xC2\xB7  " + std::to_string(er.year);
    // The title is fitted to W-28, the same 14 px margins the body text keeps.
    title.size = fit_size(head, title, W - 28, 10.0f);
    draw_text(img, 14, 10, head, title);
    // The rule is drawn 2 px below the title's text.
    int ty = 12 + text_height(title);
    line(img, 14, float(ty), float(W - 14), float(ty), 1.0f, argb(160, 236, 196, 110));
    // Largest text size at which the story fits the picture.
    TextStyle body{Font::Serif, 13.0f, rgb(240, 232, 214)};
    // Tries sizes from 13 down in steps of 0.5, drawing each on a probe three times taller so
    // overflowing text is still measured. It stops at the first size whose bottom is at most H-8.
    // If none fits, the loop ends at 8.0 without probing it, and the story is drawn at 8.
    for (; body.size > 8.0f; body.size -= 0.5f) {
        Image probe(W, H * 3);
        int bottom = draw_text_wrapped(probe, 14, ty + 6, W - 28, er.story, body, 1);
        if (bottom <= H - 8) break;
    }
    draw_text_wrapped(img, 14, ty + 6, W - 28, er.story, body, 1);
    return img;
}

}  // namespace

// One story picture per era, named for example "Pics\System\Story 1".
void add_stories(Pictures& out, const World& w) {
    for (int e = 1; e <= kEras; ++e)
        out.push_back({"Pics\\System\\Story" + n(e), [&w, e] { return story(w, e); }});
}

}  // namespace content

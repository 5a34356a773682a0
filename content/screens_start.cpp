// The screens before a game: title, start background and menu, era choice.
#include <cmath>

#include "content/screens.h"

namespace content::screens {

namespace {

// Night landscape shared by the title and the start background.
void night_land(Image& img, uint32_t seed, float horizon) {
    // The gradient fills the whole picture, but the 160 stars land only in the top 70% of it.
    sky(img, 0, img.h - 1, rgb(10, 8, 26), rgb(70, 36, 60), 160, seed);
    moon(img, 640, 110, 34);
    // Layers are painted back to front, so each later ridge, glow or castle covers what was drawn
    // before it.
    ridge(img, horizon - 50, 150, 170, rgb(46, 32, 62), seed + 1, 0.7f);
    ridge(img, horizon - 10, 70, 90, rgb(32, 22, 44), seed + 2, 0.4f);
    // The castle glows with the festival within.
    for (int i = 24; i >= 1; --i)
        fill_ellipse(img, 470, horizon - 40, 70.0f + i * 4, 40.0f + i * 2.2f,
                     argb(3, 255, 170, 90));
    // The castle is drawn after the 24 faint glow ellipses. Those ellipses run largest first at
    // alpha 3 each, so their light builds up toward the centre behind the walls.
    castle(img, 470, horizon + 8, 1.25f, rgb(20, 12, 24), rgb(255, 196, 110), seed + 3);
    // The nearest ridge goes on last and hides the castle's foot.
    ridge(img, horizon + 40, 30, 60, rgb(16, 10, 20), seed + 4);
    // A road of lanterns winding up to the gate, and lights across the plain.
    Rng r(seed + 5);
    // Here t runs from 0 to 1 in 26 steps. At t 0 the lantern sits at x 80 on the bottom edge, and
    // at t 1 it sits at the gate, x 470 and y horizon+8. The (1-t) factor shrinks both the sine
    // wobble and the radius (3 down to 1) as the road nears the castle. At t 0.5, x is about 275 +
    // sin(3)·20 ≈ 278.
    for (int i = 0; i < 26; ++i) {
        float t = i / 25.0f;
        float x = 80 + (470 - 80) * t + std::sin(t * 6.0f) * 40 * (1 - t);
        float y = horizon + 8 + (img.h - horizon - 8) * (1 - t);
        fill_ellipse(img, x, y, 1.0f + 2.0f * (1 - t), 1.0f + 2.0f * (1 - t),
                     argb(220, 255, 200, 110));
    }
    // The 40 plain lights alone draw from r, so the road above looks the same whatever the seed.
    // The lights stay at least 44 px below the horizon and 20 px above the bottom.
    for (int i = 0; i < 40; ++i) {
        float x = r.range(20, 780), y = r.range(horizon + 44, float(img.h - 20));
        fill_ellipse(img, x, y, 1.4f, 1.4f, argb(int(r.range(120, 230)), 255, 190, 100));
    }
}

// A string of paper lanterns hanging across the top of a screen.
void garland(Image& img, float x1, float x2, float y, float sag, uint32_t seed) {
    // Hangs n-1 lanterns between the cord's ends, none at the ends themselves. With x1 -20 and x2
    // 300, n is 320/34 = 9, so 8 lanterns sit about 35.6 px apart. Each lantern's y uses the same
    // parabola as sagging_cord plus 9, so it hangs just under the cord.
    Rng r(seed);
    sagging_cord(img, x1, x2, y, sag, argb(220, 30, 20, 24));
    const uint32_t colours[3] = {rgb(255, 170, 80), rgb(236, 84, 64), rgb(255, 216, 120)};
    int n = int((x2 - x1) / 34);
    for (int i = 1; i < n; ++i) {
        float u = float(i) / n, xx = x1 + (x2 - x1) * u, yy = y + sag * 4 * u * (1 - u) + 9;
        lantern(img, xx, yy, 6.0f, colours[r.pick(0, 2)]);
    }
}

// The text is centred on cx, with a dark outline and a shadow added to the gold style.
void logo(Image& img, int cx, int y, float size, const std::string& text) {
    TextStyle st = gold(size);
    st.outline = rgb(46, 20, 8);
    st.outlineWidth = 2.0f;
    st.shadow = argb(200, 0, 0, 0);
    draw_text(img, cx, y, text, st, 1);
}

Image title_screen(const Words& w) {
    Image img(800, 600, rgb(0, 0, 0));
    night_land(img, 31, 430);
    garland(img, -20, 300, 0, 60, 5);
    garland(img, 500, 820, 0, 60, 6);
    // Logo with ornaments.
    logo(img, 400, 110, 76.0f, w.get("game"));
    line(img, 160, 214.5f, 640, 214.5f, 1.5f, kGold);
    diamond(img, 400, 214.5f, 7, kGoldHi);
    diamond(img, 160, 214.5f, 4, kGold);
    diamond(img, 640, 214.5f, 4, kGold);
    TextStyle motto = ink(16.0f, Font::Serif);
    motto.color = rgb(236, 220, 190);
    draw_text(img, 400, 226, w.get("motto"), motto, 1);
    // The prompt lies inside (285,536)-(514,568), where the game blinks a black box over it.
    fill_rect(img, 270, 528, 529, 576, argb(150, 0, 0, 0));
    frame_rect(img, 272, 530, 527, 574, kGoldLo, 1);
    diamond(img, 272.5f, 552.5f, 4, kGold);
    diamond(img, 527.5f, 552.5f, 4, kGold);
    TextStyle p = gold(20.0f, Font::SerifBold);
    // The prompt shrinks, but not below size 10, until it fits 220 px inside the 229 px box.
    p.size = fit_size(w.get("title.prompt"), p, 220, 10.0f);
    // Centred on y 552, the middle of the 536–568 band the game blanks.
    draw_text(img, 400, 552 - text_height(p) / 2, w.get("title.prompt"), p, 1);
    return img;
}

Image start_bg(const Words& w) {
    Image img(800, 600, rgb(0, 0, 0));
    night_land(img, 77, 470);
    // A translucent wash over the whole picture darkens the landscape behind the menu.
    fill_rect(img, 0, 0, 799, 599, argb(70, 10, 4, 16));
    logo(img, 400, 60, 54.0f, w.get("game"));
    line(img, 220, 138.5f, 580, 138.5f, 1.2f, kGold);
    diamond(img, 400, 138.5f, 5, kGoldHi);
    frame_rect(img, 4, 4, 795, 595, kGoldLo, 1);
    frame_rect(img, 6, 6, 793, 593, argb(120, 208, 164, 84), 1);
    return img;
}

Image begin_win(const Words& w) {
    Image img(168, 90);
    panel(img, 0, 0, 167, 89, 7.0f);
    // New game at x 24-142, y 24-44; Load at y 45-65 (the two touch).
    button(img, 24, 24, 142, 44, w.get("title.start"), ButtonLook::Plain);
    button(img, 24, 45, 142, 65, w.get("title.load.start"), ButtonLook::Plain);
    TextStyle cap = caption(11);
    // The welcome caption is centred on x 84, half of the 168 px width, and fitted to 120 px.
    fitted(img, 84, 6, w.get("welcome"), cap, 120, 1);
    line(img, 24, 74.5f, 143, 74.5f, 1.0f, kGoldLo);
    diamond(img, 83.5f, 74.5f, 3.5f, kGold);
    diamond(img, 13, 34.5f, 3.5f, kGold);
    diamond(img, 13, 55.5f, 3.5f, kGold);
    diamond(img, 154, 34.5f, 3.5f, kGold);
    diamond(img, 154, 55.5f, 3.5f, kGold);
    return img;
}

// Index 0 is empty, so an era number 1–4 indexes the numeral directly.
const char* kRoman[5] = {"", "I", "II", "III", "IV"};

// An era button, 186 wide and 48 high (its picture is 49 high: the last row stays clear).
void era_button(Image& img, int x, int y, const Words& w, int era, bool lit) {
    // Filled outline, then a 1 px rim lit or dim, then a 182x44 gradient face at +2. The face
    // leaves a 2 px border on every side of the 186x48 button.
    fill_round_rect(img, x, y, x + 185, y + 47, 6.0f, rgb(10, 6, 10));
    fill_round_rect(img, x + 1, y + 1, x + 184, y + 46, 5.0f, lit ? kGoldHi : kGoldLo);
    Image face(182, 44);
    if (lit)
        gradient_v(face, 0, 0, 181, 43, rgb(150, 62, 50), rgb(74, 24, 26));
    else
        gradient_v(face, 0, 0, 181, 43, rgb(70, 38, 56), rgb(30, 16, 26));
    blit(img, face, x + 2, y + 2);
    fill_ellipse(img, x + 24.0f, y + 24.0f, 17, 17, rgb(12, 6, 10));
    fill_ellipse(img, x + 24.0f, y + 24.0f, 16, 16, lit ? kGoldHi : kGold);
    fill_ellipse(img, x + 24.0f, y + 24.0f, 14, 14, lit ? rgb(110, 36, 30) : kLacquer);
    TextStyle num = gold(15.0f);
    // The numeral is centred both ways in the round badge at (24,24).
    draw_text(img, x + 24, y + 24 - text_height(num) / 2, kRoman[era], num, 1);
    TextStyle t = ink(13.0f, Font::SerifBold);
    t.color = lit ? rgb(255, 246, 226) : rgb(214, 196, 170);
    const std::string& name = w.names().era[era];
    // Era names shrink, down to size 8, to fit the 140 px right of the badge.
    t.size = fit_size(name, t, 140, 8.0f);
    draw_text(img, x + 46, y + 8, name, t);
    TextStyle yr = caption(12);
    yr.color = lit ? kGoldHi : kGold;
    draw_text(img, x + 46, y + 26, w.names().eraYears[era], yr);
}

// The era buttons are tested at y 89-137, 165-213, 239-287 and 314-362 (x 33-218).
constexpr int kEraY[5] = {0, 90, 165, 239, 314};

Image story_select(const Words& w) {
    Image img(800, 465);
    // Above the era map (from y 237) the screen is ours; below it only the buttons and a frame.
    lacquer_texture(img, 303);
    // Rows 200–236 fade out: alpha is 255 at y 200 and 111 at y 236, while from y 237 on it is 0.
    // Each pixel keeps its colour and only alpha changes. The fade must come before the column and
    // buttons, or it would erase them too.
    for (int y = 200; y < 465; ++y) {
        int a = y < 237 ? 255 - (y - 200) * 4 : 0;
        for (int x = 0; x < 800; ++x) {
            uint32_t& p = img.at(x, y);
            p = (uint32_t(std::max(a, 0)) << 24) | (p & 0xFFFFFF);
        }
    }
    // Left column behind the buttons.
    fill_round_rect(img, 22, 78, 229, 374, 8.0f, argb(235, 16, 9, 16));
    frame_rect(img, 24, 80, 227, 372, kGoldLo, 1);
    // The buttons are drawn unlit at kEraY, one px below each tested top edge, using the same
    // era_button as the lit copies.
    for (int e = 1; e <= 4; ++e) era_button(img, 33, kEraY[e], w, e, false);
    title(img, 33, 22, w.get("era.choose"), 400, 26.0f);
    TextStyle hint = ink(11.0f, Font::Serif);
    hint.color = kInkDim;
    // Anchored at x 766, where the rule below ends, using alignment 2 rather than the centring (1)
    // used elsewhere.
    draw_text(img, 766, 40, w.get("era.hint"), hint, 2);
    line(img, 33, 62.5f, 766, 62.5f, 1.0f, kGoldLo);
    return img;
}

// A lone lit button at its own size, 186 wide and 49 high.
Image era_lit(const Words& w, int era) {
    Image img(186, 49);
    era_button(img, 0, 0, w, era, true);
    return img;
}

}  // namespace

// Each entry stores a function that draws on demand. The lambdas hold a pointer to w, so w must
// outlive the list. Era pictures are named "S 1" to "S 4", one per era.
void add_start(Pictures& out, const Words& w) {
    const Words* wp = &w;
    out.push_back({"Pics\\System\\Title", [wp] { return title_screen(*wp); }});
    out.push_back({"Pics\\System\\StartBG", [wp] { return start_bg(*wp); }});
    out.push_back({"Pics\\System\\BeginWin", [wp] { return begin_win(*wp); }});
    out.push_back({"Pics\\System\\StorySelect.png", [wp] { return story_select(*wp); }});
    for (int e = 1; e <= 4; ++e)
        out.push_back(
            {"Pics\\System\\S " + std::to_string(e), [wp, e] { return era_lit(*wp, e); }});
}

}  // namespace content::screens

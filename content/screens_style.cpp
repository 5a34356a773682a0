// The common look of the screens: panels, insets, buttons, titles and textures.
#include <algorithm>
#include <cmath>

#include "content/screens.h"

namespace content::screens {

namespace {

// Light text on lacquer reads best with a soft black drop shadow.
TextStyle shadowed(float size, Font font, uint32_t colour, int shadowAlpha) {
    // The shared base of ink, gold and caption. Only the shadow's alpha is chosen; it is always
    // black.
    TextStyle st;
    st.font = font;
    st.size = size;
    st.color = colour;
    st.shadow = argb(shadowAlpha, 0, 0, 0);
    return st;
}

}  // namespace

// The three styles differ only in colour, shadow strength and, for caption, a fixed condensed bold
// font.
TextStyle ink(float size, Font font) { return shadowed(size, font, kInk, 200); }
TextStyle gold(float size, Font font) { return shadowed(size, font, kGoldHi, 220); }
TextStyle caption(float size) { return shadowed(size, Font::SansCondensedBold, kGold, 200); }

// Four layers, outermost first: a dark block, a 2 px gold frame, a 1 px dim frame, and a 64x80
// inset at (x,y). That inset spans x..x+63 and y..y+79.
void face_frame(Image& img, int x, int y) {
    fill_rect(img, x - 4, y - 4, x + 67, y + 83, rgb(10, 6, 10));
    frame_rect(img, x - 3, y - 3, x + 66, y + 82, kGold, 2);
    frame_rect(img, x - 1, y - 1, x + 64, y + 80, kGoldLo, 1);
    fill_rect(img, x, y, x + 63, y + 79, kInset);
}

// Approximates the curve y + sag·4u(1-u) with 40 straight segments. Both ends sit at y and the
// middle (u 0.5) hangs sag px lower, so a sag of 60 drops the centre 60 px.
void sagging_cord(Image& img, float x1, float x2, float y, float sag, uint32_t colour) {
    float px = x1, py = y;
    for (int i = 1; i <= 40; ++i) {
        float u = i / 40.0f, xx = x1 + (x2 - x1) * u, yy = y + sag * 4 * u * (1 - u);
        line(img, px, py, xx, yy, 1.0f, colour);
        px = xx, py = yy;
    }
}

// st is taken by value, so shrinking its size never changes the caller's style. The result of
// draw_text is passed back unchanged.
int fitted(Image& img, int x, int y, std::string_view text, TextStyle st, int maxWidth, int align,
           float minSize) {
    st.size = fit_size(text, st, maxWidth, minSize);
    return draw_text(img, x, y, text, st, align);
}

// The four points lie r away from the centre along the axes, giving a square turned 45°.
void diamond(Image& img, float cx, float cy, float r, uint32_t c) {
    fill_polygon(img, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, c);
}

// Three rims, each one px inward with its corner radius cut by 1 and never below 0, then a
// gradient body. For panel(0,0,353,113) the body is 346x106 at (4,4), covering x 4–349, which is
// exactly up to x2-4.
void panel(Image& img, int x1, int y1, int x2, int y2, float corner, bool opaque) {
    uint32_t top = opaque ? kLacquer : argb(236, 46, 24, 40);
    uint32_t bottom = opaque ? kLacquerDeep : argb(236, 22, 13, 24);
    // Outer dark edge, gold rim, inner lacquer with a soft vertical sheen.
    fill_round_rect(img, x1, y1, x2, y2, corner, rgb(10, 6, 10));
    fill_round_rect(img, x1 + 1, y1 + 1, x2 - 1, y2 - 1, std::max(0.0f, corner - 1), kGoldLo);
    fill_round_rect(img, x1 + 2, y1 + 2, x2 - 2, y2 - 2, std::max(0.0f, corner - 2), kGold);
    fill_round_rect(img, x1 + 3, y1 + 3, x2 - 3, y2 - 3, std::max(0.0f, corner - 3), kGoldLo);
    Image body(x2 - x1 - 7, y2 - y1 - 7);
    gradient_v(body, 0, 0, body.w - 1, body.h - 1, top, bottom);
    // Faint grain so large panels do not look flat.
    for (int y = 0; y < body.h; ++y)
        for (int x = 0; x < body.w; ++x) {
            // The x step (0.08) is much slower than the y step (0.5), so the grain forms
            // horizontal streaks. Offsetting by x1,y1 keeps panels at different places from
            // sharing one pattern. Red, green and blue move by 10, 6 and 9 times n, with each
            // channel clamped to 0–255.
            float n = noise2((x1 + x) * 0.08f, (y1 + y) * 0.5f, 17) - 0.5f;
            uint32_t& p = body.at(x, y);
            int a = int(p >> 24);
            int r = std::clamp(int((p >> 16) & 255) + int(n * 10), 0, 255);
            int g = std::clamp(int((p >> 8) & 255) + int(n * 6), 0, 255);
            int b = std::clamp(int(p & 255) + int(n * 9), 0, 255);
            p = argb(a, r, g, b);
        }
    // Round the body's corners to follow the rim.
    Image mask(body.w, body.h);
    fill_round_rect(mask, 0, 0, body.w - 1, body.h - 1, std::max(0.0f, corner - 4),
                    rgb(255, 255, 255));
    for (size_t i = 0; i < body.px.size(); ++i) {
        // The body's alpha is scaled by the mask's alpha. Corners outside the rounded mask become
        // fully transparent, and a body pixel of alpha 236 under mask alpha 128 ends at 118.
        uint32_t a = ((body.px[i] >> 24) * (mask.px[i] >> 24)) / 255;
        body.px[i] = (a << 24) | (body.px[i] & 0xFFFFFF);
    }
    // The rim is opaque; clear what lies inside it before the body goes on.
    for (int y = y1 + 4; y <= y2 - 4; ++y)
        for (int x = x1 + 4; x <= x2 - 4; ++x)
            if (x >= 0 && y >= 0 && x < img.w && y < img.h &&
                (mask.at(x - x1 - 4, y - y1 - 4) >> 24) > 0)
                img.at(x, y) = 0;
    // Only pixels under the mask were cleared to 0, so a translucent body keeps its own alpha
    // instead of mixing with the gold rim laid underneath. Corners outside the mask keep the rim.
    blit(img, body, x1 + 4, y1 + 4);
    // A hairline of light under the top rim.
    line(img, x1 + corner, y1 + 4.5f, x2 - corner, y1 + 4.5f, 1.0f, argb(60, 255, 220, 160));
}

// A one-pixel brown border drawn outside the given box, then the inset fill. A near-black line
// along the top row reads as a shadow.
void inset(Image& img, int x1, int y1, int x2, int y2) {
    fill_rect(img, x1 - 1, y1 - 1, x2 + 1, y2 + 1, rgb(96, 66, 34));
    fill_rect(img, x1, y1, x2, y2, kInset);
    line(img, x1, y1 + 0.5f, x2 + 1, y1 + 0.5f, 1.0f, argb(255, 6, 3, 6));
}

// Any look besides Confirm, Cancel and Pressed gets the plain plum colours. Pressed reverses the
// gradient, dark on top, and uses the bright rim.
void button(Image& img, int x1, int y1, int x2, int y2, std::string_view label, ButtonLook look) {
    uint32_t top, bottom, rim = kGold;
    switch (look) {
        case ButtonLook::Confirm:
            top = rgb(70, 140, 112);
            bottom = rgb(28, 76, 60);
            break;
        case ButtonLook::Cancel:
            top = rgb(190, 70, 52);
            bottom = rgb(112, 30, 26);
            break;
        case ButtonLook::Pressed:
            top = rgb(60, 26, 24);
            bottom = rgb(120, 48, 38);
            rim = kGoldHi;
            break;
        default:
            top = rgb(120, 66, 84);
            bottom = rgb(62, 30, 46);
            break;
    }
    fill_round_rect(img, x1, y1, x2, y2, 4.0f, rgb(12, 6, 8));
    fill_round_rect(img, x1 + 1, y1 + 1, x2 - 1, y2 - 1, 3.0f, rim);
    // The face is 3 px smaller each way and placed at +2, so it runs to x2-1 and y2-1. For 24..142
    // by 24..44 that is 116x17, and its masked corners let the rim show through.
    Image face(x2 - x1 - 3, y2 - y1 - 3);
    gradient_v(face, 0, 0, face.w - 1, face.h - 1, top, bottom);
    Image mask(face.w, face.h);
    fill_round_rect(mask, 0, 0, face.w - 1, face.h - 1, 2.0f, rgb(255, 255, 255));
    for (size_t i = 0; i < face.px.size(); ++i)
        face.px[i] =
            ((((face.px[i] >> 24) * (mask.px[i] >> 24)) / 255) << 24) | (face.px[i] & 0xFFFFFF);
    blit(img, face, x1 + 2, y1 + 2);
    if (look != ButtonLook::Pressed)
        line(img, x1 + 4, y1 + 2.5f, x2 - 3, y1 + 2.5f, 1.0f, argb(90, 255, 240, 200));
    if (!label.empty()) {
        TextStyle st = ink(11.0f, Font::SansBold);
        st.color = rgb(255, 244, 220);
        // The label shrinks, not below 6, to the width minus 6 px.
        st.size = fit_size(label, st, x2 - x1 - 6, 6.0f);
        int h = text_height(st);
        int dy = look == ButtonLook::Pressed ? 1 : 0;
        // The label is centred on the button's middle, (24+142+1)/2 = 83 for the menu buttons.
        // Pressed shifts it down and right by one px, and also skips the top highlight, so the
        // button looks sunk.
        draw_text(img, (x1 + x2 + 1) / 2 + dy, (y1 + y2 + 1) / 2 - h / 2 + dy, label, st, 1);
    }
}

// Drawn left-aligned at x with the gold style, shrinking to fit maxWidth but never below size 8.
void title(Image& img, int x, int y, std::string_view text, int maxWidth, float size) {
    TextStyle st = gold(size);
    st.size = fit_size(text, st, maxWidth, 8.0f);
    draw_text(img, x, y, text, st, 0);
}

// Overwrites every pixel with an opaque colour: base plus an offset k made of two slow cloud
// octaves (weights 0.6 and 0.4) and a grain. The grain changes fast in x and slowly in y, giving
// vertical fibres. Red moves 1.2 times k, green 0.6 times and blue exactly k.
void lacquer_texture(Image& img, uint32_t seed, uint32_t base) {
    int br = (base >> 16) & 255, bg = (base >> 8) & 255, bb = base & 255;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float cloud = noise2(x * 0.012f, y * 0.012f, seed) * 0.6f +
                          noise2(x * 0.03f, y * 0.03f, seed + 1) * 0.4f;
            float grain = noise2(x * 0.5f, y * 0.06f, seed + 2);
            float k = (cloud - 0.5f) * 22.0f + (grain - 0.5f) * 6.0f;
            img.at(x, y) =
                rgb(std::clamp(int(br + k * 1.2f), 0, 255), std::clamp(int(bg + k * 0.6f), 0, 255),
                    std::clamp(int(bb + k), 0, 255));
        }
}

// Each star's brightness b, between 0.3 and 1, sets both its radius (0.85–1.2) and its alpha
// (159–250). Stars land only in the upper 70% of y1..y2.
void sky(Image& img, int y1, int y2, uint32_t top, uint32_t bottom, int stars, uint32_t seed) {
    gradient_v(img, 0, y1, img.w - 1, y2, top, bottom);
    Rng r(seed);
    for (int i = 0; i < stars; ++i) {
        float x = r.range(0, float(img.w)), y = r.range(float(y1), float(y1 + (y2 - y1) * 0.7f));
        float b = r.range(0.3f, 1.0f);
        fill_ellipse(img, x, y, 0.7f + b * 0.5f, 0.7f + b * 0.5f,
                     argb(int(120 + 130 * b), 255, 246, 220));
    }
}

// For each column, two noise octaves give a height n, and the column is filled from just below top
// = baseY - amp·n to the bottom. peaky blends n toward 1-|2n-1|, which is largest at n 0.5: with
// peaky 0.7 and n 0.5, n becomes 0.15 + 0.7 = 0.85. The edge pixel is blended by the covered
// fraction, so a top of 100.3 fills from 101 and blends row 100 at 0.7.
void ridge(Image& img, float baseY, float amp, float scale, uint32_t colour, uint32_t seed,
           float peaky) {
    for (int x = 0; x < img.w; ++x) {
        float n = noise2(x / scale, 0.5f, seed) * 0.7f +
                  noise2(x / (scale * 0.3f), 1.5f, seed + 1) * 0.3f;
        if (peaky > 0) n = n * (1 - peaky) + peaky * (1 - std::fabs(2 * n - 1));
        float top = baseY - amp * n;
        int ty = int(std::floor(top));
        if (ty + 1 < img.h) fill_rect(img, x, std::max(ty + 1, 0), x, img.h - 1, colour);
        if (ty >= 0 && ty < img.h) blend_pixel(img, x, ty, colour, float(ty + 1) - top);
    }
}

// Six halo rings, largest first at alpha 10 each, brighten toward the disc. Two translucent spots
// follow, scaled by r.
void moon(Image& img, float cx, float cy, float r) {
    for (int i = 6; i >= 1; --i)
        fill_ellipse(img, cx, cy, r + i * 5, r + i * 5, argb(10, 255, 236, 190));
    fill_ellipse(img, cx, cy, r, r, rgb(250, 240, 206));
    fill_ellipse(img, cx - r * 0.3f, cy - r * 0.2f, r * 0.22f, r * 0.18f, argb(50, 170, 150, 120));
    fill_ellipse(img, cx + r * 0.25f, cy + r * 0.3f, r * 0.15f, r * 0.12f, argb(50, 170, 150, 120));
}

// Shapes are given in local units, with x from cx and y measured upward from baseY, and all are
// scaled by s. A roof overhangs its base by 4 units on each side.
void castle(Image& img, float cx, float baseY, float s, uint32_t colour, uint32_t windows,
            uint32_t seed) {
    Rng r(seed);
    auto box = [&](float x1, float y1, float x2, float y2) {
        fill_rect(img, int(cx + x1 * s), int(baseY - y2 * s), int(cx + x2 * s), int(baseY - y1 * s),
                  colour);
    };
    auto roof = [&](float x1, float x2, float y, float h) {
        fill_polygon(img,
                     {{cx + (x1 - 4) * s, baseY - y * s},
                      {cx + (x1 + x2) / 2 * s, baseY - (y + h) * s},
                      {cx + (x2 + 4) * s, baseY - y * s}},
                     colour);
    };
    box(-60, 0, 60, 34);   // wall
    box(-38, 34, 38, 60);  // hall
    roof(-38, 38, 60, 18);
    box(-12, 60, 12, 96);  // keep
    roof(-12, 12, 96, 22);
    for (float tx : {-60.0f, 46.0f}) {  // corner towers
        box(tx, 0, tx + 14, 58);
        roof(tx, tx + 14, 58, 16);
    }
    for (int i = 0; i < 10; ++i) {  // battlements
        float x = -58 + i * 12.0f;
        box(x, 34, x + 6, 38);
    }
    for (int row = 0; row < 2; ++row)  // lit windows of the hall, some dark
        for (int i = 0; i < 7; ++i) {
            // About 30% of hall windows stay dark. r is drawn once per window whether lit or not,
            // so a given seed always gives the same pattern.
            if (r.uniform() < 0.3f) continue;
            float x = -31 + i * 9.5f, y = 40 + row * 9.0f;
            fill_rect(img, int(cx + x * s), int(baseY - (y + 5) * s), int(cx + (x + 3) * s),
                      int(baseY - y * s), windows);
        }
    for (float tx : {-56.0f, 50.0f})
        fill_rect(img, int(cx + tx * s), int(baseY - 44 * s), int(cx + (tx + 3) * s),
                  int(baseY - 38 * s), windows);
    fill_rect(img, int(cx - 3 * s), int(baseY - 82 * s), int(cx + 3 * s), int(baseY - 74 * s),
              windows);
    // The gate goes on last, in near-black, cutting into the wall already drawn.
    fill_polygon(img,
                 {{cx - 8 * s, baseY},
                  {cx - 8 * s, baseY - 14 * s},
                  {cx, baseY - 20 * s},
                  {cx + 8 * s, baseY - 14 * s},
                  {cx + 8 * s, baseY}},
                 rgb(10, 6, 8));  // gate
}

// A faint halo of radius 1.8s at alpha 28, then the body, a pale highlight up and left, and dark
// caps above and below.
void lantern(Image& img, float cx, float cy, float s, uint32_t colour) {
    fill_ellipse(img, cx, cy, s * 1.8f, s * 1.8f,
                 argb(28, (colour >> 16) & 255, (colour >> 8) & 255, colour & 255));
    fill_ellipse(img, cx, cy, s, s * 1.2f, colour);
    fill_ellipse(img, cx - s * 0.3f, cy - s * 0.3f, s * 0.4f, s * 0.5f, argb(120, 255, 250, 210));
    fill_rect(img, int(cx - s * 0.5f), int(cy - s * 1.4f), int(cx + s * 0.5f), int(cy - s * 1.1f),
              rgb(40, 24, 16));
    fill_rect(img, int(cx - s * 0.5f), int(cy + s * 1.1f), int(cx + s * 0.5f), int(cy + s * 1.4f),
              rgb(40, 24, 16));
}

// Draws between 18 and 28 rays, evenly spaced with up to 0.08 radian of jitter. Each ray starts
// 0.18r out and ends 0.75–1 r away, pulled down by 0.08r so it droops. Rays are drawn at alpha
// 0x90, tips opaque, and the centre glow at 0x18.
void firework(Image& img, float cx, float cy, float r, uint32_t colour, uint32_t seed) {
    Rng rng(seed);
    int rays = 18 + rng.pick(0, 10);
    for (int i = 0; i < rays; ++i) {
        float a = i * 2 * kPi / rays + rng.range(-0.08f, 0.08f);
        float len = r * rng.range(0.75f, 1.0f);
        float x0 = cx + std::cos(a) * r * 0.18f, y0 = cy + std::sin(a) * r * 0.18f;
        float x1 = cx + std::cos(a) * len, y1 = cy + std::sin(a) * len + r * 0.08f;
        line(img, x0, y0, x1, y1, 1.2f, (colour & 0xFFFFFF) | 0x90000000u);
        fill_ellipse(img, x1, y1, 1.6f, 1.6f, (colour & 0xFFFFFF) | 0xFF000000u);
    }
    fill_ellipse(img, cx, cy, r * 0.5f, r * 0.5f, (colour & 0xFFFFFF) | 0x18000000u);
}

// The state only advances by a fixed constant and the output is a pure mix of it, so one seed
// always gives the same sequence. The top 32 bits of the mixed value are returned.
uint32_t Rng::next() {
    s += 0x9E3779B97F4A7C15ull;
    uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

// Keeps 24 bits and divides by 2^24, so the result lies in [0,1) and never reaches 1.
float Rng::uniform() { return float(next() >> 8) / float(1u << 24); }

// Inclusive at both ends through a modulo, so pick(0,2) returns next()%3 and can be 0, 1 or 2. It
// needs b >= a.
int Rng::pick(int a, int b) { return a + int(next() % uint32_t(b - a + 1)); }

}  // namespace content::screens

// The closing picture: a journey across the united land, from dawn in the fields through the
// festivals of the towns to a night of fireworks over the palace. It scrolls past from its
// left end; the last 800 columns (6085-6884) are the image the ending comes to rest on.
#include <algorithm>
#include <cmath>

#include "content/screens.h"

namespace content::screens {

namespace {

// The ending scrolls across the picture, and the palace scene is laid out around the columns from
// 6085 to the right edge.
constexpr int kW = 6886, kH = 462;
constexpr float kGround = 372;  // where the road runs

// Blends each colour channel linearly and rounds the result; t is clamped to 0..1 and alpha is
// always 255. Example: halfway between 0 and 255 gives 127.5, which rounds to 128.
uint32_t mix(uint32_t a, uint32_t b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto ch = [&](int s) {
        return int(std::lround(((a >> s) & 255) * (1 - t) + ((b >> s) & 255) * t));
    };
    return argb(255, ch(16), ch(8), ch(0));
}

// Scales RGB by k and truncates, clamping to 0..255, and keeps the alpha. Example: rgb(200,100,50)
// at k=0.5 gives (100,50,25).
uint32_t shade(uint32_t c, float k) {
    auto ch = [&](int s) { return std::clamp(int(((c >> s) & 255) * k), 0, 255); };
    return argb(int(c >> 24), ch(16), ch(8), ch(0));
}

// Time of day along the picture: 0 dawn ... 1 deep night.
struct Key {
    // Fraction of the picture's width, from 0 at the left edge to 1 at the right edge; the keys
    // must be in increasing t.
    float t;
    uint32_t top, bottom;
    // Multiplier for scenery colours passed to shade; night() is derived from it.
    float light;
};
// clang-format off
const Key kKeys[] = {{0.00f, rgb(72, 84, 150), rgb(250, 184, 146), 0.85f},
                     {0.22f, rgb(64, 124, 204), rgb(176, 214, 238), 1.00f},
                     {0.45f, rgb(70, 110, 190), rgb(200, 210, 220), 1.00f},
                     {0.60f, rgb(86, 74, 150), rgb(250, 156, 86), 0.80f},
                     {0.72f, rgb(34, 26, 72), rgb(160, 80, 100), 0.55f},
                     {0.84f, rgb(10, 10, 32), rgb(44, 30, 76), 0.38f},
                     {1.00f, rgb(6, 6, 24), rgb(36, 24, 64), 0.36f}};
// clang-format on

Key at(float x) {
    // Interpolates between the two keys that bracket t. Example: x=3443 gives t≈0.5, which lies
    // between the 0.45 and 0.60 keys with u≈0.33, so light ≈ 1.0 - 0.2×0.33 ≈ 0.93.
    float t = x / kW;
    for (size_t i = 1; i < std::size(kKeys); ++i)
        if (t <= kKeys[i].t) {
            const Key &a = kKeys[i - 1], &b = kKeys[i];
            float u = (t - a.t) / (b.t - a.t);
            return {t, mix(a.top, b.top, u), mix(a.bottom, b.bottom, u),
                    a.light + (b.light - a.light) * u};
        }
    // Past the last key, the last key is returned unchanged.
    return kKeys[std::size(kKeys) - 1];
}

// Maps light to a darkness factor in 0..1: light 1.0 gives 0 (clamped from -0.2), light 0.55 gives
// 0.7, and light 0.36 gives 1 (clamped from 1.08). It drives stars, lit windows and lantern
// colours.
float night(float x) { return std::clamp((0.9f - at(x).light) / 0.5f, 0.0f, 1.0f); }

// A ridge whose colour follows the light along x.
void land(Image& img, float baseY, float amp, float scale, uint32_t colour, uint32_t seed,
          float peaky) {
    for (int x = 0; x < img.w; ++x) {
        // Two noise octaves weighted 0.7 and 0.3 keep n in [0,1), so the skyline stays between
        // baseY-amp and baseY.
        float n = noise2(x / scale, 0.5f, seed) * 0.7f +
                  noise2(x / (scale * 0.3f), 1.5f, seed + 1) * 0.3f;
        // Blends n toward the tent 1-|2n-1|, which is highest at n=0.5, giving sharper crests as
        // peaky grows.
        if (peaky > 0) n = n * (1 - peaky) + peaky * (1 - std::fabs(2 * n - 1));
        float top = baseY - amp * n;
        uint32_t c = shade(colour, at(float(x)).light);
        int ty = int(std::floor(top));
        fill_rect(img, x, std::max(ty + 1, 0), x, img.h - 1, c);
        // Anti-aliases the crest: the top pixel is covered by the part of it below `top`. Example:
        // top=200.3 gives a solid fill from row 201 and row 200 at coverage 0.7.
        if (ty >= 0) blend_pixel(img, x, ty, c, float(ty + 1) - top);
    }
}

void house(Image& img, float x, float base, float w, float h, uint32_t wall, uint32_t roof,
           float lit) {
    // The whole house takes the light at its left edge.
    float L = at(x).light;
    fill_rect(img, int(x), int(base - h), int(x + w), int(base), shade(wall, L));
    fill_polygon(img,
                 {{x - w * 0.15f, base - h},
                  {x + w * 0.5f, base - h - w * 0.45f},
                  {x + w * 1.15f, base - h}},
                 shade(roof, L));
    // The windows are not shaded: they go from dark to warm yellow as `lit` rises, so they glow in
    // the night part of the picture.
    uint32_t win = mix(rgb(60, 50, 40), rgb(255, 200, 110), lit);
    for (int i = 0; i < 2; ++i)
        fill_rect(img, int(x + w * (0.2f + 0.45f * i)), int(base - h * 0.7f),
                  int(x + w * (0.2f + 0.45f * i) + w * 0.16f), int(base - h * 0.45f), win);
    fill_rect(img, int(x + w * 0.42f), int(base - h * 0.35f), int(x + w * 0.58f), int(base),
              shade(rgb(60, 36, 24), L));
}

void tree(Image& img, float x, float base, float h, uint32_t seed) {
    float L = at(x).light;
    // Seeding per tree makes each tree's green repeat exactly from run to run.
    Rng r(seed);
    fill_rect(img, int(x - h * 0.05f), int(base - h * 0.5f), int(x + h * 0.05f), int(base),
              shade(rgb(80, 52, 30), L));
    uint32_t g = shade(mix(rgb(60, 120, 60), rgb(110, 150, 60), r.uniform()), L);
    fill_ellipse(img, x, base - h * 0.65f, h * 0.32f, h * 0.38f, g);
    fill_ellipse(img, x - h * 0.15f, base - h * 0.55f, h * 0.22f, h * 0.24f, shade(g, 0.9f));
}

// A townsperson: head and robe; `arms` raised when cheering.
void person(Image& img, float x, float base, float h, uint32_t robe, bool cheer) {
    // Light is floored at 0.5 so figures stay readable against the night.
    float L = std::max(at(x).light, 0.5f);
    uint32_t c = shade(robe, L), skin = shade(rgb(236, 200, 166), L);
    fill_polygon(img,
                 {{x - h * 0.12f, base - h * 0.72f},
                  {x + h * 0.12f, base - h * 0.72f},
                  {x + h * 0.2f, base},
                  {x - h * 0.2f, base}},
                 c);
    fill_ellipse(img, x, base - h * 0.84f, h * 0.11f, h * 0.12f, skin);
    fill_ellipse(img, x, base - h * 0.9f, h * 0.12f, h * 0.07f, shade(rgb(36, 24, 28), L));
    if (cheer) {
        line(img, x - h * 0.1f, base - h * 0.65f, x - h * 0.25f, base - h * 1.0f, h * 0.07f, c);
        line(img, x + h * 0.1f, base - h * 0.65f, x + h * 0.25f, base - h * 1.0f, h * 0.07f, c);
    }
}

// k holds a kingdom's main, second and emblem colours: the pennant, its centre stripe and the
// round emblem.
void banner(Image& img, float x, float base, float h, const std::array<uint32_t, 3>& k) {
    float L = std::max(at(x).light, 0.55f);
    line(img, x, base, x, base - h, 2.0f, shade(rgb(70, 50, 30), L));
    fill_ellipse(img, x, base - h, 2.2f, 2.2f, shade(kGold, L));
    float w = h * 0.34f, top = base - h + 3, bot = base - h * 0.45f;
    // The fifth point rises into the pennant's bottom edge and cuts a notch in it.
    fill_polygon(img,
                 {{x + 1, top},
                  {x + 1 + w, top},
                  {x + 1 + w, bot},
                  {x + 1 + w * 0.5f, bot - w * 0.35f},
                  {x + 1, bot}},
                 shade(k[0], L));
    fill_rect(img, int(x + 1 + w * 0.35f), int(top), int(x + 1 + w * 0.65f), int(bot - w * 0.3f),
              shade(k[1], L));
    fill_ellipse(img, x + 1 + w * 0.5f, top + (bot - top) * 0.3f, w * 0.16f, w * 0.16f,
                 shade(k[2], L));
}

void lantern_string(Image& img, float x1, float x2, float y, float sag, uint32_t seed) {
    Rng r(seed);
    float nt = night((x1 + x2) / 2);
    // One lantern about every 26 px, skipping both ends. Example: a 480 px span gives n=18, so 17
    // lanterns.
    int n = int((x2 - x1) / 26);
    sagging_cord(img, x1, x2, y, sag, argb(200, 40, 30, 30));
    const uint32_t colours[3] = {rgb(255, 170, 80), rgb(240, 90, 70), rgb(255, 220, 120)};
    for (int i = 1; i < n; ++i) {
        // The lanterns follow the parabola sag·4u(1-u), which reaches `sag` at the middle like the
        // cord, and hang 7 px below it.
        float u = float(i) / n, xx = x1 + (x2 - x1) * u, yy = y + sag * 4 * u * (1 - u) + 7;
        // Two random picks per lantern: a dimmed colour by day turns into a full-strength colour
        // as night rises.
        uint32_t c = mix(shade(colours[r.pick(0, 2)], 0.8f), colours[r.pick(0, 2)], nt);
        lantern(img, xx, yy, 5.0f, c);
    }
}

void stage(Image& img, float x, float base, float w, uint32_t curtainColour) {
    float L = std::max(at(x).light, 0.5f);
    // The platform is 26 px tall; the posts, roof and gold beam above it reach 184 px over the
    // base.
    fill_rect(img, int(x), int(base - 26), int(x + w), int(base), shade(rgb(96, 60, 34), L));
    fill_rect(img, int(x), int(base - 28), int(x + w), int(base - 25), shade(rgb(140, 96, 52), L));
    for (float px : {x + 4, x + w - 8})
        fill_rect(img, int(px), int(base - 150), int(px + 4), int(base - 26),
                  shade(rgb(80, 40, 30), L));
    fill_polygon(img, {{x - 14, base - 150}, {x + w / 2, base - 184}, {x + w + 14, base - 150}},
                 shade(rgb(150, 40, 36), L));
    fill_rect(img, int(x - 6), int(base - 152), int(x + w + 6), int(base - 144), shade(kGold, L));
    // Curtains drawn back, and a glow on the boards.
    fill_polygon(
        img, {{x + 8, base - 144}, {x + 30, base - 144}, {x + 12, base - 60}, {x + 8, base - 60}},
        shade(curtainColour, L));
    fill_polygon(img,
                 {{x + w - 8, base - 144},
                  {x + w - 30, base - 144},
                  {x + w - 12, base - 60},
                  {x + w - 8, base - 60}},
                 shade(curtainColour, L));
    // The glow is half-transparent, so it brightens the boards that are already drawn.
    fill_ellipse(img, x + w / 2, base - 30, w * 0.35f, 8, argb(90, 255, 230, 170));
}

// A performer on a stage: a simple figure in motion.
void performer(Image& img, float x, float base, float h, uint32_t robe, int pose) {
    float L = std::max(at(x).light, 0.6f);
    uint32_t c = shade(robe, L), skin = shade(rgb(242, 210, 176), L);
    // Pose 1 swings the hem to one side and holds a fan. Pose 2 raises the left hand higher. Pose
    // 0 keeps the right arm low.
    float sway = pose == 1 ? h * 0.15f : 0;
    fill_polygon(img,
                 {{x - h * 0.1f, base - h * 0.7f},
                  {x + h * 0.1f, base - h * 0.7f},
                  {x + h * 0.26f + sway, base},
                  {x - h * 0.26f + sway * 0.3f, base}},
                 c);
    fill_ellipse(img, x, base - h * 0.82f, h * 0.1f, h * 0.11f, skin);
    fill_ellipse(img, x - h * 0.02f, base - h * 0.9f, h * 0.11f, h * 0.07f, rgb(30, 20, 26));
    float ay = pose == 2 ? -1.05f : -0.95f;
    line(img, x - h * 0.08f, base - h * 0.66f, x - h * 0.32f, base + h * ay, h * 0.08f, c);
    line(img, x + h * 0.08f, base - h * 0.66f, x + h * 0.34f, base - h * (pose == 0 ? 0.6f : 0.95f),
         h * 0.08f, c);
    if (pose == 1) {  // a fan
        std::vector<std::pair<float, float>> fan{{x + h * 0.34f, base - h * 0.95f}};
        // Seven rim points from -0.9π to -0.3π in 0.1π steps; with y pointing down they open above
        // the hand, which is the fan's apex.
        for (int i = 0; i <= 6; ++i) {
            float a = -kPi * 0.9f + i * kPi * 0.6f / 6;
            fan.push_back({x + h * 0.34f + h * 0.22f * std::cos(a),
                           base - h * 0.95f + h * 0.22f * std::sin(a)});
        }
        fill_polygon(img, fan, shade(kGoldHi, L));
    }
}

void crowd(Image& img, float x1, float x2, float base, uint32_t seed, float h) {
    Rng r(seed);
    const uint32_t robes[6] = {rgb(150, 60, 60), rgb(60, 100, 150), rgb(170, 140, 60),
                               rgb(80, 130, 90), rgb(120, 70, 130), rgb(190, 110, 70)};
    // Spacing of 9 to 15 px, height jitter of 0.85 to 1.1, ±3 px of footing, and a 35% chance of
    // cheering. All of it comes from the seeded Rng, so the crowd is the same on every run.
    for (float x = x1; x < x2; x += r.range(9, 15))
        person(img, x, base + r.range(-3, 3), h * r.range(0.85f, 1.1f), robes[r.pick(0, 5)],
               r.uniform() < 0.35f);
}

void boat(Image& img, float x, float y, float w, uint32_t seed) {
    // Boats keep at least 0.45 light so hulls stay visible on the night water.
    float L = std::max(at(x).light, 0.45f);
    fill_polygon(
        img,
        {{x - w / 2, y - 6}, {x + w / 2, y - 6}, {x + w / 2 - 8, y + 4}, {x - w / 2 + 8, y + 4}},
        shade(rgb(110, 66, 36), L));
    line(img, x, y - 6, x, y - 34, 1.5f, shade(rgb(70, 46, 30), L));
    fill_polygon(img, {{x + 1, y - 33}, {x + w * 0.35f, y - 12}, {x + 1, y - 12}},
                 shade(rgb(236, 224, 196), L));
    Rng r(seed);
    lantern(img, x - w * 0.35f, y - 14, 3.5f, mix(rgb(200, 120, 60), rgb(255, 190, 90), night(x)));
    (void)r;
}

void palace(Image& img, float cx, float base) {
    uint32_t body = rgb(60, 36, 54), roof = rgb(120, 34, 40), trim = rgb(230, 180, 90);
    auto tier = [&](float w, float y, float h) {
        fill_rect(img, int(cx - w / 2), int(y - h), int(cx + w / 2), int(y), body);
        // int(w/22) lit windows spaced 22 px apart from 10 px in; they are not shaded, so the
        // palace glows.
        for (int i = 0; i < int(w / 22); ++i) {
            float wx = cx - w / 2 + 10 + i * 22;
            fill_rect(img, int(wx), int(y - h * 0.7f), int(wx + 8), int(y - h * 0.25f),
                      rgb(255, 206, 120));
        }
        fill_polygon(img,
                     {{cx - w / 2 - 26, y - h},
                      {cx - w / 2 + 6, y - h - 22},
                      {cx + w / 2 - 6, y - h - 22},
                      {cx + w / 2 + 26, y - h}},
                     roof);
        line(img, cx - w / 2 - 26, y - h, cx + w / 2 + 26, y - h, 2.5f, trim);
        fill_ellipse(img, cx - w / 2 - 26, y - h - 3, 4, 4, trim);
        fill_ellipse(img, cx + w / 2 + 26, y - h - 3, 4, 4, trim);
    };
    // Steps and terrace.
    for (int i = 0; i < 6; ++i)
        fill_rect(img, int(cx - 170 + i * 8), int(base - i * 5), int(cx + 170 - i * 8),
                  int(base - i * 5 + 5), mix(rgb(90, 70, 80), rgb(60, 44, 56), i / 6.0f));
    // Each tier stands on the ridge of the roof below it: the roofs rise 22 px over their tiers,
    // so the tier tops at base-86, base-156 and base-218 carry the next level at base-108,
    // base-178 and the spire at base-240.
    tier(300, base - 30, 56);
    tier(220, base - 108, 48);
    tier(140, base - 178, 40);
    fill_polygon(img, {{cx - 30, base - 240}, {cx, base - 276}, {cx + 30, base - 240}}, roof);
    line(img, cx, base - 276, cx, base - 294, 2.0f, trim);
    fill_ellipse(img, cx, base - 296, 4, 4, trim);
    // The great gate.
    fill_polygon(img,
                 {{cx - 22, base - 30},
                  {cx - 22, base - 66},
                  {cx, base - 80},
                  {cx + 22, base - 66},
                  {cx + 22, base - 30}},
                 rgb(24, 12, 18));
    fill_ellipse(img, cx, base - 40, 40, 8, argb(80, 255, 210, 130));
}

Image ten_shu(const Words& w) {
    // Black fill; every row is then covered by the sky, the land layers and the ground.
    Image img(kW, kH, rgb(0, 0, 0));
    // Sky along the day.
    for (int x = 0; x < kW; ++x) {
        Key k = at(float(x));
        // One gradient per column, so the sky colour changes smoothly along the day.
        gradient_v(img, x, 0, x, int(kGround), k.top, k.bottom);
    }
    Rng stars(4242);
    // 1400 candidate stars; their alpha follows night(x), and those below 0.05 are skipped, so
    // stars only appear toward the right.
    for (int i = 0; i < 1400; ++i) {
        float x = stars.range(0, kW), y = stars.range(0, kGround - 80);
        float a = night(x) * stars.range(0.4f, 1.0f);
        if (a > 0.05f) fill_ellipse(img, x, y, 0.9f, 0.9f, argb(int(255 * a), 255, 248, 226));
    }
    // The sun rises at the left and sets past the middle; the moon rules the night.
    for (int i = 5; i >= 1; --i)
        fill_ellipse(img, 420, 150, 34.0f + i * 10, 34.0f + i * 10, argb(14, 255, 220, 150));
    fill_ellipse(img, 420, 150, 34, 34, rgb(255, 236, 180));
    // The setting sun at x=3900 (t≈0.57) sits just before the 0.60 dusk key, and the moon at 5200
    // (t≈0.76) sits in the night.
    fill_ellipse(img, 3900, 250, 40, 40, rgb(255, 176, 90));
    moon(img, 5200, 90, 30);
    // Clouds by day.
    Rng cl(99);
    for (int i = 0; i < 40; ++i) {
        float x = cl.range(0, 4300), y = cl.range(40, 180);
        // Cloud alpha follows the light, and clouds only appear up to x=4300, before the deep
        // night.
        uint32_t c = argb(int(120 * at(x).light), 255, 250, 245);
        for (int j = 0; j < 5; ++j) fill_ellipse(img, x + j * 18, y + (j % 2) * 5, 26, 12, c);
    }
    // Mountains, hills and the plain.
    land(img, 250, 120, 260, rgb(120, 130, 170), 7001, 0.6f);
    land(img, 300, 70, 170, rgb(84, 120, 96), 7002, 0.3f);
    land(img, 340, 40, 110, rgb(70, 110, 60), 7003, 0.0f);
    for (int x = 0; x < kW; ++x) {  // road and verge
        float L = at(float(x)).light;
        fill_rect(img, x, int(kGround) - 4, x, int(kGround) + 14, shade(rgb(170, 140, 96), L));
        for (int y = int(kGround) + 15; y < kH; ++y) {
            float g = noise2(x * 0.15f, y * 0.4f, 7010) * 0.6f +
                      noise2(x * 0.02f, y * 0.05f, 7011) * 0.4f;
            // The grass below the verge is written straight into the pixels rather than blended,
            // because it is opaque.
            img.at(x, y) = shade(mix(rgb(60, 92, 44), rgb(96, 124, 60), g), L);
        }
    }
    // Fields of the dawn.
    for (int row = 0; row < 6; ++row)
        for (int x = 0; x < 900; x += 3)
            fill_rect(img, x, 345 + row * 4, x + 1, 345 + row * 4,
                      shade(rgb(200, 180, 90), at(float(x)).light * 0.9f));
    Rng r(123);
    const auto& kc = w.names().kingdomColours;
    // Villages, trees and walkers along the whole road.
    for (float x = 40; x < 5900; x += r.range(60, 130)) {
        if (x > 2050 && x < 3000) continue;  // the river
        if (r.uniform() < 0.5f)
            tree(img, x, 352, r.range(40, 70), r.next());
        else
            house(img, x, 356, r.range(34, 52), r.range(24, 34),
                  mix(rgb(220, 200, 170), rgb(180, 150, 120), r.uniform()),
                  mix(rgb(150, 60, 50), rgb(70, 80, 110), r.uniform()), night(x));
    }
    // The river with its bridge and lantern boats.
    for (int x = 2050; x < 3000; ++x) {
        // e ramps from 0 at each bank to 1 over 60 px. The water top goes from kGround+16 at the
        // bank to kGround-4 in midstream, covering the road. Example: x=2080 gives e=0.5 and a top
        // of 378.
        float e = std::min(float(x - 2050), float(3000 - x)) / 60.0f;
        if (e > 1) e = 1;
        uint32_t water = shade(rgb(70, 120, 170), at(float(x)).light);
        fill_rect(img, x, int(kGround + 16 - 20 * e), x, kH - 1, water);
        // Every 7th column gets a 4 px glint, and x%23 scatters its height over 23 rows.
        if (x % 7 == 0)
            fill_rect(img, x, int(kGround + 30 + (x % 23)), x + 3, int(kGround + 30 + (x % 23)),
                      argb(90, 255, 255, 255));
    }
    for (int i = 0; i < 6; ++i) boat(img, 2150.0f + i * 140, 420.0f + (i % 2) * 18, 70, 60 + i);
    fill_polygon(img,
                 {{2380, 376}, {2520, 330}, {2660, 376}, {2630, 376}, {2520, 345}, {2410, 376}},
                 shade(rgb(150, 90, 50), 0.95f));
    // kc must not be empty, since indices are taken modulo its size.
    for (int i = 0; i < 5; ++i)
        banner(img, 2430.0f + i * 45, 356.0f - (i == 2 ? 20 : (i % 2) * 8), 60,
               kc[size_t(i % kc.size())]);
    // Festival towns: stages, performers and crowds.
    struct Fest {
        float x;
        uint32_t curtain;
        int pose;
    };
    for (Fest f : {Fest{1200, rgb(40, 90, 140), 1}, Fest{1750, rgb(150, 40, 50), 2},
                   Fest{3450, rgb(120, 60, 140), 1}, Fest{3900, rgb(40, 120, 90), 0},
                   Fest{4650, rgb(160, 90, 30), 2}}) {
        // Each festival's seeds come from its x, so the five towns differ and each repeats exactly
        // from run to run.
        lantern_string(img, f.x - 160, f.x + 320, 210, 40, uint32_t(f.x));
        stage(img, f.x, 372, 160, f.curtain);
        performer(img, f.x + 60, 346, 56, rgb(180, 50, 44), f.pose);
        // (pose+1)%3 gives the second performer a different pose from the first.
        performer(img, f.x + 104, 346, 52, rgb(30, 110, 116), (f.pose + 1) % 3);
        crowd(img, f.x - 130, f.x - 10, 430, uint32_t(f.x) + 1, 40);
        crowd(img, f.x + 170, f.x + 300, 432, uint32_t(f.x) + 2, 40);
    }
    // The thirty banners of the united kingdoms, in a row along the road to the palace.
    for (int k = 0; k < 30; ++k)
        banner(img, 3050.0f + k * 12.5f, 372, 78, kc[size_t(k) % kc.size()]);
    for (int k = 0; k < 30; ++k)
        banner(img, 5280.0f + k * 26.0f, 372, 90, kc[size_t(k) % kc.size()]);
    // A procession with lanterns through the dusk.
    for (float x = 4900; x < 5250; x += 22) {
        person(img, x, 400, 44, rgb(170, 60, 50), false);
        lantern(img, x + 10, 356, 4, rgb(255, 190, 90));
    }
    // Fireworks over the night.
    Rng fw(777);
    const uint32_t fireColours[5] = {rgb(255, 120, 120), rgb(255, 220, 120), rgb(140, 220, 255),
                                     rgb(200, 150, 255), rgb(150, 255, 170)};
    for (int i = 0; i < 34; ++i) {
        // Fireworks are placed only from 5050, where night(x) is already high.
        float x = fw.range(5050, 6860), y = fw.range(50, 210);
        firework(img, x, y, fw.range(26, 60), fireColours[fw.pick(0, 4)], fw.next());
    }
    // The palace at rest in the last frame (columns 6085-6884).
    palace(img, 6485, 372);
    lantern_string(img, 6090, 6290, 232, 40, 55);
    lantern_string(img, 6680, 6880, 232, 40, 56);
    crowd(img, 6090, 6300, 440, 901, 46);
    crowd(img, 6670, 6880, 440, 902, 46);
    crowd(img, 6300, 6670, 456, 903, 42);
    TextStyle logo = gold(46.0f);
    logo.outline = rgb(40, 16, 8);
    logo.outlineWidth = 2.0f;
    // Centred on the palace (align 1), at the top edge, with a dark outline to stand out against
    // the fireworks.
    draw_text(img, 6485, 4, w.get("game"), logo, 1);
    return img;
}

}  // namespace

void add_ending(Pictures& out, const Words& w) {
    // The lambda keeps a pointer, not a copy. Drawing happens later, in write_pictures, so w must
    // outlive that call.
    const Words* wp = &w;
    out.push_back({"Pics\\TheEnd\\TenShu", [wp] { return ten_shu(*wp); }});
}

}  // namespace content::screens

// The in-game map, the four era maps and the map marks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/world_parts.h"

namespace content {

namespace {

// Geography and the rivers work in these screen coordinates, so big-map image pixel (x, y) is
// sampled at (x + kMapX, y + kMapY), the same frame as the city positions.
constexpr int kMapX = 13, kMapY = 112, kMapW = 774, kMapH = 376;  // big map on the screen
constexpr int kEraX = 13, kEraY = 237, kEraW = 774, kEraH = 350;  // era map on the screen
// The era image has 350 rows, but only rows 53 to 349 hold the land; rows above are still filled
// from the terrain function, extended above the big map's top edge.
constexpr int kEraTop = 53;  // era-map rows above the land (hidden by the kingdom choice window)

float smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Sums octaves of noise2, each at 2.03 times the previous frequency and half the weight, each with
// a seed offset by 977, then divides by the summed weights (0.9375 for four octaves), so the
// result is a weighted average of the samples rather than a growing sum.
float fbm(float x, float y, uint32_t seed, int octaves = 4) {
    float v = 0, amp = 0.5f, tot = 0;
    for (int i = 0; i < octaves; ++i) {
        v += amp * noise2(x, y, seed + uint32_t(i) * 977u);
        tot += amp;
        x *= 2.03f, y *= 2.03f, amp *= 0.5f;
    }
    return v / tot;
}

// Blends each RGB channel separately and rounds; input alpha is ignored and the result is opaque.
// A channel going from 0 to 255 at t = 0.5 gives 127.5, rounded to 128.
uint32_t lerp(uint32_t a, uint32_t b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto ch = [&](int s) {
        float v = float((a >> s) & 255) * (1 - t) + float((b >> s) & 255) * t;
        return uint32_t(std::lround(v)) << s;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

uint32_t shade(uint32_t c, float f) {
    auto ch = [&](int s) {
        return uint32_t(std::clamp(int(std::lround(float((c >> s) & 255) * f)), 0, 255)) << s;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

struct Road {
    float ax, ay, bx, by;
    int a, b;
};

// The land, sea, hills and forests as functions of a point in big-map screen pixels.
struct Geography {
    const World& w;
    std::vector<Road> roads;
    // Cities are numbered 1..kCities. A neighbour link becomes a road only from its lower-numbered
    // end (n > c), so a link listed by both cities yields one road.
    explicit Geography(const World& world) : w(world) {
        for (int c = 1; c <= kCities; ++c)
            for (int n : w.cities[c].neighbours)
                if (n > c) {
                    const City &p = w.cities[c], &q = w.cities[n];
                    roads.push_back({float(p.x), float(p.y), float(q.x), float(q.y), c, n});
                }
    }
    // Brute force over every city on squared distances, with one square root at the end; ties keep
    // the lower-numbered city because the test is strict.
    float town_distance(float x, float y, int* nearest = nullptr) const {
        float best = 1e9f;
        for (int c = 1; c <= kCities; ++c) {
            float dx = x - w.cities[c].x, dy = y - w.cities[c].y, d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                if (nearest) *nearest = c;
            }
        }
        return std::sqrt(best);
    }
    // Projects the point onto each road and clamps the parameter to 0..1, so points beyond an end
    // measure to that endpoint; the smallest squared distance wins.
    float road_distance(float x, float y) const {
        float best = 1e18f;
        for (const Road& r : roads) {
            float vx = r.bx - r.ax, vy = r.by - r.ay, px = x - r.ax, py = y - r.ay;
            float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            float dx = px - t * vx, dy = py - t * vy;
            best = std::min(best, dx * dx + dy * dy);
        }
        return std::sqrt(best);
    }
    // Negative inside open water, in about pixels.
    float water(float x, float y) const {
        float best = 1e9f;
        for (const Water& o : w.waters) {
            float dx = (x - o.cx) / o.rx, dy = (y - o.cy) / o.ry;
            float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(o.rx, o.ry);
            best = std::min(best, d);
        }
        return best + (fbm(x / 23.0f, y / 23.0f, 71) - 0.5f) * 18.0f;
    }
    // Negative on land; roughly the signed distance to the coast in pixels.
    float coast(float x, float y, float* dTown = nullptr, float* dRoad = nullptr) const {
        float dc = town_distance(x, y), dr = road_distance(x, y);
        if (dTown) *dTown = dc;
        if (dRoad) *dRoad = dr;
        // Land is the union of discs of radius 50 around towns and bands 26 px each side of roads,
        // with noise moving the shore; at a town centre dc = 0, so the field is about −50 plus
        // noise.
        float field =
            std::min(dc - 50.0f, dr - 26.0f) + (fbm(x / 38.0f, y / 38.0f, 11) - 0.5f) * 46.0f;
        float wat = water(x, y);
        // Towns and their roads always stay dry.
        if (dc > 13.0f && dr > 5.0f) field = std::max(field, -wat);
        return field;
    }
};

struct Palette {
    uint32_t deep = rgb(34, 70, 104), shallow = rgb(82, 132, 150), coastLine = rgb(46, 52, 44);
    uint32_t sand = rgb(214, 198, 150), land = rgb(168, 178, 116), land2 = rgb(188, 186, 128);
    uint32_t hill = rgb(150, 130, 92), peak = rgb(214, 208, 196), forest = rgb(84, 118, 66);
};

// The sign of the coast field picks sea (positive) or land (negative); dTown and dRoad mask
// forests and hills away from settlements, and a dark line is blended where the field crosses
// zero.
uint32_t terrain(const Geography& g, float x, float y, const Palette& p) {
    float dTown, dRoad;
    float f = g.coast(x, y, &dTown, &dRoad);
    // Sea: deeper away from the coast, with faint swell lines.
    float depth = smooth(0.0f, 46.0f, f);
    uint32_t sea = lerp(p.shallow, p.deep, depth);
    float swell = std::sin((y + fbm(x / 30.0f, y / 30.0f, 5) * 40.0f) * 0.55f);
    if (f > 6.0f && swell > 0.93f) sea = lerp(sea, rgb(120, 165, 180), 0.35f * (1 - depth * 0.6f));
    // Land: meadow tones, sand at the shore, forests and hills away from towns and roads.
    float n = fbm(x / 60.0f, y / 60.0f, 23);
    uint32_t ground = lerp(p.land, p.land2, n);
    // The two smooth factors are 0 within 10 px of a town or 4 px of a road and 1 beyond 22 px and
    // 10 px, so forests fade in with distance.
    float forest =
        fbm(x / 26.0f, y / 26.0f, 41) * smooth(10.0f, 22.0f, dTown) * smooth(4.0f, 10.0f, dRoad);
    if (forest > 0.55f) {
        float speck = noise2(x * 0.9f, y * 0.9f, 43);
        ground = lerp(ground, shade(p.forest, 0.85f + 0.3f * speck), smooth(0.55f, 0.62f, forest));
    }
    float hills =
        fbm(x / 48.0f, y / 48.0f, 61) * smooth(18.0f, 34.0f, dTown) * smooth(8.0f, 16.0f, dRoad);
    if (hills > 0.5f) {
        // Finer noise sampled one pixel each way along the diagonal gives a slope that lights or
        // darkens the rock, clamped to 0.6..1.35.
        float h0 = fbm((x - 1) / 14.0f, (y - 1) / 14.0f, 67),
              h1 = fbm((x + 1) / 14.0f, (y + 1) / 14.0f, 67);
        float light = std::clamp(1.0f + (h0 - h1) * 9.0f, 0.6f, 1.35f);
        float k = smooth(0.5f, 0.6f, hills);
        uint32_t rock = lerp(p.hill, p.peak, smooth(0.64f, 0.74f, hills));
        ground = lerp(ground, shade(rock, light), k);
    }
    // Land turns towards sand within 6 px of the coast, fully sand from 1.5 px inland; sea points
    // also get sand here but are replaced by the sea colour below.
    ground = lerp(ground, p.sand, smooth(-6.0f, -1.5f, f));
    // The coast line itself, anti-aliased across the zero of the field.
    uint32_t c = f < 0 ? ground : sea;
    // 1 where |f| < 0.6 and 0 beyond 1.6, giving a line about three pixels wide across the zero.
    float edge = 1.0f - smooth(0.6f, 1.6f, std::fabs(f));
    return lerp(c, p.coastLine, edge * 0.9f);
}

using Path = std::vector<std::pair<float, float>>;

// Rivers rise in the uplands far from towns and run downhill (away from the land's heart)
// to the sea; a course that stalls inland is dropped.
std::vector<Path> rivers(const Geography& g) {
    struct Spring {
        float x, y, depth;
    };
    std::vector<Spring> springs;
    // Candidate springs lie on a 6 px grid kept 12 px inside the map, only deep inland (field
    // below −22), at least 20 px from towns and 8 px from roads.
    for (int y = kMapY + 12; y < kMapY + kMapH - 12; y += 6)
        for (int x = kMapX + 12; x < kMapX + kMapW - 12; x += 6) {
            float dTown, dRoad;
            float f = g.coast(float(x), float(y), &dTown, &dRoad);
            if (f < -22.0f && dTown > 20.0f && dRoad > 8.0f)
                springs.push_back({float(x), float(y), f});
        }
    // Most negative field first, so the deepest uplands are tried first; ties fall back to y then
    // x, so the order never depends on sort stability.
    std::sort(springs.begin(), springs.end(), [](const Spring& a, const Spring& b) {
        return a.depth != b.depth ? a.depth < b.depth : (a.y != b.y ? a.y < b.y : a.x < b.x);
    });
    std::vector<Path> out;
    for (const Spring& sp : springs) {
        // At most five rivers; a spring within 70 px of any point of an accepted river is skipped.
        if (out.size() >= 5) break;
        bool near = false;
        for (const Path& p : out)
            for (auto [x, y] : p) near = near || std::hypot(x - sp.x, y - sp.y) < 70.0f;
        if (near) continue;
        Path path{{sp.x, sp.y}};
        float x = sp.x, y = sp.y;
        bool sea = false;
        // Up to 260 steps of 2.5 px. The central-difference gradient of the coast field points
        // towards higher values, that is seaward; a flat field (length under 1e-3) ends the
        // course, which is then dropped.
        for (int step = 0; step < 260 && !sea; ++step) {
            const float h = 3.0f;
            float gx = g.coast(x + h, y) - g.coast(x - h, y),
                  gy = g.coast(x, y + h) - g.coast(x, y - h);
            float len = std::hypot(gx, gy);
            if (len < 1e-3f) break;
            // The step is rotated by an angle read from noise at the current point, so the course
            // meanders but comes out the same every run.
            float wander = (fbm(x / 25.0f, y / 25.0f, 97) - 0.5f) * 1.6f;
            float dx = gx / len, dy = gy / len;
            float ca = std::cos(wander), sa = std::sin(wander);
            float nx = dx * ca - dy * sa, ny = dx * sa + dy * ca;
            // Keep clear of towns.
            int nearest = 0;
            float dt = g.town_distance(x, y, &nearest);
            // Within 14 px of a town the step is pushed away from its centre with weight 1.2 and
            // renormalised; al is at least 0.1 so a point on the centre cannot divide by zero.
            if (dt < 14.0f) {
                float ax = x - g.w.cities[nearest].x, ay = y - g.w.cities[nearest].y,
                      al = std::max(0.1f, std::hypot(ax, ay));
                nx += ax / al * 1.2f, ny += ay / al * 1.2f;
                float nl = std::hypot(nx, ny);
                nx /= nl, ny /= nl;
            }
            x += nx * 2.5f, y += ny * 2.5f;
            path.push_back({x, y});
            sea = g.coast(x, y) > 2.0f;
        }
        // Kept only if it got 2 px into the sea and has more than 12 points, i.e. over 30 px of
        // course.
        if (sea && path.size() > 12) out.push_back(path);
    }
    return out;
}

// Maps big-map coordinates into an image by subtracting the origin, scaling y by sy and adding top
// (the big map uses 1 and 0). Width grows from 0.8 at the spring towards 2.4 at the mouth.
void draw_rivers(Image& img, const std::vector<Path>& rs, float ox, float oy, float sy, float top) {
    for (const Path& p : rs)
        for (size_t i = 1; i < p.size(); ++i) {
            float wdt = 0.8f + 1.6f * float(i) / float(p.size());
            line(img, p[i - 1].first - ox, top + (p[i - 1].second - oy) * sy, p[i].first - ox,
                 top + (p[i].second - oy) * sy, wdt, rgb(70, 118, 150));
        }
}

// A spot of open sea for the compass, searched from the lower right corner.
std::pair<float, float> compass_spot(const Geography& g) {
    // Walks anti-diagonals outward in 6 px steps from a point 40 px and 34 px in from the
    // lower-right corner, skipping points within 30 px of the top; the first point that is sea at
    // its centre and at eight points 22 px around wins, else the corner point is used.
    for (int r = 0; r < 400; r += 6)
        for (int k = 0; k <= r; k += 6) {
            float x = float(kMapX + kMapW - 40 - k), y = float(kMapY + kMapH - 34 - (r - k));
            if (y < kMapY + 30) continue;
            bool open = true;
            for (int a = 0; a < 8 && open; ++a)
                open =
                    g.coast(x + 22 * std::cos(a * kPi / 4), y + 22 * std::sin(a * kPi / 4)) > 4.0f;
            if (open && g.coast(x, y) > 4.0f) return {x, y};
        }
    return {float(kMapX + kMapW - 40), float(kMapY + kMapH - 34)};
}

// Samples 19 interior points; the endpoints are towns and kept dry, so any sample with a positive
// field means the road crosses sea.
bool crosses_water(const Geography& g, const Road& r) {
    for (int i = 1; i < 20; ++i) {
        float t = i / 20.0f;
        if (g.coast(r.ax + (r.bx - r.ax) * t, r.ay + (r.by - r.ay) * t) > 0.0f) return true;
    }
    return false;
}

void draw_roads(Image& img, const Geography& g, float ox, float oy, float sy) {
    for (const Road& r : g.roads) {
        float ax = r.ax - ox, ay = (r.ay - oy) * sy, bx = r.bx - ox, by = (r.by - oy) * sy;
        if (crosses_water(g, r)) {
            // A ferry lane: dashes across the water.
            float len = std::hypot(bx - ax, by - ay);
            // At least two dashes of about 7 px, and only even-numbered ones are drawn: a 35 px
            // crossing makes 5 segments and draws 0, 2 and 4.
            int dashes = std::max(2, int(len / 7.0f));
            for (int i = 0; i < dashes; i += 2) {
                float t0 = float(i) / dashes, t1 = float(i + 1) / dashes;
                line(img, ax + (bx - ax) * t0, ay + (by - ay) * t0, ax + (bx - ax) * t1,
                     ay + (by - ay) * t1, 1.4f, argb(220, 236, 226, 196));
            }
        } else {
            line(img, ax, ay, bx, by, 3.2f, argb(150, 92, 70, 44));
            line(img, ax, ay, bx, by, 1.6f, argb(255, 226, 204, 150));
        }
    }
}

// Each part is a dark rectangle one pixel larger with stone inside it, so the outline stays one
// pixel at any scale; big towns get a wider wall and a central keep with a taller roof.
void draw_town(Image& img, float cx, float cy, bool big, float scale = 1.0f) {
    float s = scale;
    fill_ellipse(img, cx, cy + 4 * s, 9 * s, 4 * s, argb(90, 0, 0, 0));
    uint32_t stone = rgb(232, 224, 206), dark = rgb(52, 44, 40), roof = rgb(178, 62, 48);
    float w = (big ? 8.0f : 6.0f) * s;
    // Wall, two towers, a keep with a red roof.
    fill_rect(img, int(cx - w - 1), int(cy - 2 * s - 1), int(cx + w), int(cy + 4 * s), dark);
    fill_rect(img, int(cx - w), int(cy - 2 * s), int(cx + w - 1), int(cy + 3 * s), stone);
    for (float tx : {cx - w, cx + w - 3 * s}) {
        fill_rect(img, int(tx - 1), int(cy - 6 * s - 1), int(tx + 3 * s), int(cy + 3 * s), dark);
        fill_rect(img, int(tx), int(cy - 6 * s), int(tx + 3 * s - 1), int(cy + 3 * s), stone);
    }
    if (big) {
        fill_rect(img, int(cx - 3 * s - 1), int(cy - 7 * s - 1), int(cx + 2 * s), int(cy + 3 * s),
                  dark);
        fill_rect(img, int(cx - 3 * s), int(cy - 7 * s), int(cx + 2 * s - 1), int(cy + 3 * s),
                  stone);
        fill_polygon(img,
                     {{cx - 4.5f * s, cy - 7 * s},
                      {cx - 0.5f * s, cy - 12 * s},
                      {cx + 3.5f * s, cy - 7 * s}},
                     roof);
    } else {
        fill_polygon(
            img,
            {{cx - 3.5f * s, cy - 2 * s}, {cx - 0.5f * s, cy - 6 * s}, {cx + 2.5f * s, cy - 2 * s}},
            roof);
    }
    fill_rect(img, int(cx - 1), int(cy + 1 * s), int(cx), int(cy + 3 * s), dark);  // gate
}

void draw_compass(Image& img, float cx, float cy, float r) {
    fill_ellipse(img, cx, cy, r + 2, r + 2, argb(70, 255, 255, 255));
    uint32_t ink = rgb(60, 48, 36), pale = rgb(236, 226, 200);
    // Each point is a thin kite with a dark half and a pale half; with y growing downwards, i = 3
    // points up, where the N is drawn.
    for (int i = 0; i < 4; ++i) {
        float a = float(i) * kPi / 2, ca = std::cos(a), sa = std::sin(a);
        float px = -sa, py = ca;
        fill_polygon(
            img, {{cx, cy}, {cx + ca * r, cy + sa * r}, {cx + px * r * 0.22f, cy + py * r * 0.22f}},
            ink);
        fill_polygon(
            img, {{cx, cy}, {cx + ca * r, cy + sa * r}, {cx - px * r * 0.22f, cy - py * r * 0.22f}},
            pale);
    }
    TextStyle st{Font::SerifBold, 10.0f, ink};
    draw_text(img, int(cx), int(cy - r - 14), "N", st, 1);
}

void map_frame(Image& img) {
    frame_rect(img, 0, 0, img.w - 1, img.h - 1, rgb(40, 30, 22), 2);
    frame_rect(img, 2, 2, img.w - 3, img.h - 3, argb(120, 230, 214, 170), 1);
}

Image big_map(const World& w) {
    Geography g(w);
    Palette p;
    Image img(kMapW, kMapH);
    // Pixels are sampled at their centres (+0.5); rivers, roads, towns, compass and frame then
    // paint over the terrain in that order, and towns valued 1600 or more are drawn big.
    for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x)
            img.at(x, y) = terrain(g, x + kMapX + 0.5f, y + kMapY + 0.5f, p);
    draw_rivers(img, rivers(g), kMapX, kMapY, 1.0f, 0.0f);
    draw_roads(img, g, kMapX, kMapY, 1.0f);
    for (int c = 1; c <= kCities; ++c)
        draw_town(img, float(w.cities[c].x - kMapX) + 0.5f, float(w.cities[c].y - kMapY) + 0.5f,
                  w.cities[c].value >= 1600);
    auto [cx, cy] = compass_spot(g);
    draw_compass(img, cx - kMapX, cy - kMapY, 14);
    map_frame(img);
    return img;
}

// Era maps: the same land pressed into the lower rows, kingdoms tinted by the era's owners.
Image era_map(const World& w, int e) {
    Geography g(w);
    Palette p;
    p.land = rgb(186, 180, 132), p.land2 = rgb(200, 192, 146);
    Image img(kEraW, kEraH);
    // Maps big-map row 0 to era row kEraTop and the last row to the last: (350 − 53 − 1) / (376 −
    // 1) = 296/375 ≈ 0.789.
    const float sy = float(kEraH - kEraTop - 1) / float(kMapH - 1);
    // Kingdom number per pixel, 0 for sea or an unowned city; each land pixel takes the era-e
    // owner of its nearest city.
    std::vector<int> owner(size_t(kEraW) * kEraH, 0);
    for (int y = 0; y < kEraH; ++y)
        for (int x = 0; x < kEraW; ++x) {
            float gx = x + kMapX + 0.5f, gy = kMapY + (y + 0.5f - kEraTop) / sy;
            uint32_t c = terrain(g, gx, gy, p);
            if (g.coast(gx, gy) < 0) {
                int nearest = 0;
                g.town_distance(gx, gy, &nearest);
                int k = w.cities[nearest].owner[e];
                owner[size_t(y) * kEraW + x] = k;
                if (k) c = lerp(c, w.kingdoms[k].colours[0], 0.42f);
            }
            img.at(x, y) = c;
        }
    // Borders between realms.
    Image base = img;
    for (int y = 1; y < kEraH - 1; ++y)
        for (int x = 1; x < kEraW - 1; ++x) {
            int k = owner[size_t(y) * kEraW + x];
            int r = owner[size_t(y) * kEraW + x + 1], d = owner[size_t(y + 1) * kEraW + x];
            if ((r != k && r && k) || (d != k && d && k))
                img.at(x, y) = lerp(base.at(x, y), rgb(40, 30, 30), 0.7f);
        }
    draw_rivers(img, rivers(g), kMapX, kMapY, sy, kEraTop);
    for (const Road& r : g.roads) {
        float ax = r.ax - kMapX, ay = kEraTop + (r.ay - kMapY) * sy, bx = r.bx - kMapX,
              by = kEraTop + (r.by - kMapY) * sy;
        if (!crosses_water(g, r)) line(img, ax, ay, bx, by, 1.2f, argb(150, 90, 70, 46));
    }
    for (int c = 1; c <= kCities; ++c) {
        const City& ct = w.cities[c];
        // The era mark is centred on the town: place the town where the mark's centre is.
        float cx = float(ct.eraMarkX - kEraX) + 17.5f, cy = float(ct.eraMarkY - kEraY) + 11.0f;
        draw_town(img, cx, cy, ct.value >= 1600, 0.8f);
    }
    draw_compass(img, kEraW - 40, 30, 14);
    map_frame(img);
    return img;
}

// 1 hover, 2 attackable target, 3 ally's city, 4 chosen start city, 5 the king's city.
Image mark(int m) {
    const uint32_t colours[6] = {0,
                                 rgb(255, 255, 255),
                                 rgb(236, 52, 40),
                                 rgb(64, 214, 96),
                                 rgb(56, 176, 255),
                                 rgb(255, 196, 24)};
    Image img(35, 22);
    // A ring with a clear centre, edged in black so it reads on any ground.
    Image ring(35, 22);
    fill_ellipse(ring, 17.5f, 11.0f, 17.0f, 10.5f, rgb(20, 20, 20));
    fill_ellipse(ring, 17.5f, 11.0f, 16.0f, 9.5f, colours[m]);
    fill_ellipse(ring, 17.5f, 11.0f, 13.2f, 6.8f, rgb(20, 20, 20));
    // Punch the centre out.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 35; ++x) {
            float dx = (x + 0.5f - 17.5f) / 12.2f, dy = (y + 0.5f - 11.0f) / 5.8f;
            float d = std::sqrt(dx * dx + dy * dy);
            // Alpha goes to 0 inside an ellipse of 12.2 by 5.8 with a soft edge: keep is 0 for d ≤
            // 0.917 and 1 for d ≥ 1.083. The inner black ellipse is slightly larger, so a thin
            // black rim remains.
            float keep = std::clamp((d - 1.0f) * 6.0f + 0.5f, 0.0f, 1.0f);
            uint32_t c = ring.at(x, y);
            uint32_t a = uint32_t(std::lround(float(c >> 24) * keep));
            ring.at(x, y) = (a << 24) | (c & 0xFFFFFF);
        }
    blit(img, ring, 0, 0);
    return img;
}

}  // namespace

void add_maps(Pictures& out, const World& w) {
    // The lambdas hold w by reference, so the World must stay alive until the pictures are made.
    out.push_back({"Pics\\Maps\\BigMapInGame.png", [&w] { return big_map(w); }});
    for (int e = 1; e <= kEras; ++e)
        out.push_back(
            {"Pics\\System\\Map " + std::to_string(e) + ".png", [&w, e] { return era_map(w, e); }});
}

void add_marks(Pictures& out) {
    for (int m = 1; m <= 5; ++m)
        out.push_back(
            {"Pics\\CitySelect\\S " + std::to_string(m) + ".png", [m] { return mark(m); }});
}

}  // namespace content

// The war screen: the hall, the stage, the fighters' panels and gauges, the action bar,
// the figures in their seven poses, the speech balloons, skill buttons and tooltip labels.
#include <cmath>

#include "content/screens.h"

namespace content::screens {

namespace {

// Colors of one fighter's side: the robe and its darker edge and hem, the trim for collar, sash,
// face frame and fan, and the two ends of the gauge gradient.
struct Side {
    uint32_t robe, robeDark, trim, gauge1, gauge2;
};
// figure, gauge and fighter_panel pick kAtk when atk is true and kDef otherwise.
const Side kAtk{rgb(178, 46, 40), rgb(112, 24, 26), rgb(236, 190, 90), rgb(226, 70, 50),
                rgb(250, 180, 70)};
const Side kDef{rgb(32, 112, 118), rgb(16, 64, 72), rgb(226, 226, 206), rgb(40, 150, 150),
                rgb(140, 220, 170)};

// ---- the hall and the stage ---------------------------------------------------------------

void curtain(Image& img, int x1, int x2, int y1, int y2, uint32_t seedShift) {
    // Each column is a one-pixel vertical line whose shade follows a sine of x + seedShift with a
    // period of about 18 px. fold runs from 0 to 1, so red spans 70 to 160; fold 1 gives rgb(160,
    // 26, 36). A different seedShift moves the folds so two curtains do not line up.
    for (int x = x1; x <= x2; ++x) {
        float fold = 0.5f + 0.5f * std::sin((x + seedShift) * 0.35f);
        int r = int(70 + 90 * fold), g = int(10 + 16 * fold), b = int(18 + 18 * fold);
        fill_rect(img, x, y1, x, y2, rgb(r, g, b));
    }
}

void valance(Image& img, int x1, int x2, int y1, int y2) {
    // The scallops are discs of radius 12 centred every 24 px on the bottom edge, so neighbours
    // just touch. A gold rule 4.5 px below that edge carries fringe ticks every 6 px.
    curtain(img, x1, x2, y1, y2, 3);
    for (int x = x1; x <= x2; x += 24)  // scalloped lower edge
        fill_ellipse(img, x + 12.0f, float(y2), 12, 6, rgb(120, 20, 28));
    line(img, x1, y2 + 4.5f, x2, y2 + 4.5f, 2.0f, kGold);
    for (int x = x1 + 3; x <= x2; x += 6) line(img, x, y2 + 5.0f, x, y2 + 10.0f, 1.0f, kGoldLo);
}

// Builds the 800x600 hall behind the stage. The Words argument is not read (see the void cast).
Image war_bg(const Words& w) {
    Image img(800, 600);
    lacquer_texture(img, 505, rgb(20, 10, 14));
    // Side curtains and the top valance around the stage (x 110-689, y 161-438).
    curtain(img, 0, 109, 0, 599, 0);
    curtain(img, 690, 799, 0, 599, 7);
    valance(img, 0, 799, 0, 28);
    // Crest between the two panels: the stage's emblem.
    fill_ellipse(img, 399, 104, 46, 46, rgb(12, 6, 10));
    fill_ellipse(img, 399, 104, 44, 44, kGold);
    fill_ellipse(img, 399, 104, 40, 40, kLacquer);
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        line(img, 399 + std::cos(a) * 22, 104 + std::sin(a) * 22, 399 + std::cos(a) * 36,
             104 + std::sin(a) * 36, 2.0f, kGoldLo);
    }
    TextStyle vs = gold(30.0f);
    vs.outline = rgb(40, 16, 8);
    vs.outlineWidth = 1.5f;
    // align 1 centres "VS" on x 399. Subtracting half the text height centres it on the crest's y
    // 104.
    draw_text(img, 399, 104 - text_height(vs) / 2, "VS", vs, 1);
    // Frame of the stage.
    fill_rect(img, 104, 155, 695, 444, rgb(10, 6, 8));
    frame_rect(img, 106, 157, 693, 442, kGold, 2);
    // The audience below the stage.
    fill_rect(img, 110, 446, 689, 599, rgb(14, 8, 12));
    // The fixed seed gives the same crowd on every build. There are 4 rows of 34 heads, 18 px
    // apart, with odd rows shifted 9 px. Each head is jittered by up to 3 px across and 2 px down,
    // with a body 17 px below it. Rows lower on screen get a lighter shade.
    Rng r(77);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 34; ++i) {
            float x = 100 + i * 18.0f + (row % 2) * 9 + r.range(-3, 3);
            float y = 478 + row * 34.0f + r.range(-2, 2);
            uint32_t c = rgb(30 + row * 6, 18 + row * 4, 26 + row * 5);
            fill_ellipse(img, x, y, 7, 8, c);
            fill_ellipse(img, x, y + 17, 11, 10, c);
        }
    (void)w;
    return img;
}

// Fits inside top..top+h, centred on cx. The pole runs from 35% of h to the floor, over a base
// plate 12 px wide. The lamp sits at 28% of h with 20% of h as its size. For h 35 that puts the
// pole top at top+12.25 and the lamp at top+9.8.
void standing_lantern(Image& img, float cx, float top, float h) {
    fill_ellipse(img, cx, top + h - 1, 8, 2.5f, argb(120, 0, 0, 0));
    line(img, cx, top + h * 0.35f, cx, top + h - 2, 2.0f, rgb(60, 36, 20));
    fill_rect(img, int(cx - 6), int(top + h - 3), int(cx + 6), int(top + h - 1), rgb(60, 36, 20));
    lantern(img, cx, top + h * 0.28f, h * 0.2f, rgb(255, 190, 90));
}

void drum(Image& img, float cx, float top, float h) {
    // The half-width is 0.3h, so h 35 gives w 10.5. The legs run from the floor up to 55% of h.
    // The body spans 25%-60% of h, with a pale head on top and a dark rim below.
    float w = h * 0.3f;
    fill_ellipse(img, cx, top + h - 1, w + 2, 2.5f, argb(120, 0, 0, 0));
    line(img, cx - w, top + h - 1, cx - w * 0.6f, top + h * 0.55f, 1.5f, rgb(70, 40, 22));
    line(img, cx + w, top + h - 1, cx + w * 0.6f, top + h * 0.55f, 1.5f, rgb(70, 40, 22));
    fill_rect(img, int(cx - w), int(top + h * 0.25f), int(cx + w), int(top + h * 0.6f),
              rgb(150, 40, 32));
    fill_ellipse(img, cx, top + h * 0.25f, w, w * 0.35f, rgb(236, 216, 170));
    fill_ellipse(img, cx, top + h * 0.6f, w, w * 0.35f, rgb(120, 30, 26));
    // Four studs sit at x = cx-w+1 + i(2w-2)/3. With w 10.5 they land at cx-9.5, cx-3.17, cx+3.17
    // and cx+9.5.
    for (int i = 0; i < 4; ++i)
        fill_ellipse(img, cx - w + 1 + i * (2 * w - 2) / 3, top + h * 0.42f, 0.9f, 0.9f, kGoldHi);
    line(img, cx + w * 0.3f, top + h * 0.1f, cx + w * 1.3f, top - h * 0.05f, 1.2f,
         rgb(200, 170, 120));
}

// Builds the 580x278 stage scene. The backdrop is drawn first, then the floor from the horizon at
// y 100, the props, and last the curtains and valance, which cover the scene's edges.
Image the_battle() {
    Image img(580, 278);
    // Painted backdrop: dusk sky, hills and a moon.
    sky(img, 0, 110, rgb(36, 30, 70), rgb(180, 100, 90), 40, 909);
    moon(img, 470, 40, 16);
    ridge(img, 86, 40, 70, rgb(70, 50, 80), 911);
    ridge(img, 104, 24, 40, rgb(50, 34, 56), 912);
    // The stage floor in perspective (planks and their joins).
    gradient_v(img, 0, 100, 579, 277, rgb(112, 72, 40), rgb(70, 42, 22));
    // Plank joins lie at y = 100 + 178t² with t = i/13. Gaps widen toward the viewer: i 1 gives y
    // 101.05 and i 13 gives y 278, just below the image.
    for (int i = 0; i < 14; ++i) {
        float t = float(i) / 13;
        float y = 100 + 178 * t * t;
        line(img, 0, y, 580, y, 1.0f, argb(90, 40, 22, 10));
    }
    // There are 25 rays, each starting at 290+16i on the horizon and reaching 290+60i at the
    // bottom. The outer ones (i ±12) end at x -430 and 1010, off the image, so the floor reads as
    // converging.
    for (int i = -12; i <= 12; ++i)
        line(img, 290 + i * 16.0f, 100, 290 + i * 60.0f, 278, 1.0f, argb(60, 40, 22, 10));
    line(img, 0, 100.5f, 580, 100.5f, 2.0f, rgb(40, 24, 14));
    // Spotlights under the two figures (attacker feet near (297,210), defender (395,161)).
    for (auto [x, y] : {std::pair{297.0f, 208.0f}, {395.0f, 159.0f}}) {
        fill_ellipse(img, x, y, 38, 11, argb(70, 255, 240, 190));
        fill_ellipse(img, x, y, 26, 7, argb(70, 255, 240, 190));
    }
    // The objects the tooltips name: lanterns (near the attacker, far from the defender)
    // and drums (far from the attacker, near the defender).
    standing_lantern(img, 261.5f, 140, 35);
    standing_lantern(img, 317.5f, 112, 35);
    drum(img, 219.5f, 161, 35);
    drum(img, 359.5f, 91, 35);
    // Side curtains and the top border of the stage.
    curtain(img, 0, 38, 0, 277, 5);
    curtain(img, 541, 579, 0, 277, 9);
    valance(img, 0, 579, 0, 14);
    return img;
}

// ---- fighter panels, gauges, action bar ---------------------------------------------------

Image fighter_panel(const Words& w, bool atk) {
    // Builds the 246x138 panel for one side. Only the label text and the trim color differ between
    // attacker and defender.
    Image img(246, 138);
    panel(img, 0, 0, 245, 137, 8.0f);
    const Side& s = atk ? kAtk : kDef;
    // Side tag left of the flag (flag at (78,18), kingdom at (109,18)).
    TextStyle tag = caption(12);
    tag.color = atk ? kVermilionHi : kJadeHi;
    fitted(img, 10, 19, w.get(atk ? "war.attacker" : "war.defender"), tag, 64);
    // This is the dark box behind the flag at (78,18), ending just before the kingdom name at x
    // 109.
    fill_rect(img, 77, 17, 107, 34, rgb(10, 6, 10));
    line(img, 90, 40.5f, 236, 40.5f, 1.0f, argb(110, 208, 164, 84));
    // Face (18,42) 64x80; name (91,50).
    fill_rect(img, 14, 38, 85, 125, rgb(10, 6, 10));
    frame_rect(img, 15, 39, 84, 124, s.trim, 2);
    fill_rect(img, 18, 42, 81, 121, kInset);
    // Gauges (128,79) and (128,104), 64x10; numbers printed at x 192 (digits from 200).
    TextStyle lab = caption(11);
    lab.color = kInk;
    fitted(img, 124, 77, w.get("war.health"), lab, 36, 2);
    fitted(img, 124, 102, w.get("war.fatigue"), lab, 36, 2);
    // Each gauge row gets a dark well at x 126-193 around the 128-191 gauge, and an inset box at x
    // 197-236 for the printed number.
    for (int y : {79, 104}) {
        fill_rect(img, 126, y - 2, 193, y + 11, rgb(8, 4, 8));
        frame_rect(img, 126, y - 2, 193, y + 11, kGoldLo, 1);
        inset(img, 197, y - 4, 236, y + 13);
    }
    line(img, 91, 68.5f, 236, 68.5f, 1.0f, argb(80, 208, 164, 84));
    return img;
}

// Builds a 64x10 bar. The top 3 rows get a white highlight and the bottom 2 are shaded. Dividers
// at x 8, 16 … 56 (seven of them) cut it into eight segments.
Image gauge(bool atk) {
    const Side& s = atk ? kAtk : kDef;
    Image img(64, 10);
    gradient_h(img, 0, 0, 63, 9, s.gauge1, s.gauge2);
    fill_rect(img, 0, 0, 63, 2, argb(90, 255, 255, 255));
    fill_rect(img, 0, 8, 63, 9, argb(70, 0, 0, 0));
    for (int x = 8; x < 64; x += 8) fill_rect(img, x, 0, x, 9, argb(50, 0, 0, 0));
    return img;
}

Image act_bar(const Words& w) {
    Image img(246, 114);
    panel(img, 0, 0, 245, 113, 8.0f);
    TextStyle t = gold(12.0f, Font::SerifBold);
    // The title shrinks to fit 220 px, down to a minimum of 8. It is centred on x 123, the middle
    // of the 246 px bar.
    t.size = fit_size(w.get("war.timing"), t, 220, 8.0f);
    draw_text(img, 123, 14, w.get("war.timing"), t, 1);
    // The fan runs over x 20-179, y 43-54; the sweet zone over x 25-174, y 56-63.
    inset(img, 20, 43, 179, 54);
    // This draws sixteen ticks, at x 20 to 170 in steps of 10, along the lower part of the fan
    // track (y 50-54).
    for (int x = 20; x <= 179; x += 10)
        line(img, x + 0.5f, 50, x + 0.5f, 54, 1.0f, argb(70, 208, 164, 84));
    fill_rect(img, 25, 56, 174, 63, rgb(30, 20, 26));
    frame_rect(img, 24, 55, 175, 64, kGoldLo, 1);
    // The skill button of the round stands at (183,44)-(219,64).
    fill_round_rect(img, 182, 43, 220, 65, 4.0f, rgb(12, 7, 12));
    frame_rect(img, 183, 44, 219, 64, argb(120, 208, 164, 84), 1);
    // Stop button x 105-141, y 75-95.
    button(img, 105, 75, 141, 95, w.get("button.stop"), ButtonLook::Cancel);
    // Each diamond stands 19 px outside the stop button (105-86 and 160-141).
    diamond(img, 86, 85.5f, 3.5f, kGold);
    diamond(img, 160, 85.5f, 3.5f, kGold);
    return img;
}

Image sweet_zone() {
    Image img(18, 8);
    // The layers are a gold outline, a green fill and a pale two-pixel mark at x 8-9, the middle
    // of the 18 px width.
    fill_round_rect(img, 0, 0, 17, 7, 3.0f, rgb(250, 224, 150));
    fill_round_rect(img, 1, 1, 16, 6, 2.5f, rgb(104, 196, 150));
    fill_rect(img, 8, 1, 9, 6, rgb(255, 255, 230));
    return img;
}

Image fight_icon() {
    // A folding fan, opened upwards over its pivot: bold enough to follow at 11x12.
    Image big(44, 48);
    float cx = 22, cy = 42;
    auto arc = [&](float r) {
        std::vector<std::pair<float, float>> pts{{cx, cy}};
        for (int i = 0; i <= 16; ++i) {
            // The angles run from 1.12π to 1.88π, centred on 1.5π, which points up because y grows
            // downward. arc() starts at the pivot, so each polygon is a closed wedge.
            float a = kPi * (1.12f + 0.76f * i / 16);
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return pts;
    };
    // The dark wedge of radius 40 under the gold one of radius 36 leaves a 4 px border along the
    // fan's edge.
    fill_polygon(big, arc(40), rgb(50, 16, 10));
    fill_polygon(big, arc(36), rgb(255, 214, 96));
    // Seven ribs use the same angle range in sixths, so the first and last lie along the fan's
    // edges.
    for (int i = 0; i <= 6; ++i) {
        float a = kPi * (1.12f + 0.76f * i / 6);
        line(big, cx, cy, cx + 36 * std::cos(a), cy + 36 * std::sin(a), 2.5f, rgb(196, 70, 40));
    }
    fill_ellipse(big, cx, cy, 5, 5, rgb(50, 16, 10));
    fill_ellipse(big, cx, cy, 2.5f, 2.5f, rgb(255, 214, 96));
    return downscale(big, 4);
}

// ---- figures ------------------------------------------------------------------------------

const uint32_t kSkin = rgb(242, 210, 176), kHair = rgb(34, 22, 30), kLine = rgb(60, 30, 30);

// The face looks toward +x: the eye is at cx+2.2 and the hair is shifted left. tilt moves only the
// bun and pin. Moods 0, 5 and any value without its own case share the default face. The cheek is
// drawn after the switch, so it appears on every mood.
void head(Pen& p, float cx, float cy, float tilt, int mood) {
    // mood: 0 calm, 1 crying, 2 angry, 3 laughing, 4 singing, 5 smiling, 6 dazed
    p.ellipse(cx - 0.5f, cy - 1.5f, 6, 5.5f, kHair);
    p.ellipse(cx - 1.5f + tilt, cy - 6.5f, 2.8f, 2.4f, kHair);                           // bun
    p.stroke(cx - 4 + tilt, cy - 7, cx + 1 + tilt, cy - 8.5f, 0.6f, rgb(230, 190, 90));  // pin
    p.ellipse(cx + 0.5f, cy + 0.5f, 4.6f, 5.0f, kSkin);
    float ex = cx + 2.2f, ey = cy;
    switch (mood) {
        case 1:  // closed, sad eyes and tears
            p.stroke(ex - 1.2f, ey + 0.2f, ex + 1.0f, ey + 0.8f, 0.5f, kLine);
            p.ellipse(ex + 0.3f, ey + 2.2f, 0.5f, 0.8f, rgb(120, 190, 255));
            p.stroke(cx + 1.4f, cy + 3.4f, cx + 3.0f, cy + 3.0f, 0.5f, kLine);
            break;
        case 2:  // frown and open mouth
            p.stroke(ex - 1.6f, ey - 2.2f, ex + 1.2f, ey - 1.0f, 0.6f, kLine);
            p.ellipse(ex, ey, 0.6f, 0.6f, kLine);
            p.ellipse(cx + 2.6f, cy + 3.0f, 1.1f, 0.9f, rgb(150, 30, 30));
            break;
        case 3:  // laughing: shut eyes, wide mouth
            p.stroke(ex - 1.0f, ey, ex, ey - 0.8f, 0.5f, kLine);
            p.stroke(ex, ey - 0.8f, ex + 1.0f, ey, 0.5f, kLine);
            p.ellipse(cx + 2.4f, cy + 2.8f, 1.6f, 1.2f, rgb(150, 30, 30));
            break;
        case 4:  // singing: round mouth
            p.ellipse(ex, ey, 0.55f, 0.6f, kLine);
            p.ellipse(cx + 2.8f, cy + 2.8f, 0.9f, 1.1f, rgb(150, 30, 30));
            break;
        case 6:  // dazed
            p.stroke(ex - 0.8f, ey - 0.8f, ex + 0.8f, ey + 0.8f, 0.5f, kLine);
            p.stroke(ex - 0.8f, ey + 0.8f, ex + 0.8f, ey - 0.8f, 0.5f, kLine);
            p.stroke(cx + 1.5f, cy + 3.2f, cx + 3.2f, cy + 3.2f, 0.5f, kLine);
            break;
        default:
            p.ellipse(ex, ey, 0.55f, 0.6f, kLine);
            p.stroke(cx + 1.6f, cy + 3.0f, cx + 3.2f, cy + 2.6f, 0.5f, rgb(170, 70, 70));
            break;
    }
    p.ellipse(cx + 3.2f, cy + 1.4f, 0.9f, 0.6f, argb(90, 230, 110, 110));  // cheek
}

void robe(Pen& p, const Side& s, float hemL, float hemR, float shoulder) {
    // The outline runs from shoulders at y 16 (21 ± shoulder), out to x 15 and 27 at the waist (y
    // 30), down to the hem at y 49 between hemL and hemR.
    p.poly({{21 - shoulder, 16}, {21 + shoulder, 16}, {27, 30}, {hemR, 49}, {hemL, 49}, {15, 30}},
           s.robe);
    p.poly({{21 - 1.5f, 16}, {21 + 1.5f, 16}, {22.5f, 30}, {19.5f, 30}}, s.trim);  // collar line
    p.stroke(15.5f, 30.5f, 26.5f, 30.5f, 1.8f, s.trim);                            // sash
    p.stroke(hemL + 0.5f, 48.6f, hemR - 0.5f, 48.6f, 0.9f, s.robeDark);            // hem
}

void sleeve(Pen& p, const Side& s, float x0, float y0, float x1, float y1, bool hand = true) {
    // The thinner robe-colored stroke over a thicker dark one leaves a 0.5 px dark edge. The hand
    // sits 8% of the arm's length past its end. For (17,19)→(10,8) that is (9.44, 7.12).
    p.stroke(x0, y0, x1, y1, 4.2f, s.robeDark);
    p.stroke(x0, y0, x1, y1, 3.2f, s.robe);
    if (hand) p.ellipse(x1 + (x1 - x0) * 0.08f, y1 + (y1 - y0) * 0.08f, 1.3f, 1.3f, kSkin);
}

// Draws the floor shadow, then the robe, head and sleeves, so the arms lie over the body. Pose 0-5
// picks a case, and any other value, such as the 6 add_war passes, gives the slumped Fail figure.
Image figure(int pose, bool atk) {
    const Side& s = atk ? kAtk : kDef;
    Pen p(42, 50, 4, !atk);                          // the defender faces the other way
    p.ellipse(21, 49, 12, 1.6f, argb(90, 0, 0, 0));  // shadow on the floor
    switch (pose) {
        case 0:  // Normal: hands folded
            robe(p, s, 11, 31, 5);
            head(p, 21, 10, 0, 0);
            // Both sleeves are drawn without hands because their ends meet near (21.5,26.5), where
            // one shared hand is drawn.
            sleeve(p, s, 17, 19, 21, 26, false);
            sleeve(p, s, 25, 19, 22, 26, false);
            p.ellipse(21.5f, 26.5f, 1.5f, 1.2f, kSkin);
            break;
        case 1:  // Cry: head bowed, sleeve to the eyes
            robe(p, s, 12, 30, 5);
            head(p, 22, 11.5f, 0.5f, 1);
            sleeve(p, s, 25, 19, 27, 12);
            sleeve(p, s, 17, 19, 18, 27);
            break;
        case 2:  // Angry: both fists up, wide stance
            robe(p, s, 8, 34, 5.5f);
            head(p, 22.5f, 10.5f, 0, 2);
            sleeve(p, s, 17, 18, 10, 8);
            sleeve(p, s, 26, 18, 33, 7);
            // The two red strokes beside the raised right fist at (33,7) are the anger marks.
            p.stroke(35, 3, 37, 1, 0.7f, rgb(220, 60, 40));
            p.stroke(36, 5, 39, 4, 0.7f, rgb(220, 60, 40));
            break;
        case 3:  // Laugh: head back, hand on the belly
            robe(p, s, 11, 31, 5);
            head(p, 20.5f, 10, -0.8f, 3);
            sleeve(p, s, 25, 19, 23, 28);
            sleeve(p, s, 17, 19, 10, 13);
            break;
        case 4:  // Sing: hand on the chest, the other reaching out
            robe(p, s, 11, 31, 5);
            head(p, 21.5f, 10, 0, 4);
            sleeve(p, s, 17, 19, 21, 22);
            sleeve(p, s, 26, 19, 35, 17);
            p.ellipse(36, 8, 1.3f, 1.0f, kGoldHi);  // a note
            p.stroke(37.1f, 8, 37.1f, 3.5f, 0.5f, kGoldHi);
            p.stroke(37.1f, 3.5f, 39, 4.5f, 0.5f, kGoldHi);
            break;
        case 5: {  // Dance: arms up with a fan, hem swirling
            // This pose builds its own robe polygon instead of calling robe(), for a wide, slanted
            // hem.
            p.poly({{16, 16}, {26, 16}, {28, 30}, {37, 47}, {24, 49}, {9, 48}, {14, 30}}, s.robe);
            p.stroke(15.5f, 30.5f, 27.5f, 30.5f, 1.8f, s.trim);
            p.stroke(10, 47.6f, 36, 46.6f, 0.9f, s.robeDark);
            head(p, 21, 10, 0, 5);
            sleeve(p, s, 17, 18, 9, 9);
            sleeve(p, s, 25, 18, 33, 10);
            // The fan is a wedge of 9 points on radius 8 around the hand at (34,10). Its angles
            // run from -0.95π over 0.7π, all above the hand.
            std::vector<std::pair<float, float>> fan{{34, 10}};
            for (int i = 0; i <= 8; ++i) {
                float a = -kPi * 0.95f + i * kPi * 0.7f / 8;
                fan.push_back({34 + 8 * std::cos(a), 10 + 8 * std::sin(a)});
            }
            p.poly(fan, s.trim);
            break;
        }
        default: {  // Fail: slumped on the floor
            // The robe becomes a low mound from y 33 to the floor, with the head dropped to y 33.
            // Three gold dots spaced 120 degrees apart on a flat 5 by 1.5 ellipse circle above it.
            p.poly({{8, 49}, {36, 49}, {30, 38}, {22, 33}, {14, 38}}, s.robe);
            p.stroke(9, 48.6f, 35, 48.6f, 0.9f, s.robeDark);
            head(p, 24, 33, 1.2f, 6);
            sleeve(p, s, 19, 38, 10, 47);
            for (int i = 0; i < 3; ++i) {
                float a = i * 2 * kPi / 3;
                p.ellipse(24 + 5 * std::cos(a), 23 + 1.5f * std::sin(a), 0.9f, 0.9f, kGoldHi);
            }
            break;
        }
    }
    return p.shrunk();
}

Image balloon(int kind) {
    Pen p(25, 29, 4);
    // The tail and body are drawn dark first, then again slightly smaller in cream, so a dark
    // outline of about one unit remains.
    p.poly({{6, 17}, {4, 28.5f}, {13, 19}}, rgb(40, 24, 24));
    p.ellipse(12.5f, 10.5f, 12, 10.2f, rgb(40, 24, 24));
    p.poly({{6.8f, 17}, {5, 26.5f}, {12, 18.6f}}, rgb(255, 252, 240));
    p.ellipse(12.5f, 10.5f, 11, 9.2f, rgb(255, 252, 240));
    if (kind == 1) {  // tears
        for (auto [x, y] : {std::pair{9.0f, 9.0f}, {16.0f, 12.0f}}) {
            p.poly({{x, y - 4}, {x + 2.3f, y}, {x - 2.3f, y}}, rgb(70, 140, 230));
            p.ellipse(x, y + 0.4f, 2.3f, 2.3f, rgb(70, 140, 230));
        }
    } else if (kind == 2) {  // an angry mark
        // q picks a quadrant's signs (q 0 is -,-; q 3 is +,+). Each quadrant gets an L placed 1.6
        // from the centre (12.5,10.5), with both arms of length 4 pointing outward.
        for (int q = 0; q < 4; ++q) {
            float sx = (q % 2) ? 1.0f : -1.0f, sy = (q / 2) ? 1.0f : -1.0f;
            float x = 12.5f + sx * 1.6f, y = 10.5f + sy * 1.6f;
            p.stroke(x, y + sy * 4, x, y, 1.4f, rgb(210, 40, 40));
            p.stroke(x, y, x + sx * 4, y, 1.4f, rgb(210, 40, 40));
        }
    } else {  // laughter
        TextStyle st;
        st.font = Font::SansBold;
        st.size = 36;
        st.color = rgb(200, 120, 20);
        draw_text(p.canvas(), int(p.X(12.5f)), int(p.Y(10.5f)) - text_height(st) / 2, "Ha!", st, 1);
    }
    return p.shrunk();
}

Image skill_button(const Words& w, int k) {
    Image img(37, 21);
    // k indexes the skill names; add_war calls this for k 1 to 9.
    button(img, 0, 0, 36, 20, w.names().skill[k], ButtonLook::Confirm);
    return img;
}

// Tooltip name frames: Role r is shown 16r+3 wide behind the name (drawn 2 px in).
Image role_frame(int role) {
    // The width is 16·role+3, so role 2 gives 35 and role 5 gives 83. tone has 0 at indexes 0 and
    // 1; add_war only passes 2 to 5.
    int w = 16 * role + 3;
    Image img(w, 19);
    const uint32_t tone[6] = {
        0, 0, rgb(150, 96, 56), rgb(170, 176, 190), rgb(226, 186, 90), rgb(110, 200, 170)};
    fill_round_rect(img, 0, 0, w - 1, 18, 4.0f, tone[role]);
    fill_round_rect(img, 1, 1, w - 2, 17, 3.5f, rgb(24, 14, 22));
    // This draws role-1 diamonds, the first at w-6.5 and each next one 6 px further left. Role 2
    // gets one diamond at x 28.5.
    for (int i = 0; i < role - 1; ++i) diamond(img, w - 6.5f - i * 6, 9.5f, 2.0f, tone[role]);
    return img;
}

Image tooltip(const std::string& text, int w) {
    Image img(w, 19);
    fill_round_rect(img, 0, 0, w - 1, 18, 4.0f, kGold);
    fill_round_rect(img, 1, 1, w - 2, 17, 3.5f, rgb(24, 14, 22));
    TextStyle st = ink(11.0f, Font::Sans);
    // The text shrinks to fit w-10, down to 7. It is then centred on x w/2 and on y 9, the middle
    // of the 19 px frame.
    st.size = fit_size(text, st, w - 10, 7.0f);
    draw_text(img, w / 2, 9 - text_height(st) / 2, text, st, 1);
    return img;
}

}  // namespace

// Each entry pairs a file path with a builder that runs later. The lambdas hold a pointer to w, so
// the Words must stay alive until every builder has run.
void add_war(Pictures& out, const Words& w) {
    const Words* wp = &w;
    const std::string d = "Pics\\InGame\\Cmd4\\";
    out.push_back({d + "WarBG", [wp] { return war_bg(*wp); }});
    out.push_back({d + "TheBattle.png", [] { return the_battle(); }});
    out.push_back({d + "ATK-GeShaMsg", [wp] { return fighter_panel(*wp, true); }});
    out.push_back({d + "DEF-GeShaMsg", [wp] { return fighter_panel(*wp, false); }});
    out.push_back({d + "ATK-Blood", [] { return gauge(true); }});
    out.push_back({d + "DEF-Blood", [] { return gauge(false); }});
    out.push_back({d + "ActBar", [wp] { return act_bar(*wp); }});
    out.push_back({d + "SweetZone", [] { return sweet_zone(); }});
    out.push_back({d + "FightIcon.png", [] { return fight_icon(); }});
    // The array order must match the case numbers in figure(): index p names the pose that
    // figure(p, …) draws.
    static const char* pose[7] = {"Normal", "Cry", "Angry", "Laugh", "Sing", "Dance", "Fail"};
    for (int p = 0; p < 7; ++p) {
        out.push_back({d + "ATK-" + pose[p] + ".png", [p] { return figure(p, true); }});
        out.push_back({d + "DEF-" + pose[p] + ".png", [p] { return figure(p, false); }});
    }
    out.push_back({d + "SayCry.png", [] { return balloon(1); }});
    out.push_back({d + "SayAngry.png", [] { return balloon(2); }});
    out.push_back({d + "SayLaugh.png", [] { return balloon(3); }});
    for (int k = 1; k <= 9; ++k)
        out.push_back({"Pics\\Buttons\\SkillButtons\\SkillButton " + std::to_string(k),
                       [wp, k] { return skill_button(*wp, k); }});
    const std::string r = "Pics\\Labels\\RoleLabels\\rolelabel ";
    // Frames 2-5 come from role_frame. Entries 9 and 10 are tooltips for the lantern and drum
    // words, 148 and 163 px wide.
    for (int role = 2; role <= 5; ++role)
        out.push_back({r + std::to_string(role), [role] { return role_frame(role); }});
    out.push_back({r + "9", [wp] { return tooltip(wp->get("war.lantern"), 148); }});
    out.push_back({r + "10", [wp] { return tooltip(wp->get("war.drum"), 163); }});
}

}  // namespace content::screens

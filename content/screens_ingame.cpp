// The in-game screen: background, kingdom panel, menu buttons and drop-downs, arrows,
// the twelve command buttons and the prompt bars of the attack.
#include <cmath>

#include "content/screens.h"

namespace content::screens {

namespace {

// A gold frame with corner diamonds around x1..x2, y1..y2 (the frame lies outside).
void gold_frame(Image& img, int x1, int y1, int x2, int y2) {
    // The four nested one-pixel frames step inward from 4 pixels outside the box to 1 pixel
    // outside, so none of them touches x1..x2, y1..y2. For the map box at x1 = 13, the outer dark
    // edge falls at x 9 and the inner dark-gold edge at x 12.
    frame_rect(img, x1 - 4, y1 - 4, x2 + 4, y2 + 4, rgb(10, 6, 10), 1);
    frame_rect(img, x1 - 3, y1 - 3, x2 + 3, y2 + 3, kGoldLo, 1);
    frame_rect(img, x1 - 2, y1 - 2, x2 + 2, y2 + 2, kGold, 1);
    frame_rect(img, x1 - 1, y1 - 1, x2 + 1, y2 + 1, kGoldLo, 1);
    // Each diamond sits on a corner of the middle gold frame, 2 pixels outside the box. The +0.5
    // follows the same half-pixel placement as the one-pixel lines elsewhere in the file (y 18.5,
    // 35.5).
    for (auto [cx, cy] :
         {std::pair{x1 - 2, y1 - 2}, {x2 + 2, y1 - 2}, {x1 - 2, y2 + 2}, {x2 + 2, y2 + 2}})
        diamond(img, cx + 0.5f, cy + 0.5f, 4.5f, kGoldHi);
}

// A round emblem: a gold ring with an eight-pointed star, used as an ornament.
void emblem(Image& img, float cx, float cy, float r) {
    // The disc is drawn in three layers, largest first: a dark rim of radius r + 2, a gold ring
    // from r down to r - 2, then a lacquer face of radius r - 2.
    fill_ellipse(img, cx, cy, r + 2, r + 2, rgb(12, 6, 10));
    fill_ellipse(img, cx, cy, r, r, kGold);
    fill_ellipse(img, cx, cy, r - 2, r - 2, kLacquer);
    std::vector<std::pair<float, float>> star;
    // The star has sixteen vertices a twelfth turn apart: even ones are tips, odd ones are
    // notches. That makes eight points, and they start straight up because of the -pi/2 offset.
    for (int i = 0; i < 16; ++i) {
        float a = i * kPi / 8 - kPi / 2;
        // The notch radius is 0.45 of the tip radius. For r = 30 the tips reach 26 and the notches
        // reach 11.7.
        float rr = (i % 2 == 0) ? r - 4 : (r - 4) * 0.45f;
        star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(img, star, kGoldHi);
    // The red centre dot scales with the emblem: 0.16 * 30 gives 4.8 pixels for the top emblem and
    // about 5.4 for the tray emblems (r = 34).
    fill_ellipse(img, cx, cy, r * 0.16f, r * 0.16f, kVermilion);
}

Image bg_in_game(const Words& w) {
    // This is the full 800x600 screen. Every later layer paints over the lacquer texture in order,
    // so a later fill covers an earlier one.
    Image img(800, 600);
    lacquer_texture(img, 101);
    // Map frame (the map covers x 13-786, y 112-487).
    fill_rect(img, 13, 112, 786, 487, kInset);
    // The frame is drawn after the inset fill and lies outside the map rectangle, so the map area
    // itself stays plain inset colour.
    gold_frame(img, 13, 112, 786, 487);
    // Top band between the kingdom panel and the season bar: the game's name.
    fill_rect(img, 262, 8, 608, 100, argb(90, 0, 0, 0));
    line(img, 270, 18.5f, 600, 18.5f, 1.0f, kGoldLo);
    line(img, 270, 92.5f, 600, 92.5f, 1.0f, kGoldLo);
    TextStyle logo = gold(40.0f);
    logo.outline = rgb(40, 20, 10);
    logo.outlineWidth = 1.5f;
    // fit_size gets a 320-pixel room, 10 less than the 330-pixel span between the band's gold
    // lines (270..600). It also gets 20 as its last argument, and the result replaces the 40-point
    // start size.
    logo.size = fit_size(w.get("game"), logo, 320, 20.0f);
    // x 435 is the band's midpoint, (270 + 600) / 2. The name and the motto below share it.
    draw_text(img, 435, 24, w.get("game"), logo, 1);
    TextStyle motto = ink(11.0f, Font::Serif);
    motto.color = kInkDim;
    fitted(img, 435, 74, w.get("motto"), motto, 320, 1);
    // The two diamonds sit 6 pixels inside the ends of the band's rules, at half the band's
    // height.
    diamond(img, 276, 55.5f, 5, kGold);
    diamond(img, 594, 55.5f, 5, kGold);
    // Under the season bar: an emblem.
    emblem(img, 707, 70, 30);
    // The command tray (buttons at x 112-683, y 496-583).
    fill_round_rect(img, 104, 490, 691, 590, 6.0f, rgb(12, 7, 12));
    // The tray is built from three layers: a dark rounded border, a dark-gold rim 2 pixels inside
    // it, then a dark fill inset 2 more pixels. This leaves a 2-pixel gold line around the button
    // area.
    fill_round_rect(img, 106, 492, 689, 588, 5.0f, kGoldLo);
    fill_rect(img, 108, 494, 687, 586, rgb(20, 12, 20));
    // The two tray emblems mirror each other across the screen: 54 + 745 = 799, the last pixel
    // column.
    emblem(img, 54, 540, 34);
    emblem(img, 745, 540, 34);
    return img;
}

Image kingdom_panel(const Words& w) {
    // The image is 258x180. Drawing calls pass inclusive last-pixel coordinates, so 257 and 179
    // are the edges.
    Image img(258, 180);
    panel(img, 0, 0, 257, 179, 8.0f);
    // Face at (16,16), 64x80.
    face_frame(img, 16, 16);
    TextStyle cap = caption(11);
    // Kingdom: flag at (100,38) 29x16, name at (131,38).
    draw_text(img, 100, 20, w.get("panel.kingdom"), cap);
    line(img, 100, 35.5f, 244, 35.5f, 1.0f, argb(120, 208, 164, 84));
    // This dark box is one pixel larger on each side than the 29x16 flag placed at (100,38).
    fill_rect(img, 99, 37, 129, 54, rgb(10, 6, 10));
    // Ruler: name at (99,80).
    draw_text(img, 100, 62, w.get("panel.ruler"), cap);
    line(img, 100, 77.5f, 244, 77.5f, 1.0f, argb(120, 208, 164, 84));
    // Value fields: dark so the white numbers read.
    inset(img, 62, 103, 246, 120);   // the king's city at (65,104)
    inset(img, 98, 124, 130, 141);   // cities, digits from 101
    inset(img, 209, 124, 246, 141);  // GeSha, digits from 212
    inset(img, 65, 145, 146, 162);   // money, digits from 68
    TextStyle lab = caption(11);
    lab.color = kInk;
    // Each label's anchor x is 4 pixels left of its field (58/62, 94/98, 205/209, 61/65). The
    // third number is the room the label is shrunk to fit.
    fitted(img, 58, 105, w.get("panel.court"), lab, 46, 2);
    fitted(img, 94, 126, w.get("panel.cities"), lab, 80, 2);
    fitted(img, 205, 126, w.get("panel.gesha"), lab, 66, 2);
    fitted(img, 61, 147, w.get("panel.money"), lab, 52, 2);
    // The two menu buttons are drawn over (158..239, 147..167) by the game.
    fill_round_rect(img, 155, 144, 242, 170, 4.0f, rgb(12, 7, 12));
    return img;
}

Image small_button(std::string_view label, bool pressed) {
    Image img(37, 21);
    // The 37x21 image is filled to its last pixels, 36 and 20. The same label is used for the up
    // and down images; only the look changes.
    button(img, 0, 0, 36, 20, label, pressed ? ButtonLook::Pressed : ButtonLook::Plain);
    return img;
}

Image drop_menu(const Words& w, int width, int height, int items, const char* prefix) {
    Image img(width, height);
    // A dark outer edge, a 1-pixel gold ring and a deep lacquer fill are drawn inward, each one
    // pixel smaller.
    fill_round_rect(img, 0, 0, width - 1, height - 1, 3.0f, rgb(10, 6, 10));
    fill_round_rect(img, 1, 1, width - 2, height - 2, 2.0f, kGold);
    fill_rect(img, 2, 2, width - 3, height - 3, kLacquerDeep);
    TextStyle st = ink(11.0f, Font::SansBold);
    for (int k = 1; k <= items; ++k) {
        // Rows are 19 pixels tall on a 21-pixel pitch. For k = 3, y1 = 45 and y2 = 63. In the
        // 88-high four-item menu, the last row ends at 84, inside the fill that stops at 85.
        int y1 = 3 + 21 * (k - 1), y2 = y1 + 18;
        gradient_v(img, 3, y1, width - 4, y2, kLacquerHi, kLacquer);
        // The separator sits in the 2-pixel gap below a row and is left out after the last row.
        if (k < items) line(img, 4, y2 + 2.0f, width - 5, y2 + 2.0f, 1.0f, kGoldLo);
        // The key is the prefix plus the 1-based row number, e.g. "menu.sys.4" for the last row of
        // the system menu.
        std::string key = std::string(prefix) + std::to_string(k);
        TextStyle s = st;
        s.size = fit_size(w.get(key), s, width - 10, 7.0f);
        // The label is centred on the menu's middle and in the 19-pixel row height.
        draw_text(img, width / 2, y1 + (19 - text_height(s)) / 2, w.get(key), s, 1);
    }
    return img;
}

Image item_square(int width) {
    Image img(width, 19);
    // The highlight is 19 high, one row of drop_menu. The widths passed in (51, 67) are 6 less
    // than their menus (57, 73).
    fill_rect(img, 0, 0, width - 1, 18, argb(80, 250, 224, 150));
    frame_rect(img, 0, 0, width - 1, 18, kGoldHi, 1);
    return img;
}

Image arrow(bool up) {
    Image img(18, 18);
    fill_round_rect(img, 0, 0, 17, 17, 3.0f, rgb(10, 6, 10));
    fill_round_rect(img, 1, 1, 16, 16, 2.5f, kGold);
    gradient_v(img, 2, 2, 15, 15, kLacquerHi, kLacquerDeep);
    // Both triangles fit inside the 14x14 gradient face that starts at (2,2). The up arrow's tip
    // is at (9,4), the down arrow's at (9,14).
    if (up)
        fill_polygon(img, {{9, 4}, {14.5f, 13}, {3.5f, 13}}, kGoldHi);
    else
        fill_polygon(img, {{3.5f, 5}, {14.5f, 5}, {9, 14}}, kGoldHi);
    return img;
}

// ---- command icons: drawn in a 30x30 medallion centred at (cx, cy) --------------------------

void icon(Image& img, int cmd, float cx, float cy) {
    // c and d are short names for the two colours most icons use. A cmd outside 1..12 falls to
    // default and draws nothing.
    uint32_t c = kGoldHi, d = kLacquerDeep;
    switch (cmd) {
        case 1:  // work: a stack of coins
            // The coins are drawn from the bottom up, each 4.5 pixels higher, so upper coins cover
            // lower ones. Each coin has a dark-gold copy 1.5 pixels below it as its edge.
            for (int i = 0; i < 3; ++i) {
                float y = cy + 6 - i * 4.5f;
                fill_ellipse(img, cx, y + 1.5f, 8, 3.5f, kGoldLo);
                fill_ellipse(img, cx, y, 8, 3.5f, c);
                fill_ellipse(img, cx, y, 5, 1.8f, kGold);
            }
            break;
        case 2:  // alliance: two linked rings
            // The right ring is drawn second, and its lacquer hole covers part of the left ring.
            for (float dx : {-4.0f, 4.0f}) {
                fill_ellipse(img, cx + dx, cy, 7.5f, 7.5f, c);
                fill_ellipse(img, cx + dx, cy, 5.0f, 5.0f, kLacquer);
            }
            // This short stroke repaints a piece of the left ring (outer edge at cx + 3.5) across
            // the right ring's hole, so the rings look interlinked.
            line(img, cx + 1.5f, cy - 5, cx + 2.5f, cy - 2, 2.5f, c);
            break;
        case 3:  // visit: a gate with a roof
            fill_polygon(img, {{cx - 11, cy - 5}, {cx, cy - 11}, {cx + 11, cy - 5}}, c);
            fill_rect(img, int(cx - 8), int(cy - 5), int(cx - 6), int(cy + 9), c);
            fill_rect(img, int(cx + 6), int(cy - 5), int(cx + 8), int(cy + 9), c);
            fill_rect(img, int(cx - 8), int(cy - 1), int(cx + 8), int(cy), c);
            break;
        case 4:  // attack: two crossed batons with a star
            line(img, cx - 9, cy + 9, cx + 9, cy - 9, 2.5f, c);
            line(img, cx + 9, cy + 9, cx - 9, cy - 9, 2.5f, c);
            fill_ellipse(img, cx, cy, 4, 4, kVermilionHi);
            break;
        case 5:  // search: a lens
            fill_ellipse(img, cx - 2, cy - 2, 7.5f, 7.5f, c);
            fill_ellipse(img, cx - 2, cy - 2, 5, 5, rgb(70, 110, 120));
            line(img, cx + 3, cy + 3, cx + 9, cy + 9, 3.0f, c);
            break;
        case 6:  // lesson: an open book
            fill_polygon(
                img, {{cx - 11, cy - 6}, {cx - 1, cy - 4}, {cx - 1, cy + 8}, {cx - 11, cy + 6}}, c);
            fill_polygon(
                img, {{cx + 11, cy - 6}, {cx + 1, cy - 4}, {cx + 1, cy + 8}, {cx + 11, cy + 6}}, c);
            for (int i = 0; i < 3; ++i) {
                line(img, cx - 9, cy - 2 + i * 3.0f, cx - 3, cy - 1 + i * 3.0f, 0.8f, kGoldLo);
                line(img, cx + 3, cy - 1 + i * 3.0f, cx + 9, cy - 2 + i * 3.0f, 0.8f, kGoldLo);
            }
            break;
        case 7:  // first study (verse): a scroll with lines of writing
            fill_rect(img, int(cx - 8), int(cy - 8), int(cx + 8), int(cy + 8), kParchment);
            fill_ellipse(img, cx, cy - 9, 10, 2.5f, c);
            fill_ellipse(img, cx, cy + 9, 10, 2.5f, c);
            for (int i = 0; i < 4; ++i)
                line(img, cx - 5.5f + i * 3.8f, cy - 5, cx - 5.5f + i * 3.8f, cy + 5, 1.2f, d);
            break;
        case 8:  // second study (lute): a round body and a neck
            line(img, cx + 1, cy - 1, cx + 9, cy - 11, 2.4f, c);
            fill_rect(img, int(cx + 7), int(cy - 13), int(cx + 11), int(cy - 10), kGold);
            fill_ellipse(img, cx - 3, cy + 3, 8, 8.5f, c);
            fill_ellipse(img, cx - 3, cy + 3, 2.4f, 2.4f, d);
            line(img, cx - 8, cy + 8, cx + 9, cy - 11, 0.6f, kGoldLo);
            break;
        case 9:  // third study (brush painting): a brush over an ink stroke
            line(img, cx - 10, cy + 8, cx + 2, cy + 6, 3.0f, rgb(30, 20, 30));
            line(img, cx + 9, cy - 11, cx + 1, cy + 1, 2.2f, c);
            fill_polygon(
                img, {{cx + 2, cy - 1}, {cx - 1, cy + 2}, {cx - 4, cy + 7}, {cx + 1, cy + 4}}, d);
            break;
        case 10:  // recruit: a figure with a plus
            fill_ellipse(img, cx - 3, cy - 5, 4, 4, c);
            fill_polygon(img, {{cx - 10, cy + 10}, {cx - 7, cy}, {cx + 1, cy}, {cx + 4, cy + 10}},
                         c);
            fill_rect(img, int(cx + 5), int(cy - 9), int(cx + 6), int(cy - 2), kVermilionHi);
            fill_rect(img, int(cx + 2), int(cy - 6), int(cx + 9), int(cy - 5), kVermilionHi);
            break;
        case 11:  // move: an arrow along a road
            line(img, cx - 10, cy + 4, cx + 4, cy + 4, 3.0f, c);
            fill_polygon(img, {{cx + 2, cy - 3}, {cx + 11, cy + 4}, {cx + 2, cy + 11}}, c);
            fill_ellipse(img, cx - 6, cy - 6, 2.5f, 2.5f, c);
            fill_ellipse(img, cx, cy - 8, 2.5f, 2.5f, c);
            break;
        case 12:  // end of turn: an hourglass
            fill_rect(img, int(cx - 8), int(cy - 11), int(cx + 8), int(cy - 10), c);
            fill_rect(img, int(cx - 8), int(cy + 10), int(cx + 8), int(cy + 11), c);
            fill_polygon(img, {{cx - 7, cy - 9}, {cx + 7, cy - 9}, {cx, cy}}, c);
            fill_polygon(img, {{cx, cy}, {cx + 7, cy + 9}, {cx - 7, cy + 9}}, c);
            fill_polygon(img, {{cx - 3, cy - 6}, {cx + 3, cy - 6}, {cx, cy - 2}}, d);
            break;
        default: break;
    }
}

// State 1: the usable look, always drawn; 0 and 2 are blended over it.
Image cmd_button(const Words& w, int cmd, int state) {
    // The button is 92x42. The state picks one of three drawings: 1 is the full button, 0 a dark
    // veil, and any other value the glow.
    Image img(92, 42);
    if (state == 1) {
        fill_round_rect(img, 0, 0, 91, 41, 6.0f, rgb(10, 6, 10));
        fill_round_rect(img, 1, 1, 90, 40, 5.0f, kGold);
        fill_round_rect(img, 2, 2, 89, 39, 4.5f, kGoldLo);
        // The face is a separate 86x36 gradient blitted at (3,3). It fills 3..88 by 3..38, inside
        // the gold rims drawn above.
        Image face(86, 36);
        gradient_v(face, 0, 0, 85, 35, rgb(96, 50, 72), rgb(40, 20, 34));
        blit(img, face, 3, 3);
        line(img, 6, 3.5f, 86, 3.5f, 1.0f, argb(90, 255, 230, 190));
        // Medallion with the command's icon.
        fill_ellipse(img, 21, 21, 16, 16, rgb(12, 6, 10));
        fill_ellipse(img, 21, 21, 15, 15, kGold);
        fill_ellipse(img, 21, 21, 13.5f, 13.5f, kLacquer);
        icon(img, cmd, 21, 21);
        TextStyle st = ink(12.0f, Font::SansBold);
        // Labels use the key "cmd." plus the number, e.g. "cmd.12". Centred at x 64 with a
        // 50-pixel room, the label spans about 39..89, right of the medallion, which ends at x 37.
        std::string label = w.get("cmd." + std::to_string(cmd));
        st.size = fit_size(label, st, 50, 7.0f);
        draw_text(img, 64, 21 - text_height(st) / 2, label, st, 1);
    } else if (state == 0) {
        // Unusable: a dark veil with a faint diagonal weave.
        fill_round_rect(img, 1, 1, 90, 40, 5.0f, argb(165, 14, 10, 14));
        // Each stroke runs 41 pixels across and 41 up, a 45-degree slant. Starting at x = -40 lets
        // the strokes cover the lower-left corner, and they repeat every 7 pixels.
        for (int x = -40; x < 92; x += 7) line(img, x, 41, x + 41, 0, 1.0f, argb(40, 0, 0, 0));
    } else {
        // Under the pointer: a bright rim and a warm glow.
        Image glow(92, 42);
        // The inside is painted opaque white only to mark it. The loop below swaps every pixel
        // whose RGB is exactly white for a faint warm light, while the rim's colour is left as it
        // is.
        fill_round_rect(glow, 0, 0, 91, 41, 6.0f, kGoldHi);
        fill_round_rect(glow, 2, 2, 89, 39, 4.5f, argb(255, 255, 255, 255));
        for (uint32_t& p : glow.px)  // keep the rim, make the inside a soft light
            p = (p & 0xFFFFFF) == 0xFFFFFF ? argb(48, 255, 226, 160) : p;
        blit(img, glow, 0, 0);
        // This highlight line sits one pixel lower and is thicker than the sheen line drawn in
        // state 1.
        line(img, 6, 4.5f, 86, 4.5f, 1.5f, argb(120, 255, 250, 220));
    }
    return img;
}

Image prompt_bar(const std::string& text) {
    Image img(800, 21);
    // The bar spans the screen's full 800-pixel width, 21 pixels tall.
    gradient_v(img, 0, 0, 799, 20, rgb(60, 28, 30), rgb(28, 14, 20));
    line(img, 0, 0.5f, 800, 0.5f, 1.0f, kGold);
    TextStyle st = ink(12.0f, Font::SansBold);
    // The text is centred on x 400 with a 780-pixel room and vertically centred on y 10.
    fitted(img, 400, 10 - text_height(st) / 2, text, st, 780, 1);
    // The diamonds are 12 pixels in from each edge (799 - 787 = 12).
    diamond(img, 12, 10.5f, 4, kGold);
    diamond(img, 787, 10.5f, 4, kGold);
    return img;
}

}  // namespace

void add_ingame(Pictures& out, const Words& w) {
    // Every drawing lambda captures a pointer to w, not a copy of it. So w must still exist
    // whenever one of the lambdas in out is called.
    const Words* wp = &w;
    out.push_back({"Pics\\BGs\\BGInGame", [wp] { return bg_in_game(*wp); }});
    out.push_back({"Pics\\Msgs\\ShowTheFAWin", [wp] { return kingdom_panel(*wp); }});
    out.push_back(
        {"Pics\\System\\MsgButtonUp", [wp] { return small_button(wp->get("panel.info"), false); }});
    out.push_back({"Pics\\System\\MsgButtonDown",
                   [wp] { return small_button(wp->get("panel.info"), true); }});
    out.push_back(
        {"Pics\\System\\SysButtonUp", [wp] { return small_button(wp->get("panel.menu"), false); }});
    out.push_back({"Pics\\System\\SysButtonDown",
                   [wp] { return small_button(wp->get("panel.menu"), true); }});
    out.push_back(
        {"Pics\\System\\MsgMenu", [wp] { return drop_menu(*wp, 57, 67, 3, "menu.info."); }});
    out.push_back(
        {"Pics\\System\\SysMenu", [wp] { return drop_menu(*wp, 73, 88, 4, "menu.sys."); }});
    out.push_back({"Pics\\System\\MsgItemSquare.png", [] { return item_square(51); }});
    out.push_back({"Pics\\System\\SysItemSquare.png", [] { return item_square(67); }});
    out.push_back({"Pics\\System\\UpArrow", [] { return arrow(true); }});
    out.push_back({"Pics\\System\\DownArrow", [] { return arrow(false); }});
    // The state number indexes the folder: state 0 goes in "status 0", 1 in "status 1", 2 in
    // "pointstatus".
    static const char* folder[3] = {"status 0", "status 1", "pointstatus"};
    // This adds 36 entries. For example, state 2 with cmd 4 gives
    // "Pics\InGame\CmdButtons\pointstatus\CmdButton 4.png". cmd and state are captured by value,
    // so each lambda keeps its own pair after the loop moves on.
    for (int state = 0; state < 3; ++state)
        for (int cmd = 1; cmd <= 12; ++cmd)
            out.push_back({std::string("Pics\\InGame\\CmdButtons\\") + folder[state] +
                               "\\CmdButton " + std::to_string(cmd) + ".png",
                           [wp, cmd, state] { return cmd_button(*wp, cmd, state); }});
    out.push_back({"Pics\\InGame\\Cmd4\\StartPointMsg.png",
                   [wp] { return prompt_bar(wp->get("prompt.start")); }});
    out.push_back({"Pics\\InGame\\Cmd4\\AtkPointMsg.png",
                   [wp] { return prompt_bar(wp->get("prompt.target")); }});
}

}  // namespace content::screens

// The list windows with their highlight bars, the GeSha card and the save and load windows.
#include <algorithm>
#include <cmath>

#include "content/screens.h"

namespace content::screens {

namespace {

// A column: where the game prints it (x inside the window), what, and its heading.
struct Column {
    // x is the column's position inside the window.
    int x;
    char kind;        // 'p' picture (drawn at x), '#' number (first digit at x + 8)
    std::string key;  // heading: a words.txt key, or "=text" for a literal
};

// The button's corners are inclusive pixel coordinates, key is a words key for its label, and look
// picks its style.
struct Btn {
    int x1, x2, y1, y2;
    const char* key;
    ButtonLook look;
};

// Windows are plain aggregates, initialised in field order by windows(): name, size, title,
// buttons, arrows, row boxes, rows, columns, then an optional note.
struct ListWin {
    const char* name;
    int w, h;
    const char* titleKey;
    std::vector<Btn> buttons;
    int arrowX;        // -1: no arrows
    int rowX1, rowX2;  // hover boxes
    int rowTop, rows;  // first box top, number of rows
    std::vector<Column> cols;
    const char* noteKey = nullptr;  // a line of help under short lists
};

// These are first-row tops. kCmdTop is used by the command windows and MsgWin1, and kInfoTop by
// MsgWin2, MsgWin3 and SelectTheKingWin.
constexpr int kCmdTop = 88, kInfoTop = 66;

std::string heading_text(const Words& w, const std::string& key) {
    // rfind("=", 0) == 0 is a starts-with test. "=[ability 1]" goes to expand with "[ability 1]",
    // and every other key goes to get.
    return key.rfind("=", 0) == 0 ? w.expand(key.substr(1)) : w.get(key);
}

// This is where the first pixel of the column appears. For the age column at x 118, that is 126
// for a number and would be 119 for a picture.
int visible_start(const Column& c) { return c.kind == '#' ? c.x + 8 : c.x + 1; }

Image list_window(const Words& w, const ListWin& d) {
    Image img(d.w, d.h);
    panel(img, 0, 0, d.w - 1, d.h - 1, 8.0f);
    // The rows are 19 pixels tall. With rowTop 88 and 10 rows, the field ends at 277; with 3 rows
    // (Cmd4Win2), it ends at 144.
    int rowBottom = d.rowTop + 19 * d.rows - 1;
    // The rows' field reaches the last column's printed room (numbers or icons).
    int fieldX2 = d.rowX2;
    // Each column gets at least 34 pixels after its visible start. For MsgWin1, the last column
    // (635, '#') pushes the field from 669 to 643 + 34 = 677.
    for (const Column& c : d.cols) fieldX2 = std::max(fieldX2, visible_start(c) + 34);
    if (d.arrowX >= 0) fieldX2 = std::max(fieldX2, std::min(d.arrowX - 3, fieldX2));
    // The field never comes closer than 9 pixels to the window's right edge; for a 714-wide window
    // it ends at 705 at most.
    fieldX2 = std::min(fieldX2, d.w - 9);
    int fieldX1 = d.rowX1;
    inset(img, fieldX1, d.rowTop, fieldX2, rowBottom);
    // Odd rows get a stripe exactly one row tall, so the field alternates plain and striped rows.
    for (int k = 0; k < d.rows; ++k)
        if (k % 2 == 1)
            fill_rect(img, fieldX1, d.rowTop + 19 * k, fieldX2, d.rowTop + 19 * k + 18,
                      kInsetStripe);
    // Column guides and headings above the first row. A narrow number column may start its
    // heading over the number's leading blank; the heading before it then ends sooner.
    int headTop = d.rowTop - 19;
    // start holds each heading's x. It begins at the visible start and may move left for number
    // columns.
    std::vector<int> start(d.cols.size());
    for (size_t i = 0; i < d.cols.size(); ++i) start[i] = visible_start(d.cols[i]);
    // A heading's room runs to the next column that has a heading, less 3 pixels. Columns with no
    // heading, such as the flag column, are passed over. The last heading runs to the field edge.
    // In MsgWin1, "col.kingdom" at 157 skips the flag at 187 and gets 262 - 157 - 3 = 102.
    auto room = [&](size_t i) {
        for (size_t j = i + 1; j < d.cols.size(); ++j)
            if (!d.cols[j].key.empty()) return start[j] - start[i] - 3;
        return fieldX2 - start[i] - 1;
    };
    // The loop walks backwards because room(i) reads start[j] for j > i, so later columns are
    // settled before earlier ones are measured.
    for (size_t i = d.cols.size(); i-- > 0;) {
        const Column& c = d.cols[i];
        if (c.kind == '#' && !c.key.empty() &&
            fit_size(heading_text(w, c.key), caption(11), room(i), 6.5f) < 9.5f)
            start[i] = c.x + 2;
    }
    for (size_t i = 0; i < d.cols.size(); ++i) {
        const Column& c = d.cols[i];
        if (c.key.empty()) continue;
        TextStyle st = caption(11);
        std::string text = heading_text(w, c.key);
        st.size = fit_size(text, st, room(i), 6.5f);
        // If the regular face would drop below 9, the condensed face is tried in the same room.
        if (st.size < 9.0f) {
            st.font = Font::SansCondensed;
            st.size = fit_size(text, st, room(i), 6.5f);
        }
        // Headings sit in the 19-pixel band above the first row (headTop = rowTop - 19, i.e. 69
        // for command windows). They are raised by 80% of their text height from 16 pixels below
        // headTop.
        draw_text(img, start[i], headTop + 16 - int(std::lround(text_height(st) * 0.8f)), text, st);
        // Guides use the unmoved visible start, so a heading moved left over its digits' blank
        // still has its guide 3.5 pixels before the digits.
        if (i > 0)
            line(img, visible_start(c) - 3.5f, headTop + 2, visible_start(c) - 3.5f, rowBottom,
                 1.0f, argb(46, 208, 164, 84));
    }
    line(img, fieldX1, d.rowTop - 2.5f, fieldX2, d.rowTop - 2.5f, 1.0f, kGoldLo);
    // Scroll track: the game draws the arrows at (arrowX, first row) and (arrowX, last row).
    if (d.arrowX >= 0) {
        // The track is 18 pixels wide, the width of the arrow images. Its centre line stops 20
        // pixels short of each end, where the game places the arrows.
        fill_rect(img, d.arrowX, d.rowTop, d.arrowX + 17, rowBottom, rgb(12, 7, 12));
        line(img, d.arrowX + 9.0f, d.rowTop + 20, d.arrowX + 9.0f, rowBottom - 20, 1.0f, kGoldLo);
    }
    // Title, left of the buttons.
    int titleRight = d.w - 16;
    // Only buttons in the header (y1 < 50) limit the title, which stops 10 pixels before the
    // leftmost of them. In Cmd4Win1 the OK button at 648 leaves the title 638 - 16 = 622 pixels.
    // Bottom buttons at y 265 are ignored.
    for (const Btn& b : d.buttons)
        if (b.y1 < 50) titleRight = std::min(titleRight, b.x1 - 10);
    title(img, 16, 12, w.get(d.titleKey), titleRight - 16, 16.0f);
    line(img, 14, 48.5f, d.w - 15, 48.5f, 1.0f, argb(110, 208, 164, 84));
    for (const Btn& b : d.buttons) button(img, b.x1, b.y1, b.x2, b.y2, w.get(b.key), b.look);
    if (d.noteKey) {
        TextStyle st = ink(11.0f, Font::Serif);
        st.color = kInkDim;
        // The note starts 16 pixels under the last row. In Cmd11Win (6 rows) that is y 217, with a
        // 24-pixel margin each side.
        draw_text_wrapped(img, 24, rowBottom + 16, d.w - 48, w.get(d.noteKey), st, 3, 1);
    }
    return img;
}

// A row highlight; only the first `visible` columns show (the game copies it wider).
Image bar(int width, int visible) {
    // The image is the full copied width, but pixels past visible stay untouched. The fill is
    // faint (alpha 62), the top and bottom lines stronger (210), and 2-pixel side edges the
    // strongest (230).
    Image img(width, 19);
    fill_rect(img, 0, 0, visible - 1, 18, argb(62, 250, 224, 150));
    fill_rect(img, 0, 0, visible - 1, 0, argb(210, 250, 224, 150));
    fill_rect(img, 0, 18, visible - 1, 18, argb(210, 250, 224, 150));
    fill_rect(img, 0, 1, 1, 17, argb(230, 250, 224, 150));
    fill_rect(img, visible - 2, 1, visible - 1, 17, argb(230, 250, 224, 150));
    return img;
}

// The list windows and their columns, one row each as the screens lay them out.
// clang-format off
std::vector<Column> gesha_info_cols() {
    return {{29, 'p', "col.name"},    {118, '#', "col.age"},     {156, 'p', "col.kingdom"},
            {187, 'p', ""},           {261, 'p', "col.rank"},    {298, 'p', "col.city"},
            {451, '#', "col.loyalty"}, {488, '#', "col.hp"},      {525, '#', "col.fatigue"},
            {562, '#', "=[ability 1]"}, {599, '#', "=[ability 2]"}, {635, '#', "=[ability 3]"}};
}

std::vector<Column> worker_cols() {
    return {{29, 'p', "col.name"},    {118, '#', "col.age"},    {155, 'p', "col.rank"},
            {192, 'p', "col.city"},   {345, '#', "col.loyalty"}, {382, '#', "col.hp"},
            {419, '#', "col.fatigue"}, {456, '#', "=[ability 1]"}, {493, '#', "=[ability 2]"},
            {530, '#', "=[ability 3]"}};
}

std::vector<Column> team_cols() {
    std::vector<Column> c = {{29, 'p', "col.name"},    {115, '#', "col.age"},      {152, '#', "col.loyalty"},
                             {189, '#', "col.hp"},     {226, '#', "col.fatigue"},  {263, '#', "=[ability 1]"},
                             {300, '#', "=[ability 2]"}, {340, '#', "=[ability 3]"}};
    // The nine skill pictures follow the ability columns on a 37-pixel pitch, from 377 to 673.
    for (int j = 1; j <= 9; ++j) c.push_back({377 + 37 * (j - 1), 'p', "=[skill " + std::to_string(j) + "]"});
    return c;
}

std::vector<Column> study_cols(int study) {
    // The study window shows one extra skill picture, 9 + study, so studies 1..3 show skills
    // 10..12.
    return {{29, 'p', "col.name"},    {118, '#', "col.age"},  {155, 'p', "col.rank"},
            {192, 'p', "col.city"},   {345, '#', "col.loyalty"}, {382, '#', "col.hp"},
            {419, '#', "col.fatigue"}, {456, 'p', "=[skill " + std::to_string(9 + study) + "]"}};
}

std::vector<Column> kingdom_cols(bool money) {
    // With money, the list shows cities, GeSha and money; without it, loyalty replaces money and
    // the later columns shift left.
    if (money)
        return {{30, 'p', "col.kingdom"}, {61, 'p', ""},          {135, 'p', "col.king"},
                {219, '#', "col.cities"}, {292, '#', "col.gesha"}, {365, '#', "col.money"},
                {443, 'p', "col.ally"}};
    return {{30, 'p', "col.kingdom"}, {61, 'p', ""},           {135, 'p', "col.king"},
            {219, '#', "col.loyalty"}, {256, '#', "col.cities"}, {329, '#', "col.gesha"},
            {407, 'p', "col.ally"}};
}

std::vector<ListWin> windows() {
    const ButtonLook C = ButtonLook::Cancel, K = ButtonLook::Confirm, P = ButtonLook::Plain;
    std::vector<ListWin> v;
    // The fields in order are: name, width and height, title key, buttons, arrowX, rowX1, rowX2,
    // first row top, row count, columns and optional note.
    v.push_back({"Pics\\System\\MsgWin1", 714, 300, "title.msgwin1", {{655, 691, 22, 42, "button.close", P}},
                 671, 26, 669, kCmdTop, 10, gesha_info_cols()});
    v.push_back({"Pics\\InGame\\Cmd6\\Cmd6Win", 714, 300, "title.cmd6win", {{655, 691, 22, 42, "button.cancel", C}},
                 671, 26, 669, kCmdTop, 10, gesha_info_cols()});
    v.push_back({"Pics\\InGame\\Cmd1\\Cmd1Win1", 606, 300, "title.cmd1win1", {{547, 583, 22, 42, "button.cancel", C}},
                 565, 26, 503, kCmdTop, 10, worker_cols()});
    v.push_back({"Pics\\InGame\\Cmd1\\Cmd1Win2", 300, 300, "title.cmd1win2", {{241, 277, 22, 42, "button.cancel", C}},
                 253, 26, 251, kCmdTop, 10, {{29, 'p', "col.city"}, {182, '#', "col.value"}}});
    v.push_back({"Pics\\InGame\\Cmd2\\Cmd2Win", 516, 300, "title.cmd2win", {{457, 493, 22, 42, "button.cancel", C}},
                 478, 26, 476, kCmdTop, 10, kingdom_cols(false)});
    v.push_back({"Pics\\InGame\\Cmd3\\Cmd3Win", 516, 300, "title.cmd3win", {{457, 493, 22, 42, "button.cancel", C}},
                 478, 26, 476, kCmdTop, 10, kingdom_cols(false)});
    v.push_back({"Pics\\InGame\\Cmd4\\Cmd4Win1", 750, 300, "title.cmd4win1",
                 {{648, 684, 22, 42, "button.ok", K}, {691, 727, 22, 42, "button.cancel", C}}, 709, 26, 706, kCmdTop,
                 10, team_cols()});
    // Cmd4Win2 has no buttons and no arrows (-1), only three rows, and a window height of 168 to
    // match.
    v.push_back({"Pics\\InGame\\Cmd4\\Cmd4Win2", 750, 168, "title.cmd4win2", {}, -1, 26, 706, kCmdTop, 3, team_cols()});
    v.push_back({"Pics\\InGame\\Cmd4\\Cmd4Win3", 750, 300, "title.cmd4win3", {{691, 727, 22, 42, "button.ok", K}}, 709,
                 26, 706, kCmdTop, 10, team_cols()});
    const char* studyWin[3] = {"Pics\\InGame\\Cmd7\\Cmd7Win", "Pics\\InGame\\Cmd8\\Cmd8Win", "Pics\\InGame\\Cmd9\\Cmd9Win"};
    const char* studyTitle[3] = {"title.cmd7win", "title.cmd8win", "title.cmd9win"};
    // The three study windows differ only in path, title and which skill column they end with.
    for (int s = 0; s < 3; ++s)
        v.push_back({studyWin[s], 534, 300, studyTitle[s],
                     {{432, 468, 22, 42, "button.confirm", K}, {475, 511, 22, 42, "button.cancel", C}}, 491, 26, 489,
                     kCmdTop, 10, study_cols(s + 1)});
    std::vector<Column> recruit = {{29, 'p', "col.name"},      {118, '#', "col.age"},      {155, '#', "col.loyalty"},
                                   {192, '#', "=[ability 1]"}, {229, '#', "=[ability 2]"}, {266, '#', "=[ability 3]"}};
    // The recruit list shows all twelve skills on the 37-pixel pitch, from 303 to 710.
    for (int i = 1; i <= 12; ++i) recruit.push_back({303 + 37 * (i - 1), 'p', "=[skill " + std::to_string(i) + "]"});
    v.push_back({"Pics\\InGame\\Cmd10\\Cmd10Win", 786, 300, "title.cmd10win", {{727, 763, 22, 42, "button.cancel", C}},
                 745, 26, 743, kCmdTop, 10, recruit});
    // This is the only window with a help note; it has six rows and no arrows.
    v.push_back({"Pics\\InGame\\Cmd11\\Cmd11Win", 312, 300, "title.cmd11win", {{248, 284, 22, 42, "button.cancel", C}},
                 -1, 26, 284, kCmdTop, 6, {{29, 'p', "col.city"}, {183, 'p', "col.owner"}, {214, 'p', ""}},
                 "note.cmd11"});
    v.push_back({"Pics\\System\\MsgWin2", 402, 300, "title.msgwin2", {{183, 219, 265, 285, "button.close", P}}, 359,
                 26, 357, kInfoTop, 10,
                 {{29, 'p', "col.city"}, {183, 'p', "col.owner"}, {214, 'p', ""}, {283, '#', "col.value"}}});
    v.push_back({"Pics\\System\\MsgWin3", 558, 300, "title.msgwin3", {{261, 297, 265, 285, "button.close", P}}, 514,
                 26, 512, kInfoTop, 10, kingdom_cols(true)});
    v.push_back({"Pics\\System\\SelectTheKingWin", 558, 276, "title.selectking", {{499, 535, 16, 36, "button.back", P}},
                 514, 26, 512, kInfoTop, 10, kingdom_cols(true)});
    return v;
}
// clang-format on

// ---- the GeSha card -------------------------------------------------------------------------

Image gesha_card(const Words& w) {
    // The card is 324x216, and its panel fills to the last pixels, 323 and 215.
    Image img(324, 216);
    panel(img, 0, 0, 323, 215, 8.0f);
    // Face at (14,14).
    face_frame(img, 14, 14);
    TextStyle lab = caption(11);
    // Name (128,22), age (274,22); flag (129,47), kingdom (160,47), rank (279,47); city (128,72).
    fitted(img, 124, 23, w.get("card.name"), lab, 36, 2);
    fitted(img, 124, 48, w.get("card.kingdom"), lab, 36, 2);
    fitted(img, 124, 73, w.get("card.city"), lab, 36, 2);
    fitted(img, 278, 23, w.get("card.age"), lab, 30, 2);
    // The rules lie under the three text rows, which start at y 22, 47 and 72.
    for (int y : {38, 63, 88}) line(img, 88, y + 0.5f, 312, y + 0.5f, 1.0f, argb(90, 208, 164, 84));
    // Numbers: abilities at x 51, loyalty, health and fatigue at x 144, rows 103/128/153.
    const char* left[3] = {"[ability 1]", "[ability 2]", "[ability 3]"};
    const char* right[3] = {"col.loyalty", "col.hp", "col.fatigue"};
    for (int r = 0; r < 3; ++r) {
        // The number rows are 25 pixels apart: 103, 128, 153.
        int y = 103 + 25 * r;
        inset(img, 56, y - 1, 104, y + 16);
        inset(img, 149, y - 1, 186, y + 16);
        // The ability labels are bracketed names passed through expand; the other three are words
        // keys looked up with get.
        fitted(img, 54, y + 1, w.expand(left[r]), lab, 42, 2);
        fitted(img, 146, y + 1, w.get(right[r]), lab, 38, 2);
    }
    // The skill grid: 3 x 4 cells of 37x19 from (200,97); an empty cell shows this art.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            int x = 200 + 37 * c, y = 97 + 19 * r;
            // Each cell is painted one pixel in from its 37x19 slot, so neighbouring cells show a
            // 2-pixel gap. The grid covers 200..310 by 97..172.
            fill_rect(img, x + 1, y + 1, x + 35, y + 17, rgb(20, 12, 20));
            frame_rect(img, x + 1, y + 1, x + 35, y + 17, rgb(70, 46, 30), 1);
            diamond(img, x + 18.0f, y + 9.5f, 2.0f, argb(90, 208, 164, 84));
        }
    TextStyle sk = caption(10);
    sk.color = kInkDim;
    // The caption is centred at 255, the grid's middle (200 + 111 / 2), and sits above its first
    // row at y 97.
    fitted(img, 255, 83, w.get("card.skills"), sk, 60, 1);
    button(img, 144, 181, 180, 201, w.get("button.close"), ButtonLook::Plain);
    return img;
}

// ---- save and load --------------------------------------------------------------------------

Image slot_window(const Words& w, bool save) {
    Image img(510, 192);
    panel(img, 0, 0, 509, 191, 8.0f);
    // The same window serves save and load; only the title key differs.
    title(img, 18, 16, w.get(save ? "title.save" : "title.load"), 400, 17.0f);
    button(img, 445, 24, 481, 44, w.get("button.cancel"), ButtonLook::Cancel);
    // Bars at (26, 67 + 21(k-1)), 456x21; on them the year at bar + 7, month + 64,
    // flag + 117, kingdom + 148, cities + 326, GeSha + 429 (first visible pixels).
    TextStyle st = caption(11);
    struct H {
        int x;
        const char* key;
        int room;
    } heads[] = {{33, "col.year", 48},
                 {90, "col.month", 50},
                 {143, "col.kingdom", 180},
                 {352, "col.cities", 90},
                 {455, "col.gesha", 40}};
    for (const H& h : heads) fitted(img, h.x, 49, w.get(h.key), st, h.room);
    // The inset covers all five bars exactly: 26 + 456 - 1 = 481 and 67 + 5 * 21 - 1 = 171.
    inset(img, 26, 67, 481, 171);
    TextStyle num = gold(13.0f);
    for (int k = 1; k <= 5; ++k) {
        int y = 67 + 21 * (k - 1);
        // Slot numbers 1..5 sit in discs left of the bars, each centred on its bar's middle at y +
        // 10.5.
        fill_ellipse(img, 14.5f, y + 10.5f, 8, 8, kGoldLo);
        fill_ellipse(img, 14.5f, y + 10.5f, 7, 7, kLacquerDeep);
        draw_text(img, 15, y + 10 - text_height(num) / 2, std::to_string(k), num, 1);
    }
    return img;
}

Image slot_bar(const Words& w, bool used) {
    Image img(456, 21);
    if (used) {
        gradient_v(img, 0, 0, 455, 20, rgb(54, 30, 46), rgb(24, 14, 22));
        frame_rect(img, 0, 0, 455, 20, kGold, 1);
        // Each divider falls a few pixels before the next field: 111 before the flag at 117, 142
        // before the kingdom at 148, 312 before cities at 326, 415 before GeSha at 429.
        for (int x : {111, 142, 312, 415})
            line(img, x + 0.5f, 3, x + 0.5f, 18, 1.0f, argb(60, 208, 164, 84));
    } else {
        fill_rect(img, 0, 0, 455, 20, rgb(18, 11, 18));
        frame_rect(img, 0, 0, 455, 20, rgb(86, 60, 34), 1);
        TextStyle st = ink(11.0f, Font::Serif);
        st.color = rgb(120, 100, 86);
        // The empty-slot text is centred on the bar: 228 is half of 456.
        draw_text(img, 228, 10 - text_height(st) / 2, w.get("slot.empty"), st, 1);
    }
    return img;
}

}  // namespace

void add_lists(Pictures& out, const Words& w) {
    const Words* wp = &w;
    // d is captured by value because windows() returns a temporary vector that is gone after the
    // loop. Each lambda keeps its own copy of the ListWin, including its vectors.
    for (const ListWin& d : windows())
        out.push_back({d.name, [wp, d] { return list_window(*wp, d); }});
    struct B {
        const char* name;
        // In each bar, visible equals its window's rowX2 - rowX1 + 1: 669 - 26 + 1 = 644 for
        // MsgWin1, and 503 - 26 + 1 = 478 for Cmd1Win1.
        int width, visible;
    } bars[] = {
        {"Pics\\System\\MsgWin1Bar", 644, 644},      {"Pics\\System\\MsgWin2Bar", 332, 332},
        {"Pics\\System\\MsgWin3Bar", 487, 487},      {"Pics\\InGame\\Cmd1\\Cmd1Bar1", 538, 478},
        {"Pics\\InGame\\Cmd1\\Cmd1Bar2", 226, 226},  {"Pics\\InGame\\Cmd2\\Cmd2Bar", 451, 451},
        {"Pics\\InGame\\Cmd3\\Cmd3Bar", 451, 451},   {"Pics\\InGame\\Cmd4\\Cmd4Bar", 681, 681},
        {"Pics\\InGame\\Cmd6\\Cmd6Bar", 644, 644},   {"Pics\\InGame\\Cmd7\\Cmd7Bar", 534, 464},
        {"Pics\\InGame\\Cmd10\\Cmd10Bar", 718, 718}, {"Pics\\InGame\\Cmd11\\Cmd11Bar", 259, 259}};
    for (const B& b : bars) out.push_back({b.name, [b] { return bar(b.width, b.visible); }});
    out.push_back({"Pics\\System\\GeShaMsgWin", [wp] { return gesha_card(*wp); }});
    out.push_back({"Pics\\System\\SaveWin", [wp] { return slot_window(*wp, true); }});
    out.push_back({"Pics\\System\\LoadWin", [wp] { return slot_window(*wp, false); }});
    out.push_back({"Pics\\System\\Used", [wp] { return slot_bar(*wp, true); }});
    out.push_back({"Pics\\System\\Unused", [wp] { return slot_bar(*wp, false); }});
}

}  // namespace content::screens

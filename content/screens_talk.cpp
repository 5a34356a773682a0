// Dialog panels, message boxes and question windows, from the tables in content/tables/ui.
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "content/screens.h"
#include "content/tables.h"

namespace content::screens {

namespace {

// One bracketed block of a table: its header and every key line up to the next header.
struct Entry {
    std::string ids;    // the numbers (or word) in brackets
    std::string file;   // game name of the picture
    std::string where;  // table and line, for messages
    std::map<std::string, std::string> fields;
    // Keys made only of digits become positioned lines (y, text), kept in table order with repeats
    // allowed. Other keys go to fields.
    std::vector<std::pair<int, std::string>> lines;  // Y, text
    // Returns null when the key is absent. Otherwise it points into fields and stays valid while
    // the entry is unchanged.
    const std::string* field(const std::string& k) const {
        auto it = fields.find(k);
        return it == fields.end() ? nullptr : &it->second;
    }
};

// A "[ids] file" line starts a new entry; each "key: text" line that follows belongs to the last
// entry. Values pass through Words::expand first, and only then is " | " turned into a newline.
// For example, "40: Hi | there" adds the line {40, "Hi\nthere"}.
std::vector<Entry> read_table(const std::string& path, const Words& w) {
    std::vector<Entry> out;
    for (const TableLine& line : read_table_lines(path)) {
        std::string t = trim(line.text);
        if (t[0] == '[') {
            size_t close = t.find(']');
            // The picture name is everything after the first ']', trimmed.
            if (close == std::string::npos) line.fail("expected [id] file");
            Entry e;
            e.ids = trim(t.substr(1, close - 1));
            e.file = trim(t.substr(close + 1));
            e.where = line.where();
            out.push_back(std::move(e));
            continue;
        }
        if (out.empty()) line.fail("text before the first [id]");
        size_t colon = t.find(':');
        if (colon == std::string::npos) line.fail("expected key: text");
        std::string key = trim(t.substr(0, colon));
        std::string val = w.expand(trim(t.substr(colon + 1)));
        std::string broken;  // " | " in a text is a line break
        for (size_t i = 0; i < val.size(); ++i) {
            // Only a bar with a space on each side breaks the line. The two spaces are dropped,
            // and a bare "|" stays as typed.
            if (val.compare(i, 3, " | ") == 0) {
                broken += '\n';
                i += 2;
            } else {
                broken += val[i];
            }
        }
        val = broken;
        // A repeated field key keeps its last value. A key like "-5" is not all digits, so it
        // becomes a field.
        if (!key.empty() && std::all_of(key.begin(), key.end(), ::isdigit))
            out.back().lines.push_back({std::stoi(key), val});
        else
            out.back().fields[key] = val;
    }
    return out;
}

TextStyle body_style(float size) {
    TextStyle st = ink(size, Font::Sans);
    st.color = kInk;
    return st;
}

// The positioned lines of an entry, all at one size that fits; returns that size.
float fit_entry(const Entry& e, float base, int left, int right, const NameReach& reach) {
    std::vector<std::string> texts;
    for (auto& l : e.lines) texts.push_back(l.second);
    return fit_slot_lines(texts, body_style(base), left, right, reach, e.where);
}

// Wrapped text without printed pieces: largest size <= base with at most maxLines lines.
// A "|" in the table's text is a line break of its own.
float fit_wrapped(const std::string& text, float base, int width, int maxLines,
                  float minSize = 8.0f) {
    TextStyle st = body_style(base);
    for (; st.size > minSize; st.size -= 0.5f) {
        int lines = 0, space = text_width(" ", st);
        bool tooWide = false;
        size_t start = 0;
        // Using <= means a trailing newline still yields a final empty paragraph, and every
        // paragraph adds at least one line.
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            std::string para =
                text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            int cur = 0;
            ++lines;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string word =
                    para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                i = sp == std::string::npos ? para.size() : sp + 1;
                int ww = text_width(word, st);
                if (ww > width) tooWide = true;
                if (cur == 0)
                    cur = ww;
                else if (cur + space + ww > width) {
                    ++lines;
                    cur = ww;
                } else
                    cur += space + ww;
            }
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        if (!tooWide && lines <= maxLines) return st.size;
    }
    return minSize;
}

// Measures the text by drawing it once onto a throwaway 400 px probe and taking the returned value
// less one gap as its height. It then centres the real drawing in y1..y2. With a box 14..99 (86
// high) and 50 px of text, the top lands at 14 + 18 = 32. Text taller than the box starts at y1.
void draw_wrapped_centred(Image& img, const std::string& text, int x1, int y1, int x2, int y2,
                          float base, int maxLines, int gap = 3) {
    float size = fit_wrapped(text, base, x2 - x1, maxLines);
    TextStyle st = body_style(size);
    Image probe(x2 - x1 + 1, 400);
    int h = draw_text_wrapped(probe, 0, 0, x2 - x1, text, st, gap, 1) - gap;
    int top = y1 + std::max(0, (y2 - y1 + 1 - h) / 2);
    draw_text_wrapped(img, x1, top, x2 - x1, text, st, gap, 1);
}

// ---- dialogs ------------------------------------------------------------------------------

Image draw_dialog(const Entry& e, const NameReach& reach) {
    // Without a speaker field, the speaker is "none" and no face frame is drawn. "cut" shortens
    // the name plate and "face" adds a question-mark placeholder. Any other value gets the full
    // plate alone.
    Image img(354, 114);
    panel(img, 0, 0, 353, 113, 7.0f);
    std::string speaker = e.field("speaker") ? *e.field("speaker") : "none";
    bool face = speaker != "none";
    if (face) {
        // Face frame: the game draws the 64x80 face at (17,17).
        face_frame(img, 17, 17);
        diamond(img, 48.5f, 13.5f, 3.5f, kGoldHi);
        diamond(img, 48.5f, 100.5f, 3.5f, kGoldHi);
        // Name plate: the name is drawn at (105,18); "cut" shows only its left 65 px.
        int plateEnd = speaker == "cut" ? 174 : 226;
        fill_round_rect(img, 99, 15, plateEnd, 34, 3.0f, rgb(12, 7, 12));
        line(img, 101, 34.5f, plateEnd - 2, 34.5f, 1.0f, kGold);
        diamond(img, 99.5f, 34.5f, 2.5f, kGoldHi);
        if (speaker == "face") {
            TextStyle q = caption(12);
            q.color = kInkDim;
            draw_text(img, 108, 18, "? ? ?", q);
        }
    }
    // With a face, text starts at 105, right of the frame; without one, it starts at 18.
    int left = face ? 105 : 18, right = 340;
    // A banner overrides everything else and returns early, so the entry's positioned lines are
    // never drawn.
    if (const std::string* banner = e.field("banner")) {
        // A contest heading: a large gold word with the sentence under it.
        TextStyle big = gold(26.0f);
        big.size = fit_size(*banner, big, right - left, 10.0f);
        line(img, 30, 26.5f, 324, 26.5f, 1.0f, argb(140, 208, 164, 84));
        line(img, 30, 98.5f, 324, 98.5f, 1.0f, argb(140, 208, 164, 84));
        draw_text(img, 177, 32, *banner, big, 1);
        if (const std::string* t = e.field("text")) {
            TextStyle st = body_style(12.0f);
            st.size = fit_size(*t, st, right - left, 8.0f);
            draw_text(img, 177, 32 + text_height(big) + 6, *t, st, 1);
        }
        return img;
    }
    // Positioned lines take priority over a text field. They are left-aligned beside a face and
    // centred without one.
    if (!e.lines.empty()) {
        float size = fit_entry(e, 12.5f, left, right, reach);
        for (auto& [y, text] : e.lines)
            slot_line(img, y, text, body_style(size), left, right, face ? 0 : 1, reach, e.where);
    } else if (const std::string* t = e.field("text")) {
        if (face) {
            // Beside a face, the text is fitted to at most three lines and drawn left-aligned from
            // y 40, under the name plate, with a 6 px gap.
            float size = fit_wrapped(*t, 12.5f, right - left, 3);
            draw_text_wrapped(img, left, 40, right - left, *t, body_style(size), 6, 0);
        } else {
            draw_wrapped_centred(img, *t, 24, 14, 330, 99, 14.0f, 3);
        }
    }
    return img;
}

// ---- messages -----------------------------------------------------------------------------

Image draw_message(const Entry& e, const NameReach& reach) {
    // size reads as "WxH". For "240x60", stoi reads 240 and stops at 'x', then the text after the
    // 'x' gives 60. An entry without size throws a runtime_error naming its table line.
    const std::string* size = e.field("size");
    if (!size) throw std::runtime_error(e.where + ": message without size");
    int w = std::stoi(*size), h = std::stoi(size->substr(size->find('x') + 1));
    Image img(w, h);
    panel(img, 0, 0, w - 1, h - 1, 5.0f);
    // Side studs are added only when the box is at least 150 wide.
    if (w >= 150) {  // small gold studs on the short sides
        diamond(img, 5.5f, h / 2.0f, 2.5f, kGold);
        diamond(img, w - 6.5f, h / 2.0f, 2.5f, kGold);
    }
    int left = 12, right = w - 10;
    // A title fills the box on its own: it is centred both ways and returns before any lines or
    // text.
    if (const std::string* t = e.field("title")) {
        TextStyle big = gold(24.0f);
        big.size = fit_size(*t, big, w - 24, 10.0f);
        draw_text(img, w / 2, (h - text_height(big)) / 2, *t, big, 1);
        return img;
    }
    if (!e.lines.empty()) {
        float sz = fit_entry(e, 12.5f, left, right, reach);
        for (auto& [y, text] : e.lines)
            slot_line(img, y, text, body_style(sz), left, right, 0, reach, e.where);
        // vs gives the y of a centred "VS". Rules at y+8.5 run out from it on both sides, leaving
        // an 18 px gap either side of the centre.
        if (const std::string* vs = e.field("vs")) {
            int y = std::stoi(*vs);
            TextStyle big = gold(16.0f);
            line(img, 20, y + 8.5f, w / 2 - 18, y + 8.5f, 1.0f, kGoldLo);
            line(img, w / 2 + 18, y + 8.5f, w - 21, y + 8.5f, 1.0f, kGoldLo);
            draw_text(img, w / 2, y, "VS", big, 1);
        }
    } else if (const std::string* t = e.field("text")) {
        // The layout is picked by box size. Tall boxes (h ≥ 60) allow three lines. Short, narrow
        // ones (w ≤ 160) get tighter margins, two lines and no gap. Other short boxes allow one
        // line.
        if (h >= 60)
            draw_wrapped_centred(img, *t, 10, 6, w - 11, h - 7, 13.0f, 3);
        else if (w <= 160)
            draw_wrapped_centred(img, *t, 7, 5, w - 8, h - 6, 12.0f, 2, 0);
        else
            draw_wrapped_centred(img, *t, 10, 5, w - 11, h - 6, 13.0f, 1);
    }
    return img;
}

// ---- questions ----------------------------------------------------------------------------

Image draw_question(const Entry& e, const Words& w) {
    Image img(198, 114);
    panel(img, 0, 0, 197, 113, 7.0f);
    // The game tests Yes at x 53-89 and No at x 107-143, y 71-91.
    line(img, 14, 64.5f, 183, 64.5f, 1.0f, argb(120, 208, 164, 84));
    button(img, 53, 71, 89, 91, w.get("button.yes"), ButtonLook::Confirm);
    button(img, 107, 71, 143, 91, w.get("button.no"), ButtonLook::Cancel);
    if (!e.lines.empty()) {
        // Lines are fitted to x 12–186 and centred. The reach comes from the names held by w.
        float sz = fit_entry(e, 12.0f, 12, 186, w.names().reach);
        for (auto& [y, text] : e.lines)
            slot_line(img, y, text, body_style(sz), 12, 186, 1, w.names().reach, e.where);
    } else if (const std::string* t = e.field("text")) {
        draw_wrapped_centred(img, *t, 12, 10, 185, 60, 13.0f, 3);
    }
    return img;
}

}  // namespace

// Tables are parsed right away, so parse errors come up while the list is being built, but each
// picture is drawn only when its function is called. The shared vectors stay alive inside the
// lambdas after this returns. w is captured by reference and must outlive them, and each entry's
// file becomes its picture name.
void add_talk(Pictures& out, const Words& w, const std::string& tablesDir) {
    auto dialogs =
        std::make_shared<std::vector<Entry>>(read_table(tablesDir + "/ui/dialogs.txt", w));
    auto messages =
        std::make_shared<std::vector<Entry>>(read_table(tablesDir + "/ui/messages.txt", w));
    auto questions =
        std::make_shared<std::vector<Entry>>(read_table(tablesDir + "/ui/questions.txt", w));
    for (size_t i = 0; i < dialogs->size(); ++i)
        out.push_back({(*dialogs)[i].file,
                       [dialogs, i, &w] { return draw_dialog((*dialogs)[i], w.names().reach); }});
    for (size_t i = 0; i < messages->size(); ++i)
        out.push_back({(*messages)[i].file, [messages, i, &w] {
                           return draw_message((*messages)[i], w.names().reach);
                       }});
    for (size_t i = 0; i < questions->size(); ++i)
        out.push_back({(*questions)[i].file,
                       [questions, i, &w] { return draw_question((*questions)[i], w); }});
}

}  // namespace content::screens

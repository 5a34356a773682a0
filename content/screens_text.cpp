// Lines of text that leave room where the game prints names and numbers over a picture.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/screens.h"

namespace content::screens {

namespace {

constexpr int kSpace = 5;    // clear pixels between our words and a printed piece
constexpr int kSignGap = 2;  // between a sign written against a number and its first digit

struct Token {
    bool slot = false;
    std::string text;    // literal
    bool glued = false;  // a literal written against the slot after it: a sign, as in "+{num@..}"
    char kind = 0;       // n name, k kingdom, c city, s skill, # number
    int x = 0;           // where the game prints it
    int chars = 0;       // numbers: most characters, leading blank included
    // The first pixel the printed piece may cover, and one past its last at its widest.
    int start() const { return kind == '#' ? x + 8 : x; }
    int end(const NameReach& r) const {
        switch (kind) {
            case 'n': return x + r.name;
            case 'k': return x + r.kingdom;
            case 'c': return x + r.city;
            case 's': return x + r.skill;
            default: return x + 8 * chars;
        }
    }
};

std::vector<Token> tokenize(std::string_view line, const std::string& where) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        size_t open = line.find('{', i);
        std::string lit(
            line.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
        if (!lit.empty())
            out.push_back(Token{false, lit, open != std::string_view::npos && lit.back() != ' '});
        if (open == std::string_view::npos) break;
        size_t close = line.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error(where + ": unclosed {");
        std::string body(line.substr(open + 1, close - open - 1));
        Token t;
        t.slot = true;
        size_t at = body.find('@');
        if (at == std::string::npos) throw std::runtime_error(where + ": slot without @x: " + body);
        std::string kind = body.substr(0, at);
        std::string pos = body.substr(at + 1);
        size_t colon = pos.find(':');
        t.x = std::stoi(pos.substr(0, colon));
        if (kind == "name")
            t.kind = 'n';
        else if (kind == "kingdom")
            t.kind = 'k';
        else if (kind == "city")
            t.kind = 'c';
        else if (kind == "skill")
            t.kind = 's';
        else if (kind == "num") {
            t.kind = '#';
            if (colon == std::string::npos)
                throw std::runtime_error(where + ": number slot needs :chars");
            t.chars = std::stoi(pos.substr(colon + 1));
        } else {
            throw std::runtime_error(where + ": unknown slot " + kind);
        }
        out.push_back(t);
        i = close + 1;
    }
    // Blanks next to a slot are the slot's gap, not text.
    for (Token& t : out)
        if (!t.slot) {
            size_t a = t.text.find_first_not_of(' ');
            size_t b = t.text.find_last_not_of(' ');
            t.text = a == std::string::npos ? std::string() : t.text.substr(a, b - a + 1);
        }
    std::erase_if(out, [](const Token& t) { return !t.slot && t.text.empty(); });
    return out;
}

struct Placed {
    int x = 0, align = 0;
    float size = 0;
};

constexpr float kMinSize = 9.0f;

// Positions and sizes of the literals of one line. A literal that is too long for its room
// alone gets smaller (down to kMinSize), so one tight spot does not shrink the whole panel.
bool place(const std::vector<Token>& toks, const TextStyle& st, int left, int right, int align,
           const NameReach& reach, std::vector<Placed>& at) {
    at.assign(toks.size(), {});
    bool anySlot = std::any_of(toks.begin(), toks.end(), [](const Token& t) { return t.slot; });
    if (!anySlot) {
        if (toks.empty()) return true;
        if (text_width(toks[0].text, st) > right - left) return false;
        at[0] = {align == 1 ? (left + right) / 2 : left, align, st.size};
        return true;
    }
    int from = left;  // where our next words may begin
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (t.slot) {
            from = t.end(reach) + kSpace;
            continue;
        }
        const Token* prev = i > 0 ? &toks[i - 1] : nullptr;
        const Token* next = i + 1 < toks.size() ? &toks[i + 1] : nullptr;
        int limit = next ? next->start() - (t.glued ? kSignGap : kSpace) : right;
        int room = limit - from;
        TextStyle s2 = st;
        s2.size = fit_size(t.text, st, std::max(room, 1), kMinSize);
        int w = text_width(t.text, s2);
        if (w > room) return false;
        if (prev && next && prev->kind == '#' && next->kind == '#') {
            // A sign between two numbers (a date's "/") stands midway between them.
            int middle = (prev->end(reach) + next->start()) / 2;
            if (middle - w / 2 < from || middle + (w + 1) / 2 > limit) return false;
            at[i] = {middle, 1, s2.size};
        } else if (next) {
            at[i] = {limit, 2, s2.size};  // words lead into the piece after them
        } else {
            at[i] = {from, 0, s2.size};
        }
    }
    return true;
}

}  // namespace

float fit_slot_lines(const std::vector<std::string>& lines, TextStyle st, int left, int right,
                     const NameReach& reach, const std::string& where, float minSize) {
    std::vector<std::vector<Token>> toks;
    for (const std::string& l : lines) toks.push_back(tokenize(l, where));
    std::vector<Placed> at;
    for (;; st.size -= 0.5f) {
        size_t bad = toks.size();
        for (size_t i = 0; i < toks.size() && bad == toks.size(); ++i)
            if (!place(toks[i], st, left, right, 0, reach, at)) bad = i;
        if (bad == toks.size()) return st.size;
        if (st.size - 0.5f < minSize)
            throw std::runtime_error(where +
                                     ": does not fit around the printed pieces: " + lines[bad]);
    }
}

void slot_line(Image& img, int y, std::string_view text, const TextStyle& st, int left, int right,
               int align, const NameReach& reach, const std::string& where) {
    std::vector<Token> toks = tokenize(text, where);
    std::vector<Placed> at;
    if (!place(toks, st, left, right, align, reach, at))
        throw std::runtime_error(where + ": line does not fit: " + std::string(text));
    for (size_t i = 0; i < toks.size(); ++i) {
        if (toks[i].slot) continue;
        TextStyle s2 = st;
        s2.size = at[i].size;
        // Our words sit on the baseline of the printed names and numbers: 11 px below the top.
        int top = y + 11 - int(std::lround(text_height(s2) * 0.797f));
        // Words that lead a line up to a slot are spread a little to start at the margin,
        // so the lines of a panel share their left edge; far from it they stay with the slot.
        if (i == 0 && at[i].align == 2 && align == 0) {
            std::vector<std::string> words;
            std::string_view rest = toks[i].text;
            while (!rest.empty()) {
                size_t sp = rest.find(' ');
                words.emplace_back(rest.substr(0, sp));
                rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp + 1);
            }
            int extra = at[i].x - left - text_width(toks[i].text, s2);
            if (words.size() > 2 && extra > 0 && extra <= 3 * int(words.size() - 1)) {
                int space = text_width(" ", s2);
                float x = float(left), step = float(extra) / float(words.size() - 1);
                for (const std::string& wd : words) {
                    draw_text(img, int(std::lround(x)), top, wd, s2, 0);
                    x += float(text_width(wd, s2) + space) + step;
                }
                continue;
            }
        }
        draw_text(img, at[i].x, top, toks[i].text, s2, at[i].align);
    }
}

}  // namespace content::screens

// Lines of text that leave room where the game prints names and numbers over a picture.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/screens.h"

namespace content::screens {

namespace {

constexpr int kGap = 4;  // between our words and a printed piece

struct Token {
    bool slot = false;
    std::string text;  // literal
    char kind = 0;     // n name, k kingdom, c city, s skill, # number
    int x = 0;         // where the game prints it
    int chars = 0;     // numbers: most characters, leading blank included
    int start() const { return kind == '#' ? x + 8 : x + 1; }  // first visible pixel
    int end() const {
        switch (kind) {
            case 'n': return x + kNameRoom;
            case 'k': return x + kKingdomRoom;
            case 'c': return x + kCityRoom;
            case 's': return x + kSkillRoom;
            default: return x + 8 * chars;
        }
    }
};

std::vector<Token> tokenize(std::string_view line, const std::string& where) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        size_t open = line.find('{', i);
        std::string lit(line.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
        if (!lit.empty()) out.push_back(Token{false, lit});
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
        if (kind == "name") t.kind = 'n';
        else if (kind == "kingdom") t.kind = 'k';
        else if (kind == "city") t.kind = 'c';
        else if (kind == "skill") t.kind = 's';
        else if (kind == "num") {
            t.kind = '#';
            if (colon == std::string::npos) throw std::runtime_error(where + ": number slot needs :chars");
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

// Positions of the literals of one line at one text size; false when they do not fit.
bool place(const std::vector<Token>& toks, const TextStyle& st, int left, int right, int align,
           std::vector<std::pair<int, int>>& at /* x, align */) {
    at.assign(toks.size(), {0, 0});
    bool anySlot = std::any_of(toks.begin(), toks.end(), [](const Token& t) { return t.slot; });
    if (!anySlot) {
        int w = 0;
        for (const Token& t : toks) w += text_width(t.text, st);
        if (w > right - left) return false;
        for (size_t i = 0; i < toks.size(); ++i)
            at[i] = {align == 1 ? (left + right) / 2 : left, align};
        return true;
    }
    int prevEnd = left;
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (t.slot) {
            if (t.start() < prevEnd - kGap) return false;
            prevEnd = std::max(prevEnd, t.end()) + kGap;
            continue;
        }
        int w = text_width(t.text, st);
        bool beforeSlot = i + 1 < toks.size() && toks[i + 1].slot;
        if (beforeSlot) {
            int endX = toks[i + 1].start() - kGap;
            if (endX - w < prevEnd) return false;
            at[i] = {endX, 2};
        } else {
            if (prevEnd + w > right) return false;
            at[i] = {prevEnd, 0};
        }
        prevEnd = (beforeSlot ? toks[i + 1].start() - kGap : prevEnd + w) + kGap;
    }
    return true;
}

}  // namespace

float fit_slot_lines(const std::vector<std::string>& lines, TextStyle st, int left, int right,
                     const std::string& where, float minSize) {
    std::vector<std::vector<Token>> toks;
    for (const std::string& l : lines) toks.push_back(tokenize(l, where));
    std::vector<std::pair<int, int>> at;
    for (;; st.size -= 0.5f) {
        size_t bad = toks.size();
        for (size_t i = 0; i < toks.size() && bad == toks.size(); ++i)
            if (!place(toks[i], st, left, right, 0, at)) bad = i;
        if (bad == toks.size()) return st.size;
        if (st.size - 0.5f < minSize)
            throw std::runtime_error(where + ": does not fit around the printed pieces: " + lines[bad]);
    }
}

void slot_line(Image& img, int y, std::string_view text, const TextStyle& st, int left, int right,
               int align, const std::string& where) {
    std::vector<Token> toks = tokenize(text, where);
    std::vector<std::pair<int, int>> at;
    if (!place(toks, st, left, right, align, at))
        throw std::runtime_error(where + ": line does not fit: " + std::string(text));
    // Our words sit on the baseline of the printed names and numbers: 12 px below the top.
    int asc = int(std::lround(text_height(st) * 0.797f));
    int top = y + 12 - asc;
    bool anySlot = std::any_of(toks.begin(), toks.end(), [](const Token& t) { return t.slot; });
    if (!anySlot) {
        std::string all;
        for (const Token& t : toks) all += t.text;
        draw_text(img, at.empty() ? left : at[0].first, top, all, st, align);
        return;
    }
    for (size_t i = 0; i < toks.size(); ++i)
        if (!toks[i].slot) draw_text(img, at[i].first, top, toks[i].text, st, at[i].second);
}

}  // namespace content::screens

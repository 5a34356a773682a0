// The fixed words of every message, dialog and question leave room for the names and numbers
// the game prints over them at their widest, and a sign between two numbers stands midway
// between them. The printed fields come from the content tables (kind, top-left, characters),
// their widths from the widest generated name, kingdom, city and skill pictures; the words are
// found as ink in the generated pictures. With TOL_SHOTS set, every picture is also saved with
// the widest and the narrowest real values printed over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scripted.h"
#include "support/shots.h"

namespace {

// Clear pixels between a fixed glyph and a printed field: a word stands a space away, a sign
// written against a number in the table ("+{num@..}") may come closer but not touch it.
constexpr int kWordMargin = 4, kSignMargin = 2;

struct Field {
    std::string kind;  // name, kingdom, city, skill, num
    int x, y, chars = 0;
    bool glued = false;  // the table writes text right against it
};
struct Line {
    int y;
    std::vector<Field> fields;  // left to right
};
struct Entry {
    std::string table, file, speaker = "none";
    std::vector<Line> lines;
};

std::vector<Entry> ReadTable(const std::string& table) {
    std::ifstream in(std::string(TOL_SOURCE_DIR) + "/content/tables/ui/" + table);
    EXPECT_TRUE(in.good()) << table;
    std::vector<Entry> entries;
    const std::regex fieldRe(R"(\{(name|kingdom|city|skill|num)@(\d+)(?::(\d+))?\})");
    const std::regex lineRe(R"(^(\d+):\s(.*)$)");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            entries.push_back({table, line.substr(line.find(']') + 2), "none", {}});
            continue;
        }
        if (entries.empty()) continue;
        if (line.rfind("speaker:", 0) == 0) {
            std::istringstream(line.substr(8)) >> entries.back().speaker;
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, lineRe)) continue;
        Line l{std::stoi(m[1]), {}};
        const std::string text = m[2];
        for (std::sregex_iterator it(text.begin(), text.end(), fieldRe), end; it != end; ++it) {
            const size_t at = size_t(it->position());
            l.fields.push_back({(*it)[1], std::stoi((*it)[2]), l.y,
                                (*it)[3].matched ? std::stoi((*it)[3]) : 0,
                                at > 0 && text[at - 1] != ' ' && text[at - 1] != '}'});
        }
        entries.back().lines.push_back(l);
    }
    return entries;
}

struct Box {
    int x1, y1, x2, y2;  // inclusive
    bool Meets(const Box& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
    double Centre() const { return (x1 + x2) / 2.0; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "x " << b.x1 << "-" << b.x2 << ", y " << b.y1 << "-" << b.y2;
}

std::string n(int v) { return " " + std::to_string(v); }

// The real values of one kind of field: the pixel span their ink takes, its widest and narrowest.
struct Values {
    int widestPic = 0, narrowestPic = 0;
    int left = 1000, right = 0;  // over all pictures, from the picture's left edge
};

class WordsFit : public ::testing::Test {
protected:
    void SetUp() override {
        script::install(TOL_BUILD_DIR);
        rt_enter_program_folder();
        rt_chdir(".\\Tolvaranth");
        rt_screen_create();
        std::vector<std::string> names, kingdoms, cities, skills;
        for (int e = 1; e <= 4; ++e)
            for (int g = 1; g <= 108; ++g)
                names.push_back("Pics\\Chars\\GS-names\\time" + n(e) + "\\color 2\\GS" + n(g) +
                                ".png");
        for (int k = 1; k <= 30; ++k)
            kingdoms.push_back("Pics\\Chars\\Belongto\\color 2\\FA" + n(k) + ".png");
        for (int c = 1; c <= 64; ++c)
            cities.push_back("Pics\\Chars\\City-names\\color 2\\CITY" + n(c) + ".png");
        for (int s = 1; s <= 9; ++s)
            skills.push_back("Pics\\Chars\\Skill-names\\skill" + n(s) + ".png");
        values_["name"] = Measure(names);
        values_["kingdom"] = Measure(kingdoms);
        values_["city"] = Measure(cities);
        values_["skill"] = Measure(skills);
    }

    // The picture drawn alone over black at the page's top-left.
    std::vector<uint32_t> Drawn(int32_t pic) {
        rt_fill_rect(0, 0, 799, 599, 0xFF000000);
        rt_put_image(0, 0, pic, rt_image_width(pic) - 1, rt_image_height(pic) - 1);
        const uint32_t* p = rt_drawing_page();
        return std::vector<uint32_t>(p, p + 800 * 600);
    }

    Values Measure(const std::vector<std::string>& files) {
        Values v;
        int widest = -1, narrowest = 1000;
        for (const std::string& f : files) {
            int32_t pic = rt_load_image(f);
            EXPECT_GT(pic, 0) << f;
            if (pic < 1) continue;
            std::vector<uint32_t> page = Drawn(pic);
            int l = 1000, r = -1;
            for (int y = 0; y < rt_image_height(pic); ++y)
                for (int x = 0; x < rt_image_width(pic); ++x)
                    if (Luma(page[size_t(y) * 800 + x]) > 40)
                        l = std::min(l, x), r = std::max(r, x);
            v.left = std::min(v.left, l);
            v.right = std::max(v.right, r);
            if (r > widest) widest = r, v.widestPic = pic;
            if (r < narrowest) narrowest = r, v.narrowestPic = pic;
        }
        return v;
    }

    static double Luma(uint32_t c) {
        return 0.2126 * ((c >> 16) & 255) + 0.7152 * ((c >> 8) & 255) + 0.0722 * (c & 255);
    }

    // Where the widest value of a field can show ink.
    Box FieldBox(const Field& f) {
        if (f.kind == "num") return {f.x + 8, f.y, f.x + 8 * f.chars - 1, f.y + 15};
        const Values& v = values_.at(f.kind);
        return {f.x + v.left, f.y, f.x + v.right, f.y + 14};
    }

    // The fixed glyphs of a line: boxes of touching bright pixels in its band (20 rows, lines
    // are 20 or more apart), within the text area.
    static std::vector<Box> Glyphs(const std::vector<uint32_t>& page, int y, int x1, int x2) {
        const int y1 = y - 2, y2 = y + 17;
        std::vector<char> seen(size_t(x2 - x1 + 1) * size_t(y2 - y1 + 1), 0);
        auto ink = [&](int x, int yy) { return Luma(page[size_t(yy) * 800 + x]) > 90; };
        auto mark = [&](int x, int yy) -> char& {
            return seen[size_t(yy - y1) * size_t(x2 - x1 + 1) + size_t(x - x1)];
        };
        std::vector<Box> out;
        for (int yy = y1; yy <= y2; ++yy)
            for (int x = x1; x <= x2; ++x) {
                if (mark(x, yy) || !ink(x, yy)) continue;
                Box b{x, yy, x, yy};
                std::vector<std::pair<int, int>> todo{{x, yy}};
                mark(x, yy) = 1;
                while (!todo.empty()) {
                    auto [px, py] = todo.back();
                    todo.pop_back();
                    b = {std::min(b.x1, px), std::min(b.y1, py), std::max(b.x2, px),
                         std::max(b.y2, py)};
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            int qx = px + dx, qy = py + dy;
                            if (qx < x1 || qx > x2 || qy < y1 || qy > y2 || mark(qx, qy) ||
                                !ink(qx, qy))
                                continue;
                            mark(qx, qy) = 1;
                            todo.push_back({qx, qy});
                        }
                }
                out.push_back(b);
            }
        std::sort(out.begin(), out.end(), [](const Box& a, const Box& b) { return a.x1 < b.x1; });
        return out;
    }

    // The picture with every field at its widest value, and beside it (or under it) at its
    // narrowest; the pictures are stacked on sheets saved as they fill.
    void AddToSheet(const Entry& e, int32_t pic) {
        if (!std::getenv("TOL_SHOTS")) return;
        const int w = rt_image_width(pic), h = rt_image_height(pic);
        const bool beside = 2 * w + 15 <= 800;
        const int rowH = beside ? h : 2 * h + 5;
        if (sheetY_ + rowH > 595) FlushSheet();
        if (sheetY_ == 0) sheet_.assign(800 * 600, 0xFF202020), sheetY_ = 5;
        std::copy(sheet_.begin(), sheet_.end(), rt_drawing_page());
        std::vector<Field> all;
        for (const Line& l : e.lines) all.insert(all.end(), l.fields.begin(), l.fields.end());
        if (e.speaker == "plate" || e.speaker == "cut") all.push_back({"name", 105, 18});
        // Two numbers are a date: a year and a month; one is an amount, as large as it may be.
        const bool date = std::count_if(all.begin(), all.end(),
                                        [](const Field& f) { return f.kind == "num"; }) == 2;
        for (int pass = 0; pass < 2; ++pass) {
            const int left = beside ? 5 + pass * (w + 10) : 5,
                      top = beside ? sheetY_ : sheetY_ + pass * (h + 5);
            rt_put_image(left, top, pic, w - 1, h - 1);
            int nums = 0;
            for (const Field& f : all) {
                if (f.kind == "num") {
                    std::string v = pass ? "1" : std::string(size_t(f.chars - 1), '9');
                    if (date) v = nums == 0 ? (pass ? "1620" : "1632") : (pass ? "1" : "12");
                    rt_set_color(0xFFFFFFFF);
                    rt_print_string(left + f.x, top + f.y, " " + v);
                    ++nums;
                    continue;
                }
                const Values& v = values_.at(f.kind);
                int32_t p = pass ? v.narrowestPic : v.widestPic;
                rt_put_image(left + f.x, top + f.y, p, rt_image_width(p) - 1, 14);
            }
        }
        sheetY_ += rowH + 5;
        sheet_.assign(rt_drawing_page(), rt_drawing_page() + 800 * 600);
    }
    void FlushSheet() {
        if (sheetY_ == 0) return;
        std::copy(sheet_.begin(), sheet_.end(), rt_drawing_page());
        rt_screen_copy();
        testsupport::SaveShot("words_fit_" + std::to_string(++sheets_));
        sheetY_ = 0;
    }

    std::vector<uint32_t> sheet_;
    int sheetY_ = 0, sheets_ = 0;
    std::map<std::string, Values> values_;
};

TEST_F(WordsFit, FixedWordsClearThePrintedFieldsAndSignsStandBetweenNumbers) {
    std::vector<Entry> all;
    for (const char* table : {"messages.txt", "dialogs.txt", "questions.txt"}) {
        std::vector<Entry> t = ReadTable(table);
        all.insert(all.end(), t.begin(), t.end());
    }
    int checked = 0;
    for (const Entry& e : all) {
        if (e.lines.empty()) continue;
        int32_t pic = rt_load_image(e.file);
        ASSERT_GT(pic, 0) << e.file;
        const int w = rt_image_width(pic);
        std::vector<uint32_t> page = Drawn(pic);
        // The text area: inside the panel's rim and studs, right of a speaker's face.
        int x1 = 9, x2 = w - 10;
        if (e.table == "dialogs.txt") x1 = e.speaker == "none" ? 14 : 103, x2 = 343;
        if (e.table == "questions.txt") x1 = 10, x2 = 188;
        std::vector<Box> kept;  // each field with the margin kept clear around it
        for (const Line& l : e.lines)
            for (const Field& f : l.fields) {
                Box b = FieldBox(f);
                kept.push_back(
                    {b.x1 - (f.glued ? kSignMargin : kWordMargin), b.y1, b.x2 + kWordMargin, b.y2});
            }
        for (const Line& l : e.lines) {
            const std::vector<Box> glyphs = Glyphs(page, l.y, x1, x2);
            for (const Box& g : glyphs)
                for (const Box& k : kept)
                    EXPECT_FALSE(g.Meets(k))
                        << e.file << ": a fixed glyph at " << g << " comes within " << k;
            // Whatever stands between two numbers is centred in the room between them.
            for (size_t i = 0; i + 1 < l.fields.size(); ++i) {
                if (l.fields[i].kind != "num" || l.fields[i + 1].kind != "num") continue;
                Box a = FieldBox(l.fields[i]), b = FieldBox(l.fields[i + 1]);
                double middle = (a.x2 + b.x1) / 2.0;
                int between = 0;
                for (const Box& g : glyphs)
                    if (g.x1 > a.x2 && g.x2 < b.x1) {
                        ++between;
                        EXPECT_NEAR(g.Centre(), middle, 1.5)
                            << e.file << ": the sign at " << g << " is off centre";
                    }
                EXPECT_EQ(between, 1) << e.file << ": one sign between the two numbers";
            }
        }
        AddToSheet(e, pic);
        ++checked;
    }
    FlushSheet();
    EXPECT_EQ(checked, 50);
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace

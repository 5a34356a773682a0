// Every message box and dialog prints its names and numbers where the content tables put them
// inside the picture, so the game's drawing and the generated pictures cannot drift apart. The
// tables (content/tables/ui/*.txt) give each piece's kind and its top-left inside the picture;
// the game's draws are noted by the runtime and compared, for all 90 messages and 67 dialogs.
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fixture.h"
#include "platform/backend.h"

namespace {

struct Piece {
    std::string kind;  // name, kingdom, city, skill, num, face, plate
    int x, y;
    int w = 0;  // a name cut short: its source width
    bool operator<(const Piece& o) const {
        return std::tie(kind, x, y, w) < std::tie(o.kind, o.x, o.y, o.w);
    }
    bool operator==(const Piece& o) const {
        return std::tie(kind, x, y, w) == std::tie(o.kind, o.x, o.y, o.w);
    }
};

std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << p.kind << "@(" << p.x << "," << p.y << ")"
              << (p.w ? " w" + std::to_string(p.w) : "");
}

struct Entry {
    std::vector<int> ids;
    std::string speaker = "none";
    std::vector<Piece> pieces;  // inside the picture
};

// Reads a ui table: "[n n ...] name", "speaker: kind", and "Y: text" lines with {kind@X...}.
std::vector<Entry> ReadTable(const std::string& file) {
    std::ifstream in(std::string(TOL_SOURCE_DIR) + "/content/tables/ui/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::vector<Entry> entries;
    const std::regex pieceRe(R"(\{(name|kingdom|city|skill|num)@(\d+)[^}]*\})");
    const std::regex lineRe(R"(^(\d+):\s(.*)$)");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            entries.emplace_back();
            std::istringstream ids(line.substr(1, line.find(']') - 1));
            for (int id; ids >> id;) entries.back().ids.push_back(id);
            continue;
        }
        if (entries.empty()) continue;
        if (line.rfind("speaker:", 0) == 0) {
            std::istringstream s(line.substr(8));
            s >> entries.back().speaker;
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, lineRe)) continue;
        const int y = std::stoi(m[1]);
        const std::string text = m[2];
        for (std::sregex_iterator it(text.begin(), text.end(), pieceRe), end; it != end; ++it)
            entries.back().pieces.push_back({(*it)[1], std::stoi((*it)[2]), y});
    }
    return entries;
}

class PrintedPieces : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSmallWorld();
        hBox_ = Solid(fx::kDialog, 600, 150);
        hName_ = Solid(0xFF0000F0, 115, 15);
        hKingdom_ = Solid(0xFF00F000, 65, 15);
        hCity_ = Solid(0xFFF00000, 145, 15);
        hSkill_ = Solid(0xFF00F0F0, 35, 15);
        hFace_ = Solid(0xFFF000F0, 64, 80);
        for (int set = 0; set <= 3; ++set)
            for (int g = 0; g <= 110; ++g) G.PicGsName[set][g] = hName_;
        for (int set = 0; set <= 2; ++set) {
            for (int k = 0; k <= 30; ++k) G.PicBelongTo[set][k] = hKingdom_;
            for (int c = 0; c <= 64; ++c) G.PicCityName[set][c] = hCity_;
        }
        for (int s = 0; s <= 9; ++s) G.PicSkillName[s] = hSkill_;
        for (int g = 0; g <= 110; ++g) G.PicFace[g] = hFace_;
        for (int m = 1; m <= 90; ++m) G.PicMsgBox[m] = hBox_;
        for (int d = 1; d <= 67; ++d) G.PicDialog[d] = hBox_;
        // Every piece a message can hold is drawn: the scores differ, one side is out.
        G.AtkScore = 5;
        G.DefScore = 3;
        G.AtkAlive = 1;
        G.DefAlive = 0;
        G.Year = 1620;
        G.Month = 5;
    }

    // One frame of the box or dialog; what is drawn after its picture, relative to the picture.
    std::vector<Piece> DrawnPieces(void (*show)()) {
        std::vector<RtDrawCall> calls;
        script::mouse(700, 560, true);
        rt_note_draws(&calls);
        show();
        rt_note_draws(nullptr);
        std::vector<Piece> pieces;
        auto box = std::find_if(calls.begin(), calls.end(),
                                [&](const RtDrawCall& c) { return !c.printed && c.pic == hBox_; });
        if (box == calls.end()) return pieces;
        const std::map<Pic, std::string> kinds = {{hName_, "name"},
                                                  {hKingdom_, "kingdom"},
                                                  {hCity_, "city"},
                                                  {hSkill_, "skill"},
                                                  {hFace_, "face"}};
        for (auto c = box + 1; c != calls.end(); ++c) {
            if (c->printed) {
                pieces.push_back({"num", c->x - box->x, c->y - box->y});
            } else if (auto k = kinds.find(c->pic); k != kinds.end()) {
                const bool cutName = c->pic == hName_ && c->lastX != 114;
                pieces.push_back({k->second, c->x - box->x, c->y - box->y, cutName ? c->lastX : 0});
            }
        }
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }

    Pic hBox_ = 0, hName_ = 0, hKingdom_ = 0, hCity_ = 0, hSkill_ = 0, hFace_ = 0;
};

TEST_F(PrintedPieces, EveryMessageMatchesItsTable) {
    const std::vector<Entry> table = ReadTable("messages.txt");
    std::map<int, std::vector<Piece>> expected;
    for (const Entry& e : table)
        for (int id : e.ids) expected[id] = e.pieces;
    ASSERT_EQ(expected.size(), 90u);
    for (auto& [id, pieces] : expected) {
        std::sort(pieces.begin(), pieces.end());
        G.MsgBoxId = static_cast<Int>(id);
        EXPECT_EQ(DrawnPieces(ShowMsgBox), pieces) << "message " << id;
    }
    EXPECT_TRUE(script::errors().empty());
}

TEST_F(PrintedPieces, EveryDialogMatchesItsTable) {
    const std::vector<Entry> table = ReadTable("dialogs.txt");
    std::map<int, std::vector<Piece>> expected;
    for (const Entry& e : table) {
        std::vector<Piece> pieces = e.pieces;
        // The face at (17,17), the name plate at (105,18); a cut plate shows 65 pixels.
        if (e.speaker != "none") pieces.push_back({"face", 17, 17});
        if (e.speaker == "plate") pieces.push_back({"name", 105, 18});
        if (e.speaker == "cut") pieces.push_back({"name", 105, 18, 64});
        std::sort(pieces.begin(), pieces.end());
        for (int id : e.ids) expected[id] = pieces;
    }
    ASSERT_EQ(expected.size(), 67u);
    for (const auto& [id, pieces] : expected) {
        G.DialogId = static_cast<Int>(id);
        EXPECT_EQ(DrawnPieces(ShowDialog), pieces) << "dialog " << id;
    }
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace

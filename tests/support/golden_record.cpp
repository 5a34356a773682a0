/*
 * Plays a whole scripted game and turns what it shows into plain text that can be compared line by
 * line with a stored record. RecordGoldenGame hands a Recorder's Frame and Note to PlayWholeGame
 * as its per-frame hook and choice reporter, and then finishes the record with End. On each frame
 * the Recorder writes each newly shown dialog or message box: it fills the box's text, read from
 * the ui tables, with the names of the pieces drawn over it, taken from the world tables. It also
 * marks every new month, dumps the save file when the player's turn first starts in a new year and
 * at the end, and counts chosen boxes into GoldenStats. FirstDifference reports where two records
 * part.
 */
#include "support/golden_record.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "flow/steps.h"
#include "platform/backend.h"
#include "platform/runtime.h"
#include "state/fields.h"
#include "state/routines.h"
#include "state/state.h"

namespace testsupport {

namespace {

const std::string kTables = std::string(TOL_SOURCE_DIR) + "/content/tables/";

// Fields come from getline, so a trailing separator gives no empty last field and an empty line
// gives no fields. For example, "a\t\tb" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep)) out.push_back(field);
    return out;
}

// Strips only spaces, tabs and carriage returns; an all-blank string becomes empty.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The rows of a world table, comments left out, split at tabs.
std::vector<std::vector<std::string>> ReadTable(const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    // A table that cannot be opened yields no rows.
    std::ifstream in(kTables + "world/" + name);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') rows.push_back(Split(line, '\t'));
    return rows;
}

// The world's names as the era shows them, and the texts of the message and dialog pictures.
struct Words {
    std::map<int, std::string> gesha, kingdom, city, skill, skillFull, ability;
    struct Box {
        std::string speaker;  // dialogs: plate, face, cut, none
        std::string text;     // the picture's lines, " / " between them
    };
    std::map<int, Box> messages, dialogs;

    // Era names in gesha_time_<era>.tsv replace the base names, but only where their second column
    // is non-empty. Study terms are stored after the skills, at 9 + n, in the same maps.
    explicit Words(int era) {
        for (const auto& r : ReadTable("gesha.tsv")) gesha[std::stoi(r[0])] = r[1];
        for (const auto& r : ReadTable("gesha_time_" + std::to_string(era) + ".tsv"))
            if (r.size() > 1 && !r[1].empty()) gesha[std::stoi(r[0])] = r[1];
        for (const auto& r : ReadTable("kingdoms.tsv")) kingdom[std::stoi(r[0])] = r[1];
        for (const auto& r : ReadTable("cities.tsv")) city[std::stoi(r[0])] = r[1];
        for (const auto& r : ReadTable("terms.tsv")) {
            const int n = std::stoi(r[1]);
            if (r[0] == "skill") skill[n] = r[2], skillFull[n] = r[3];
            if (r[0] == "study") skill[9 + n] = r[2], skillFull[9 + n] = r[3];
            if (r[0] == "ability") ability[n] = r[2];
        }
        ReadBoxes("messages.txt", messages);
        ReadBoxes("dialogs.txt", dialogs);
    }

    // "[ability n]", "[skill n]", "[skillfull n]" become the world's names.
    std::string Expand(const std::string& text) const {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t close = text.find(']', i);
            if (text[i] == '[' && close != std::string::npos) {
                std::istringstream ref(text.substr(i + 1, close - i - 1));
                std::string kind;
                int n = 0;
                if (ref >> kind >> n) {
                    const std::map<int, std::string>* names = kind == "ability"     ? &ability
                                                              : kind == "skill"     ? &skill
                                                              : kind == "skillfull" ? &skillFull
                                                                                    : nullptr;
                    if (names && names->count(n)) {
                        out += names->at(n);
                        i = close;
                        continue;
                    }
                }
            }
            out += text[i];
        }
        return out;
    }

    // A line "[n m ...]" starts a group, and the keys that follow apply to every number listed.
    // "speaker" sets the speaker. Text, title, banner and digit-led keys append their expanded
    // value, joined by " / ". Other keys and lines without a colon are ignored, and lines before
    // the first group reach no box.
    void ReadBoxes(const std::string& name, std::map<int, Box>& boxes) {
        std::ifstream in(kTables + "ui/" + name);
        std::string line;
        std::vector<int> numbers;
        while (std::getline(in, line)) {
            line = Trim(line);
            if (line.empty() || line[0] == '#') continue;
            if (line[0] == '[') {
                numbers.clear();
                for (const std::string& n : Split(line.substr(1, line.find(']') - 1), ' '))
                    if (!n.empty()) numbers.push_back(std::stoi(n));
                continue;
            }
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = line.substr(0, colon), value = Trim(line.substr(colon + 1));
            for (int n : numbers) {
                Box& b = boxes[n];
                if (key == "speaker") {
                    b.speaker = value;
                } else if (key == "text" || key == "title" || key == "banner" ||
                           std::isdigit(static_cast<unsigned char>(key[0]))) {
                    b.text += (b.text.empty() ? "" : " / ") + Expand(value);
                }
            }
        }
    }
};

// One thing drawn into a box: a name picture, a face or a printed number.
struct Piece {
    std::string kind;  // name, face, kingdom, city, skill, num, picture
    int id = 0;
    std::string text;
    int x = 0, y = 0;  // where it was drawn
};

// Returns the first index from `from` up to Hi inclusive that holds the picture, or -1.
template <class T, int Hi>
int Find(const Table<T, Hi>& t, Pic pic, int from = 0) {
    for (int i = from; i <= Hi; ++i)
        if (t.v[i] == pic) return i;
    return -1;
}

// What a drawn picture shows, found among the era's name and face pictures.
Piece Identify(Pic pic) {
    // The tables are searched in a fixed order and the first match wins. Kingdom badges are
    // searched from index 0, so a badge can identify kingdom 0.
    for (int c = 0; c <= 3; ++c)
        if (int g = Find(G.PicGsName.v[c], pic, 1); g > 0) return {"name", g, {}};
    if (int g = Find(G.PicFace, pic, 1); g > 0) return {"face", g, {}};
    for (int c = 1; c <= 2; ++c)
        if (int k = Find(G.PicBelongTo.v[c], pic, 0); k >= 0) return {"kingdom", k, {}};
    for (int c = 1; c <= 2; ++c)
        if (int n = Find(G.PicCityName.v[c], pic, 1); n > 0) return {"city", n, {}};
    if (int s = Find(G.PicSkillName, pic, 1); s > 0) return {"skill", s, {}};
    return {"picture", 0, {}};
}

class Recorder {
public:
    explicit Recorder(const GoldenGame& game) : words_(game.era) {
        Line("# era " + std::to_string(game.era) + ", seed " + std::to_string(game.seed) + ", " +
             std::to_string(game.months) + " months");
    }
    // Stops draw noting so the backend never writes into draws_ once the Recorder is gone.
    ~Recorder() { rt_note_draws(nullptr); }

    // A choice made again and again with nothing shown between (a press the screen has not
    // taken yet) is one line with its count.
    void Note(const std::string& what) {
        // A note identical to the last one, with nothing written since, replaces that line with a
        // higher count. For example, a third note in a row reads "> x (3 times)".
        if (what == lastNote_ && out_.size() == lastNoteEnd_) {
            out_.resize(lastNoteStart_);
            ++repeats_;
        } else {
            lastNote_ = what;
            repeats_ = 1;
        }
        lastNoteStart_ = out_.size();
        Line("> " + what + (repeats_ > 1 ? " (" + std::to_string(repeats_) + " times)" : ""));
        lastNoteEnd_ = out_.size();
    }

    // At every frame, before the players act: a box shown for the first time is written down.
    void Frame() {
        // The first frame only starts noting and writes nothing.
        if (!noting_) {
            // The backend is installed afresh at the start of the game: noting begins here.
            noting_ = true;
            rt_note_draws(&draws_);
            return;
        }
        const int box = G.DialogId != 0 ? G.DialogId : G.MsgBoxId != 0 ? 1000 + G.MsgBoxId : 0;
        const bool inGame = G.PlayerKingdom != 0 && G.Year != 0;
        if (inGame && (G.Year != year_ || G.Month != month_)) {
            year_ = G.Year;
            month_ = G.Month;
            Line("== " + Date());
        }
        // Every showing starts with a pause that sets DelayStart anew.
        if (box != 0 && (box != shownBox_ || G.DelayStart != shownSince_)) WriteBox(box);
        shownBox_ = box;
        shownSince_ = G.DelayStart;
        const bool mainScreen = CurrentStep == Step::PlayerLoop && NextStep == Step::None &&
                                G.TurnKingdom == G.PlayerKingdom && box == 0 && inGame;
        // slotYear_ starts at 0, so the first main screen only records its year; slots are written
        // from the next year change on. Going back to an earlier year after a load also counts as
        // a change.
        if (mainScreen && G.Year != slotYear_) {
            // A new year, or an older one after a load.
            if (slotYear_ != 0)
                WriteSlot("the player's first turn after the year changed: " + Date());
            slotYear_ = G.Year;
        }
        // Draws are cleared each frame, so Pieces sees only the draws made since the previous
        // frame.
        draws_.clear();
    }

    void End(const WholeGameReport& r) {
        // Noting stops before the final slot is written, so nothing more lands in draws_.
        rt_note_draws(nullptr);
        WriteSlot("the end");
        Line("end: " + std::string(EndName(r.end)) + " after " + std::to_string(r.months) +
             " months (" + std::to_string(r.monthsPlayed) + " played), " +
             std::to_string(r.commands) + " commands, " + std::to_string(r.attacks) + " attacks, " +
             std::to_string(r.battles) + " battles, " + std::to_string(r.defences) + " defences, " +
             std::to_string(r.saves) + " saves, " + std::to_string(r.loads) + " loads");
    }

    std::string Text() const { return out_; }
    const GoldenStats& Stats() const { return stats_; }

private:
    void Line(const std::string& s) { out_ += s + "\n"; }

    std::string Date() const {
        return "year" + rt_str_double(G.Year) + ", month" + rt_str_integer(G.Month);
    }

    // Printed numbers keep their own text. Other pieces are looked up by id, and an id without a
    // name shows as "#" followed by the id.
    std::string Name(const Piece& p) const {
        auto from = [&](const std::map<int, std::string>& names) {
            auto it = names.find(p.id);
            if (it != names.end()) return it->second;
            std::string unknown = "#";  // a number the world has no name for
            unknown += std::to_string(p.id);
            return unknown;
        };
        if (p.kind == "num") return p.text;
        if (p.kind == "name" || p.kind == "face") return from(words_.gesha);
        if (p.kind == "kingdom") return p.id == 0 ? "(no kingdom)" : from(words_.kingdom);
        if (p.kind == "city") return from(words_.city);
        if (p.kind == "skill") return from(words_.skill);
        return "(picture)";
    }

    // The pieces drawn after the box's own picture in this frame.
    std::vector<Piece> Pieces(Pic boxPic) const {
        std::vector<Piece> pieces;
        for (const RtDrawCall& d : draws_) {
            if (!d.printed && d.pic == boxPic) {
                pieces.clear();
                continue;
            }
            Piece p = d.printed ? Piece{"num", 0, rt_ltrim(d.text)} : Identify(d.pic);
            p.x = d.x;
            p.y = d.y;
            pieces.push_back(p);
        }
        // In reading order, as the picture's text keeps its places.
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        return pieces;
    }

    void WriteBox(int box) {
        // Dialogs are recorded below 1000 and message boxes as 1000 + their number, as Frame
        // encodes them.
        const bool dialog = box < 1000;
        const int id = dialog ? box : box - 1000;
        const Pic pic = dialog ? G.PicDialog[id] : G.PicMsgBox[id];
        Count(dialog, id);
        std::vector<Piece> pieces = Pieces(pic);
        const auto& table = dialog ? words_.dialogs : words_.messages;
        const auto it = table.find(id);
        const Words::Box text = it == table.end() ? Words::Box{} : it->second;
        std::string line = (dialog ? "dialog " : "message ") + std::to_string(id) + ": ";
        // The speaker: her face, then her name plate unless she is still a stranger.
        if (!pieces.empty() && pieces.front().kind == "face") {
            const Piece face = pieces.front();
            pieces.erase(pieces.begin());
            if (!pieces.empty() && pieces.front().kind == "name" && pieces.front().id == face.id &&
                text.speaker != "face") {
                line += Name(pieces.front()) + " says ";
                pieces.erase(pieces.begin());
            } else {
                line += "(face of " + Name(face) + ") ";
            }
        }
        // The printed pieces go into the places the picture keeps for them.
        std::string filled;
        size_t used = 0;
        for (size_t i = 0; i < text.text.size(); ++i) {
            const size_t close = text.text.find('}', i);
            if (text.text[i] == '{' && close != std::string::npos && used < pieces.size()) {
                filled += Name(pieces[used++]);
                i = close;
                continue;
            }
            filled += text.text[i];
        }
        line += filled;
        if (used < pieces.size()) {
            line += " [also:";
            for (size_t i = used; i < pieces.size(); ++i)
                line += " " + pieces[i].kind + " " + Name(pieces[i]) + ";";
            line += "]";
        }
        Line(line);
    }

    // The game's own save routine writes the game into slot 5, which is read and then put
    // back as it was: the game never sees it.
    void WriteSlot(const std::string& when) {
        // The file is read right after the save and then restored byte for byte. If there was no
        // file before, the new one is removed.
        const std::string file = rt_native_path("Save\\Save005");
        std::string kept;
        const bool existed = rt_file_exists("Save\\Save005");
        if (existed) kept = ReadFile(file);
        // SaveSlot is put back so the game keeps its own slot number.
        const Int slot = G.SaveSlot;
        G.SaveSlot = 5;
        WriteSaveFile();
        G.SaveSlot = slot;
        std::vector<std::string> values;
        {
            std::istringstream in(ReadFile(file));
            std::string v;
            while (std::getline(in, v)) values.push_back(Trim(v));
        }
        if (existed) {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << kept;
        } else {
            std::remove(file.c_str());
        }
        Line("== save slot at " + when);
        // One line per stored record, in the file's order.
        int kingdomFields = 0, geshaFields = 0;
        KingdomRecord k{};
        GeShaRecord g{};
        ForEachField(k, [&](auto&) { ++kingdomFields; });
        ForEachField(g, [&](auto&) { ++geshaFields; });
        size_t at = 0;
        auto group = [&](const std::string& label, int count) {
            std::string line = label + ":";
            for (int i = 0; i < count && at < values.size(); ++i) line += " " + values[at++];
            Line(line);
        };
        group("head", 10);
        for (int i = 1; i <= kKingdoms; ++i) group("kingdom " + std::to_string(i), kingdomFields);
        for (int i = 1; i <= kGeSha; ++i) group("gesha " + std::to_string(i), geshaFields);
        group("city owners", kCities);
        group("commands enabled", 12);
        group("commands done", 12);
        group("era", 1);
        if (at < values.size()) group("more", static_cast<int>(values.size() - at));
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Dialogs 22 to 27 count as studies. Messages 70 and 71 are read from the player's side: 70 is
    // a win only when the player is the attacker.
    void Count(bool dialog, int id) {
        GoldenStats& s = stats_;
        const bool playerAttacks = G.AtkKingdom == G.PlayerKingdom;
        if (dialog) {
            if (id >= 22 && id <= 27) ++s.studies;
            return;
        }
        switch (id) {
            case 70: ++(playerAttacks ? s.battlesWon : s.battlesLost); break;
            case 71: ++(playerAttacks ? s.battlesLost : s.battlesWon); break;
            case 64: ++s.rounds; break;
            // Message 44 counts only in another kingdom's turn. It counts against the player when
            // the target city is the player's, and as an automatic battle when another kingdom
            // owns it; an unowned target counts as neither.
            case 44:
                if (G.TurnKingdom != G.PlayerKingdom) {
                    ++s.computerAttacks;
                    const int owner = G.City[G.TargetCity].Owner;
                    if (owner == G.PlayerKingdom)
                        ++s.attacksOnPlayer;
                    else if (owner != 0)
                        ++s.autoBattles;
                }
                break;
            case 75: ++s.falls; break;
            case 38:
            case 76: ++s.alliancesMade; break;
            case 39: ++s.alliancesExpired; break;
            case 37: ++s.recruits; break;
            case 8:
                // Nothing is left: the loss took all of the loyalty (or was cut to it).
                if (G.GeSha[G.Kingdom[G.TurnKingdom].King].Loyalty == 0 ||
                    G.GeSha[G.Kingdom[G.MeetTarget].King].Loyalty == 0)
                    ++s.lossesEqualToLoyalty;
                break;
            default: break;
        }
    }

    GoldenStats stats_;
    Words words_;
    std::string out_;
    std::string lastNote_;
    // Offsets in out_ where the last note line starts and ends, used to detect a repeat.
    size_t lastNoteStart_ = 0, lastNoteEnd_ = 0;
    int repeats_ = 0;
    std::vector<RtDrawCall> draws_;
    bool noting_ = false;
    int shownBox_ = 0;
    // DelayStart of the box last seen, so a new showing of the same box is told apart.
    Real shownSince_ = -1;
    Real year_ = 0;
    Int month_ = 0;
    // Year of the main screen last seen for slot writing; 0 before any.
    Real slotYear_ = 0;
};

}  // namespace

std::string GoldenStats::Text() const {
    std::ostringstream out;
    out << "battles won " << battlesWon << ", lost " << battlesLost << ", rounds " << rounds
        << ", computer attacks " << computerAttacks << " (on the player " << attacksOnPlayer
        << ", automatic battles " << autoBattles << "), falls " << falls << ", alliances made "
        << alliancesMade << ", expired " << alliancesExpired << ", recruits " << recruits
        << ", studies " << studies << ", losses equal to the loyalty " << lossesEqualToLoyalty;
    return out.str();
}

std::string RecordGoldenGame(const std::string& programFolder, const GoldenGame& game,
                             WholeGameReport* report, GoldenStats* stats) {
    Recorder recorder(game);
    WholeGameOptions options;
    options.era = game.era;
    options.seed = game.seed;
    options.maxMonths = game.months;
    // The hooks capture the recorder by reference; this holds because PlayWholeGame returns before
    // the recorder goes out of scope.
    options.eachFrame = [&] { recorder.Frame(); };
    options.note = [&](const std::string& what) { recorder.Note(what); };
    const WholeGameReport r = PlayWholeGame(programFolder, options);
    recorder.End(r);
    if (report) *report = r;
    if (stats) *stats = recorder.Stats();
    return recorder.Text();
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    const std::vector<std::string> e = Split(expected, '\n'), a = Split(actual, '\n');
    size_t n = 0;
    while (n < e.size() && n < a.size() && e[n] == a[n]) ++n;
    std::ostringstream out;
    out << "the records part at line " << n + 1 << " (expected " << e.size() << " lines, got "
        << a.size() << ")\n";
    for (size_t i = n >= 3 ? n - 3 : 0; i < n; ++i) out << "  " << i + 1 << "   " << e[i] << "\n";
    for (size_t i = n; i < std::min(e.size(), n + 5); ++i)
        out << "- " << i + 1 << "   " << e[i] << "\n";
    for (size_t i = n; i < std::min(a.size(), n + 5); ++i)
        out << "+ " << i + 1 << "   " << a[i] << "\n";
    return out.str();
}

}  // namespace testsupport

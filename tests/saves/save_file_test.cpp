// Save slot files on disk: the exact text written, the heads, empty slots made when missing,
// damaged files, and a save that dies half-way.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "flow/save_slots.h"
#include "saves_fixture.h"

namespace {

using namespace saves_test;

// Each test gets its own bare game folder and a cleared game state, and drives saves and loads
// through the global slot number.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted runtime is installed at the temporary root before the folder calls, so the
        // game's relative paths resolve inside game_'s folder.
        script::install(game_.root().string());
        rt_enter_program_folder();
        rt_chdir(".\\Tolvaranth");
        ClearGameState();
        fs::create_directories(game_.save());
    }

    void Save(int slot) {
        // WriteSaveFile and ReadSaveFile take their slot from G.SaveSlot, so it is set before each
        // call.
        G.SaveSlot = static_cast<Int>(slot);
        WriteSaveFile();
    }
    void Load(int slot) {
        G.SaveSlot = static_cast<Int>(slot);
        ReadSaveFile();
    }

    // false: nothing is linked in, so no slot file exists until a test writes one.
    TempGame game_{false};
};

TEST_F(SaveFileTest, WritesEveryValueAsItsTextOnItsOwnCrLfLine) {
    FillDistinctState();
    // 0.9999999999999999 needs more than 16 digits; the file form rounds it to "1", checked below
    // as money(13).
    G.Kingdom[13].Money = 0.9999999999999999;
    const auto stored = StoredValues();
    Save(2);
    ASSERT_TRUE(script::errors().empty());

    const std::string bytes = ReadBytes(game_.slot(2));
    const auto lines = CrLfLines(bytes);
    // 3147 is the count StoredValues yields; the file holds one line per value and nothing else.
    ASSERT_EQ(lines.size(), 3147u);
    ASSERT_EQ(bytes, JoinCrLf(lines)) << "the last value ends with CR LF too";
    for (size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(lines[n], stored[n].text()) << "value " << n + 1 << " " << stored[n].name;
        // Positive numbers come out of the number form with a leading blank; text() trims it, so
        // no line may keep one.
        EXPECT_EQ(lines[n].find_first_of("\r\n "), std::string::npos) << "value " << n + 1;
    }

    // The texts the file format promises, whatever the number form routine does elsewhere.
    auto money = [&](int k) { return lines[10 + 8 * (k - 1) + 3]; };
    EXPECT_EQ(lines[0], "1627");
    EXPECT_EQ(lines[3], "9") << "the city count comes before the GeSha count";
    EXPECT_EQ(lines[4], "5");
    // money(k) takes offset 3 (Money) in kingdom k's 8-value block after the 10 leading values:
    // money(3) is index 10 + 16 + 3 = 29. Reals drop the leading zero and write the exponent with
    // D.
    EXPECT_EQ(money(3), ".3333333333333333");
    // 1e16 has 17 digits and goes to exponent form, while 1e15 at money(8) still prints whole.
    EXPECT_EQ(money(4), "1D+16");
    EXPECT_EQ(money(5), "-.25");
    EXPECT_EQ(money(6), ".1");
    EXPECT_EQ(money(7), "45.7");
    EXPECT_EQ(money(8), "1000000000000000");
    EXPECT_EQ(money(9), "1.5D-20");
    EXPECT_EQ(money(13), "1");
    // Index 255 is GeSha 1's Loyalty, set to the 16-bit minimum; index 3146 below is Era, the last
    // value.
    EXPECT_EQ(lines[250 + 5], "-32768");
    EXPECT_EQ(lines[3146], "3");

    // A save may leave no other file beside the slot.
    for (const auto& e : fs::directory_iterator(game_.save()))
        EXPECT_EQ(e.path().filename(), "Save002") << "nothing but the slot is left behind";
}

TEST_F(SaveFileTest, ASaveReplacesLongerAndShorterFilesWhole) {
    FillDistinctState();
    std::string longer;
    // 5000 lines is longer than a save; the second content is the five-line empty slot, shorter
    // than one.
    for (int i = 0; i < 5000; ++i) longer += "7\r\n";
    for (const std::string& before : {longer, std::string("0\r\n0\r\n0\r\n0\r\n0\r\n")}) {
        WriteBytes(game_.slot(4), before);
        Save(4);
        EXPECT_EQ(CrLfLines(ReadBytes(game_.slot(4))).size(), 3147u);
    }
}

TEST_F(SaveFileTest, LoadRestoresEveryStoredValueExactlyAndLeavesTheRestAlone) {
    FillDistinctState();
    const auto saved = StoredValues();
    Save(5);

    // The fields set next are not part of the file, so the load must leave them as they are.
    ClearGameState();
    G.PlayerKing = 77;
    G.GeSha[5].InTeam = 1;
    G.City[3].Value = 12.5;
    G.City[3].FlagX = 321;
    G.TurnGeShaCount = 4;
    Load(5);

    EXPECT_TRUE(script::errors().empty());
    EXPECT_TRUE(SameStored(StoredValues(), saved));
    EXPECT_EQ(G.PlayerKing, 77);
    EXPECT_EQ(G.GeSha[5].InTeam, 1);
    EXPECT_EQ(G.City[3].Value, 12.5);
    EXPECT_EQ(G.City[3].FlagX, 321);
    EXPECT_EQ(G.TurnGeShaCount, 4);
}

TEST_F(SaveFileTest, HeadsShowEachSlotAsItsFirstFiveValuesRead) {
    FillDistinctState();
    Save(1);
    WriteBytes(game_.slot(2),
               "0\r\n1620\r\n3\r\n4\r\n5\r\n99\r\n");   // empty, the rest read all the same
    WriteBytes(game_.slot(3), "1620.5,4\r\n  7 8\n9");  // hand-edited separators
    WriteBytes(game_.slot(4), "1621.5\r\n1\r\n2\r\n3\r\n4\r\n");  // ties to even
    WriteBytes(game_.slot(5), "");                                // no values at all

    ReadSlotHeads();

    struct Head {
        int year, month, kingdom, cities, gesha;
    };
    // Index 0 is unused since slots are numbered 1 to 5. Slot 3's 1620.5 rounds to the even 1620
    // and slot 4's 1621.5 to 1622.
    const Head want[6] = {{},
                          {1627, 6, 12, 9, 5},
                          {0, 1620, 3, 4, 5},
                          {1620, 4, 7, 8, 9},
                          {1622, 1, 2, 3, 4},
                          {0, 0, 0, 0, 0}};
    for (int k = 1; k <= 5; ++k) {
        const auto& s = G.SaveSlotInfo[k];
        EXPECT_EQ(s.Year, want[k].year) << "slot " << k;
        EXPECT_EQ(s.Month, want[k].month) << "slot " << k;
        EXPECT_EQ(s.Kingdom, want[k].kingdom) << "slot " << k;
        EXPECT_EQ(s.CityCount, want[k].cities) << "slot " << k;
        EXPECT_EQ(s.GeShaCount, want[k].gesha) << "slot " << k;
    }
    EXPECT_EQ(ErrorCount(kErrPastEnd), 5) << "the empty file reports each of its five values";
    // No other slot raised any report, not even the hand-edited one.
    EXPECT_EQ(script::errors().size(), 5u);
}

TEST_F(SaveFileTest, AHeadYearWithAFractionShowsRoundedButLoadsWhole) {
    // lines[0] is the head year and lines[7] the Year the load restores; lines[2] and lines[6] are
    // the player kingdom in the head and in the body.
    std::vector<std::string> lines(3147, "0");
    lines[0] = "1620.5";
    lines[2] = lines[6] = "1";
    lines[7] = "1620.5";
    WriteBytes(game_.slot(1), JoinCrLf(lines));
    ReadSlotHeads();
    // The head year is an integer, so 1620.5 ties to the even 1620, while the load keeps the real
    // value.
    EXPECT_EQ(G.SaveSlotInfo[1].Year, 1620);
    Load(1);
    EXPECT_EQ(G.Year, 1620.5);
}

TEST_F(SaveFileTest, MissingSlotsAndFolderAreCreatedEmptyWithoutTouchingOthers) {
    // With the folder gone, ReadSlotHeads makes it again and writes each missing slot as five "0"
    // lines, reporting nothing.
    fs::remove_all(game_.save());
    ReadSlotHeads();
    EXPECT_TRUE(script::errors().empty());
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(ReadBytes(game_.slot(k)), "0\r\n0\r\n0\r\n0\r\n0\r\n") << "slot " << k;
        EXPECT_EQ(G.SaveSlotInfo[k].Year, 0);
    }

    FillDistinctState();
    Save(2);
    const std::string game = ReadBytes(game_.slot(2));
    // A damaged slot 4 and a good slot 2 must come through untouched, while the removed slots are
    // made again.
    WriteBytes(game_.slot(4), "junk");
    fs::remove(game_.slot(1));
    fs::remove(game_.slot(5));
    ReadSlotHeads();
    EXPECT_EQ(ReadBytes(game_.slot(2)), game);
    EXPECT_EQ(ReadBytes(game_.slot(4)), "junk");
    EXPECT_EQ(ReadBytes(game_.slot(1)), "0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(G.SaveSlotInfo[2].Year, 1627);

    // A folder that vanished while the window was open is made again by the save itself.
    script::clear_errors();
    fs::remove_all(game_.save());
    // No head read comes between, so only the save can make the folder.
    Save(3);
    EXPECT_TRUE(script::errors().empty());
    EXPECT_EQ(CrLfLines(ReadBytes(game_.slot(3))).size(), 3147u);
}

// A slot that cannot be written or completed is reported once, keeps what it held, and the
// save says it failed; a good save says it succeeded.
TEST_F(SaveFileTest, ASaveThatFailsIsReportedOnceAndKnownAsFailed) {
    FillDistinctState();
    WriteBytes(game_.slot(4), "old\r\n");
    // SaveWritten tells the outcome of the last save; writing over a short old file counts as
    // success.
    Save(4);
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(script::errors().empty());

    // A folder where the slot file should be: every value would raise its own report.
    fs::remove(game_.slot(2));
    fs::create_directory(game_.slot(2));
    Save(2);
    EXPECT_FALSE(SaveWritten());
    EXPECT_EQ(script::errors().size(), 1u);
    EXPECT_EQ(ErrorCount(kErrFileAccess), 1);
    EXPECT_TRUE(fs::is_directory(game_.slot(2)));

    // A full disk, played by a file size limit: the close fails and the old game stays.
    script::clear_errors();
    WriteBytes(game_.slot(5), "old\r\n");
    // SIGXFSZ is ignored so going over the size limit makes the writes fail instead of killing the
    // process; the limit and the handler are put back right after the save.
    auto oldSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 1000 bytes is well below a 3147-line file, so the save cannot complete.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(5);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(SaveWritten());
    EXPECT_EQ(ErrorCount(kErrFileAccess), 1);
    EXPECT_EQ(script::errors().size(), 1u);
    EXPECT_EQ(ReadBytes(game_.slot(5)), "old\r\n");
}

// A damaged slot gives the runtime's reports and the values the reader leaves; it never hangs
// or crashes. Values 1-5 are overwritten again later in the file, so 6 on are compared.
TEST_F(SaveFileTest, DamagedFilesGiveTheirReportsAndValues) {
    FillDistinctState();
    const auto good = StoredValues();
    std::vector<std::string> goodLines;
    // text() gives the exact line the writer produces for each value, so goodLines is the file a
    // good save would write.
    for (const auto& s : good) goodLines.push_back(s.text());

    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<std::optional<std::string>()> file;  // nullopt: no file at all
        std::function<void(std::vector<Stored>&)>
            expect;  // turns the good values into the expected
        std::map<int, int> errors;
    };
    // ClearGameState zeroes values before each load, so any value the reader never reaches is
    // expected as 0.
    auto zeroFrom = [](size_t first) {
        return [first](std::vector<Stored>& v) {
            for (size_t n = first; n < v.size(); ++n) v[n].v = 0;
        };
    };
    // Each call copies goodLines, so one case's edit never reaches another; the returned function
    // holds goodLines by reference and runs only inside this test.
    auto edited = [&](std::function<void(Lines&)> edit) {
        return [&goodLines, edit]() -> std::optional<std::string> {
            Lines l = goodLines;
            edit(l);
            return JoinCrLf(l);
        };
    };
    // Keys are 1-based value numbers, as in the case names, so value 300 lands in v[299].
    auto set = [](std::map<size_t, double> values) {
        return [values](std::vector<Stored>& v) {
            for (auto [n, x] : values) v[n - 1].v = x;
        };
    };
    auto first = [&](size_t count, std::string tail) {
        return [&goodLines, count, tail]() -> std::optional<std::string> {
            return JoinCrLf(Lines(goodLines.begin(), goodLines.begin() + count)) + tail;
        };
    };

    // clang-format off
    const Case cases[] = {
        {"missing file", [] { return std::nullopt; }, zeroFrom(0),
         {{kErrFileNotFound, 1}, {kErrBadFileNumber, 3147}}},
        {"ends after 1000 values", first(1000, ""), zeroFrom(1000), {{kErrPastEnd, 2147}}},
        {"end-of-file byte after 1000 values", first(1000, "\x1a" "5\r\n6\r\n"), zeroFrom(1000),
         {{kErrPastEnd, 2147}}},
        {"empty line in place of value 300", edited([](Lines& l) { l[299] = ""; }), set({{300, 0}}), {}},
        {"words in place of numbers", edited([](Lines& l) { l[299] = "abc"; l[300] = "12abc"; }),
         set({{300, 0}, {301, 12}}), {}},
        {"real beyond the largest real", edited([](Lines& l) { l[13] = "1D+400"; }), set({{14, 0}}),
         {{kErrOverflow, 1}}},
        {"integers outside 16 bits",
         edited([](Lines& l) { l[5] = "40000"; l[255] = "-32769"; l[256] = "32767.5"; l[3058] = "1E+10"; }),
         set({{6, 0}, {256, 0}, {257, 0}, {3059, 0}}), {{kErrOverflow, 4}}},
        {"in-range integers rounded, ties to even",
         edited([](Lines& l) { l[255] = "-32768.4"; l[256] = "12.5"; l[257] = "13.5"; l[258] = "&H1F"; }),
         set({{256, -32768}, {257, 12}, {258, 14}, {259, 31}}), {}},
        {"blank line inserted before value 3101",
         edited([](Lines& l) { l.insert(l.begin() + 3100, ""); }),
         [&good](std::vector<Stored>& v) {
             // The blank line is read as value 3101, giving 0, and each later value gets the good
             // value one before it; the last good value is never read.
             v[3100].v = 0;
             for (size_t n = 3101; n < v.size(); ++n) v[n].v = good[n - 1].v;
         },
         {}},
        {"commas, blanks and bare line feeds",
         [&goodLines]() -> std::optional<std::string> {
             std::string s;
             // Values 1-100 end with a comma, 101-200 with two blanks, 201-300 with a line feed
             // and the rest with LF then CR; all of these separate values, so nothing changes.
             for (size_t n = 0; n < goodLines.size(); ++n)
                 s += goodLines[n] + (n < 100 ? "," : n < 200 ? "  " : n < 300 ? "\n" : "\n\r");
             return s;
         },
         [](std::vector<Stored>&) {}, {}},
    };
    // clang-format on

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the slot first gives the missing-file case no file at all.
        fs::remove(game_.slot(1));
        if (auto bytes = c.file()) WriteBytes(game_.slot(1), *bytes);
        // Clearing the state and the reports makes each case's values and counts its own.
        ClearGameState();
        script::clear_errors();
        Load(1);

        std::vector<Stored> want = good;
        // In the overflow cases 40000, -32769, 32767.5 (which rounds to 32768) and 1E+10 do not
        // fit 16 bits and are left at 0.
        c.expect(want);
        const auto got = StoredValues();
        for (size_t n = 5; n < want.size(); ++n)
            EXPECT_TRUE(got[n].same(want[n])) << "value " << n + 1 << " (" << want[n].name
                                              << "): got " << got[n].v << ", want " << want[n].v;
        std::map<int, int> errors;
        for (const auto& e : script::errors()) ++errors[e.number];
        // A missing file gives one not-found report and then one bad-file-number report for each
        // of the 3147 reads; a file ending after 1000 values gives 3147 - 1000 = 2147 past-end
        // reports.
        EXPECT_EQ(errors, c.errors);
    }
}

// The program is killed by the file size limit while the save is being written: the slot
// must still hold the game it held before.
TEST_F(SaveFileTest, ASaveThatDiesHalfWayLeavesTheOldSlotWhole) {
    FillDistinctState();
    Save(3);
    const std::string before = ReadBytes(game_.slot(3));

    // The child saves under a 2000-byte limit, far below a full save, with SIGXFSZ at its default
    // so the process is killed mid-write.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{2000, 2000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // A changed year, so a partly written slot would differ from before.
        G.Year = 1700;
        Save(3);
        _exit(0);  // not reached when the limit kills the writer
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by SIGXFSZ shows the write was cut short rather than finished.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child should have died while writing";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadBytes(game_.slot(3)), before);

    G.Year = 1701;
    // A later save in the parent still works, writes the new year first and leaves only the slot
    // in the folder.
    Save(3);
    EXPECT_EQ(CrLfLines(ReadBytes(game_.slot(3)))[0], "1701");
    for (const auto& e : fs::directory_iterator(game_.save()))
        EXPECT_EQ(e.path().filename(), "Save003");
}

}  // namespace

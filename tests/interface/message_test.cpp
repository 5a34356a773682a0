/*
 * Tests ShowMsgBox: a test sets G.MsgBoxId and the scripted mouse, calls ShowMsgBox, then checks
 * the frame count, the cleared id and the colours and text left on the shown page. Names and
 * numbers come from game-state variables that each case sets. Notices 40 and 41 close by
 * themselves after a time-out. Other messages wait for a press, and boxes shown over list windows
 * turn HoverOn off while they are open.
 */
#include <cmath>
#include <functional>
#include <string>

#include "fixture.h"

namespace {

using fx::Shown;
using fx::TextAt;

// Holds the left button at (700,560), away from every window, so a message closes after its first
// frame.
void Hold() { script::mouse(700, 560, true); }

// Adds a day when the clock has wrapped: with start 86399.8 and now 0.4, the result is 0.6.
double Since(double start) {
    double now = script::now();
    if (now < start) now += 86400.0;
    return now - start;
}

class Messages : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        // Messages 38, 75 and 82 print this year and month; 38 shows a year on, 1621.
        G.Year = 1620;
        G.Month = 5;
    }
    // Expects exactly one frame, then MsgBoxId back at 0 and MsgBoxDone at 1. SCOPED_TRACE tags
    // any failure with the id.
    void ShowOnce(int id) {
        SCOPED_TRACE(id);
        const long before = script::frames();
        G.MsgBoxId = Int(id);
        Hold();
        ShowMsgBox();
        EXPECT_EQ(script::frames() - before, 1);
        EXPECT_EQ(G.MsgBoxId, 0);
        EXPECT_EQ(G.MsgBoxDone, 1);
    }
};

struct Piece {
    int x, y;
    uint32_t colour;
};

struct Text {
    int x, y;
    std::string text;
};

struct MessageCase {
    int id;
    std::function<void()> setup;
    std::vector<Piece> pieces;
    std::vector<Text> texts;
};

// Rows share state, because G is not reset between them: 60 and 63 reuse the fighters and scores
// set by 46 and 59. The first 64 row has AtkScore 37 over DefScore 21, so the loser is fighter 6.
// The second lowers AtkScore to 10, so the loser is fighter 5, and HpLoss 16 carries over.
TEST_F(Messages, EachKindDrawsItsNamesAndNumbersOverItsScreen) {
    using namespace fx;
    // clang-format off
    const std::vector<MessageCase> cases = {
        {1, [] {}, {{262, 279, kDialog}, {537, 320, kDialog}, {538, 300, kMap}, {262, 321, kMap}, {5, 5, kPanel}}, {}},
        {2, [] { G.WorkMoney = 2350.5; }, {{274, 292, BelongToColour(2, 1)}}, {{467, 292, " 2350.5"}}},
        {3, [] { G.PickedGeSha = 6; G.WorkHpGain = 7; }, {{274, 292, GsNameColour(2, 6)}}, {{483, 292, " 7"}}},
        // The king of the kingdom whose turn it is, then the king met.
        {6, [] { G.MeetTarget = 2; G.LoyaltyGain = 4; },
         {{208, 292, GsNameColour(2, 1)}, {304, 292, GsNameColour(2, 2)}}, {{549, 292, " 4"}}},
        {8, [] { G.LoyaltyLoss = 3; }, {}, {{549, 292, " 3"}}},
        {13, [] { G.MoveCity = 4; }, {{238, 292, GsNameColour(2, 1)}, {414, 292, CityNameColour(2, 4)}}, {}},
        {35, [] { G.Study12Shown = 8; G.LoyaltyGain = 2; }, {{304, 292, GsNameColour(2, 8)}}, {{549, 292, " 2"}}},
        {30, [] { G.Study11Shown = 5; G.StudyRelief = 10; }, {{274, 292, GsNameColour(2, 5)}}, {{483, 292, " 10"}}},
        // The alliance's end: a year on.
        {38, [] {}, {}, {{491, 292, " 1621"}, {546, 292, " 5"}}},
        // Examined at kingdom 2, allied to 4: kingdom 4 is named first.
        {39, [] { G.AllyCheckKingdom = 2; G.Kingdom[2].Ally = 4; G.Kingdom[4].Ally = 2; },
         {{239, 292, BelongToColour(2, 4)}, {319, 292, BelongToColour(2, 2)}}, {}},
        {40, [] { G.TurnKingdom = 3; }, {{338, 292, BelongToColour(1, 3)}}, {}},
        {41, [] { G.TurnKingdom = 1; }, {{299, 292, GsNameColour(1, 1)}}, {}},
        {46, [] { G.AtkFighter = 5; G.AtkScore = 37; }, {{259, 292, GsNameColour(2, 5)}}, {{482, 292, " 37"}}},
        {59, [] { G.DefFighter = 6; G.DefScore = 21; }, {{259, 292, GsNameColour(2, 6)}}, {{482, 292, " 21"}}},
        {60, [] {}, {{259, 292, GsNameColour(2, 5)}}, {{498, 292, " 37"}}},
        {63, [] {}, {{259, 292, GsNameColour(2, 6)}}, {{498, 292, " 21"}}},
        // The round's loser, either way.
        {64, [] { G.HpLoss = 16; }, {{259, 292, GsNameColour(2, 6)}}, {{450, 292, " 16"}}},
        {64, [] { G.AtkScore = 10; }, {{259, 292, GsNameColour(2, 5)}}, {{450, 292, " 16"}}},
        {69, [] { G.AtkKingdom = 3; G.DefKingdom = 4; },
         {{316, 252, kDialog}, {408, 266, BelongToColour(1, 3)}, {408, 319, BelongToColour(1, 4)}}, {}},
        {72, [] { G.AtkSkillBtn = 9; }, {{286, 292, GsNameColour(2, 5)}, {462, 292, SkillNameColour(9)}}, {}},
        {75, [] {}, {{405, 281, BelongToColour(2, 4)}}, {{282, 281, " 1620"}, {345, 281, " 5"}}},
        {80, [] {}, {{5, 5, kStartBG}, {286, 279, kDialog}}, {}},
        {82, [] { G.PlayerKingdom = 1; },
         {{5, 5, kBG}, {700, 5, kBG}, {368, 281, BelongToColour(2, 1)}, {464, 281, GsNameColour(2, 1)}},
         {{252, 281, " 1620"}, {310, 281, " 5"}}},
    };
    // clang-format on
    for (const MessageCase& c : cases) {
        // Setup runs before the box is shown, and its values stay for the following rows.
        c.setup();
        ShowOnce(c.id);
        for (const Piece& p : c.pieces)
            EXPECT_EQ(Shown(p.x, p.y), p.colour)
                << "message " << c.id << " at (" << p.x << "," << p.y << ")";
        // Pieces are read from the shown page, and text from the drawing page that TextAt reprints
        // over. Each number carries a leading space, as in " 2350.5".
        for (const Text& t : c.texts) EXPECT_TRUE(TextAt(t.x, t.y, t.text)) << "message " << c.id;
    }
}

// 0 lies below the first message and 91 and 101 above the 90 loaded boxes, so the map at (349,290)
// stays uncovered.
TEST_F(Messages, UnknownNumbersShowTheScreenAlone) {
    for (int id : {0, 91, 101}) {
        ShowOnce(id);
        EXPECT_EQ(Shown(349, 290), fx::kMap) << id;
    }
    // The scripted backend recorded no error for these ids.
    EXPECT_TRUE(script::errors().empty());
}

struct TimeoutCase {
    int id;
    double start;
    double timeout;
};

class TurnNotices : public Messages, public ::testing::WithParamInterface<TimeoutCase> {};

// Counted from the end of the opening pause and tested after each shown frame, then the
// closing pause; also across midnight.
TEST_P(TurnNotices, CloseByThemselves) {
    const TimeoutCase& c = GetParam();
    script::set_clock(c.start);
    // With the button up, only the time-out can close the notice.
    script::mouse(700, 560, false);
    const long before = script::frames();
    G.MsgBoxId = Int(c.id);
    ShowMsgBox();
    EXPECT_EQ(G.MsgBoxId, 0);
    const long frames = script::frames() - before;
    // At 120 frames a second, a 0.3 s time-out gives 36 or 37 frames, one more when the last check
    // falls after a frame.
    EXPECT_GE(frames, std::lround(c.timeout * 120));
    EXPECT_LE(frames, std::lround(c.timeout * 120) + 1);
    // Opening pause, time-out and closing pause: 0.1 + 0.8 + 0.1 = 1.0 s for notice 41.
    EXPECT_NEAR(Since(c.start), 0.1 + c.timeout + 0.1, 0.01);
}

// The last two starts lie just before 86400, so each time-out crosses midnight.
INSTANTIATE_TEST_SUITE_P(Cases, TurnNotices,
                         ::testing::Values(TimeoutCase{40, 36000.0, 0.3},
                                           TimeoutCase{41, 36000.0, 0.8},
                                           TimeoutCase{40, 86399.8, 0.3},
                                           TimeoutCase{41, 86399.5, 0.8}));

// A press at frame 20 closes both notice 41, well before its roughly 96-frame time-out, and
// message 1 after 21 frames.
TEST_F(Messages, ClickClosesEarlierAndOtherMessagesWaitForIt) {
    for (int id : {41, 1}) {
        script::mouse(700, 560, false);
        const long before = script::frames();
        script::on_frame([before](long frame) {
            if (frame == before + 20) script::mouse(700, 560, true);
        });
        G.MsgBoxId = Int(id);
        ShowMsgBox();
        EXPECT_EQ(script::frames() - before, 21) << id;
    }
    // Without a click an ordinary message is still open long after the notices' time-outs.
    script::mouse(700, 560, false);
    const long before = script::frames();
    script::on_frame([before](long frame) {
        // 300 frames is 2.5 s at 120 a second, past the 0.8 s notice time-out.
        if (frame == before + 300) script::mouse(700, 560, true);
    });
    G.MsgBoxId = 78;
    ShowMsgBox();
    EXPECT_EQ(script::frames() - before, 301);
}

// Boxes over a list window freeze it (HoverOn 0 while open); the study and defence lists
// follow the pointer again afterwards, the attack list's own loop turns it back on itself.
TEST_F(Messages, HoverOnAroundListMessages) {
    // Each pair is a message id and the HoverOn expected after it closes: 1 for the study and
    // defence lists, 0 for the attack list's 42 and 43.
    const std::vector<std::pair<int, int>> cases = {{19, 1}, {20, 1}, {25, 1}, {26, 1}, {31, 1},
                                                    {32, 1}, {77, 1}, {42, 0}, {43, 0}};
    for (auto [id, after] : cases) {
        G.HoverOn = 1;
        int whileOpen = -1;
        // Records HoverOn during a shown frame; if no frame ran, whileOpen stays -1 and the check
        // fails.
        script::on_frame([&whileOpen](long) { whileOpen = G.HoverOn; });
        ShowOnce(id);
        EXPECT_EQ(whileOpen, 0) << id;
        EXPECT_EQ(G.HoverOn, after) << id;
    }
}

}  // namespace

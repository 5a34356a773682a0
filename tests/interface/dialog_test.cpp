#include <functional>

#include "fixture.h"

namespace {

using fx::Shown;

// The pointer rests off every window with the left button held: a window closes after its
// first frame.
void Hold() { script::mouse(700, 560, true); }

class Dialogs : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.Kingdom[1].CityCount = 1;
    }
    // Shows dialog `id` for one frame and checks that it closed as it should.
    void ShowOnce(int id) {
        SCOPED_TRACE(id);
        const long before = script::frames();
        G.DialogId = Int(id);
        Hold();
        ShowDialog();
        EXPECT_EQ(script::frames() - before, 1);
        EXPECT_EQ(G.DialogId, 0);
        EXPECT_EQ(G.DialogDone, 1);
    }
};

struct Piece {
    int x, y;
    uint32_t colour;
};

struct DialogCase {
    int id;
    std::function<void()> setup;
    std::vector<Piece> pieces;
};

TEST_F(Dialogs, EachKindDrawsItsPiecesOverItsScreen) {
    using namespace fx;
    // clang-format off
    const std::vector<DialogCase> cases = {
        // No speaker, over the in-game screen; the panel's source rectangle ends at (576,356).
        {1, [] {}, {{223, 243, kDialog}, {576, 356, kDialog}, {577, 300, kMap}, {223, 357, kMap},
                    {240, 260, kDialog}, {5, 5, kPanel}}},
        {3, [] { G.PickedGeSha = 6; },
         {{240, 260, FaceColour(6)}, {303, 339, FaceColour(6)}, {328, 261, GsNameColour(3, 6)},
          {442, 275, GsNameColour(3, 6)}}},
        {10, [] {}, {{240, 260, FaceColour(1)}, {360, 301, GsNameColour(2, 1)}}},
        // A stranger: her face but no name plate.
        {11, [] { G.FoundGeSha = 7; },
         {{240, 260, FaceColour(7)}, {328, 261, kDialog}, {376, 281, BelongToColour(2, 1)},
          {360, 301, GsNameColour(2, 7)}}},
        // Her name plate cut to its left 65 pixels.
        {13, [] { G.FoundGeSha = 7; },
         {{240, 260, FaceColour(7)}, {392, 261, GsNameColour(3, 7)}, {393, 261, kDialog}}},
        {17, [] { G.LessonSkill = 4; }, {{240, 260, FaceColour(1)}, {456, 281, SkillNameColour(4)}}},
        {36, [] { G.AllyTarget = 2; }, {{240, 260, FaceColour(2)}, {376, 281, GsNameColour(2, 1)}}},
        {56, [] { G.AtkKingdom = 3; G.DefKingdom = 4; G.DefAlive = 0; G.AtkAlive = 1; },
         {{440, 281, BelongToColour(2, 3)}}},
        {56, [] { G.AtkAlive = 0; G.DefAlive = 0; }, {{440, 281, BelongToColour(2, 4)}}},
        {57, [] { G.TurnKingdom = 2; },
         {{240, 260, kDialog}, {424, 281, BelongToColour(2, 2)}, {328, 301, GsNameColour(2, 2)}}},
        {58, [] { G.TurnKingdom = 2; G.TargetCity = 3; },
         {{424, 301, BelongToColour(2, 2)}, {408, 281, CityNameColour(2, 3)}}},
        // The ending's talk stands over the bare map: no panel, no season bar.
        {60, [] { G.TurnKingdom = 1; }, {{5, 5, kBG}, {700, 5, kBG}, {240, 260, FaceColour(1)}}},
        {65, [] { G.EndTalkGeSha[3] = 5; }, {{240, 260, FaceColour(5)}, {328, 261, GsNameColour(3, 5)}}},
    };
    // clang-format on
    for (const DialogCase& c : cases) {
        c.setup();
        ShowOnce(c.id);
        for (const Piece& p : c.pieces)
            EXPECT_EQ(Shown(p.x, p.y), p.colour)
                << "dialog " << c.id << " at (" << p.x << "," << p.y << ")";
    }
}

// Who speaks in each of the 67 dialogs: the face at (240,260) and the name plate (colour set 3)
// at (328,261). Every variable a speaker can come from holds a GeSha of its own, so a row that
// reads the wrong one shows the wrong face.
TEST_F(Dialogs, EachDialogShowsItsSpeaker) {
    for (int g = 9; g <= 15; ++g) {
        G.PicFace[g] = Solid(fx::FaceColour(g), 64, 80);
        G.PicGsName[3][g] = Solid(fx::GsNameColour(3, g), 115, 15);
    }
    // Kings: 1 of the player's kingdom, 2 of the kingdom whose turn it is, 3 of the kingdom
    // visited, 4 of the kingdom offered an alliance.
    G.PlayerKingdom = 1;
    G.TurnKingdom = 2;
    G.MeetTarget = 3;
    G.AllyTarget = 4;
    G.PlayerKing = 9;
    G.PickedGeSha = 5;
    G.FoundGeSha = 6;
    G.LessonGeSha = 7;
    G.Study10Teacher = 8;
    G.Study11Teacher = 10;
    G.Study12Teacher = 11;
    G.RecruitGeSha = 12;
    G.EndTalkGeSha[1] = 13;
    G.EndTalkGeSha[2] = 14;
    G.EndTalkGeSha[3] = 15;
    // Speaker by dialog number, 0 none.
    // clang-format off
    const int speaker[68] = {
        0,
        0, 0, 5, 5, 5, 0, 3, 2, 0, 1,          //  1-10
        6, 1, 6, 0, 7, 9, 9, 7, 9, 9,          // 11-20
        7, 8, 8, 10, 10, 11, 11, 12, 9, 12,    // 21-30
        9, 12, 9, 0, 0, 4, 2, 2, 4, 4,         // 31-40
        4, 4, 2, 0, 0, 0, 0, 0, 0, 0,          // 41-50
        0, 0, 0, 0, 0, 0, 0, 0, 0, 9,          // 51-60
        13, 9, 9, 14, 15, 0, 9,                // 61-67
    };
    // clang-format on
    for (int id = 1; id <= 67; ++id) {
        ShowOnce(id);
        const int g = speaker[id];
        EXPECT_EQ(Shown(240, 260), g ? fx::FaceColour(g) : fx::kDialog) << "dialog " << id;
        // Dialog 11: a stranger's face without her name plate.
        const bool plate = g != 0 && id != 11;
        EXPECT_EQ(Shown(328, 261), plate ? fx::GsNameColour(3, g) : fx::kDialog) << "dialog " << id;
    }
}

// A number without a dialog shows the screen alone, still waits for the button, and indexes
// no table out of its bounds.
TEST_F(Dialogs, UnknownNumbersShowTheScreenAlone) {
    for (int id : {0, 68, 101, -3}) {
        ShowOnce(id);
        EXPECT_EQ(Shown(223, 243), fx::kMap) << id;
    }
    EXPECT_TRUE(script::errors().empty());
}

TEST_F(Dialogs, HeldButtonRunsThroughAChainAndAShortClickIsNotSeen) {
    const double start = script::now();
    for (int id : {1, 2, 3}) ShowOnce(id);
    // Each dialog: opening pause, one frame, closing pause.
    EXPECT_NEAR(script::now() - start, 3 * (0.2 + 1.0 / 120), 0.01);

    // Pressed and released before the first frame: the window stays until the next press.
    script::mouse(700, 560, false);
    PollMouse();
    script::mouse(700, 560, true);
    script::mouse(700, 560, false);
    const long before = script::frames();
    script::on_frame([before](long frame) {
        if (frame == before + 4) script::mouse(700, 560, true);
    });
    G.DialogId = 1;
    ShowDialog();
    EXPECT_EQ(script::frames() - before, 5);
    EXPECT_EQ(G.DialogId, 0);
}

}  // namespace

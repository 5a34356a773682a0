// Dialogs and messages of a battle stand over the war screen, some with both fighter panels.
#include "fixture.h"

namespace {

using fx::Shown;

// Three colours no other picture uses, so each checked pixel tells which picture covers it.
constexpr uint32_t kWar = 0xFF402010, kAtkPanel = 0xFF104020, kDefPanel = 0xFF201040;

class WarBackgrounds : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.PicWarBG = Solid(kWar);
        G.PicTheBattle = Solid(kWar, 580, 278);
        G.PicATKGeShaMsg = Solid(kAtkPanel, 246, 138);
        G.PicDEFGeShaMsg = Solid(kDefPanel, 246, 138);
        G.AtkKingdom = 2;
        G.DefKingdom = 3;
        G.AtkFighter = 2;
        G.DefFighter = 3;
        // A black page first, so the background check shows the war screen drew there itself.
        rt_fill_rect(0, 0, 799, 599, 0xFF000000u);
        DrawWarScreen();
        ASSERT_EQ(fx::Drawn(5, 5), kWar) << "the war screen draws its background first";
    }
    // Sets the window's number, holds the mouse button down at a corner and shows it, then samples
    // the background at (5,5) and the attack and defence panel areas.
    void Check(Int& id, int value, void (*window)(), uint32_t under, uint32_t atkPanel,
               uint32_t defPanel) {
        SCOPED_TRACE(value);
        id = Int(value);
        script::mouse(790, 595, true);
        window();
        EXPECT_EQ(Shown(5, 5), under);
        EXPECT_EQ(Shown(53, 45), atkPanel);
        EXPECT_EQ(Shown(499, 45), defPanel);
    }
};

TEST_F(WarBackgrounds, ByNumber) {
    // Dialog 1 and message 74 are not battle windows: they stand over the in-game panel, with a
    // face where the attack panel would be.
    Check(G.DialogId, 1, ShowDialog, fx::kPanel, fx::FaceColour(1), fx::kBG);
    Check(G.DialogId, 44, ShowDialog, kWar, kWar, kWar);
    Check(G.DialogId, 47, ShowDialog, kWar, kAtkPanel, kDefPanel);
    Check(G.DialogId, 55, ShowDialog, kWar, kAtkPanel, kDefPanel);
    Check(G.DialogId, 56, ShowDialog, kWar, kWar, kWar);
    Check(G.MsgBoxId, 46, ShowMsgBox, kWar, kAtkPanel, kDefPanel);
    Check(G.MsgBoxId, 68, ShowMsgBox, kWar, kAtkPanel, kDefPanel);
    Check(G.MsgBoxId, 73, ShowMsgBox, kWar, kAtkPanel, kDefPanel);
    Check(G.MsgBoxId, 69, ShowMsgBox, kWar, kWar, kWar);
    Check(G.MsgBoxId, 71, ShowMsgBox, kWar, kWar, kWar);
    Check(G.MsgBoxId, 74, ShowMsgBox, fx::kPanel, fx::FaceColour(1), fx::kBG);
}

}  // namespace

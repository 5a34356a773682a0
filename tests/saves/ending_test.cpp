// The victory ending, played whole on the virtual clock from a player's frame that finds the
// kingdom owning all 64 cities.
#include <memory>
#include <vector>

#include "saves_fixture.h"
#include "support/shots.h"

namespace {

using namespace saves_test;

bool Black(uint32_t argb) { return (argb & 0xFFFFFF) == 0; }

class EndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<TempGame>(true);
        script::install(game_->root().string());
        script::set_frame_limit(60000);
        script::set_time_limit(1200);
        StartUp();
        LoadFixedPictures();
    }

    // A won game of era 1: the first living kingdom with four members or more, keeping `keep`
    // of them besides its king, owns every city, and its turn is about to show its notice.
    void Win(int keep) {
        G.Era = 1;
        LoadEraData();
        for (int k = 1; k <= kKingdoms && G.PlayerKingdom == 0; ++k)
            if (G.Kingdom[k].Alive == 1 && G.Kingdom[k].GeShaCount >= 4)
                G.PlayerKingdom = static_cast<Int>(k);
        ASSERT_NE(G.PlayerKingdom, 0);
        const Int p = G.PlayerKingdom;
        G.PlayerKing = G.Kingdom[p].King;
        G.TurnKingdom = p;
        G.TurnMsgPending = 1;
        int kept = 0;
        for (int g = 1; g <= kGeSha; ++g)
            if (G.GeSha[g].Kingdom == p && g != G.PlayerKing && ++kept > keep)
                G.GeSha[g].Kingdom = 0;
        for (int c = 1; c <= kCities; ++c) G.City[c].Owner = p;
        G.Kingdom[p].CityCount = 64;
    }

    std::unique_ptr<TempGame> game_;
};

TEST_F(EndingTest, OwningEveryCityPlaysTheWholeEndingAndReturnsToTheStartMenu) {
    Win(3);
    const Int player = G.PlayerKingdom;

    std::vector<int> shown;  // message numbers, and dialog numbers + 1000, as they appear
    Int lastMsg = 0, lastDialog = 0;
    int framesAfterMessages = 0;
    double scrollStart = -1, scrollEnd = -1;
    bool firstScrollFrameBlack = false, notice = false, restBlackAround = false,
         restPicture = false, closingBlack = false;
    std::vector<int> closingAlphas;
    script::mouse(400, 300, true);  // held: every message and dialog closes in its first frame
    script::on_frame([&](long) {
        if (G.MsgBoxId == 41) notice = true;
        if (G.MsgBoxId != 0 && G.MsgBoxId != lastMsg) shown.push_back(G.MsgBoxId);
        if (G.DialogId != 0 && G.DialogId != lastDialog) shown.push_back(1000 + G.DialogId);
        if (G.MsgBoxId == 84 && lastMsg != 84) testsupport::SaveShot("ending-message84");
        if (G.DialogId == 60 && lastDialog != 60) testsupport::SaveShot("ending-dialog60");
        if (lastMsg == 90 && ++framesAfterMessages == 128)
            testsupport::SaveShot("ending-fade-to-black");
        if (G.MsgBoxId != 0) lastMsg = G.MsgBoxId;
        lastDialog = G.DialogId;
        if (G.TenShuX == 800 && scrollStart < 0) {
            scrollStart = script::now();
            firstScrollFrameBlack = Black(script::shown_pixel(0, 0)) &&
                                    Black(script::shown_pixel(400, 300)) &&
                                    Black(script::shown_pixel(799, 599));
            script::mouse(400, 300, false);
        }
        if (G.TenShuX == kScreenW / 2) testsupport::SaveShot("ending-scroll-enters");
        if (G.TenShuX == -3000) testsupport::SaveShot("ending-scroll");
        if (G.TenShuX == -6085 && scrollEnd < 0) {
            scrollEnd = script::now();
            testsupport::SaveShot("ending-rest");
            restBlackAround =
                Black(script::shown_pixel(400, 68)) && Black(script::shown_pixel(400, 531));
            for (int x = 0; x < kScreenW; x += 7)
                for (int y = 69; y <= 530; y += 13)
                    restPicture |= !Black(script::shown_pixel(x, y));
            script::mouse(400, 300, true);  // the button that starts the closing fade
        }
        if (scrollEnd >= 0) closingAlphas.push_back(G.BlinkAlpha);
        if (scrollEnd >= 0 && G.BlinkAlpha == 128) testsupport::SaveShot("ending-closing-fade");
        if (scrollEnd >= 0 && G.BlinkAlpha == 255)
            closingBlack = Black(script::shown_pixel(400, 300));
    });

    NextStep = Step::PlayerLoop;
    RunStepsUntil([] { return CurrentStep == Step::Ending; }, 5);
    script::on_frame(nullptr);
    EXPECT_EQ(NextStep, Step::StartMenu);
    EXPECT_EQ(RunOnly(Step::StartMenu), Step::StartMenuLoop) << "the start menu comes up again";

    EXPECT_FALSE(notice) << "the win ends the game before the turn's notice";
    std::vector<int> order = {82, 83};
    for (int d = 60; d <= 67; ++d) order.push_back(1000 + d);
    for (int m = 84; m <= 90; ++m) order.push_back(m);
    EXPECT_EQ(shown, order);

    for (int s = 1; s <= 3; ++s) {
        const Int g = G.EndTalkGeSha[s];
        EXPECT_EQ(G.GeSha[g].Kingdom, player) << "partner " << s;
        EXPECT_NE(g, G.PlayerKing) << "partner " << s;
    }

    EXPECT_TRUE(firstScrollFrameBlack) << "the picture enters from beyond the right edge";
    ASSERT_GE(scrollEnd, 0);
    EXPECT_GE(scrollEnd - scrollStart, 221.0) << "one pixel per 0.0321 s over 6,886 steps";
    EXPECT_EQ(G.TenShuX, -6085);

    EXPECT_TRUE(restPicture) << "the picture at rest fills rows 69-530";
    EXPECT_TRUE(restBlackAround) << "the rows above and below it stay black";

    // The closing fade: 256 frames with alphas 0 to 255, whatever frames of the scroll came
    // between the press and the fade.
    ASSERT_GE(closingAlphas.size(), 256u);
    const std::vector<int> last(closingAlphas.end() - 256, closingAlphas.end());
    for (int a = 0; a < 256; ++a) EXPECT_EQ(last[a], a);
    EXPECT_TRUE(closingBlack) << "the last frame of the closing fade is black";

    const std::vector<std::string> music = {"load Music\\Haru.mp3", "play -1"};
    EXPECT_EQ(script::sounds(), music) << "the music is opened and played once, never stopped";

    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// With nobody but the king in the kingdom, the talk draw still ends: the king takes the parts.
// The clock runs fast here so the scroll passes midnight in few frames.
TEST_F(EndingTest, AKingAloneStillGetsHisEndingAcrossMidnight) {
    Win(0);
    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Kingdom == G.PlayerKingdom) {
            ASSERT_EQ(g, G.PlayerKing);
        }
    script::set_clock(86400 - 60);
    script::mouse(400, 300, true);
    bool passedMidnight = false;
    script::on_frame([&](long) {
        if (G.TenShuX <= 800 && G.TenShuX > -6085) script::set_clock(script::now() + 0.03);
        if (script::now() < 100) passedMidnight = true;
    });
    EXPECT_EQ(RunOnly(Step::Ending), Step::StartMenu);
    script::on_frame(nullptr);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(G.EndTalkGeSha[s], G.PlayerKing);
    EXPECT_TRUE(passedMidnight);
    EXPECT_EQ(G.TenShuX, -6085);
}

}  // namespace

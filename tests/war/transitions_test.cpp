// The fades between the map and the war screen: 52 frames each way with the levels 0..255,
// the pauses between and after them, and the messages that open and close a battle.
#include "war_fixture.h"

namespace {

using namespace wt;

constexpr int kMapX = 700, kMapY = 300;  // a point of the map, outside every message box
constexpr int kWarX = 5, kWarY = 5;

struct Frame {
    uint32_t map, war;
    double time;
    int msg;
};

class Transitions : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        // White screens: a frame's level reads off as 255 minus its brightness.
        G.PicBigMap = Solid(kWhite, 780, 380);
        G.PicWarBG = Solid(kWhite);
        G.AtkKingdom = 1;
        G.DefKingdom = 2;
        G.TargetCity = 2;
        G.City[2].Owner = 2;
        G.City[2].FlagX = 600;
        G.City[2].FlagY = 150;
        // Every frame recorded; each message box closed by a click in its first frame.
        script::on_frame([this](long) {
            frames_.push_back(
                {Shown(kMapX, kMapY), Shown(kWarX, kWarY), script::now(), G.MsgBoxId});
            if (G.MsgBoxId != 0 &&
                (messages_.empty() || frames_[frames_.size() - 2].msg != G.MsgBoxId)) {
                messages_.push_back(G.MsgBoxId);
                flagUnderBox_.push_back(Shown(600, 150));
                script::click(790, 595, 1);
            }
        });
    }
    static int Level(uint32_t pixel) { return 255 - int((pixel >> 8) & 0xFF); }
    // Checks frames [from, from + 52) against the levels of a fade pass.
    void ExpectPass(size_t from, bool out, bool map) {
        ASSERT_GE(frames_.size(), from + 52);
        for (size_t i = 0; i < 52; ++i) {
            const int want = out ? int(5 * i) : 255 - int(5 * i);
            const Frame& f = frames_[from + i];
            EXPECT_NEAR(Level(map ? f.map : f.war), want == 255 ? 255 : want, 1)
                << "frame " << from + i;
            EXPECT_EQ(f.msg, 0);
        }
        const Frame& last = frames_[from + 51];
        EXPECT_EQ(map ? last.map : last.war, out ? kBlack : kWhite);
        const Frame& first = frames_[from];
        EXPECT_EQ(map ? first.map : first.war, out ? kWhite : kBlack);
    }
    std::vector<Frame> frames_;
    std::vector<int> messages_;
    std::vector<uint32_t> flagUnderBox_;
};

TEST_F(Transitions, MapToWar) {
    const double start = script::now();
    FadeMapToWar();
    ExpectPass(0, true, true);
    ExpectPass(52, false, false);
    // 1.5 s of black between the passes; 0.15 s of the plain war screen, then the message
    // after its own 0.1 s.
    EXPECT_NEAR(frames_[0].time - start, 1.0 / 120, 1e-6);
    EXPECT_NEAR(frames_[52].time - frames_[51].time, 1.5 + 1.0 / 120, 0.002);
    ASSERT_GT(frames_.size(), 104u);
    EXPECT_EQ(frames_[104].msg, 69);
    EXPECT_NEAR(frames_[104].time - frames_[103].time, 0.15 + 0.1 + 1.0 / 120, 0.003);
    EXPECT_EQ(frames_[104].war, kWhite);
    EXPECT_EQ(messages_, std::vector<int>{69});
    EXPECT_EQ(G.MsgBoxId, 0);
}

// Which side has nobody left decides the messages; with both out, both in turn; with
// neither, none, and the plain map stays shown. The target still carries the defender's
// flag under message 45: the city changes hands after.
TEST_F(Transitions, WarToMapTellsTheOutcome) {
    // clang-format off
    const struct {
        int defAlive, atkAlive;
        std::vector<int> messages;
    } cases[] = {{0, 1, {45}}, {2, 0, {74}}, {0, 0, {45, 74}}, {1, 1, {}}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.defAlive) + " defenders, " + std::to_string(c.atkAlive) +
                     " attackers");
        frames_.clear();
        messages_.clear();
        flagUnderBox_.clear();
        G.DefAlive = Int(c.defAlive);
        G.AtkAlive = Int(c.atkAlive);
        G.MsgBoxId = 0;
        FadeWarToMap();
        ExpectPass(0, true, false);
        ExpectPass(52, false, true);
        EXPECT_NEAR(frames_[52].time - frames_[51].time, 1.5 + 1.0 / 120, 0.002);
        EXPECT_EQ(messages_, c.messages);
        for (uint32_t flag : flagUnderBox_) EXPECT_EQ(flag, FlagColour(2));
        if (c.messages.empty()) {
            EXPECT_EQ(frames_.size(), 104u);
            EXPECT_EQ(Shown(kMapX, kMapY), kWhite);
        }
        EXPECT_EQ(G.City[2].Owner, 2);
    }
}

}  // namespace

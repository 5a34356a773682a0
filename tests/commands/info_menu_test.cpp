// The information menu played by scripted clicks over the real pictures: each list opened,
// the city list scrolled to its end, a GeSha card opened and closed; nothing in the game
// changes and no error is reported.
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "flow/steps.h"
#include "lists_fixture.h"
#include "support/shots.h"

namespace {

constexpr int kItemX = 180;
int ItemY(int item) { return 171 + 21 * (item - 1) + 9; }

// Everything the menu must leave alone, byte for byte.
struct Snapshot {
    std::vector<char> bytes;
    static Snapshot Take() {
        Snapshot s;
        auto add = [&s](const void* p, size_t n) {
            const char* c = static_cast<const char*>(p);
            s.bytes.insert(s.bytes.end(), c, c + n);
        };
        add(&G.City, sizeof G.City);
        add(&G.GeSha, sizeof G.GeSha);
        add(&G.Kingdom, sizeof G.Kingdom);
        add(&G.CmdEnabled, sizeof G.CmdEnabled);
        add(&G.CmdDone, sizeof G.CmdDone);
        add(&G.Year, sizeof G.Year);
        add(&G.Month, sizeof G.Month);
        add(&G.TurnKingdom, sizeof G.TurnKingdom);
        add(&G.PlayerKingdom, sizeof G.PlayerKingdom);
        return s;
    }
};

// A queue of one action per frame; an empty queue lets frames pass.
class Script {
public:
    Script() {
        script::on_frame([this](long) {
            if (actions_.empty()) return;
            auto a = actions_.front();
            actions_.pop_front();
            a();
        });
    }
    void Do(std::function<void()> a) { actions_.push_back(std::move(a)); }
    void Press(int x, int y) {
        Do([x, y] { script::mouse(x, y, true); });
        Do([x, y] { script::mouse(x, y, false); });
    }
    void Move(int x, int y) {
        Do([x, y] { script::mouse(x, y); });
        Do([] {});
    }
    void Shot(const std::string& name) {
        Do([name] { testsupport::SaveShot(name); });
    }
    bool Done() const { return actions_.empty(); }

private:
    std::deque<std::function<void()>> actions_;
};

class InfoMenuReal : public ::testing::Test {
protected:
    void SetUp() override {
        script::install(TOL_BUILD_DIR);
        StartUp();
        LoadFixedPictures();
        G.Era = 1;
        LoadEraData();
        // The living kingdom with the most adults, so its list scrolls if any does.
        int best = 0, bestCount = -1;
        for (int k = 1; k <= 30; ++k) {
            if (G.Kingdom[k].Alive != 1) continue;
            int n = 0;
            for (int g = 1; g <= 108; ++g) n += G.GeSha[g].Kingdom == k && G.GeSha[g].Adult == 1;
            if (n > bestCount) best = k, bestCount = n;
        }
        G.PlayerKingdom = static_cast<Int>(best);
        G.TurnKingdom = G.PlayerKingdom;
        G.PlayerKing = G.Kingdom[best].King;
        expected_.clear();
        for (int g = 1; g <= 108; ++g) {
            GeShaRecord& s = G.GeSha[g];
            if (s.Kingdom == 0 && s.Adult == 1 && g % 2 == 0) s.Met = 1;
            if (s.Adult == 1 && (s.Kingdom == best || (s.Kingdom == 0 && s.Met == 1)))
                expected_.push_back(g);
        }
        for (int k = 1; k <= 30; ++k) living_ += G.Kingdom[k].Alive == 1;
        before_ = Snapshot::Take();
    }

    void RunMenu() {
        NextStep = Step::None;
        InfoMenuStep();
        EXPECT_EQ(NextStep, Step::PlayerLoop);
    }

    std::vector<int> expected_;
    int living_ = 0;
    Snapshot before_;
};

TEST_F(InfoMenuReal, ListsCardAndScrollingChangeNothing) {
    Script s;
    // A press off the items does nothing; then the GeSha list.
    s.Press(600, 400);
    s.Move(kItemX, ItemY(1));
    s.Shot("info-menu");
    s.Press(kItemX, ItemY(1));
    std::vector<int> listed;
    s.Do([&] {
        for (int q = 1; q <= G.ListCount; ++q) listed.push_back(G.GeShaList[q].Id);
    });
    s.Move(300, 238 + 19 + 5);  // the second row
    s.Shot("info-gesha-list");
    int selBefore = 0;
    s.Do([&] { selBefore = G.ListSel; });
    s.Press(300, 238 + 19 + 5);
    s.Move(300, 238 + 5);  // the list under the card does not follow
    s.Shot("info-gesha-card");
    int selUnderCard = -1, hoverUnderCard = -1;
    s.Do([&] {
        selUnderCard = G.ListSel;
        hoverUnderCard = G.HoverOn;
    });
    s.Press(kItemX, 180);  // a press off the close box does nothing
    s.Press(geo::kCardClose.x1, geo::kCardClose.y1);
    s.Press(geo::kGeShaListWin.cancel.x2, geo::kGeShaListWin.cancel.y2);
    RunMenu();
    EXPECT_EQ(listed, expected_);
    EXPECT_EQ(selBefore, 2);
    EXPECT_EQ(selUnderCard, 2);
    EXPECT_EQ(hoverUnderCard, 0);
    EXPECT_EQ(G.HoverOn, 1);
    EXPECT_TRUE(s.Done());

    // The city list: 64 cities, scrolled to its end by one row per click, and no further.
    s.Press(kItemX, ItemY(2));
    s.Move(300, 216 + 5);
    s.Shot("info-city-list");
    std::vector<int> firsts;
    for (int i = 0; i < 60; ++i) {
        s.Press(geo::kCityListWin.Down().x1, geo::kCityListWin.Down().y1);
        s.Do([&] { firsts.push_back(G.ListFirst); });
    }
    s.Move(300, 216 + 19 * 9 + 5);
    s.Shot("info-city-list-end");
    int lastSel = 0;
    s.Do([&] { lastSel = G.ListSel; });
    s.Press(geo::kCityListWin.cancel.x1, geo::kCityListWin.cancel.y1);
    RunMenu();
    ASSERT_EQ(firsts.size(), 60u);
    EXPECT_EQ(firsts[0], 2);
    EXPECT_EQ(firsts[53], 55);
    EXPECT_EQ(firsts[59], 55);
    EXPECT_EQ(G.ListLast, 64);
    EXPECT_EQ(G.ListCount, 64);
    EXPECT_EQ(lastSel, 64);
    EXPECT_EQ(G.CityList[64].Id, 64);

    // The kingdom list: the living kingdoms; scrolled down and up again where it can be.
    s.Press(kItemX, ItemY(3));
    s.Move(300, 216 + 5);
    s.Shot("info-kingdom-list");
    int count = 0;
    s.Do([&] { count = G.ListCount; });
    for (int i = 0; i < 25; ++i)
        s.Press(geo::kKingdomListWin.Down().x2, geo::kKingdomListWin.Down().y2);
    s.Shot("info-kingdom-list-end");
    int firstAtEnd = 0;
    s.Do([&] { firstAtEnd = G.ListFirst; });
    s.Press(geo::kKingdomListWin.Up().x1, geo::kKingdomListWin.Up().y1);
    s.Press(geo::kKingdomListWin.cancel.x2, geo::kKingdomListWin.cancel.y1);
    RunMenu();
    EXPECT_EQ(count, living_);
    EXPECT_EQ(firstAtEnd, living_ > 10 ? living_ - 9 : 1);
    EXPECT_EQ(G.ListFirst, living_ > 10 ? living_ - 10 : 1);

    // The right button closes the drop-down, also with the pointer off the items.
    s.Do([] { script::mouse(600, 400, false, true); });
    RunMenu();

    EXPECT_TRUE(before_.bytes == Snapshot::Take().bytes);
    EXPECT_TRUE(script::errors().empty());
}

// With both buttons down on an item the item opens; the right button does nothing in a list.
TEST_F(InfoMenuReal, ItemWinsOverTheRightButton) {
    Script s;
    s.Do([] { script::mouse(kItemX, ItemY(2), true, true); });
    s.Do([] { script::mouse(500, 500, false, true); });
    Int opened = 0;
    s.Do([&] { opened = G.ListCount; });
    s.Press(geo::kCityListWin.cancel.x1, geo::kCityListWin.cancel.y2);
    RunMenu();
    EXPECT_EQ(opened, 64);
    EXPECT_TRUE(script::errors().empty());
}

// A button held on the card's close box, over a row of the list, alternates list and card, one
// frame and one pause each, always for the same row.
TEST(InfoMenu, HeldCloseBoxAlternatesListAndCard) {
    lt::FreshWindows();
    G.PlayerKingdom = 2;
    for (int g = 1; g <= 12; ++g) lt::MakeGeSha(g, 2, g == 1 ? 1 : 2, g);
    std::vector<bool> card;
    std::vector<int> sels;
    std::vector<double> times;
    int frame = 0;
    script::on_frame([&](long) {
        ++frame;
        if (frame == 1) script::mouse(kItemX, ItemY(1), true);
        if (frame == 2) script::mouse(400, 383, true);  // row 8 and the close box, held
        if (frame >= 4 &&
            frame <= 11) {  // the list's first frame follows the pointer only from the next
            card.push_back(script::shown_pixel(geo::kCard.x1, geo::kCard.y1) == lt::kCard);
            sels.push_back(G.ListSel);
            times.push_back(script::now());
        }
        if (frame == 11) script::mouse(geo::kCardClose.x1, geo::kCardClose.y1, false);
        // The card of frame 11 still saw the button down and closed.
        if (frame == 12)
            script::mouse(geo::kGeShaListWin.cancel.x1, geo::kGeShaListWin.cancel.y1, true);
    });
    InfoMenuStep();
    EXPECT_EQ(card, (std::vector<bool>{false, true, false, true, false, true, false, true}));
    EXPECT_EQ(sels, (std::vector<int>(8, 8)));
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.1);
    EXPECT_EQ(NextStep, Step::PlayerLoop);
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace

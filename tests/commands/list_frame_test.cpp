// Every list window's rectangles, from one table: the row boxes set ListSel for the rows that
// exist and nowhere else, with or without HoverOn as the window's own rule says; the arrows,
// the bar and the buttons stand where the loops test them; white text after every window.
#include <functional>

#include "lists_fixture.h"

namespace {

enum class Kind { GeSha, City, Kingdom };

struct WinCase {
    const char* name;
    void (*draw)();
    const ui::ListWindow& w;
    Kind kind;
    // The numbers the loops and the pictures were laid out with.
    Rect box0, cancel, up;
    bool gated, resetEveryFrame;
};

// clang-format off
const WinCase kCases[] = {
    {"GeSha list", DrawGeShaListWin, geo::kGeShaListWin, Kind::GeSha, {69, 238, 712, 256}, {698, 172, 734, 192},
     {714, 238, 731, 255}, true, false},
    {"workers", DrawCmd1GeShaWin, geo::kCmd1GeShaWin, Kind::GeSha, {123, 238, 600, 256}, {644, 172, 680, 192},
     {662, 238, 679, 255}, true, false},
    {"teachers", DrawCmd6GeShaWin, geo::kCmd6GeShaWin, Kind::GeSha, {69, 238, 712, 256}, {698, 172, 734, 192},
     {714, 238, 731, 255}, true, false},
    {"all cities", DrawCityListWin, geo::kCityListWin, Kind::City, {225, 216, 556, 234}, {382, 415, 418, 435},
     {558, 216, 575, 233}, false, true},
    {"work cities", DrawCmd1CityWin, geo::kCmd1CityWin, Kind::City, {276, 238, 501, 256}, {491, 172, 527, 192},
     {503, 238, 520, 255}, true, false},
    {"neighbours", DrawCmd11CityWin, geo::kCmd11CityWin, Kind::City, {270, 238, 528, 256}, {492, 172, 528, 192},
     geo::kNoRect, false, false},
    {"living kingdoms", DrawKingdomListWin, geo::kKingdomListWin, Kind::Kingdom, {147, 216, 633, 234},
     {382, 415, 418, 435}, {635, 216, 652, 233}, false, true},
    {"alliance", DrawCmd2KingdomWin, geo::kCmd2KingdomWin, Kind::Kingdom, {168, 238, 618, 256},
     {599, 172, 635, 192}, {620, 238, 637, 255}, false, false},
    {"visit", DrawCmd3KingdomWin, geo::kCmd3KingdomWin, Kind::Kingdom, {168, 238, 618, 256}, {599, 172, 635, 192},
     {620, 238, 637, 255}, false, false},
    {"study 10", DrawCmd7GeShaWin, geo::kCmd7GeShaWin, Kind::GeSha, {159, 238, 622, 256}, {608, 172, 644, 192},
     {624, 238, 641, 255}, true, false},
    {"study 11", DrawCmd8GeShaWin, geo::kCmd8GeShaWin, Kind::GeSha, {159, 238, 622, 256}, {608, 172, 644, 192},
     {624, 238, 641, 255}, true, false},
    {"study 12", DrawCmd9GeShaWin, geo::kCmd9GeShaWin, Kind::GeSha, {159, 238, 622, 256}, {608, 172, 644, 192},
     {624, 238, 641, 255}, true, false},
    {"recruits", DrawCmd10GeShaWin, geo::kCmd10GeShaWin, Kind::GeSha, {33, 238, 750, 256}, {734, 172, 770, 192},
     {752, 238, 769, 255}, true, false},
};
// clang-format on

bool Same(const Rect& a, const Rect& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// A world of 30 kingdoms with a king each, 64 cities and 108 GeSha, and a list of `count`
// entries of the case's kind, scrolled to `first`.
void Open(const WinCase& c, int count, int first = 1) {
    lt::FreshWindows();
    for (int k = 1; k <= 30; ++k) {
        G.Kingdom[k].King = static_cast<Int>(k);
        G.Kingdom[k].Alive = 1;
    }
    for (int g = 1; g <= 108; ++g)
        lt::MakeGeSha(g, g <= 30 ? g : 0, g <= 30 ? 1 : 0, (g - 1) % 64 + 1);
    for (int i = 1; i <= 64; ++i) G.City[i].Owner = static_cast<Int>((i - 1) % 30 + 1);
    if (c.kind == Kind::GeSha) lt::FillRange(G.GeShaList, count);
    if (c.kind == Kind::City) lt::FillRange(G.CityList, count);
    if (c.kind == Kind::Kingdom) lt::FillRange(G.KingdomList, count);
    G.ListFirst = static_cast<Int>(first);
    G.ListLast = static_cast<Int>(count <= 10 ? count : first + 9);
    G.HoverOn = 1;
}

// One frame with the pointer at (x,y) and ListSel holding `before`; returns ListSel after.
int Frame(const WinCase& c, int x, int y, int hoverOn = 1, int before = 0) {
    G.HoverOn = static_cast<Int>(hoverOn);
    G.ListSel = static_cast<Int>(before);
    lt::Pointer(x, y);
    c.draw();
    return G.ListSel;
}

TEST(ListWindows, RectanglesAreTheOnesTheLoopsTest) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Same(c.w.Box(0), c.box0));
        EXPECT_TRUE(Same(c.w.cancel, c.cancel));
        EXPECT_TRUE(Same(c.w.Up(), c.up));
        if (c.w.arrows) {
            EXPECT_TRUE(Same(c.w.Down(), (Rect{c.up.x1, c.up.y1 + 171, c.up.x2, c.up.y2 + 171})));
        }
        EXPECT_EQ(c.w.hover == ui::Hover::Gated, c.gated);
        EXPECT_EQ(c.w.reset == ui::Reset::EveryFrame, c.resetEveryFrame);
        // Neither an arrow nor a button lies on a row box.
        for (const Rect& r : {c.w.Up(), c.w.Down(), c.w.cancel, c.w.confirm}) {
            if (r.x2 < r.x1) continue;
            const Rect rows = c.w.Rows();
            EXPECT_TRUE(r.x2 < rows.x1 || r.x1 > rows.x2 || r.y2 < rows.y1 || r.y1 > rows.y2);
        }
    }
    EXPECT_TRUE(Same(geo::kCmd7GeShaWin.confirm, (Rect{565, 172, 601, 192})));
    EXPECT_TRUE(Same(geo::kCardClose, (Rect{382, 373, 418, 393})));
}

// Each box from corner to corner gives its row's position in a scrolled list and draws the bar
// on its top-left corner; one pixel outside gives nothing.
TEST(ListWindows, RowBoxesOfAScrolledList) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const int count = c.w.arrows ? 14 : 6;
        const int first = c.w.arrows ? 4 : 1;
        const int rows = c.w.arrows ? 10 : 6;
        Open(c, count, first);
        for (int k = 0; k < rows; ++k) {
            const Rect b = c.w.Box(k);
            EXPECT_EQ(Frame(c, b.x1, b.y1), first + k) << "box " << k;
            EXPECT_EQ(lt::Drawn(b.x1, b.y1), lt::kBar) << "box " << k;
            EXPECT_EQ(lt::Drawn(b.x1 + c.w.barW, b.y1 + 18), lt::kBar) << "box " << k;
            EXPECT_EQ(Frame(c, b.x2, b.y2), first + k) << "box " << k;
            EXPECT_EQ(Frame(c, b.x1 - 1, b.y1), 0) << "box " << k;
            EXPECT_NE(lt::Drawn(b.x1, b.y1), lt::kBar) << "box " << k;
            EXPECT_EQ(Frame(c, b.x2 + 1, b.y2), 0) << "box " << k;
        }
        const Rect all = c.w.Rows();
        EXPECT_EQ(Frame(c, all.x1, all.y1 - 1), 0);
        EXPECT_EQ(Frame(c, all.x1, all.y2 + 1), 0);
        for (const Rect& r : {c.w.Up(), c.w.Down(), c.w.cancel})
            if (r.x2 >= r.x1) {
                EXPECT_EQ(Frame(c, r.x1, r.y1), 0);
            }
    }
}

// In a short list only the rows that hold an entry take the pointer; in an empty one none.
TEST(ListWindows, RowsWithoutAnEntry) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int count : {0, 4}) {
            Open(c, count);
            const Rect b = c.w.Box(count);
            EXPECT_EQ(Frame(c, b.x1 + 5, b.y1 + 5, 1, 2), 0) << count;
            EXPECT_NE(lt::Drawn(b.x1, b.y1), lt::kBar) << count;
            if (count > 0) {
                EXPECT_EQ(Frame(c, b.x1 + 5, b.y1 - 5), count);
            }
        }
    }
}

// With HoverOn 0 a gated window keeps ListSel and draws no bar; the others follow the pointer.
// The information lists clear ListSel in every frame, the others only while HoverOn is 1.
TEST(ListWindows, HoverOnGatingAndReset) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Open(c, 6);
        const Rect b = c.w.Box(2);
        EXPECT_EQ(Frame(c, b.x1, b.y1, 0, 5), c.gated ? 5 : 3);
        EXPECT_EQ(lt::Drawn(b.x1, b.y1) == lt::kBar, !c.gated);
        EXPECT_EQ(Frame(c, 5, 5, 0, 5), c.resetEveryFrame ? 0 : 5);
        EXPECT_EQ(Frame(c, 5, 5, 1, 5), 0);
    }
}

// Arrows only from eleven entries on: up when the list is scrolled, down while entries remain.
TEST(ListWindows, ArrowsFollowTheScroll) {
    struct Scroll {
        int count, first;
        bool up, down;
    };
    const Scroll scrolls[] = {
        {10, 1, false, false}, {11, 1, false, true}, {11, 2, true, false}, {12, 2, true, true}};
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        if (!c.w.arrows) continue;
        for (const Scroll& s : scrolls) {
            Open(c, s.count, s.first);
            Frame(c, 5, 5);
            EXPECT_EQ(lt::Drawn(c.w.Up().x1, c.w.Up().y1) == lt::kUp, s.up)
                << s.count << " from " << s.first;
            EXPECT_EQ(lt::Drawn(c.w.Down().x2, c.w.Down().y2) == lt::kDown, s.down)
                << s.count << " from " << s.first;
        }
    }
}

// Whatever a window draws, the text colour is white when it returns (a picked row included).
TEST(ListWindows, TextIsWhiteAfterEveryWindow) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Open(c, 3);
        G.GeShaList[3].Picked = 1;
        G.GeShaList[2].Picked = 1;
        rt_set_color(lt::kPink);
        if (c.w.picture != &GameState::PicCmd7Win && c.w.picture != &GameState::PicCmd8Win &&
            c.w.picture != &GameState::PicCmd9Win)
            rt_set_color(lt::kWhite);  // the windows without picks set no colour
        Frame(c, 5, 5);
        EXPECT_EQ(lt::TextColourInForce(), lt::kWhite);
        EXPECT_TRUE(script::errors().empty());
    }
}

}  // namespace

namespace {

// A list state out of step with its table (an edited save, a fault elsewhere) reads no entry
// outside the table and draws nothing below the last row.
TEST(ListWindows, AStateOutOfStepStaysInTheTableAndTheRows) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Open(c, 6);
        G.ListCount = 500;
        G.ListFirst = -3;
        G.ListLast = 400;
        Frame(c, 5, 5);
        EXPECT_TRUE(script::errors().empty());
        const int below = c.w.RowTop(10) + 4;
        for (int x = c.w.rowX1; x <= c.w.rowX2; ++x)
            ASSERT_EQ(lt::Drawn(x, below), lt::kWin) << "x " << x;
    }
}

// A press takes one control only: on an arrow or a disabled OK it never also takes the row
// ListSel still names from a frozen frame.
TEST(ListWindows, APressTakesOneControl) {
    for (const WinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Open(c, 14, 2);
        for (const Rect& r : {c.w.Up(), c.w.Down(), c.w.confirm}) {
            if (r.x2 < r.x1) continue;
            G.ListSel = 3;
            lt::Pointer(r.x1, r.y1);
            EXPECT_EQ(ui::PressList(c.w, false), ui::ListPress::None);
        }
        if (c.w.arrows) {
            EXPECT_EQ(G.ListFirst, 2);  // one up, one down
            EXPECT_EQ(G.ListLast, 11);
        }
        lt::Pointer(c.w.cancel.x2, c.w.cancel.y2);
        EXPECT_EQ(ui::PressList(c.w, true), ui::ListPress::Cancel);
        lt::Pointer(c.w.Box(1).x1, c.w.Box(1).y1);
        G.ListSel = 3;
        EXPECT_EQ(ui::PressList(c.w), ui::ListPress::Row);
        G.ListSel = 15;
        EXPECT_EQ(ui::PressList(c.w), ui::ListPress::None);
    }
    lt::Pointer(geo::kCmd7GeShaWin.confirm.x1, geo::kCmd7GeShaWin.confirm.y1);
    EXPECT_EQ(ui::PressList(geo::kCmd7GeShaWin, true), ui::ListPress::Confirm);
}

}  // namespace

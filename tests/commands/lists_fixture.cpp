/*
 * Builds the world the list-window tests draw in. FreshWindows resets the run and puts a solid
 * picture of a distinct colour behind every handle the windows use, so one pixel read back tells
 * which picture covers it. MakeGeSha and the fill helpers shape records and list tables as a
 * freshly opened list would have them, and Pointer moves the mouse. Drawn, TextAt and
 * TextColourInForce read the drawing page directly; the last two print onto it to compare glyphs.
 */
#include "lists_fixture.h"

#include <vector>

#include "support/fresh_run.h"
#include "support/solid_picture.h"

namespace lt {

namespace {

Pic Solid(uint32_t argb, int w, int h) { return testsupport::SolidPicture(argb, w, h); }

// The picture and bar fields are member pointers into GameState. The bar is barW+1 by 19 pixels,
// which covers an inclusive row box such as 238 to 256 from x1 to x1+barW; the row-box test checks
// exactly those two corners.
void SolidWindow(const ui::ListWindow& w) {
    G.*w.picture = Solid(kWin, w.w + 1, w.h + 1);
    G.*w.bar = Solid(kBar, w.barW + 1, 19);
}

}  // namespace

void FreshWindows() {
    testsupport::FreshRun();
    for (const ui::ListWindow* w :
         {&geo::kGeShaListWin, &geo::kCmd1GeShaWin, &geo::kCmd6GeShaWin, &geo::kCityListWin,
          &geo::kCmd1CityWin, &geo::kCmd11CityWin, &geo::kKingdomListWin, &geo::kCmd2KingdomWin,
          &geo::kCmd3KingdomWin, &geo::kCmd7GeShaWin, &geo::kCmd8GeShaWin, &geo::kCmd9GeShaWin,
          &geo::kCmd10GeShaWin})
        SolidWindow(*w);
    G.PicUpArrow = Solid(kUp, 18, 18);
    G.PicDownArrow = Solid(kDown, 18, 18);
    G.PicGeShaMsgWin = Solid(kCard, 324, 216);
    // Names and faces are set for GeSha 1 to 110, while the worlds in these tests use 108.
    for (int g = 1; g <= 110; ++g) {
        G.PicGsName[1][g] = Solid(kName1, 115, 15);
        G.PicGsName[2][g] = Solid(kName2, 115, 15);
        G.PicFace[g] = Solid(kFace, 64, 80);
    }
    for (int c = 1; c <= 64; ++c) {
        G.PicCityName[1][c] = Solid(kCity1, 145, 15);
        G.PicCityName[2][c] = Solid(kCity2, 145, 15);
    }
    // Index 0 is the free GeSha's entry and gets its own colour; flags exist only from kingdom 1.
    for (int k = 0; k <= 30; ++k) {
        G.PicBelongTo[1][k] = Solid(k == 0 ? kNoKingdom : kBelong1, 65, 15);
        G.PicBelongTo[2][k] = Solid(k == 0 ? kNoKingdom : kBelong1, 65, 15);
        if (k > 0) G.PicFlag[k] = Solid(kFlag, 29, 16);
    }
    for (int s = 0; s <= 2; ++s) {
        G.PicID[1][s] = Solid(kId1, 35, 15);
        G.PicID[2][s] = Solid(kId2, 35, 15);
    }
    for (int c = 1; c <= 2; ++c)
        for (int v = 0; v <= 1; ++v) G.PicStudy[c][v] = Solid(kStudy[c][v], 35, 15);
    // Each skill label has its own colour, for example skill 3 is 0xFF500030.
    for (int n = 1; n <= 12; ++n) G.PicSkillLabel[n] = Solid(0xFF500000 + 0x10 * n, 37, 19);
}

void MakeGeSha(int g, int k, int idKind, int c) {
    GeShaRecord& s = G.GeSha[g];
    // The record is reset first, so nothing from an earlier case survives; every GeSha made here
    // is an adult aged 20.
    s = {};
    s.Kingdom = static_cast<Int>(k);
    s.IdKind = static_cast<Int>(idKind);
    s.City = static_cast<Int>(c);
    s.Age = 20;
    s.Adult = 1;
}

void FillGeSha(std::initializer_list<int> ids) {
    G.ListCount = 0;
    for (int g : ids) G.GeShaList[++G.ListCount] = {static_cast<Int>(g), 0};
    G.ListFirst = 1;
    // Ten rows show at most, so 14 ids give ListLast 10, and no ids give count and last 0.
    G.ListLast = G.ListCount <= 10 ? G.ListCount : 10;
    G.ListSel = 0;
}

namespace {
template <class T>
void Fill(T& t, int count) {
    // Entry i holds id i with no pick, so row n of an unscrolled list shows entry n.
    for (int i = 1; i <= count; ++i) t[i] = {static_cast<Int>(i), 0};
    G.ListCount = static_cast<Int>(count);
    G.ListFirst = 1;
    G.ListLast = static_cast<Int>(count <= 10 ? count : 10);
    G.ListSel = 0;
}
}  // namespace

// There is one overload for each table size: 108 GeSha, 64 cities and 30 kingdoms.
void FillRange(Table<ListEntry, 108>& t, int count) { Fill(t, count); }
void FillRange(Table<ListEntry, 64>& t, int count) { Fill(t, count); }
void FillRange(Table<ListEntry, 30>& t, int count) { Fill(t, count); }

void Pointer(int x, int y) {
    G.MouseX = x;
    G.MouseY = y;
}

uint32_t Drawn(int x, int y) { return script::drawing_pixel(x, y); }

::testing::AssertionResult TextAt(int x, int y, const std::string& text, uint32_t colour) {
    // Each character is an 8 by 16 cell. The saved pixels are compared with a reference print made
    // on a black background, and each pixel is put back as it is checked. The text colour is left
    // white afterwards.
    const int w = 8 * static_cast<int>(text.size());
    uint32_t* page = rt_drawing_page();
    std::vector<uint32_t> before;
    for (int yy = y; yy < y + 16; ++yy)
        for (int xx = x; xx < x + w; ++xx) before.push_back(page[yy * kScreenW + xx]);
    rt_fill_rect(x, y, x + w - 1, y + 15, 0xFF000000);
    rt_set_color(colour | 0xFF000000);
    rt_print_string(x, y, text);
    rt_set_color(kWhite);
    size_t i = 0;
    for (int yy = y; yy < y + 16; ++yy)
        for (int xx = x; xx < x + w; ++xx, ++i) {
            const bool want = page[yy * kScreenW + xx] == colour;
            const bool got = before[i] == colour;
            page[yy * kScreenW + xx] = before[i];
            if (want != got)
                return ::testing::AssertionFailure() << "\"" << text << "\" at " << x << "," << y
                                                     << ": pixel " << xx << "," << yy;
        }
    return ::testing::AssertionSuccess();
}

uint32_t TextColourInForce() {
    uint32_t* page = rt_drawing_page();
    // An 8 by 16 cell at the bottom left is cleared to black, and the glyph takes whatever colour
    // is in force. The last non-black pixel found is returned, or 0 if none is found; the glyph
    // stays on the page.
    rt_fill_rect(0, 584, 7, 599, 0xFF000000);
    rt_print_string(0, 584, "#");
    uint32_t found = 0;
    for (int yy = 584; yy < 600; ++yy)
        for (int xx = 0; xx < 8; ++xx)
            if (page[yy * kScreenW + xx] != 0xFF000000) found = page[yy * kScreenW + xx];
    return found;
}

}  // namespace lt

// One frame of the kingdom choice window over the era map.
#include "state/routines.h"
#include "state/state.h"

void DrawSelectTheKingWin() {
    G.ListSel = 0;
    rt_put_image(121, 14, G.PicSelectTheKingWin, 557, 275);

    if (G.ListCount >= 11) {
        if (G.ListFirst >= 2) rt_put_image(635, 80, G.PicUpArrow, 17, 17);
        if (G.ListLast < G.ListCount) rt_put_image(635, 251, G.PicDownArrow, 17, 17);
    }

    if (G.HoverOn == 1) {
        for (int r = 0; r <= 9; ++r) {
            const int top = 80 + 19 * r;
            if (G.MouseX >= 147 && G.MouseX <= 633 && G.MouseY >= top && G.MouseY <= top + 18 &&
                G.ListCount >= r + 1) {
                G.ListSel = static_cast<Int>(G.ListFirst + r);
                rt_put_image(147, top, G.PicMsgWin3Bar, 486, 18);
            }
        }
    }

    int first = 1, last = G.ListCount;
    if (G.ListCount > 10) {
        first = G.ListFirst;
        last = G.ListLast;
    }
    int y = 63;
    for (int pos = first; pos <= last; ++pos) {
        y += 19;
        const int k = G.KingdomList[pos].Id;
        const KingdomRecord& K = G.Kingdom[k];
        rt_put_image(151, y, G.PicFlag[k], 28, 15);
        rt_put_image(182, y, G.PicBelongTo[1][k], 64, 14);
        rt_put_image(256, y, G.PicGsName[1][K.King], 114, 14);
        rt_print_string(340, y, rt_str_integer(K.CityCount));
        rt_print_string(413, y, rt_str_integer(K.GeShaCount));
        rt_print_string(486, y, rt_str_double(K.Money));
        if (K.Ally == 0)
            rt_print_string(564, y, "------");
        else
            rt_put_image(564, y, G.PicBelongTo[1][K.Ally], 64, 14);
    }

    // The hovered kingdom's cities, then the chosen one's (twice when they are the same).
    const int hovered = G.KingdomList[G.ListSel].Id;
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& C = G.City[c];
        if (C.Owner == hovered && hovered != 0) rt_put_image(C.EraMarkX, C.EraMarkY, G.PicMark[5], 34, 21);
        if (C.Owner == G.PlayerKingdom && G.PlayerKingdom != 0)
            rt_put_image(C.EraMarkX, C.EraMarkY, G.PicMark[5], 34, 21);
    }
}

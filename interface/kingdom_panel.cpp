// The kingdom panel (top left) and the season bar (top right) of the in-game screen.
#include "interface/interface.h"
#include "state/routines.h"

void DrawKingdomPanel() {
    const int t = G.TurnKingdom;
    const KingdomRecord& kingdom = G.Kingdom[t];
    const int king = kingdom.King;
    ui::PutIn(geo::kKingdomPanel, G.PicShowTheFAWin);
    ui::PutFace(16, 16, king);
    ui::PutFlag(100, 38, t);
    ui::PutBelongTo(131, 38, 1, t);
    ui::PutGsName(99, 80, 1, king);
    if (t == G.PlayerKingdom) {
        ui::PutCityName(65, 104, 1, G.GeSha[king].City);
        ui::PrintInt(93, 125, kingdom.CityCount);
        ui::PrintInt(204, 125, kingdom.GeShaCount);
        ui::PrintReal(60, 146, kingdom.Money);
        ui::PutIn(geo::kInfoButton, G.PicMsgButtonUp);
        ui::PutIn(geo::kSysButton, G.PicSysButtonUp);
    } else {
        // A computer kingdom's figures are not shown; the dashes sit a little right of the
        // numbers they stand for.
        rt_print_string(70, 104, "----------");
        rt_print_string(103, 125, "--");
        rt_print_string(214, 125, "--");
        rt_print_string(70, 146, "-----");
    }
}

void DrawSeasonBar() {
    ui::PutIn(geo::kSeasonBar, G.PicSeason[G.Season]);
    ui::PrintReal(617, 8, G.Year);
    ui::PrintInt(680, 8, G.Month);
}

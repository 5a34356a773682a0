// Commands 5, 10 and 11: the king searches his city for a free GeSha, a met free GeSha is
// asked to join, the king moves to a neighbouring city.
#include "flow/command_list.h"
#include "state/routines.h"

void Cmd5Search() {
    cmd::Dialog(9);
    const int king = G.Kingdom[G.PlayerKingdom].King;
    // This is the king's city, or 0 when the kingdom's king is not a GeSha; in that case only a
    // free GeSha whose City is 0 can be found.
    const int kingCity = IsGeSha(king) ? G.GeSha[king].City : 0;
    G.FoundGeSha = 0;
    // The last one in number order is found.
    for (int g = 1; g <= kGeSha; ++g) {
        const GeShaRecord& s = G.GeSha[g];
        if (s.Adult == 1 && s.Kingdom == 0 && s.Met == 0 && s.City == kingCity)
            G.FoundGeSha = static_cast<Int>(g);
    }
    if (G.FoundGeSha == 0) {
        cmd::Message(9);
    } else {
        // A found GeSha with loyalty 0 gets one pair of dialogs and message 10, and any other
        // loyalty gets the other pair and message 11. Either way she is marked met, so later
        // searches skip her and Cmd10Recruit lists her.
        if (G.GeSha[G.FoundGeSha].Loyalty == 0) {
            cmd::Dialog(10);
            cmd::Dialog(11);
            cmd::Message(10);
        } else {
            cmd::Dialog(12);
            cmd::Dialog(13);
            cmd::Message(11);
        }
        cmd::Message(12);
        G.GeSha[G.FoundGeSha].Met = 1;
    }
    cmd::MarkUsed(5);
}

void Cmd10Recruit() {
    ui::FillList(ui::ListTable::GeSha, [](int g) {
        const GeShaRecord& s = G.GeSha[g];
        return s.Adult == 1 && s.Kingdom == 0 && s.Met == 1;
    });
    const int recruit = ui::RunListWindow(geo::kCmd10GeShaWin);
    if (!IsGeSha(recruit)) return;
    G.RecruitGeSha = static_cast<Int>(recruit);

    cmd::Dialog(28);
    cmd::Dialog(29);
    G.RecruitRoll = RandomFromTo(1, 100);
    GeShaRecord& she = G.GeSha[recruit];
    // Her chance is half her loyalty, rounded down, against a roll of 1 to 100. Loyalty 61 gives
    // 30, so rolls 1 to 30 win, a 30 percent chance.
    const int half = static_cast<int>(INT(she.Loyalty / 2.0));
    if (half >= G.RecruitRoll) {
        cmd::Dialog(30);
        cmd::Dialog(31);
        cmd::Message(37);
        she.Kingdom = G.PlayerKingdom;
        // IdKind 2 is the kind the study commands treat as a retainer whose loyalty can rise when
        // she studies with the king.
        she.IdKind = 2;
        ++G.Kingdom[G.PlayerKingdom].GeShaCount;
    } else {
        cmd::Dialog(32);
        cmd::Dialog(33);
    }
    cmd::MarkUsed(10);
}

void Cmd11MoveKing() {
    ui::ClearList(ui::ListTable::City);
    // Only the up to six neighbours that are cities are listed. A king who is not a GeSha gives
    // from 0 and an empty list.
    const int from = IsGeSha(G.PlayerKing) ? G.GeSha[G.PlayerKing].City : 0;
    if (IsCity(from)) {
        for (int n = 1; n <= 6; ++n) {
            const int c = G.City[from].Neighbour[n];
            if (IsCity(c)) ui::AddListRow(ui::ListTable::City, c);
        }
    }
    ui::ShowFirstRows();

    // This is cleared before the window opens, so a cancelled move leaves no earlier target
    // behind.
    G.MoveCity = 0;
    const int to = ui::RunListWindow(geo::kCmd11CityWin);
    if (!IsCity(to)) return;
    G.MoveCity = static_cast<Int>(to);
    cmd::Message(13);
    G.GeSha[G.PlayerKing].City = G.MoveCity;
    cmd::MarkUsed(11);
}

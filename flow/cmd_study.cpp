// Commands 7, 8 and 9: up to four members study together at 80 each and shed fatigue; a
// member who has the study's skill teaches, and retainers who study with their king grow
// more loyal. One study a turn uses all three.
#include "flow/command_list.h"
#include "state/routines.h"
#include "state/rules.h"

namespace {

// The fee is counted per member and only charged on confirm, as 80 times the number picked.
constexpr int kFee = 80;
constexpr int kMaxPicks = 4;

// What sets the three studies apart: the skill, the window, the numbers of their dialogs and
// messages, and their own pick variables.
struct Study {
    int skill;
    const ui::ListWindow& window;
    int msgMoneyShort, msgFourPicked, msgGroup, msgTeaches, msgLoyalty, msgRelief;
    int dlgTeacher, dlgAlone;
    // Slots 1 to 4 hold the picked GeSha numbers packed from slot 1, with 0 for an empty slot.
    // Unpick keeps them packed.
    Table<Int, 4>& pick;
    // This is scratch space where Unpick builds the packed list before copying it back.
    Table<Int, 4>& pickCopy;
    // It holds the number of filled slots, so it is also the last filled slot and the slot for the
    // next pick.
    Int& count;
    // This is 1 while a member of IdKind 1 is among the picks, and it is what lets retainers gain
    // loyalty in CarryOut.
    Int& hasKing;
    Int& hasTeacher;
    Int& teacher;
    // It is set to the GeSha that each relief or loyalty message is about, just before that
    // message.
    Int& shown;
    Int& teacherSlot;
};

// The fields are references to this study's own globals, so every write made through a Study lands
// in G.
Study Study10() {
    return {.skill = 10,
            .window = geo::kCmd7GeShaWin,
            .msgMoneyShort = 19,
            .msgFourPicked = 20,
            .msgGroup = 21,
            .msgTeaches = 22,
            .msgLoyalty = 23,
            .msgRelief = 24,
            .dlgTeacher = 22,
            .dlgAlone = 23,
            .pick = G.Study10Pick,
            .pickCopy = G.Study10PickCopy,
            .count = G.Study10Count,
            .hasKing = G.Study10HasKing,
            .hasTeacher = G.Study10HasTeacher,
            .teacher = G.Study10Teacher,
            .shown = G.Study10Shown,
            .teacherSlot = G.Study10TeacherSlot};
}
Study Study11() {
    return {.skill = 11,
            .window = geo::kCmd8GeShaWin,
            .msgMoneyShort = 25,
            .msgFourPicked = 26,
            .msgGroup = 27,
            .msgTeaches = 28,
            .msgLoyalty = 29,
            .msgRelief = 30,
            .dlgTeacher = 24,
            .dlgAlone = 25,
            .pick = G.Study11Pick,
            .pickCopy = G.Study11PickCopy,
            .count = G.Study11Count,
            .hasKing = G.Study11HasKing,
            .hasTeacher = G.Study11HasTeacher,
            .teacher = G.Study11Teacher,
            .shown = G.Study11Shown,
            .teacherSlot = G.Study11TeacherSlot};
}
Study Study12() {
    return {.skill = 12,
            .window = geo::kCmd9GeShaWin,
            .msgMoneyShort = 31,
            .msgFourPicked = 32,
            .msgGroup = 33,
            .msgTeaches = 34,
            .msgLoyalty = 35,
            .msgRelief = 36,
            .dlgTeacher = 26,
            .dlgAlone = 27,
            .pick = G.Study12Pick,
            .pickCopy = G.Study12PickCopy,
            .count = G.Study12Count,
            .hasKing = G.Study12HasKing,
            .hasTeacher = G.Study12HasTeacher,
            .teacher = G.Study12Teacher,
            .shown = G.Study12Shown,
            .teacherSlot = G.Study12TeacherSlot};
}

// The one test of "she can teach", used both for the flag and for the teacher's draw, so the
// draw always has a slot to find.
bool Teaches(const Study& s, int slot) {
    const int g = s.pick[slot];
    return IsGeSha(g) && G.GeSha[g].Skill[s.skill] == 1;
}

// This is rescanned from scratch after each pick and unpick, because removing one teacher may
// still leave another.
void RecountTeacher(const Study& s) {
    s.hasTeacher = 0;
    for (int slot = 1; slot <= kMaxPicks; ++slot)
        if (Teaches(s, slot)) s.hasTeacher = 1;
}

void Pick(const Study& s, ListEntry& row) {
    if (s.count >= kMaxPicks) {
        cmd::Message(s.msgFourPicked);
        return;
    }
    Pause150ms();
    // The test uses the fee the next pick would bring. With two picked, a third needs money of at
    // least 240. Nothing is paid until confirm.
    if (G.Kingdom[G.TurnKingdom].Money < kFee * (s.count + 1)) {
        cmd::Message(s.msgMoneyShort);
        return;
    }
    ++s.count;
    s.pick[s.count] = row.Id;
    row.Picked = 1;
    if (G.GeSha[row.Id].IdKind == 1) s.hasKing = 1;
    RecountTeacher(s);
    G.StudyFee = static_cast<Int>(kFee * s.count);
}

void Unpick(const Study& s, ListEntry& row) {
    Pause150ms();
    // This finds the slot that holds this GeSha. If the same number sits in two slots, the last
    // one wins.
    G.UnpickSlot = 0;
    for (int slot = 1; slot <= kMaxPicks; ++slot)
        if (s.pick[slot] == row.Id) G.UnpickSlot = static_cast<Int>(slot);
    if (G.UnpickSlot == 0) {
        // A marked row without its pick: only the mark goes.
        row.Picked = 0;
        return;
    }
    // The list is rebuilt without that slot, and later picks move up. Picks 5, 8, 9 with 8 taken
    // out become 5, 9, 0, 0.
    for (int slot = 1; slot <= kMaxPicks; ++slot) s.pickCopy[slot] = 0;
    G.LoopJ = 1;
    for (G.LoopI = 1; G.LoopI <= kMaxPicks; ++G.LoopI) {
        if (G.LoopI == G.UnpickSlot || s.pick[G.LoopI] == 0) continue;
        s.pickCopy[G.LoopJ] = s.pick[G.LoopI];
        ++G.LoopJ;
    }
    for (int slot = 1; slot <= kMaxPicks; ++slot) s.pick[slot] = s.pickCopy[slot];
    --s.count;
    row.Picked = 0;
    G.StudyFee = static_cast<Int>(G.StudyFee - kFee);
    // Taking out a member of IdKind 1 clears the king flag.
    if (G.GeSha[row.Id].IdKind == 1) s.hasKing = 0;
    RecountTeacher(s);
}

// Her fatigue goes down by 10 when she has the skill, else by 1 to 5 (drawn even when she has
// none to shed), never below 0.
void Relieve(const Study& s, int g) {
    G.StudyRelief = G.GeSha[g].Skill[s.skill] == 1 ? 10 : RandomFromTo(1, 5);
    GeShaRecord& she = G.GeSha[g];
    if (she.Fatigue < 1) return;
    // The relief is cut to what she has. Fatigue 4 with a relief of 10 sets the relief to 4 and
    // the fatigue to 0, so the message shows what was actually shed.
    if (she.Fatigue - G.StudyRelief <= 0) {
        G.StudyRelief = she.Fatigue;
        she.Fatigue = 0;
    } else {
        she.Fatigue = static_cast<Int>(she.Fatigue - G.StudyRelief);
    }
    s.shown = static_cast<Int>(g);
    cmd::Message(s.msgRelief);
}

void CarryOut(const Study& s) {
    // A lone member gets no teacher draw and no loyalty gain, only her relief. The teacher
    // variable is simply set to her.
    if (s.count == 1) {
        s.teacher = s.pick[1];
        cmd::Dialog(s.dlgAlone);
        if (IsGeSha(s.pick[1])) Relieve(s, s.pick[1]);
    } else {
        cmd::Message(s.msgGroup);
        if (s.hasTeacher == 1) {
            // The redraw loop below ends only when some slot teaches, and this check makes sure
            // one does before entering it.
            bool any = false;
            for (int slot = 1; slot <= kMaxPicks; ++slot) any = any || Teaches(s, slot);
            if (any) {
                do {
                    // Every slot is drawn with equal chance, so teachers in slots 2 and 4 are each
                    // chosen half the time.
                    s.teacherSlot = RandomFromTo(1, kMaxPicks);
                } while (!Teaches(s, s.teacherSlot));
                s.teacher = s.pick[s.teacherSlot];
                cmd::Dialog(s.dlgTeacher);
                cmd::Message(s.msgTeaches);
            }
        }
        // Only when the king studies with them do members of IdKind 2 gain loyalty. The king
        // himself and members of other kinds gain none.
        if (s.hasKing == 1) {
            for (int slot = 1; slot <= kMaxPicks; ++slot) {
                const int g = s.pick[slot];
                if (!IsGeSha(g) || G.GeSha[g].IdKind != 2) continue;
                s.shown = static_cast<Int>(g);
                G.LoyaltyGain = RaiseLoyalty(g);
                if (G.LoyaltyGain != 0) cmd::Message(s.msgLoyalty);
            }
        }
        for (int slot = 1; slot <= kMaxPicks; ++slot)
            if (IsGeSha(s.pick[slot])) Relieve(s, s.pick[slot]);
    }
    // Carrying out any one of the studies marks all three study commands used.
    for (int i : {7, 8, 9}) cmd::MarkUsed(i);
    // The fee is taken last. Three members cost 240, which Pick checked against money that has not
    // changed since.
    G.Kingdom[G.TurnKingdom].Money -= G.StudyFee;
}

void RunStudy(const Study& s) {
    // The picks are reset each time the window opens, so a cancelled study leaves nothing behind
    // for the next one.
    for (int slot = 1; slot <= kMaxPicks; ++slot) s.pick[slot] = 0;
    s.count = 0;
    s.hasKing = 0;
    s.hasTeacher = 0;
    G.StudyFee = 0;
    ui::FillList(ui::ListTable::GeSha, [](int g) {
        return G.GeSha[g].Adult == 1 && G.GeSha[g].Kingdom == G.TurnKingdom;
    });

    for (;;) {
        ui::ShowListFrame(s.window);
        if (!rt_mouse_button(1)) continue;
        // Confirm is accepted only once at least one member is picked.
        const ui::ListPress press = ui::PressList(s.window, s.count >= 1);
        if (press == ui::ListPress::Confirm) CarryOut(s);
        if (press == ui::ListPress::Confirm || press == ui::ListPress::Cancel) return;
        if (press != ui::ListPress::Row) continue;
        ListEntry& row = G.GeShaList[G.ListSel];
        if (!IsGeSha(row.Id)) continue;
        if (row.Picked == 0)
            Pick(s, row);
        else
            Unpick(s, row);
    }
}

}  // namespace

// Each command pairs its study skill, 10, 11 or 12, with its own window, messages and variables.
void Cmd7Study() { RunStudy(Study10()); }
void Cmd8Study() { RunStudy(Study11()); }
void Cmd9Study() { RunStudy(Study12()); }

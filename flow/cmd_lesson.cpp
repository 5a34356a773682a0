// Command 6: a member or a met free GeSha may teach the king one contest skill; her loyalty
// rises whatever comes of it.
#include "flow/command_list.h"
#include "state/routines.h"
#include "state/rules.h"

namespace {

// Only a partner this loyal may go on to teach.
constexpr int kTeachingLoyalty = 90;

void TryLesson(const GeShaRecord& partner) {
    G.LessonRoll = RandomFromTo(1, 10);
    G.LessonPossible = 0;
    if (G.LessonRoll > 5) return;
    G.LessonSkill = RandomFromTo(3 * G.LessonGroup - 2, 3 * G.LessonGroup);
    if (G.LessonSkill < 1 || G.LessonSkill > 9 || !IsGeSha(G.PlayerKing)) return;
    GeShaRecord& king = G.GeSha[G.PlayerKing];
    if (partner.Skill[G.LessonSkill] == 1 && king.Skill[G.LessonSkill] == 0) {
        cmd::Dialog(17);
        G.LessonPossible = 1;
    }
    if (G.LessonPossible != 1) return;
    cmd::Dialog(18);
    G.LessonRoll2 = RandomFromTo(1, 10);
    if (G.LessonRoll2 <= 6) {
        cmd::Dialog(20);
        cmd::Dialog(21);
    } else {
        cmd::Dialog(19);
        cmd::Message(17);
        king.Skill[G.LessonSkill] = 1;
    }
}

}  // namespace

void Cmd6Lesson() {
    cmd::Dialog(14);
    ui::FillList(ui::ListTable::GeSha, [](int g) {
        const GeShaRecord& s = G.GeSha[g];
        if (s.Adult != 1) return false;
        return (s.Kingdom == G.PlayerKingdom && g != G.PlayerKing) ||
               (s.Kingdom == 0 && s.Met == 1);
    });
    const int partner = ui::RunListWindow(geo::kCmd6GeShaWin);
    if (!IsGeSha(partner)) return;
    G.LessonGeSha = static_cast<Int>(partner);

    cmd::Dialog(15);
    cmd::Dialog(16);
    G.LessonGroup = RandomFromTo(1, 3);
    cmd::Message(13 + G.LessonGroup);
    if (G.GeSha[partner].Loyalty >= kTeachingLoyalty) TryLesson(G.GeSha[partner]);
    G.LoyaltyGain = RaiseLoyalty(partner);
    if (G.LoyaltyGain != 0) cmd::Message(18);
    cmd::MarkUsed(6);
}

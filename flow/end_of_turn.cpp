// The end of every kingdom's turn and the calendar: thirty turns a month, twelve months a year.
#include "flow/steps.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

void AdvanceMonth() {
    G.TurnKingdom = 1;
    ++G.Month;
    // A month outside 1-12 (a damaged save) would otherwise count on and never reach a new year.
    if (G.Month < 1 || G.Month > 12) {
        G.Year += 1;
        G.Month = 1;
        for (int g = 1; g <= kGeSha; ++g) {
            ++G.GeSha[g].Age;
            if (G.GeSha[g].Age > 13) G.GeSha[g].Adult = 1;
        }
    }
    if (G.Month == 1) G.Season = 1;
    if (G.Month == 4) G.Season = 2;
    if (G.Month == 7) G.Season = 3;
    if (G.Month == 10) G.Season = 4;

    // The message names both partners, so it is shown before either side is cleared; the
    // partner is cleared first, so each alliance ends with one message.
    for (G.AllyCheckKingdom = 1; G.AllyCheckKingdom <= kKingdoms; ++G.AllyCheckKingdom) {
        KingdomRecord& k = G.Kingdom[G.AllyCheckKingdom];
        if (k.Alive == 1 && k.Ally != 0 && k.AllyUntilYear == G.Year &&
            k.AllyUntilMonth == G.Month) {
            G.MsgBoxId = 39;
            ShowMsgBox();
            KingdomRecord& partner = G.Kingdom[k.Ally];
            partner.Ally = 0;
            partner.AllyUntilYear = 0;
            partner.AllyUntilMonth = 0;
            k.Ally = 0;
            k.AllyUntilYear = 0;
            k.AllyUntilMonth = 0;
        }
    }

    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Fatigue > 0) --G.GeSha[g].Fatigue;
}

}  // namespace

void EndOfTurn() {
    ++G.TurnKingdom;
    // Past kingdom 30 the month ends. A turn kingdom outside the thirty (a damaged save) ends
    // it too, instead of counting through some 65,000 empty turns.
    if (!IsKingdom(G.TurnKingdom)) AdvanceMonth();

    for (int g = 1; g <= kGeSha; ++g) G.GeSha[g].ActedThisTurn = 0;
    // Every adult but the kings wanders to a city drawn at random, whoever owns it.
    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Adult == 1 && G.GeSha[g].IdKind != 1)
            G.GeSha[g].City = RandomFromTo(1, kCities);

    Pause100ms();
    NextStep = Step::TurnStart;
}

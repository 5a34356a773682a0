// The victory ending's screens: the closing talk and messages over the map, a fade to black,
// the music, the wide closing picture scrolled across the screen, and its fade to black.
#include "interface/interface.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

constexpr Size kTenShu{6886, 462};
constexpr int kTenShuY = 69;
constexpr int kTenShuRestX = -6085;  // columns 6085-6884 fill the screen
// One pixel per 0.0321 s: on a clock of whole milliseconds, a step once 33 have passed.
constexpr long kScrollStepMs = 33;
// Far beyond what a member of the kingdom needs (one member in 108 misses this many
// draws with odds of e^-92); it only stops a generator that never hits.
constexpr int kMaxTalkDraws = 10000;

bool IsTalkPartner(int g) { return G.GeSha[g].Kingdom == G.PlayerKingdom && g != G.PlayerKing; }

// Three members of the player's kingdom other than the king, drawn independently. A kingdom
// of the king alone has nobody else to talk: the king then takes every part.
void DrawTalkPartners() {
    Int members[kGeSha];
    int count = 0;
    for (int g = 1; g <= kGeSha; ++g)
        if (IsTalkPartner(g)) members[count++] = static_cast<Int>(g);
    for (int s = 1; s <= 3; ++s) {
        if (count == 0) {
            G.EndTalkGeSha[s] = G.PlayerKing;
            continue;
        }
        for (int draws = 1;; ++draws) {
            const Int g = RandomFromTo(1, kGeSha);
            if (IsTalkPartner(g)) {
                G.EndTalkGeSha[s] = g;
                break;
            }
            if (draws >= kMaxTalkDraws) {
                G.EndTalkGeSha[s] = members[RandomFromTo(0, count - 1)];
                break;
            }
        }
    }
}

void PutTenShu() { ui::Put(G.TenShuX, kTenShuY, G.PicTenShu, kTenShu); }

}  // namespace

void PlayEnding() {
    DrawTalkPartners();
    for (int m = 82; m <= 83; ++m) {
        G.MsgBoxId = static_cast<Int>(m);
        ShowMsgBox();
    }
    for (int d = 60; d <= 67; ++d) {
        G.DialogId = static_cast<Int>(d);
        ShowDialog();
    }
    for (int m = 84; m <= 90; ++m) {
        G.MsgBoxId = static_cast<Int>(m);
        ShowMsgBox();
    }
    for (int level = 0; level <= 255; ++level) {
        DrawMap();
        rt_fill_rect(0, 0, 799, 599, rt_make_color_rgba(0, 0, 0, level));
        rt_screen_copy();
    }
    Pause1500ms();
    // Played once and left to run out, also after the ending has returned.
    rt_sound_play(rt_sound_load("Music\\Haru.mp3"));
    G.TenShuX = 800;
    long lastStep = ui::ClockWholeMs();
    while (G.TenShuX >= kTenShuRestX) {
        PutTenShu();
        rt_screen_copy();
        const long now = ui::ClockWholeMs();
        if (ui::MsFrom(lastStep, now) >= kScrollStepMs) {
            --G.TenShuX;
            lastStep = now;
        }
    }
    ++G.TenShuX;
}

void FadeOutEnding() {
    for (G.BlinkAlpha = 0; G.BlinkAlpha <= 255; ++G.BlinkAlpha) {
        PutTenShu();
        rt_fill_rect(0, 0, 799, 599, rt_make_color_rgba(0, 0, 0, G.BlinkAlpha));
        rt_screen_copy();
    }
}

// Save slot files: 3,147 numbers, one per line, CR LF after each. The order below is the
// file format; writing and reading walk the same list so the two can never drift apart.
#include "flow/save_slots.h"

#include <string>

#include "state/fields.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

constexpr int kSlotFile = 1;

std::string SlotFileName(int slot) { return "Save\\Save00" + std::to_string(slot); }

bool IsSlot(int slot) { return slot >= 1 && slot <= kSlots; }

bool g_saveWritten = false;

// Visits every stored variable in file order. Each reference is taken only when its turn
// comes, so values 4 and 5 land in the kingdom that value 3 has just named.
template <class Visit>
void WalkSaveFile(Visit&& visit) {
    visit(G.Year);
    visit(G.Month);
    visit(G.PlayerKingdom);
    visit(G.Kingdom[G.PlayerKingdom].CityCount);
    visit(G.Kingdom[G.PlayerKingdom].GeShaCount);
    visit(G.TurnKingdom);
    visit(G.PlayerKingdom);
    visit(G.Year);
    visit(G.Month);
    visit(G.Season);
    for (int k = 1; k <= kKingdoms; ++k) ForEachField(G.Kingdom[k], visit);
    for (int g = 1; g <= kGeSha; ++g) ForEachField(G.GeSha[g], visit);
    for (int c = 1; c <= kCities; ++c) visit(G.City[c].Owner);
    for (int i = 1; i <= 12; ++i) visit(G.CmdEnabled[i]);
    for (int i = 1; i <= 12; ++i) visit(G.CmdDone[i]);
    visit(G.Era);
}

}  // namespace

void CreateMissingSlots() {
    // A folder we cannot create or write (read-only installation) is left to the ordinary
    // reports.
    if (!rt_make_folder("Save") || !rt_folder_writable("Save")) return;
    for (int k = 1; k <= kSlots; ++k) {
        const std::string name = SlotFileName(k);
        if (rt_file_exists(name)) continue;
        rt_open_output(kSlotFile, name);
        for (int i = 0; i < 5; ++i) rt_write(kSlotFile, Int{0});
        rt_close(kSlotFile);
    }
}

void ReadSlotHeads() {
    CreateMissingSlots();
    for (int k = 1; k <= kSlots; ++k) G.SaveSlotInfo[k] = SaveSlotSummary{};
    for (int k = 1; k <= kSlots; ++k) {
        SaveSlotSummary& s = G.SaveSlotInfo[k];
        rt_open_input(kSlotFile, SlotFileName(k));
        // The file holds the city count before the GeSha count.
        rt_input(kSlotFile, s.Year);
        rt_input(kSlotFile, s.Month);
        rt_input(kSlotFile, s.Kingdom);
        rt_input(kSlotFile, s.CityCount);
        rt_input(kSlotFile, s.GeShaCount);
        rt_close(kSlotFile);
    }
}

void WriteSaveFile() {
    g_saveWritten = false;
    const int slot = G.SaveSlot;
    if (!IsSlot(slot)) return;
    // The folder may have gone since the window opened; writing into nothing would cost a
    // report for every value.
    rt_make_folder("Save");
    // The runtime writes a temporary file and renames it over the slot on close, so the old
    // game survives a program that dies half-way. A slot that cannot be opened is reported
    // once, not once for each of its values.
    rt_open_output(kSlotFile, SlotFileName(slot));
    if (!rt_file_open(kSlotFile)) return;
    WalkSaveFile([](auto& v) { rt_write(kSlotFile, v); });
    // A save that could not be completed (a full disk) leaves the old slot in place.
    g_saveWritten = rt_close(kSlotFile);
}

bool SaveWritten() { return g_saveWritten; }

void ReadSaveFile() {
    const int slot = G.SaveSlot;
    if (!IsSlot(slot)) return;
    rt_open_input(kSlotFile, SlotFileName(slot));
    WalkSaveFile([](auto& v) { rt_input(kSlotFile, v); });
    rt_close(kSlotFile);
}

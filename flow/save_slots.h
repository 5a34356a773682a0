// The five save slots "Save\Save001" to "Save\Save005". WriteSaveFile and ReadSaveFile
// (state/routines.h) work on the slot numbered by G.SaveSlot; ReadSlotHeads reads all five.
#pragma once

// Creates the Save folder and an empty slot file (five zeros) for every slot that is
// missing; existing files are never touched. ReadSlotHeads calls it first, so a fresh or
// damaged installation shows empty slots instead of a cascade of file errors.
void CreateMissingSlots();

// Whether the last WriteSaveFile left its slot holding the game it wrote. False when the
// slot could not be written or completed; the runtime has reported why.
bool SaveWritten();

// Routines of the game set-up that other subsystems call beside those of state/routines.h.
#pragma once

// Loads the pictures that depend on the era in `Era` (every face, face 100 of that era and
// every name picture); called after a saved game has been read.
void ReloadGeShaPics();

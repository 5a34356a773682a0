/*
 * Entry point: the platform window runs RunGame, which is the whole game.
 */
#include "platform/window.h"
#include "state/routines.h"

int main() { rt_run_window(RunGame); }

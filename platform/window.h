// The window backend: one 800x600 window (freeglut + OpenGL), the game on its own thread.
#pragma once

// Opens the window and runs `game` on the game thread until it ends the program.
// Closing the window ends the process at once.
[[noreturn]] void rt_run_window(void (*game)());

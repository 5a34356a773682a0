// Runtime core pieces shared between its own source files and the scripted backend.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt_internal {

// Back to the state of a fresh start: pages black, files closed, mouse at (0,0) with no
// message pending, text colour white, generator at a fixed seed. Pictures stay loaded.
void reset_core();

void reset_pages();
void reset_text();
void reset_mouse();
void reset_random();
void close_all_files();
void note_print(int x, int y, std::string_view text, uint32_t argb);  // for rt_note_draws  // completes pending writes, as rt_close does

// Draws text on any page in a given colour (the end prompt goes on the shown page).
void print_on(uint32_t* page, int x, int y, std::string_view text, uint32_t argb);
uint32_t* shown_page_mut();
void put_text_pixel(uint32_t* px, uint32_t argb);

}  // namespace rt_internal

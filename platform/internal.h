// Runtime core pieces shared between its own source files and the scripted backend.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/runtime.h"

namespace rt_internal {

// A rectangle of page pixels, corners included; empty when it holds none.
struct PageArea {
    int x1 = kScreenW, y1 = kScreenH, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1 || y2 < y1; }
    bool operator==(const PageArea&) const = default;
    void add(const PageArea& o) {
        if (o.empty()) return;
        x1 = std::min(x1, o.x1), y1 = std::min(y1, o.y1), x2 = std::max(x2, o.x2),
        y2 = std::max(y2, o.y2);
    }
    PageArea cut(const PageArea& o) const {
        return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
    }
};
inline constexpr PageArea kWholePage{0, 0, kScreenW - 1, kScreenH - 1};

// Back to the state of a fresh start: pages black, files closed, mouse at (0,0) with no
// message pending, text colour white, generator at a fixed seed. Pictures stay loaded.
void reset_core();

void reset_pages();
void reset_text();
void reset_mouse();
void reset_random();
void close_all_files();
void note_print(int x, int y, std::string_view text,
                uint32_t argb);  // for rt_note_draws  // completes pending writes, as rt_close does

// Draws text on any page in a given colour, only inside `clip` (the end prompt goes on the
// shown page).
void print_on(uint32_t* page, int x, int y, std::string_view text, uint32_t argb,
              const PageArea& clip = kWholePage);
// Lists text for the drawing page; it is drawn by the next page copy, or at once when the
// page is asked for.
void list_text(int x, int y, std::string_view text, uint32_t argb);
uint32_t* shown_page_mut();
void put_text_pixel(uint32_t* px, uint32_t argb);

}  // namespace rt_internal

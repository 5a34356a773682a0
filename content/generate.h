// The content generator's parts. Each writes its files under `root` (the game folder).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/canvas.h"

namespace content {

struct Context {
    std::string tables;  // content/tables
    std::string root;    // the game folder Tolvaranth/
};

// Runs jobs on all cores; returns when all are done.
void parallel_for(int count, const std::function<void(int)>& job);

// One picture of the game folder: its game name and how to draw it.
struct Picture {
    std::string name;
    std::function<Image()> draw;
};
using Pictures = std::vector<Picture>;
// Draws and writes the pictures on all cores, taken in the order given: the slowest first
// keeps every core busy to the end.
void write_pictures(const std::string& root, const Pictures& pics);

// The world: data files, save slots, map, flags, faces, name pictures and labels, music.
void generate_world(const Context& ctx);
// The screens: backgrounds, windows, buttons, menus, dialogs, messages, war screen, ending.
void generate_screens(const Context& ctx);

}  // namespace content

// The content generator's parts. Each writes its files under `root` (the game folder).
#pragma once

#include <functional>
#include <string>

namespace content {

struct Context {
    std::string tables;  // content/tables
    std::string root;    // the game folder Tolvaranth/
};

// Runs jobs on all cores; returns when all are done.
void parallel_for(int count, const std::function<void(int)>& job);

// The world: data files, save slots, map, flags, faces, name pictures and labels, music.
void generate_world(const Context& ctx);
// The screens: backgrounds, windows, buttons, menus, dialogs, messages, war screen, ending.
void generate_screens(const Context& ctx);

}  // namespace content

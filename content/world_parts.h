// The pieces of the world generator, shared by content/world_*.cpp.
#pragma once

#include <string>

#include "content/canvas.h"
#include "content/world.h"

namespace content {

void write_data_files(const World& w, const std::string& root);
void write_empty_saves(const std::string& root);

// Pictures: each call writes one group; `job` selects a slice so groups run in parallel.
void write_maps(const World& w, const std::string& root, int job);  // job 0 big map, 1..4 era maps
void write_marks(const std::string& root);
void write_flags(const World& w, const std::string& root);
void write_faces(const World& w, const std::string& root, int first, int last);
void write_name_pictures(const World& w, const std::string& root, int era);
void write_labels(const World& w, const std::string& root);
void write_seasons(const std::string& root);
void write_stories(const World& w, const std::string& root);

// How far right of its picture's left edge the widest name of each kind reaches: the room the
// screens leave where the game prints such names over their pictures.
struct NameReach {
    int name = 0, kingdom = 0, city = 0, skill = 0;
};
NameReach name_reach(const World& w);

// A flag of kingdom k (29x16); also used by the screens.
Image flag_image(const World& w, int k);
// A face (64x80) of GeSha g; `era` > 0 picks the era's look of the one whose face changes.
Image face_image(const World& w, int g, int era = 0);

// Music\Haru.mp3.
void write_music(const std::string& root);

}  // namespace content

// The pieces of the world generator, shared by content/world_*.cpp.
#pragma once

#include <string>

#include "content/canvas.h"
#include "content/generate.h"
#include "content/world.h"

namespace content {

void write_data_files(const World& w, const std::string& root);
void write_empty_saves(const std::string& root);

// Pictures: each call adds one group to the list the generator draws.
void add_maps(Pictures& out, const World& w);  // the big map and the four era maps
void add_marks(Pictures& out);
void add_flags(Pictures& out, const World& w);
void add_faces(Pictures& out, const World& w);
void add_name_pictures(Pictures& out,
                       const World& w);          // every era's names in the three colour sets
void add_labels(Pictures& out, const World& w);  // city, kingdom, rank, skill and study pictures
void add_seasons(Pictures& out);
void add_stories(Pictures& out, const World& w);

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

// The world half of the game folder: data, save slots, maps, flags, faces, names and music.
#include <exception>
#include <thread>

#include "content/generate.h"
#include "content/world_parts.h"

namespace content {

void generate_world(const Context& ctx) {
    const World& w = world(ctx.tables);
    // The tune takes longest; it is made on its own thread while the pictures are drawn.
    std::exception_ptr musicFailure;
    std::thread music([&] {
        try {
            write_music(ctx.root);
        } catch (...) {
            musicFailure = std::current_exception();
        }
    });
    try {
        write_data_files(w, ctx.root);
        write_empty_saves(ctx.root);
        // Jobs: 0-4 maps, 5 marks and flags, 6 labels, 7-8 seasons and stories,
        // 9-12 name pictures per era, 13-23 faces in slices of ten.
        parallel_for(24, [&](int j) {
            if (j <= 4) write_maps(w, ctx.root, j);
            else if (j == 5) write_marks(ctx.root), write_flags(w, ctx.root);
            else if (j == 6) write_labels(w, ctx.root);
            else if (j == 7) write_seasons(ctx.root);
            else if (j == 8) write_stories(w, ctx.root);
            else if (j <= 12) write_name_pictures(w, ctx.root, j - 8);
            else write_faces(w, ctx.root, (j - 13) * 10 + 1, std::min(kGeShaPictures, (j - 13) * 10 + 10));
        });
    } catch (...) {
        music.join();
        throw;
    }
    music.join();
    if (musicFailure) std::rethrow_exception(musicFailure);
}

}  // namespace content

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
        Pictures pics;
        add_maps(pics, w);  // the slowest first
        add_faces(pics, w);
        add_stories(pics, w);
        add_seasons(pics);
        add_flags(pics, w);
        add_marks(pics);
        add_labels(pics, w);
        add_name_pictures(pics, w);
        write_pictures(ctx.root, pics);
    } catch (...) {
        music.join();
        throw;
    }
    music.join();
    if (musicFailure) std::rethrow_exception(musicFailure);
}

}  // namespace content

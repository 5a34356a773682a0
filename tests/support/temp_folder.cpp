/*
 * Makes folders that belong to one test alone. TempFolder creates a uniquely named folder with
 * mkdtemp and aborts the run if that fails. On destruction it gives the owner full rights again on
 * every subfolder and then removes the whole tree, ignoring every error. PrivateGameFolder builds
 * a game folder inside such a root: it links each entry of the build's game folder except Save and
 * dot-names, then copies the pristine saves into Save or leaves Save empty.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp rewrites the six X's in place, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::abort();
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Only the error_code overloads are used here, so a destructor that meets a missing or locked
    // entry never throws.
    std::error_code ec;
    // A test may have taken its rights away to fail a write.
    for (const auto& e : fs::recursive_directory_iterator(path_, ec))
        if (e.is_directory(ec) && !e.is_symlink(ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator lists only what lies inside the root, so the root gets its rights back
    // separately.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

fs::path GeneratedGameFolder() { return fs::path(TOL_BUILD_DIR) / "Tolvaranth"; }

PrivateGameFolder::PrivateGameFolder(const std::string& buildDir, bool pristineSaves)
    : root_("tol-game") {
    const fs::path game = Game();
    fs::create_directories(game);
    for (const auto& e : fs::directory_iterator(fs::path(buildDir) / "Tolvaranth")) {
        const auto name = e.path().filename();
        // Save is never linked, so writes from a test land in the private Save and never in the
        // build's folder.
        if (name != "Save" && name.string()[0] != '.') fs::create_symlink(e.path(), game / name);
    }
    if (pristineSaves)
        fs::copy(fs::path(buildDir) / "content" / "pristine" / "Save", game / "Save",
                 fs::copy_options::recursive);
    else
        fs::create_directories(game / "Save");
}

}  // namespace testsupport

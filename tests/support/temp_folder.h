// Folders of a test's own: a fresh temporary folder, and a program folder holding the game
// folder the build generated, so that tests running side by side never share a file.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A new, empty folder under the system's temporary folder, removed with all it holds when the
// object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "tol");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The game folder the build generated ("<build>/Tolvaranth"). Every test program is built after
// it, and its main fails before any test when the folder is missing.
std::filesystem::path GeneratedGameFolder();

// A program folder of its own: "Tolvaranth" in it links the pictures, data and music generated
// in `buildDir`; its Save folder is empty, or with `pristineSaves` a copy of the five empty
// slots. Games running side by side never share save slots.
class PrivateGameFolder {
public:
    explicit PrivateGameFolder(const std::string& buildDir = TOL_BUILD_DIR,
                               bool pristineSaves = false);
    PrivateGameFolder(const PrivateGameFolder&) = delete;
    PrivateGameFolder& operator=(const PrivateGameFolder&) = delete;

    std::string Root() const { return root_.String(); }
    std::filesystem::path Game() const { return root_.Path() / "Tolvaranth"; }

private:
    TempFolder root_;
};

}  // namespace testsupport

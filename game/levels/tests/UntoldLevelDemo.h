#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Root::testing_support {

// The demo's shipped files, linked, with the harbour's second level told by no intro and no outro: the
// story level the launcher's tests play without a timeline. Made once per test process in the temp folder
// and removed when the process ends.
inline const std::filesystem::path& UntoldLevelDemo() {
    namespace fs = std::filesystem;
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("untold-level-demo-" + std::to_string(::getpid()));
        Folder() {
            const fs::path demo = fs::path(GAME_SOURCE_DIR) / "assets";
            fs::remove_all(path);
            fs::create_directories(path / "story_harbour");
            for (const fs::directory_entry& entry : fs::directory_iterator(demo)) {
                const fs::path name = entry.path().filename();
                if (name != "story_harbour") fs::create_symlink(entry.path(), path / name);
            }
            for (const fs::directory_entry& entry : fs::directory_iterator(demo / "story_harbour")) {
                const std::string name = entry.path().filename().string();
                if (name != "Intro 2.json" && name != "Outro 2.json")
                    fs::create_symlink(entry.path(), path / "story_harbour" / name);
            }
        }
        ~Folder() { fs::remove_all(path); }
    };
    static const Folder folder;
    return folder.path;
}

}  // namespace Root::testing_support

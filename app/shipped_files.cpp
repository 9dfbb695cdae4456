/*
 * Recognises the shipped files by their base scene and searches for them upwards from a starting
 * folder.
 */
#include "app/shipped_files.h"

#include <system_error>

namespace app {

bool holdsShippedFiles(const std::filesystem::path& folder) {
    // With the error_code overload, a missing or unreadable path gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "scenes" / "base.json", error);
}

std::optional<std::filesystem::path> findShippedFolder(const std::filesystem::path& from) {
    for (std::filesystem::path folder = from; !folder.empty(); folder = folder.parent_path()) {
        if (holdsShippedFiles(folder / "assets")) return folder / "assets";
        // A root folder is its own parent, so without this the loop would never end.
        if (folder == folder.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace app

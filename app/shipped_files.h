#pragma once

#include <filesystem>
#include <optional>

namespace app {

// Whether the folder holds the game's shipped files: their base scene is there.
bool holdsShippedFiles(const std::filesystem::path& folder);
// The first assets/ holding the shipped files in `from` or a folder above it; none when there is none.
std::optional<std::filesystem::path> findShippedFolder(const std::filesystem::path& from);

}  // namespace app

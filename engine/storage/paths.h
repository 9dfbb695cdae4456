#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folders the game reads and writes. Each root can be set in code (the command-line flags call
// the setters) or from an environment variable read once at first use; a setter always wins.
// Main-thread configuration; reads are safe from any thread.
class Paths {
public:
    // Shipped files, read only. GAME_ASSETS_DIR; default "assets" under the working directory.
    static std::filesystem::path shipped();
    // Writable per-user folder. GAME_DATA_DIR; default $XDG_DATA_HOME/<app> or ~/.local/share/<app>.
    static std::filesystem::path data();
    // The application's own install folder, read only; default the working directory.
    static std::filesystem::path appData();
    // Built-in resources. GAME_RESOURCES_DIR; default <shipped>/resources.
    static std::filesystem::path resources();

    static void setShipped(std::filesystem::path path);
    static void setData(std::filesystem::path path);
    static void setAppData(std::filesystem::path path);
    static void setResources(std::filesystem::path path);
    // Names the default data folder; default "story-game".
    static void setAppName(std::string name);
    static std::string appName();

    // Forgets every setter and environment read (tests).
    static void reset();

    // "a" + "b" gives "a/b"; an empty side gives the other; no doubled "/".
    static std::string join(std::string_view left, std::string_view right);
};

// root / name, unless the name (from data) could reach outside root: empty, absolute, a ".."
// component, a backslash, a NUL or a colon. Then none, with the reason in *error (if given).
[[nodiscard]] std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root, std::string_view name,
                                                   std::string* error = nullptr);

// A name from data (a sheet, a content id, the key-value store) that becomes one part of a file, bundle,
// resource or scene path: non-empty, at most maxPathPartLength bytes, no "/", "\\", ":" or NUL, and not
// "." or "..". False with the reason in *error (if given).
inline constexpr size_t maxPathPartLength = 128;
bool isPathPart(std::string_view name, std::string* error = nullptr);

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of one run of the game.
struct Options {
    bool headless = false;  // forces the headless back end
    bool window = false;    // forces a window, in memory when there is no display
    // At the end of the run, the last frame drawn into this PNG file (also headless).
    std::optional<std::string> screenshot;
    // Frames written as they end: after frame `frame` (counting from 1), that frame into `file`.
    struct FrameShot {
        long frame = 0;
        std::string file;
    };
    std::vector<FrameShot> frameShots;
    // Stop after this many frames; unset: a debug autoplay ends once its summary is open, an autoplay of
    // levels once it is back on the map, a scripted input a few seconds after its last event, any other
    // run when the game quits.
    std::optional<long> frames;
    double dt = 1.0 / 60.0;  // fixed frame time in seconds, > 0
    // Fixed frame times in a window too, each frame started dt after the last: a scripted input plays in
    // the window as it does headless.
    bool steady = false;
    // Shipped files and scenes; unset: GAME_ASSETS_DIR, else assets/ here or above the executable.
    std::optional<std::string> assetsDir;
    std::optional<std::string> dataDir;  // writable data; unset: the per-user folder
    std::optional<std::uint64_t> seed;   // shared random generator seed
    bool help = false;
    bool verbose = false;     // the terminal prints the per-event detail lines too (sound calls, autoplay steps)
    bool printState = false;  // at exit: the game state stack, top first, one class name a line
    bool printPrefs = false;  // at exit: the key-value store as one JSON object, keys sorted
    bool pressPlay = false;   // press the main menu's Play once the main menu is on top
    // A debug start: play this level or cutscene content id right after start-up, with debug mode on for
    // the run whatever the configuration says.
    std::optional<std::string> debugLevel;
    // The debug autoplay on for the whole run: the game plays its levels by itself.
    bool autoplay = false;
    // This run's language, a code name of the languages the game ships (en, pl); the stored choice stays.
    std::optional<std::string> language;
    // Sent to the debug autoplay command once the game has booted, with debug mode on: "A-B" plays levels
    // A to B (positions in level order), "N" level N, "" plays on from the current level.
    std::optional<std::string> autoplayLevels;
    // A scripted input file replacing the devices: timed key, pointer and controller events.
    std::optional<std::string> inputScript;
    // Instead of a play: prepare every level headless and print the faults the content has.
    bool checkContent = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
// Whether the run opens a window: never for --check-content; --window or --headless if given, else whether a
// display is present.
bool wantsWindow(const Options& options, bool displayPresent);
std::string usage();

}  // namespace app

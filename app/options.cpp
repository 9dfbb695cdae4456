/*
 * Turns the command line into an Options value, or into one error text. parseOptions walks the
 * arguments from left to right, looks each one up in the table from flags() and lets that entry's
 * setter check and store the value. Rules that involve several flags are tested after the walk,
 * because they must hold whatever order the flags came in. wantsWindow then works from the
 * finished options, while usage() is a separate text that no code ties to the table.
 */
#include "app/options.h"

#include <functional>
#include <map>

#include "engine/base/numbers.h"
#include "game/meta/ROOT_Autoplay.h"

namespace app {
namespace {

using Setter = std::function<std::string(Options&, const std::string&)>;

// One row of the table. The setter returns an empty string on success and the error text
// otherwise; when takesValue is false it is handed an empty string, which it ignores.
struct Flag {
    bool takesValue;
    Setter set;
};

// Builds the message in one form for every setter, with the value in quotes so that an empty one
// stays visible: bad value for --input: "" (expected a scripted input file).
std::string badValue(const std::string& flag, const std::string& value, const char* expected) {
    return "bad value for " + flag + ": \"" + value + "\" (expected " + expected + ")";
}

// A new flag needs a row here and its lines in usage(). If it drives or shows a play it also
// belongs in drivesAPlay; if the content check accepts it, it belongs in the list in parseOptions'
// --check-content error.
const std::map<std::string, Flag>& flags() {
    // Built on the first call and kept for the rest of the run, so iterators and references into
    // it stay valid between calls.
    static const std::map<std::string, Flag> table{
        {"--headless", {false, [](Options& o, const std::string&) { o.headless = true; return std::string(); }}},
        {"--window", {false, [](Options& o, const std::string&) { o.window = true; return std::string(); }}},
        {"--screenshot", {true, [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--screenshot", v, "a PNG file to write");
             o.screenshot = v;
             return std::string();
         }}},
        {"--screenshot-at", {true, [](Options& o, const std::string& v) {
             // The first colon splits the value, so the file name may hold further colons:
             // "5:a:b.png" gives frame 5 and file "a:b.png".
             const auto colon = v.find(':');
             // Without a colon, substr takes the whole text, so "12" still parses as a frame; the
             // npos test below is what refuses it.
             const auto frame = engine::parseInt64(v.substr(0, colon));
             // Refuses a missing colon, an unreadable frame, a frame below 1 as in "0:a.png", and
             // an empty file name as in "5:". The frame is tested for presence before it is read.
             if (colon == std::string::npos || !frame || *frame < 1 || colon + 1 == v.size()) {
                 return badValue("--screenshot-at", v, "FRAME:FILE, a frame from 1 and a PNG file");
             }
             // Appends, so each use of the flag adds a shot. The other flags that take a value
             // overwrite, and their last use wins.
             o.frameShots.push_back({static_cast<long>(*frame), v.substr(colon + 1)});
             return std::string();
         }}},
        {"--help", {false, [](Options& o, const std::string&) { o.help = true; return std::string(); }}},
        {"--verbose", {false, [](Options& o, const std::string&) { o.verbose = true; return std::string(); }}},
        {"--print-state", {false, [](Options& o, const std::string&) { o.printState = true; return std::string(); }}},
        {"--print-prefs", {false, [](Options& o, const std::string&) { o.printPrefs = true; return std::string(); }}},
        {"--steady", {false, [](Options& o, const std::string&) { o.steady = true; return std::string(); }}},
        {"--press-play", {false, [](Options& o, const std::string&) { o.pressPlay = true; return std::string(); }}},
        {"--autoplay", {false, [](Options& o, const std::string&) { o.autoplay = true; return std::string(); }}},
        {"--autoplay-levels", {true, [](Options& o, const std::string& v) {
             std::string unreadable;
             // An empty value skips ReadTarget because it is a request of its own, to play on.
             // Only ReadTarget's result counts here; the text it is given to fill is dropped.
             if (!v.empty() && !Root::ROOT_Autoplay::ReadTarget(v, unreadable)) {
                 return badValue("--autoplay-levels", v, "level numbers A-B, one number N, or \"\" to play on");
             }
             // An empty string is stored too, and the optional then counts as set. Test the
             // optional itself, not its text, to learn whether the flag was given.
             o.autoplayLevels = v;
             return std::string();
         }}},
        {"--check-content", {false, [](Options& o, const std::string&) { o.checkContent = true; return std::string(); }}},
        {"--frames", {true, [](Options& o, const std::string& v) {
             const auto n = engine::parseInt64(v);
             // Zero is accepted and differs from leaving the flag out, which keeps frames unset.
             if (!n || *n < 0) return badValue("--frames", v, "a whole number of frames, 0 or more");
             o.frames = *n;
             return std::string();
         }}},
        {"--dt", {true, [](Options& o, const std::string& v) {
             const auto s = engine::parseFloatInvariant(v);
             // Written as !(*s > 0) rather than *s <= 0 so that a NaN, for which every comparison
             // is false, is refused as well.
             if (!s || !(*s > 0) || *s > 1) return badValue("--dt", v, "seconds, more than 0 and at most 1");
             o.dt = *s;
             return std::string();
         }}},
        {"--assets", {true, [](Options& o, const std::string& v) { o.assetsDir = v; return std::string(); }}},
        {"--data-dir", {true, [](Options& o, const std::string& v) { o.dataDir = v; return std::string(); }}},
        {"--debug-level", {true, [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--debug-level", v, "a level id such as 1_2, or Intro, Outro, Credits");
             o.debugLevel = v;
             return std::string();
         }}},
        {"--language", {true, [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--language", v, "a language code such as en or pl");
             o.language = v;
             return std::string();
         }}},
        {"--input", {true, [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--input", v, "a scripted input file");
             o.inputScript = v;
             return std::string();
         }}},
        {"--seed", {true, [](Options& o, const std::string& v) {
             const auto n = engine::parseUInt64(v);
             if (!n) return badValue("--seed", v, "a whole number, 0 or more");
             o.seed = *n;
             return std::string();
         }}},
    };
    return table;
}

// The content check plays nothing itself: a flag that drives or shows a play has no place beside it.
bool drivesAPlay(const Options& o) {
    // The optionals are tested for being set, not for their contents, so --frames 0 and
    // --autoplay-levels "" count too.
    return o.window || o.screenshot || !o.frameShots.empty() || o.frames || o.printState || o.printPrefs ||
           o.steady || o.pressPlay || o.debugLevel || o.autoplay || o.autoplayLevels || o.inputScript || o.language;
}

}  // namespace

// Stops at the first bad argument, and the options then hold only what came before it. Callers
// must therefore look at error before they use options.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto flag = flags().find(arg);
        if (flag == flags().end()) {
            result.error = "unknown flag: " + arg;
            return result;
        }
        std::string value;
        if (flag->second.takesValue) {
            // Tested before the index moves on, so a flag at the end of the line is reported
            // instead of reading past the arguments.
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return result;
            }
            // Takes the next argument whatever it looks like and steps over it, so the loop does
            // not read it as a flag: in "--frames 10 --steady" the next flag looked up is
            // --steady.
            value = args[++i];
        }
        result.error = flag->second.set(result.options, value);
        if (!result.error.empty()) return result;
    }
    // From here on the tests do not return early. When several fail, the last message replaces the
    // earlier ones: --window --headless --check-content reports the --check-content error.
    if (result.options.window && result.options.headless) result.error = "--window and --headless exclude each other";
    if (result.options.autoplayLevels && result.options.debugLevel) {
        result.error = "--autoplay-levels and --debug-level exclude each other";
    }
    // --headless is left out of drivesAPlay and so may stand beside the check, while --window may
    // not.
    if (result.options.checkContent && drivesAPlay(result.options)) {
        result.error = "--check-content takes only --assets, --data-dir, --seed, --dt, --headless and --verbose";
    }
    return result;
}

// Headless and the content check are decided first and win over both the window flag and a
// display. Without any of these flags, the display alone decides.
bool wantsWindow(const Options& options, bool displayPresent) {
    if (options.headless || options.checkContent) return false;
    return options.window || displayPresent;
}

// The pieces are adjacent literals that the compiler joins into one string, so each line must
// carry its own \n. Defaults and exit codes are written out by hand and must be changed together
// with the code they describe.
std::string usage() {
    return "usage: game [flags]\n"
           "  --window          open the game window (the default with a display; in memory without one)\n"
           "  --headless        run without a window (the default without a display)\n"
           "  --screenshot FILE at the end of the run, write the last frame to FILE as a PNG\n"
           "  --screenshot-at FRAME:FILE\n"
           "                    write frame FRAME (from 1) to FILE as it ends; may be repeated\n"
           "  --frames N        stop after N frames; without it a --debug-level run with --autoplay\n"
           "                    ends once its summary is open, an --autoplay-levels run once the\n"
           "                    autoplay is back on the map, an --input run a few seconds after\n"
           "                    its last event, any other run when the game quits\n"
           "  --dt SECONDS      fixed frame time (default 1/60)\n"
           "  --steady          advance frames by the fixed frame time in a window too, one every\n"
           "                    --dt seconds, so a scripted input plays as it does headless\n"
           "  --assets DIR      shipped files and scenes (default GAME_ASSETS_DIR, else assets/\n"
           "                    here or in a folder above the executable)\n"
           "  --data-dir DIR    writable data folder (default GAME_DATA_DIR, else\n"
           "                    $XDG_DATA_HOME/story-game or ~/.local/share/story-game)\n"
           "  --seed N          seed of the shared random generator\n"
           "  --print-state     at exit, print the game state stack, top first, one class a line\n"
           "  --print-prefs     at exit, print the key-value store as one JSON object, keys sorted\n"
           "  --press-play      press the main menu's Play once the main menu is shown\n"
           "  --debug-level ID  play the level (or Intro, Outro, Credits) straight after start-up;\n"
           "                    switches debug mode on for the run; an id the sheets do not know\n"
           "                    stops the run with exit code 2 once they are read\n"
           "  --autoplay        switch the debug autoplay on: the game plays its levels by itself\n"
           "  --language CODE   play this run in the language CODE, one the game ships such as en\n"
           "                    or pl (another stops the run with exit code 2); the language the\n"
           "                    player chose stays stored for later runs\n"
           "  --autoplay-levels TEXT\n"
           "                    once the game has booted, send TEXT to the debug autoplay command\n"
           "                    (debug mode on): \"A-B\" plays levels A to B by their positions in\n"
           "                    level order, \"N\" level N, \"\" plays on; cutscenes are skipped and\n"
           "                    each summary closed; without --frames the run ends a few seconds\n"
           "                    after the autoplay is back on the map\n"
           "  --input FILE      play the scripted input events of FILE instead of the devices\n"
           "  --check-content   prepare every level of every location headless instead of playing,\n"
           "                    print each error found, one a line, and end with exit code 1 when\n"
           "                    there is one; warnings are printed marked and do not fail the check;\n"
           "                    without --data-dir it uses a fresh data folder, removed at the end\n"
           "  --verbose         also print per-event detail lines (sound calls, autoplay steps)\n"
           "  --help            print this text\n"
           "exit codes: 0 the run ended normally, 1 start-up, a save or a screenshot failed (or\n"
           "--check-content found an error), 2 a bad flag or flag value\n";
}

}  // namespace app

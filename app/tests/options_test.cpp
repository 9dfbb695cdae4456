/*
 * Checks app::parseOptions, which turns a list of arguments into an options value and an error
 * text, along with app::wantsWindow and app::usage. An empty error means the command line was
 * accepted, so tests of accepted lines look at it as well as the options. The cases run from
 * defaults through accepted flags to refused lines, and the window decision is tested on options
 * that have already been parsed. Arguments are passed in directly and the display is a plain bool,
 * so no game is started and the machine's own display plays no part.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

// An optional field stays empty when its flag is absent, which keeps "not given" apart from a
// given value, even an empty one.
TEST(Options, DefaultsWithoutFlags) {
    const auto result = app::parseOptions({});
    EXPECT_TRUE(result.error.empty());
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames.has_value());
    EXPECT_DOUBLE_EQ(result.options.dt, 1.0 / 60.0);
    EXPECT_FALSE(result.options.assetsDir.has_value());
    EXPECT_FALSE(result.options.printState || result.options.printPrefs || result.options.pressPlay ||
                 result.options.autoplay);
    EXPECT_FALSE(result.options.debugLevel.has_value());
    EXPECT_FALSE(result.options.language.has_value());
}

TEST(Options, ReadsEveryFlag) {
    // The flag --screenshot-at is given twice on purpose: each use adds a shot, in command-line
    // order, instead of replacing the one before.
    const auto result = app::parseOptions({"--headless", "--frames", "900", "--dt", "0.25", "--assets", "a",
                                           "--data-dir", "d", "--seed", "42", "--print-state", "--print-prefs",
                                           "--press-play", "--autoplay", "--verbose", "--steady", "--debug-level", "2_1",
                                           "--input", "clicks.json", "--language", "pl",
                                           "--screenshot", "shot.png", "--screenshot-at", "30:a.png",
                                           "--screenshot-at", "90:dir/b:c.png"});
    // Stops here on a refused line and prints the parser's message, since the field checks below
    // would only bury the cause.
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.options.headless);
    // Comparing an optional with a plain value is false when it is empty, so a flag that was not
    // stored fails here without being dereferenced.
    EXPECT_EQ(result.options.frames, 900);
    EXPECT_DOUBLE_EQ(result.options.dt, 0.25);
    EXPECT_EQ(result.options.assetsDir, "a");
    EXPECT_EQ(result.options.dataDir, "d");
    EXPECT_EQ(result.options.seed, 42u);
    EXPECT_TRUE(result.options.printState);
    EXPECT_TRUE(result.options.printPrefs);
    EXPECT_TRUE(result.options.pressPlay);
    EXPECT_TRUE(result.options.autoplay);
    EXPECT_TRUE(result.options.verbose);
    EXPECT_TRUE(result.options.steady);
    EXPECT_EQ(result.options.debugLevel, "2_1");
    EXPECT_EQ(result.options.inputScript, "clicks.json");
    EXPECT_EQ(result.options.language, "pl");
    EXPECT_EQ(result.options.screenshot, "shot.png");
    // The size must hold before the indexing below, because reading past the end of a vector is
    // undefined.
    ASSERT_EQ(result.options.frameShots.size(), 2u);
    EXPECT_EQ(result.options.frameShots[0].frame, 30);
    EXPECT_EQ(result.options.frameShots[0].file, "a.png");
    EXPECT_EQ(result.options.frameShots[1].frame, 90);
    // Only the first colon separates frame from file: "90:dir/b:c.png" gives frame 90 and a file
    // name that keeps its own colon.
    EXPECT_EQ(result.options.frameShots[1].file, "dir/b:c.png");
}

TEST(Options, AWindowOpensWhenAskedForOrWhenADisplayIsThereUnlessHeadlessIsAsked) {
    struct Case {
        std::vector<std::string> args;
        bool display;
        bool window;
    };
    // With no flag the display decides; either flag overrides it both ways. The two flags together
    // have no row because the parser refuses that pair.
    const Case cases[] = {
        {{}, true, true},
        {{}, false, false},
        {{"--window"}, false, true},
        {{"--window"}, true, true},
        {{"--headless"}, true, false},
        {{"--headless"}, false, false},
    };
    for (const Case& c : cases) {
        const auto result = app::parseOptions(c.args);
        ASSERT_TRUE(result.error.empty()) << result.error;
        // The message tests for an empty list before reading args[0], as the first two rows have
        // no arguments.
        EXPECT_EQ(app::wantsWindow(result.options, c.display), c.window)
            << (c.args.empty() ? "no flag" : c.args[0]) << (c.display ? " with" : " without") << " a display";
    }
}

// The content check runs headless whatever the display, with the flags that say where and how fast it runs.
TEST(Options, TheContentCheckTakesTheFlagsOfWhereAndHowItRunsAndNeverOpensAWindow) {
    const auto result = app::parseOptions({"--check-content", "--assets", "a", "--data-dir", "d", "--seed", "1",
                                           "--dt", "0.25", "--headless", "--verbose"});
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.options.checkContent);
    // A display is present and --headless is absent, so only the content check itself can keep the
    // window closed.
    EXPECT_FALSE(app::wantsWindow(app::parseOptions({"--check-content"}).options, true));
}

TEST(Options, UsageListsEveryFlag) {
    // This list is written by hand, so a new flag is covered only once it is added here.
    for (const char* flag : {"--headless", "--frames", "--dt", "--assets", "--data-dir", "--seed", "--print-state",
                             "--print-prefs", "--press-play", "--debug-level", "--input", "--language", "--window",
                             "--screenshot",
                             "--screenshot-at", "--steady", "--verbose", "--check-content", "--help"}) {
        EXPECT_NE(app::usage().find(flag), std::string::npos) << flag;
    }
}

TEST(Options, TakesTheAutoplayLevelsTextTheAutoplayCommandReads) {
    // The text is kept exactly as typed. Empty text is accepted here, although --debug-level and
    // --language refuse it, and so is a third number, as in "3-5-9".
    for (const std::string text : {"3-6", "5", "", "3-5-9"}) {
        const auto result = app::parseOptions({"--autoplay-levels", text});
        EXPECT_TRUE(result.error.empty()) << text << ": " << result.error;
        EXPECT_EQ(result.options.autoplayLevels, text);
    }
    EXPECT_FALSE(app::parseOptions({}).options.autoplayLevels.has_value());
}

TEST(Options, RefusesBadCommandLines) {
    // Each row pairs a command line with a part of the expected error. The twenty-digit frame
    // count is too large for a 64-bit integer, and "nan" needs its own row because it compares
    // false with every bound. Frame 0 is refused for --screenshot-at, so the first frame that can
    // be asked for is 1. The content check is tried both before and after a flag it does not take,
    // so the refusal cannot depend on order.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--fast"}, "unknown flag: --fast"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "bad value for --frames"},
        {{"--frames", "ten"}, "bad value for --frames"},
        {{"--frames", "99999999999999999999"}, "bad value for --frames"},
        {{"--dt", "0"}, "bad value for --dt"},
        {{"--dt", "nan"}, "bad value for --dt"},
        {{"--seed", "-3"}, "bad value for --seed"},
        {{"--debug-level"}, "--debug-level needs a value"},
        {{"--debug-level", ""}, "bad value for --debug-level"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "bad value for --screenshot"},
        {{"--screenshot-at", "shot.png"}, "bad value for --screenshot-at"},
        {{"--screenshot-at", "0:shot.png"}, "bad value for --screenshot-at"},
        {{"--screenshot-at", "12:"}, "bad value for --screenshot-at"},
        {{"--screenshot-at", "x:shot.png"}, "bad value for --screenshot-at"},
        {{"--window", "--headless"}, "--window and --headless exclude each other"},
        {{"--check-content", "--frames", "10"}, "--check-content takes only"},
        {{"--window", "--check-content"}, "--check-content takes only"},
        {{"--check-content", "--debug-level", "1_1"}, "--check-content takes only"},
        {{"--check-content", "--autoplay"}, "--check-content takes only"},
        {{"--check-content", "--print-prefs"}, "--check-content takes only"},
        {{"--language"}, "--language needs a value"},
        {{"--language", ""}, "bad value for --language"},
        {{"--check-content", "--language", "pl"}, "--check-content takes only"},
        {{"--autoplay-levels"}, "--autoplay-levels needs a value"},
        {{"--autoplay-levels", "x-2"}, "bad value for --autoplay-levels"},
        {{"--autoplay-levels", "abc"}, "bad value for --autoplay-levels"},
        {{"--autoplay-levels", "3-"}, "bad value for --autoplay-levels"},
        {{"--autoplay-levels", "3-6", "--debug-level", "1_2"}, "--autoplay-levels and --debug-level exclude each other"},
        {{"--check-content", "--autoplay-levels", "3-6"}, "--check-content takes only"},
    };
    for (const auto& [args, message] : cases) {
        const auto result = app::parseOptions(args);
        // An accepted line leaves the error empty, where no message can be found, so wrongly
        // accepting a row fails as surely as a wrong message. Reading args[0] relies on each row
        // having at least one argument.
        EXPECT_NE(result.error.find(message), std::string::npos) << args[0] << ": " << result.error;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/minigame_run_support.h"
#include "app/tests/screen_checks.h"

namespace {

constexpr const char* kLevel = "4_15";
constexpr const char* kMinigame = "Gears";

class MinigameGearsRun : public app::test::MinigameRun {
protected:
    // The level played by the drags and clicks of the shipped input file in a window in memory at the default
    // frame time, with the screens asked for; the run ends a few seconds after the last event.
    app::test::LevelRun playByInput(const std::string& file, std::vector<app::test::ScreenPoint> screens) {
        app::Options options = onTheDemo();
        options.window = true;
        options.debugLevel = kLevel;
        options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/") + file;
        options.printPrefs = true;
        const app::test::ScreenChecks checks(options, std::move(screens));
        std::ostringstream out;
        app::test::LevelRun run;
        run.exitCode = app::runGame(options, out, out);
        checks.check();
        run.output = out.str();
        run.csv = app::test::csvEventsOf(m_data);
        run.record = savedRecord(run.output, kLevel);
        return run;
    }
};

// The workshop's gear train is laid by the minigame's own autoplay, which presses Play: three stars.
TEST_F(MinigameGearsRun, TheAutoplayLaysTheTrainAndCompletesTheLevelWithThreeStars) {
    const app::test::LevelRun run = playByAutoplay(kLevel);

    app::test::expectMinigameLevelWon(run, kLevel, kMinigame);
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
}

// gears_train.json drags the small gear onto its place, where it locks grey, and presses Play: the large
// gear is missing, so the train jams. Then it drags the large gear onto its place and presses Play again:
// the train turns, every gear white again, in time for three stars.
TEST_F(MinigameGearsRun, TheShippedDragsJamTheTrainOnceThenCompleteItAndTheLevel) {
    const app::test::LevelRun run =
        playByInput("gears_train.json", {{730, "small gear locked on its place", {880, 590}, {123, 102, 42}},
                                         {960, "small gear turning", {880, 590}, {205, 170, 70}},
                                         {960, "large gear turning on its place", {1145, 590}, {110, 160, 200}}});

    app::test::expectMinigameLevelWon(run, kLevel, kMinigame);
    app::test::expectLinesInOrder(run.csv, {"Popup show.;Popup;MinigamePopup", "Popup hide.;Popup;MinigamePopup",
                                            "Popup show.;Popup;SummaryPopup"});
}

}  // namespace

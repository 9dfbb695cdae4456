#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/tests/minigame_run_support.h"
#include "app/tests/screen_checks.h"

namespace {

constexpr const char* kLevel = "4_14";
constexpr const char* kMinigame = "ColourOrder";

class MinigameColour : public app::test::MinigameRun {
protected:
    // The level played by the clicks of the shipped input file in a window in memory at the default frame
    // time, with the screens asked for; the run ends a few seconds after the last click.
    app::test::LevelRun playInTheWindow(const std::string& file, std::vector<app::test::ScreenPoint> screens) {
        app::Options options = onTheDemo();
        options.window = true;
        options.debugLevel = kLevel;
        options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/") + file;
        const app::test::ScreenChecks checks(options, std::move(screens));
        app::test::LevelRun run = playWith(options, kLevel);
        checks.check();
        return run;
    }
};

// The workshop level's colour code is played by the minigame's own autoplay: a right first row, three stars.
TEST_F(MinigameColour, TheAutoplayBreaksTheCodeAndCompletesTheLevelWithThreeStars) {
    const app::test::LevelRun run = playByAutoplay(kLevel);

    app::test::expectMinigameLevelWon(run, kLevel, kMinigame);
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
}

// colour_order.json clicks the gems of a wrong row (blue, blue, green, black), then the code (red, blue,
// green, yellow), in time for all three stars. Once the first red is placed the wrong row shows its marks:
// elsewhere in the code, right, right, absent, and the row's own mark wrong.
TEST_F(MinigameColour, TheShippedClicksBreakTheCodeOnTheSecondRowAndCompleteTheLevel) {
    const engine::test::Rgb question{220, 170, 40};
    const engine::test::Rgb right{60, 170, 70};
    const engine::test::Rgb wrong{200, 55, 45};
    const app::test::LevelRun run = playInTheWindow("colour_order.json", {{560, "first mark", {879, 784}, question},
                                                                      {560, "second mark", {907, 784}, right},
                                                                      {560, "third mark", {879, 756}, right},
                                                                      {560, "fourth mark", {907, 756}, wrong},
                                                                      {560, "row mark", {798, 770}, wrong},
                                                                      {560, "second row's red peg", {545, 670}, {207, 35, 35}}});

    app::test::expectMinigameLevelWon(run, kLevel, kMinigame);
    app::test::expectLinesInOrder(run.csv, {"Popup show.;Popup;MinigamePopup", "Popup hide.;Popup;MinigamePopup",
                                            "Popup show.;Popup;SummaryPopup"});
}

}  // namespace

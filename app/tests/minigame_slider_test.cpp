#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/tests/minigame_run_support.h"
#include "engine/render/tests/picture.h"

namespace {

constexpr const char* kLevel = "4_16";
constexpr const char* kMinigame = "SliderMinigame";

class MinigameSliderRun : public app::test::MinigameRun {};

// Alone from --debug-level with the autoplay: the puck glides onto the flag, the minigame is won with all
// three stars and the level is completed with them and their 30 coins.
TEST_F(MinigameSliderRun, TheAutoplayWinsTheSliderLevelWithThreeStars) {
    const app::test::LevelRun run = playByAutoplay(kLevel);

    app::test::expectMinigameLevelWon(run, kLevel, kMinigame);
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
    EXPECT_EQ(run.output.find("stands on no cell"), std::string::npos) << run.output;
}

// In the window the popup's picture shows the board as laid out: the puck on its start cell, the crate
// two cells to its right and stone walls round the ice.
TEST_F(MinigameSliderRun, ThePopupShowsTheBoardWithThePuckOnItsStartCell) {
    app::Options options = onTheDemo();
    options.window = true;
    options.debugLevel = kLevel;
    // The gameplay starts at 19 s (frame 76); frame 100 is 6 s into the minigame, no pad pressed.
    options.dt = 0.25;
    options.frames = 100;
    const engine::test::TempFile shot("_slider.png");
    options.frameShots = {{100, shot.path().string()}};
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    // A board unit is 100 picture pixels; the picture's centre, the board's, is 50 below the screen's. The
    // start cell is 1.5 left and 1.5 below it, the crate 0.5 right, a corner wall 2.5 left and below, an ice
    // cell 0.5 left and above.
    const engine::Vector2 centre{960, 540 - 50};
    const struct {
        const char* what;
        engine::Vector2 at;
        engine::test::Rgb colour;
    } points[] = {
        {"the puck's rim", centre + engine::Vector2{-150, -150 + 30}, {220, 70, 60}},
        {"the crate", centre + engine::Vector2{50 + 25, -150 + 25}, {175, 120, 65}},
        {"a corner wall", centre + engine::Vector2{-250 + 25, -250 + 20}, {110, 110, 125}},
        {"the ice", centre + engine::Vector2{-50 + 30, 50 + 30}, {190, 225, 245}},
    };
    for (const auto& p : points) {
        EXPECT_TRUE(engine::test::near(picture.at(p.at), p.colour)) << p.what << ": " << picture.at(p.at);
    }
}

// Played by clicks on the popup's pads: up to the inner wall, left through the gap in the wall, off the
// board; once out of the picture the puck is back on its start cell, and up and right take it onto the flag.
TEST_F(MinigameSliderRun, ClicksOnThePadsLoseThePuckThenWinFromTheStartCell) {
    // The pads' middles in the y-up 1920 x 1080 screen; the minigame starts at 5.75 s.
    const engine::test::TempFile script("_slider_input.json");
    std::ofstream(script.path()) << R"({"events": [
        {"time": 21, "type": "click", "x": 1720, "y": 650},
        {"time": 23, "type": "click", "x": 1610, "y": 539},
        {"time": 27, "type": "click", "x": 1720, "y": 650},
        {"time": 29, "type": "click", "x": 1830, "y": 539}]})";
    app::Options options = onTheDemo();
    options.window = true;
    options.debugLevel = kLevel;
    options.inputScript = script.path().string();
    options.printPrefs = true;
    options.dt = 0.1;
    // Frame 260 is 26 s: the puck has left the picture and is back on its start cell.
    const engine::test::TempFile back("_slider_back.png");
    options.frameShots = {{260, back.path().string()}};
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const std::vector<std::string> csv = app::test::csvEventsOf(m_data);
    app::test::expectLinesInOrder(csv, {"MinigameStarted;Minigame;SliderMinigame",
                                        app::test::minigameFinishedLine(kMinigame, true, 3),
                                        "Level complete.;Level name / First complete;4_16;True"});
    const engine::test::Picture picture(back.path());
    ASSERT_TRUE(picture.ok());
    const engine::Vector2 startCell{960 - 150, 540 - 50 - 150 + 30};  // the puck's rim there
    EXPECT_TRUE(engine::test::near(picture.at(startCell), {220, 70, 60})) << picture.at(startCell);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/tests/minigame_run_support.h"
#include "engine/render/tests/picture.h"

namespace {

constexpr const char* kShapesInput = GAME_SOURCE_DIR "/assets/input/dragdrop_shapes.json";

class DragAndDropLevels : public app::test::MinigameRun {
protected:
    // The workshop shape board played by the shipped drags.
    app::Options shapesByDrags() const {
        app::Options options = onTheDemo();
        options.debugLevel = "4_2";
        options.inputScript = kShapesInput;
        options.printPrefs = true;
        return options;
    }
};

// The workshop level whose goal is the shape board: the autoplay drops every shape in its hole, the
// minigame is won with three stars of 10 and the level completed with them.
TEST_F(DragAndDropLevels, TheWorkshopShapeBoardPlaysItselfToThreeStars) {
    const app::test::LevelRun run = playByAutoplay("4_2");
    app::test::expectMinigameLevelWon(run, "4_2", "DragDropShapes");
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
}

// The diner level whose second guest orders a laid-out tray: serving it starts the tray minigame at the
// guest's table, its win completes the worker's service, and the level plays on to its end.
TEST_F(DragAndDropLevels, TheDinerTrayOrderIsServedByWinningTheMinigame) {
    const app::test::LevelRun run = playByAutoplay("1_6");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    app::test::expectLinesInOrder(run.csv, {"MinigameStarted;Minigame;DragDropTray",
                                            app::test::minigameFinishedLine("DragDropTray", true, 3),
                                            "GameplayFinished;LevelID;1_6",
                                            "Level complete.;Level name / First complete;1_6;True"});
    const auto service = std::find_if(run.csv.begin(), run.csv.end(), [](const std::string& line) {
        return line.starts_with("Order service.;") && line.ends_with(";tray_order ");
    });
    ASSERT_NE(service, run.csv.end()) << "the tray order was never served";
    ASSERT_NE(service, run.csv.begin());
    EXPECT_TRUE(std::prev(service)->starts_with("Order complete.;") && std::prev(service)->ends_with(";True"))
        << *std::prev(service);
    ASSERT_TRUE(run.record.is_object()) << "no saved record of 1_6";
    EXPECT_TRUE(run.record.value("completed", false)) << run.record.dump();
}

// The shipped input presses each shape, drags it over the board and lets go over its hole: all three are
// placed within the third star's 20 seconds, and the level is completed with three stars.
TEST_F(DragAndDropLevels, TheShippedDragsWinTheShapeBoardWithThreeStars) {
    app::Options options = shapesByDrags();
    options.headless = true;
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();
    const std::vector<std::string> csv = app::test::csvEventsOf(m_data);
    app::test::expectLinesInOrder(csv, app::test::wonMinigameLevelLines("4_2", "DragDropShapes"));
    const engine::Json record = savedRecord(out.str(), "4_2");
    ASSERT_TRUE(record.is_object()) << out.str();
    EXPECT_EQ(record["stars"], engine::Json::parse("[0, 0, 0]")) << record.dump();
}

// In the window, while the last shape is held over its hole, the popup's picture shows the two placed
// shapes resting in their holes and its three stars still lit.
TEST_F(DragAndDropLevels, ThePopupShowsThePlacedShapesAndItsThreeStarsDuringTheDrags) {
    app::Options options = shapesByDrags();
    options.window = true;
    options.frames = 828;  // the last shape is let go at frame 830
    const engine::test::TempFile shot("_dragdrop.png");
    options.frameShots = {{826, shot.path().string()}};
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    app::test::expectPopupStars(picture, 3);
    // The board's centre shows at (960, 490): the circle's hole is 1.6 above it, the triangle's 3 right of that.
    EXPECT_TRUE(engine::test::near(picture.at(engine::Vector2{960, 650}), {70, 130, 210})) << picture.at(engine::Vector2{960, 650});
    EXPECT_TRUE(engine::test::near(picture.at(engine::Vector2{1260, 630}), {235, 195, 60})) << picture.at(engine::Vector2{1260, 630});
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

class DragAndDropLevels : public app::test::MinigameRun {};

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

}  // namespace

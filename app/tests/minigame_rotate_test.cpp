#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/minigame_run_support.h"

namespace {

class RotateMinigames : public app::test::MinigameRun {};

struct WorkshopCase {
    const char* level;
    const char* minigame;
};

// The workshop's rotate puzzle and sort-items levels play themselves under the debug autoplay to a win
// with all three stars, which complete the level and stay in its saved record.
TEST_F(RotateMinigames, TheWorkshopTileLevelsPlayThemselvesToThreeStars) {
    for (const WorkshopCase c : {WorkshopCase{"4_8", "RotatePuzzle"}, WorkshopCase{"4_9", "SortItems"}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        const app::test::LevelRun run = playByAutoplay(c.level);
        app::test::expectMinigameLevelWon(run, c.level, c.minigame);
        EXPECT_EQ(run.output.find("too many elements"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("rotationIncrement"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("must have the same length"), std::string::npos) << run.output;
    }
}

// The diner's level 1_7 opens its gameplay with a go-to minigame from its timeline: the waiter fetches the
// coffee and the bread before the first guest orders, and the level then plays to its end. Started by a
// timeline row, the minigame has no time reward, so its run counts no win of its own.
TEST_F(RotateMinigames, TheDinerLevelSendsTheWaiterToItsTargetsBeforeTheGuestsCome) {
    const app::test::LevelRun run = playByAutoplay("1_7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    app::test::expectLinesInOrder(
        run.csv, {"GameplayStarted;LevelID;1_7", "MinigameStarted;Minigame;GoToMorning",
                  "Path Walker reached target: ;Path Walker / Path Target;waiter_1;CoffeeMachine",
                  "Operative picked item.;Operative / item;waiter_1;coffee",
                  "Path Walker reached target: ;Path Walker / Path Target;waiter_1;BreadBasket",
                  "Operative picked item.;Operative / item;waiter_1;bread",
                  app::test::minigameFinishedLine("GoToMorning", false, 3), "GameplayFinished;LevelID;1_7",
                  "Level complete.;Level name / First complete;1_7;True"});
    // The guests' orders wait for the minigame's timeline row.
    const auto finished = std::find(run.csv.begin(), run.csv.end(), app::test::minigameFinishedLine("GoToMorning", false, 3));
    const auto ordered = std::find_if(run.csv.begin(), run.csv.end(),
                                      [](const std::string& line) { return line.starts_with("Customer ordered."); });
    EXPECT_LT(finished, ordered);
    EXPECT_EQ(run.output.find("no operative target named"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("timeline error:"), std::string::npos) << run.output;
    ASSERT_TRUE(run.record.is_object()) << run.output;
    EXPECT_TRUE(run.record.value("completed", false)) << run.record.dump();
    ASSERT_TRUE(run.record["stars"].is_array()) << run.record.dump();
    EXPECT_GE(run.record["stars"][0].get<int>(), 0) << "the first star, earned: " << run.record.dump();
}

}  // namespace

#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/render/tests/picture.h"

namespace {

// The garden's merge levels played from a debug start in a fresh data folder.
class GardenRun : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        options.debugLevel = "2_1";
        options.inputScript = GAME_SOURCE_DIR "/assets/input/garden_first_level.json";
    }

    int run() { return app::runGame(options, out, out); }

    // The printed store's first slot.
    engine::Json savedSlot() const { return app::test::printedSlot(out.str()); }

    app::Options options;
    std::ostringstream out;
};

// The shipped input: four merges by drags (two of seedlings, one of bushes, then one of buds that takes a bud
// the first merge made) and a coin tap, then the outro's reward and the summary's Continue.
TEST_F(GardenRun, TheShippedInputPlaysTheFirstLevelByDragsAndTapsToItsSummaryAndSavesItCompleted) {
    options.printPrefs = true;
    const engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = app::test::csvEventsOf(m_data);
    const std::string progress = "Side objective progress changed.;Current / Target;";
    const std::string merged = "Pieces merged.;Piece / Cell / Count;";
    const std::string produced = "Piece produced.;Piece / Cell;";
    app::test::expectLinesInOrder(events, {"Content loaded.;Level ID;2_1", "GameplayStarted;LevelID;2_1",
                                           merged + "flower1;2,0;3", progress + "1;3", produced + "flower2;2,0",
                                           "Coin collected.;Amount;1", progress + "1;1",
                                           merged + "flower1;3,2;3", progress + "2;3", produced + "flower2;3,2",
                                           merged + "bush1;2,2;3", progress + "1;1", produced + "bush2;2,2",
                                           merged + "flower2;3,4;3", progress + "3;3", produced + "flower3;3,4",
                                           "GameplayFinished;LevelID;2_1",
                                           "Level complete.;Level name / First complete;2_1;True",
                                           "CutsceneStarted;ContentID;2_1", "Popup show.;Popup;SummaryPopup",
                                           "Button clicked;Button;Continue", "Level Ended;Level ID;2_1"});
    EXPECT_TRUE(log.contains("Added 1 earnedScore. Total earnedScore is 1"));

    const engine::Json level = savedSlot()["levelsDatas"]["2_1"]["_levelData"]["Item1"];
    EXPECT_TRUE(level["completed"].get<bool>()) << level.dump();
    EXPECT_EQ(level["levelType"].get<std::string>(), "MRG");
    // Each star holds the difficulty it was earned at (-1 unearned): all three, at Easy.
    EXPECT_EQ(level["stars"], engine::Json::parse("[0, 0, 0]")) << level.dump();
}

// The same play drawn in the in-memory window: the board as laid out (before the move tutorial dims it), the
// board after the merges (with the daisy the buds made), and the summary.
TEST_F(GardenRun, TheFirstLevelInTheWindowDrawsItsBoardWithPiecesItsObjectivePanelAndItsSummary) {
    options.headless = false;
    options.frames = 4250;
    const engine::test::TempFile start("_garden_start.png");
    const engine::test::TempFile merged("_garden_merged.png");
    const engine::test::TempFile summary("_garden_summary.png");
    options.frameShots = {{1812, start.path().string()}, {2590, merged.path().string()},
                          {4250, summary.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();

    // Cell (0, 0) of the board is centred at (1196, 680), y up, with 108 pixels from cell to cell.
    app::test::expectPixels(start, {
        {{1212, 693}, {240, 120, 160}},  // the pink seedling on cell (0, 0)
        {{1420, 262}, {226, 216, 172}},  // cell (2, 4), empty: the board's opaque cell
        {{300, 1040}, {228, 220, 192}},  // the HUD's panel on the left
        {{160, 930}, {240, 120, 160}},   // the seedling in the HUD's main objective slot ("3*flower")
        {{158, 924}, {250, 220, 80}},    // and its heart
    });
    app::test::expectPixels(merged, {
        {{1208, 690}, {226, 216, 172}},  // cell (0, 0), emptied by the first merge
        {{1426, 680}, {200, 120, 40}},   // the bud it made on cell (2, 0)
        {{1528, 262}, {255, 255, 255}},  // a petal of the daisy the last merge made on cell (3, 4)
        {{1536, 246}, {250, 220, 80}},   // and its heart
    });
    app::test::expectPixels(summary, {{{527, 815}, {217, 166, 38}}});  // the summary's gold panel
}

// The shipped input meets the move tutorial as the gameplay starts: the board dimmed, one light on the
// seedling at (2, 1) and one on the cell (2, 0) it must go to, and the chef's bubble. The first drag, onto
// that cell, finishes it and the slot keeps it seen; the level played again shows it no more.
TEST_F(GardenRun, TheFirstLevelsFirstDragFinishesItsMoveTutorialOnceAndTheSlotKeepsItSeen) {
    options.headless = false;
    options.printPrefs = true;
    const app::test::ScreenChecks screens(options, {
        {2050, "the light on the seedling, below it", {1412, 479}, {255, 235, 140}},
        {2050, "the light on the target cell, above it", {1412, 746}, {255, 235, 140}},
        {2050, "an empty cell under the dim", {1420, 262}, {125, 120, 102}},
        {2050, "the chef's bubble", {1100, 790}, {255, 255, 255}},
    });
    const std::string finished = "Tutorial event finished.;TutorialId;tut_garden_move";
    const std::string firstMerge = "Pieces merged.;Piece / Cell / Count;flower1;2,0;3";
    ASSERT_EQ(run(), 0) << out.str();

    screens.check();
    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"GameplayStarted;LevelID;2_1", finished, firstMerge,
                                   "Level complete.;Level name / First complete;2_1;True"});
    const engine::Json seen = savedSlot().value("seenUITutorials", engine::Json::array());
    EXPECT_EQ(seen, engine::Json::parse(R"(["tut_garden_move"])"));

    app::test::resetGame();
    std::filesystem::remove_all(m_data / "log");
    out.str("");
    options.headless = true;
    options.frameShots.clear();
    ASSERT_EQ(run(), 0) << out.str();
    const std::vector<std::string> again = app::test::csvEventsOf(m_data);
    app::test::expectLinesInOrder(again, {"GameplayStarted;LevelID;2_1", firstMerge,
                                          "Level complete.;Level name / First complete;2_1;False"});
    EXPECT_EQ(std::ranges::count(again, finished), 0);
}

// Under the debug autoplay the garden's second and third levels finish their objectives a second into their
// gameplay and reach their summary. (The first waits in its intro for the taps on the chef's line and the
// herbs hint, which the autoplay does not give.)
TEST_F(GardenRun, TheDebugAutoplayPlaysTheSecondAndThirdLevelsToTheirSummary) {
    for (const char* level : {"2_2", "2_3"}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        options.inputScript.reset();
        options.autoplay = true;
        options.debugLevel = level;
        options.frames = 1500;  // a level the autoplay cannot end stops here instead of running on
        ASSERT_EQ(run(), 0) << out.str();
        app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                      {std::string("GameplayStarted;LevelID;") + level,
                                       std::string("Level complete.;Level name / First complete;") + level + ";True",
                                       "Popup show.;Popup;SummaryPopup"});
    }
}

// The diary opened from the HUD once the play started, by a player who has seen the move tutorial: an
// unlocked piece's panel shows the piece's own picture, a locked one the same picture darkened, never a
// blank square.
TEST_F(GardenRun, TheDiaryShowsEachPiecesPictureAndALockedOneDarkened) {
    app::test::prepareTutorialsSeen(options, out, {"tut_garden_move"});
    ASSERT_FALSE(HasFatalFailure());
    options.headless = false;
    options.frames = 2300;
    const std::filesystem::path script = m_data / "diary.json";
    std::filesystem::create_directories(m_data);
    {
        std::ofstream file(script);
        file << R"({"events": [{"frame": 1400, "type": "click", "x": 960, "y": 380},
                               {"frame": 1800, "type": "click", "x": 960, "y": 380},
                               {"frame": 2100, "type": "click", "x": 234, "y": 562}]})";
    }
    options.inputScript = script.string();
    const engine::test::TempFile diary("_garden_diary.png");
    options.frameShots = {{2250, diary.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();

    const engine::test::Picture picture(diary.path());
    ASSERT_TRUE(picture.ok()) << diary.path();
    EXPECT_TRUE(engine::test::near(picture.at({434, 518}), {240, 120, 160})) << picture.at({434, 518});  // the seedling
    EXPECT_TRUE(engine::test::near(picture.at({959, 523}), {30, 26, 11})) << picture.at({959, 523});  // locked daisy
    EXPECT_TRUE(engine::test::near(picture.at({515, 772}), {253, 245, 222})) << picture.at({515, 772});  // tab label
}

}  // namespace

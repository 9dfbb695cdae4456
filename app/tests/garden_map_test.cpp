#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/render/tests/picture.h"

namespace {

// Runs from a profile whose progress has just unlocked the garden, started by the main menu's Play.
class GardenFromTheMap : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        // The diner's levels done (the first played, the rest marked); its last one unlocks the garden's first.
        app::test::prepareProfileByPlay(options, out, [](engine::Json& slot) {
            engine::Json& levels = slot["levelsDatas"];
            for (const char* level : {"1_1", "1_2", "1_3", "1_4", "1_5"}) {
                engine::Json& data = levels[level]["_levelData"]["Item1"];
                data["unlocked"] = true;
                data["completed"] = true;
            }
            levels["2_1"]["_levelData"]["Item1"]["unlocked"] = true;
        });
        out.str("");
        options.dt = 1.0 / 60;
    }

    int run() { return app::runGame(options, out, out); }

    app::Options options;
    std::ostringstream out;
};

// The mouse path of assets/input/garden_from_the_map.json: the main menu's Play, the garden's first button on
// the map's level bar, its briefing's Play, the taps through the level's intro; then the merge board is
// played. A screenshot of each screen checks that it showed.
TEST_F(GardenFromTheMap, TheLevelBarsFirstGardenButtonOpensItsBriefingWhosePlayStartsTheMergeLevel) {
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/garden_from_the_map.json";
    options.frames = 2700;
    options.printState = true;
    const app::test::ScreenChecks screens(options, {
        {850, "map: the garden's first button on the level bar", {610, 120}, {115, 184, 89}},
        {850, "map: the premium currency's counter at the top right", {1669, 1001}, {115, 217, 255}},
        {950, "briefing panel", {600, 700}, {46, 89, 191}},
        {950, "briefing: no score under the description", {951, 502}, {46, 89, 191}},
        {2690, "merge board: the pink flower on cell (0, 0)", {1212, 693}, {240, 120, 160}},
    });
    ASSERT_EQ(run(), 0) << out.str();

    app::test::expectLinesInOrder(
        app::test::csvEventsOf(m_data),
        {"Menu shown;Menu;MapMenu", "Button clicked;Button;2_1", "Popup show.;Popup;BriefingPopup",
         "Content loaded.;Level ID;2_1",
         "Cutscene watched for the first time without skipping;Level / Level type;2_1;MRG",
         "GameplayStarted;LevelID;2_1"});
    screens.check();
}

}  // namespace

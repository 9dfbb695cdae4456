#include "app/game.h"
#include "app/tests/run_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/data/json.h"

namespace {

using DebugPanelsInALevel = app::test::FreshRun;

// The path of assets/input/debug_resources.json in a debug run of the diner's first level: D shows the
// common debug panel, its "Resources & tools" button shows that row, "Resources..." opens the resource
// popup, then the diamonds' button and "+100" twice.
TEST_F(DebugPanelsInALevel, TheResourcePopupAddsDiamondsByItsButtons) {
    app::Options options = onTheDemo();
    options.headless = true;
    options.debugLevel = "1_1";
    options.inputScript = GAME_SOURCE_DIR "/assets/input/debug_resources.json";
    options.frames = 900;
    options.printPrefs = true;
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const engine::Json slot = app::test::printedSlot(out.str());
    EXPECT_EQ(slot["resources"]["_resources"]["premium_currency"]["value"], 205) << "5 to start with, then twice 100";
}

}  // namespace
